/*
 * Runs a drawing callback against an off-screen bitmap and copies the result to the target.
 */
#include "widgets/BufferedPaint.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

void PaintBuffered(const wxWindow& window, wxDC& target, const std::function<void(wxMemoryDC&)>& draw)
{
    const wxSize size = window.GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    wxBitmap buffer(size);
    {
        // Must be destroyed before the copy below, which needs the bitmap no longer selected into
        // a DC.
        wxMemoryDC memory(buffer);
        draw(memory);
    }
    target.DrawBitmap(buffer, 0, 0);
}
