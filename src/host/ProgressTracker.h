#pragma once

#include <wx/string.h>

// What long work on the main thread reports its progress to: a running total that grows by steps,
// each with an optional line of text. Whoever makes the implementation chooses the scale.
class CProgressTracker
{
public:
    CProgressTracker() = default;
    virtual ~CProgressTracker() = default;

    // Adds increment (which may be negative) to the total and reports the new total with text.
    bool Step(int increment, const wxString& text);
    // Shows position and, when not empty, text; true when the position was taken.
    virtual bool UpdateProgress(int position, const wxString& text) = 0;

    int GetTotal() const { return m_nTotal; }

private:
    int m_nTotal = 0;
};
