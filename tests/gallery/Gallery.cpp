// Shows every page of widgets (or the one page named) in a frame of its own and writes its screenshot as
// <folder>/<page>.png; "widget_gallery --list" names the pages, one a line, with no display.
#include "GalleryPages.h"
#include "support/OnScreen.h"

#include "widgets/skinned/MarginsProvider.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include <cstdio>
#include <string>

#ifdef VELLUMO_GALLERY_RESOURCES
void InitGuiImages();
void InitVornGui();
#endif

namespace
{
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
            if (!ShootPage(page))
            {
                std::fprintf(stderr, "could not write the page %s\n",
                             static_cast<const char*>(page.name.utf8_str()));
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    }

private:
    bool ShootPage(const GalleryPage& page)
    {
        wxTopLevelWindow* frame = page.build();
        frame->Show();
        OnScreen::ClientArea(frame);
        if (page.prepare)
            page.prepare(frame);
        // What the screen shows of the client area: a window's own drawing cannot be read back on this
        // platform.
        const wxImage shot = OnScreen::ClientArea(frame);
        const wxString path = wxFileName(m_folder, page.name, "png").GetFullPath();
        const bool saved = shot.SaveFile(path, wxBITMAP_TYPE_PNG);
        frame->Destroy();
        return saved;
    }

    wxString m_folder;
    wxString m_page; // the one page to show; empty: every page
};
} // namespace

int main(int argc, char** argv)
{
    // The test list is made from this at build time, where there is no display.
    if (argc == 2 && std::string(argv[1]) == "--list")
    {
        for (const GalleryPage& page : MakeGalleryPages())
            std::printf("%s\n", static_cast<const char*>(page.name.utf8_str()));
        return 0;
    }
    wxApp::SetInstance(new GalleryApp);
    return wxEntry(argc, argv);
}
