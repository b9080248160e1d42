#include "host/ProgressTracker.h"

bool CProgressTracker::Step(int increment, const wxString& text)
{
    m_nTotal += increment;
    return UpdateProgress(m_nTotal, text);
}
