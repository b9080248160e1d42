#pragma once

#include "support/ScriptedHost.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>

// Registers a picture as a skin image under name, as the program's resource sets do (an image file in
// the memory file system named by a resource document). Each name may be registered once.
void RegisterTestSkin(const wxString& name, const wxImage& image);
wxImage SolidImage(int width, int height, const wxColour& colour);

// A mouse event as the toolkit delivers it to window, at (x, y) in its client coordinates.
wxMouseEvent MouseEvent(wxEventType type, wxWindow* window, int x = 2, int y = 2);
// Hands a mouse event of that type to window's event handler; true when a handler took it.
bool SendMouse(wxEventType type, wxWindow* window, int x = 2, int y = 2);

// Lets the toolkit run until it has nothing left to do.
void FlushEvents();
// Handles every queued event.
void DeliverQueued();

// Draws into a white bitmap of that size and returns it as an image.
template <typename Draw> wxImage Render(const wxSize& size, Draw draw);

// A shown frame for the windows under test, closed after the test, and a scripted host. Hooks are reset.
class GuiTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CScriptedHost m_host;
    wxFrame* m_pFrame = nullptr;
};

#include <wx/dcmemory.h>

template <typename Draw> wxImage Render(const wxSize& size, Draw draw)
{
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

// The colour of one pixel of an image.
inline wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
