// Shows every page of widgets in a frame of its own and writes its screenshot as <folder>/<page>.png.
// Each page runs in a process of its own: the screen a process reads back keeps showing its first
// window, so a second page in the same process would photograph the first.
#include "GalleryPages.h"
#include "widgets/ScreenCapture.h"

#include "widgets/skinned/MarginsProvider.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>

#ifdef VELLUMO_GALLERY_RESOURCES
void InitGuiImages();
void InitVornGui();
#endif

namespace
{
void LetTheToolkitRun()
{
    for (int i = 0; i < 60; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// Copies what the screen shows of the window's client area: a window's own drawing cannot be read
// back on this platform.
wxBitmap Screenshot(wxWindow* window)
{
    return ScreenCapture::GrabClientArea(*window);
}

class GalleryApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (argc != 2 && argc != 3)
        {
            std::fprintf(stderr, "usage: widget_gallery <folder for the screenshots> [page]\n");
            return false;
        }
        m_folder = argv[1];
        if (argc == 3)
            m_page = argv[2];
        wxInitAllImageHandlers();
        wxXmlResource::Get()->InitAllHandlers();
#ifdef VELLUMO_GALLERY_RESOURCES
        InitGuiImages();
        InitVornGui();
#endif
        MarginsProvider::InitMargins();
        return true;
    }

    int OnRun() override
    {
        if (!wxFileName::Mkdir(m_folder, 0755, wxPATH_MKDIR_FULL))
            return 1;
        int failures = 0;
        for (const GalleryPage& page : MakeGalleryPages())
        {
            if (!m_page.empty() && page.name != m_page)
                continue;
            const bool written = m_page.empty() ? ShootInOwnProcess(page.name) : ShootPage(page);
            if (!written)
            {
                std::fprintf(stderr, "could not write the page %s\n",
                             static_cast<const char*>(page.name.utf8_str()));
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    }

private:
    bool ShootInOwnProcess(const wxString& page)
    {
        const wxString program = argv[0];
        const wchar_t* command[] = {program.wc_str(), m_folder.wc_str(), page.wc_str(), nullptr};
        return wxExecute(command, wxEXEC_SYNC) == 0;
    }

    bool ShootPage(const GalleryPage& page)
    {
        wxTopLevelWindow* frame = page.build();
        frame->Show();
        LetTheToolkitRun();
        if (page.prepare)
            page.prepare(frame);
        frame->Refresh();
        frame->Update();
        LetTheToolkitRun();
        const wxString path = wxFileName(m_folder, page.name, "png").GetFullPath();
        const bool saved = Screenshot(frame).SaveFile(path, wxBITMAP_TYPE_PNG);
        frame->Destroy();
        return saved;
    }

    wxString m_folder;
    wxString m_page; // the one page this process shows; empty: every page, each in its own process
};
} // namespace

wxIMPLEMENT_APP(GalleryApp);
