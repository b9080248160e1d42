#pragma once

#include <wx/string.h>

// The progress of a long operation on the main thread: a running total that grows by steps, each step
// with an optional line of text. Whoever makes the implementation decides how the progress shows.
class CProgressTracker
{
public:
    virtual ~CProgressTracker() = default;

    // Adds increment to the total and reports the new total with the text; answers what the report answers.
    bool Step(int increment, const wxString& text)
    {
        m_total += increment;
        return UpdateProgress(m_total, text);
    }

    // Shows position and, when it is not empty, the text; true when the position was taken.
    virtual bool UpdateProgress(int position, const wxString& text) = 0;

private:
    int m_total = 0;
};
