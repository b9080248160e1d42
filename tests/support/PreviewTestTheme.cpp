/*
 * Sets up the surroundings of a preview test: a theme with screens of chosen sizes, bound to the
 * global preview manager, and a shown frame for windows.
 */
#include "support/PreviewTestTheme.h"

#include "preview/ThemePreviewManager.h"
#include "resources/Resources.h"
#include "theme/ThemeFile.h"

#include <wx/app.h>

PreviewTestTheme::PreviewTestTheme(const std::vector<wxSize>& previewSizes)
{
    // The initialiser of a static runs once, so only the first theme built loads the embedded
    // resources.
    static const bool registered = []
    {
        InitEmbeddedResources();
        return true;
    }();
    (void)registered;

    CTheme::Setup setup;
    setup.m_name = "Preview test phone";
    setup.m_extension = "thm";
    setup.m_screenSize = wxSize(240, 320);
    int textId = 801;
    for (const wxSize& size : previewSizes)
    {
        CTheme::CPreviewScreen screen;
        screen.m_nTextId = textId++;
        screen.m_size = size;
        setup.m_previewScreens.push_back(std::move(screen));
    }
    m_theme = std::make_unique<CTheme>(std::move(setup));
    CThemePreviewManager::Instance()->SetTheme(m_theme.get());
}

PreviewTestTheme::~PreviewTestTheme()
{
    // Runs before m_theme is destroyed, so the manager is unbound while the theme still exists.
    CThemePreviewManager::Instance()->SetTheme(nullptr);
}

TestFrame::TestFrame(const wxSize& clientSize) : m_frame(new wxFrame(nullptr, wxID_ANY, "Preview test"))
{
    m_frame->SetClientSize(clientSize);
    m_frame->Show();
}

TestFrame::~TestFrame()
{
    delete m_frame;
    // Handles what is still queued now, so that it does not reach a later test.
    DeliverQueuedEvents();
}

void DeliverQueuedEvents()
{
    // Handlers may queue further events, so this repeats until none are left.
    while (wxTheApp->HasPendingEvents())
        wxTheApp->ProcessPendingEvents();
}
