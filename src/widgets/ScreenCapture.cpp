#include "widgets/ScreenCapture.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/window.h>

#include <cairo.h>

#include <algorithm>

wxBitmap ScreenCapture::Grab(const wxRect& rect)
{
    wxBitmap shot(std::max(rect.width, 1), std::max(rect.height, 1), 24);
    wxScreenDC screen;
    // The screen's drawing surface keeps the pixels it read first, as drawing surfaces do until told that
    // someone else changed them: the screen changes behind its back, so it is told before every read.
    if (auto* context = static_cast<cairo_t*>(screen.GetImpl()->GetCairoContext()))
        cairo_surface_mark_dirty(cairo_get_target(context));
    wxMemoryDC memory(shot);
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    return shot;
}

wxBitmap ScreenCapture::GrabWindow(const wxWindow& window)
{
    return Grab(window.GetScreenRect());
}

wxBitmap ScreenCapture::GrabClientArea(const wxWindow& window)
{
    return Grab(wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize()));
}
