/*
 * Gives GUI tests a live frame, skin images and hand-made mouse events. RegisterTestSkin puts a
 * PNG and a small resource document into the memory file system, then loads the document into the
 * global resource object. SendMouse hands its event straight to the window's handler chain and
 * returns the outcome at once, while DeliverQueued drains what handlers have queued for later.
 */
#include "support/GuiFixture.h"

#include "support/RealInput.h"
#include "widgets/PopupList.h"

#include <wx/app.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

namespace
{
void EnsureResourceHandlers()
{
    static bool ready = false;
    // The handlers go into process-wide objects, so they are added once, however many skins are
    // registered.
    if (ready)
        return;
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxXmlResource::Get()->InitAllHandlers();
    ready = true;
}
} // namespace

void RegisterTestSkin(const wxString& name, const wxImage& image)
{
    EnsureResourceHandlers();
    const wxString prefix = "XRC_resource/test_skins.cpp$";
    wxMemoryFSHandler::AddFile(prefix + name + ".png", image, wxBITMAP_TYPE_PNG);
    // The picture is looked up relative to the document's own folder, so XRC_resource/ is left out
    // of its name here.
    const wxString document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n"
                              "<object class=\"wxBitmap\" name=\"" +
                              name + "\">test_skins.cpp$" + name + ".png</object>\n</resource>\n";
    wxMemoryFSHandler::AddFile(prefix + name + ".xrc", document);
    wxXmlResource::Get()->Load("memory:" + prefix + name + ".xrc");
}

wxImage SolidImage(int width, int height, const wxColour& colour)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

wxMouseEvent MouseEvent(wxEventType type, wxWindow* window, int x, int y)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(window);
    event.SetId(window->GetId());
    // Motion counts as a drag with the left button held; a release or a wheel turn has the button
    // up.
    event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
    if (type == wxEVT_MOUSEWHEEL)
    {
        event.m_wheelRotation = -120;
        event.m_wheelDelta = 120;
        event.m_linesPerAction = 3;
    }
    return event;
}

bool SendMouse(wxEventType type, wxWindow* window, int x, int y)
{
    wxMouseEvent event = MouseEvent(type, window, x, y);
    return window->GetEventHandler()->ProcessEvent(event);
}

void FlushEvents()
{
    RealInput::Delivered();
}

void DeliverQueued()
{
    // A handler may queue further events, so this repeats until none are pending.
    while (wxTheApp->HasPendingEvents())
        wxTheApp->ProcessPendingEvents();
}

void GuiTest::SetUp()
{
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "widgets under test", wxPoint(20, 20), wxSize(500, 400));
    m_pFrame->Show();
    FlushEvents();
}

void GuiTest::TearDown()
{
    PopupList::SetShown(false);
    delete m_pFrame;
    FlushEvents();
}
