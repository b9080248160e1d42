/*
 * Sets up colour-scheme panel tests with a real theme and rendered previews, and sends the mouse
 * events they use. SetUp installs the theme services and file formats before Build creates the
 * theme and then the panel. The fixture owns the theme, while the preview manager and the panel
 * get plain pointers to it, so TearDown lets go of both before it frees the theme.
 */
#include "SchemePanelFixture.h"

#include "color/scheme/ui/SchemeSelector.h"
#include "color/ui/ColorWheelControl2.h"
#include "formats/ThemeFileFactory.h"
#include "preview/FrameGrabberSources.h"
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "preview/ThemePreviewManager.h"
#include "preview/clips/ClipTables.h"
#include "resources/Resources.h"
#include "theme/DocumentSettings.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeServices.h"

#include <wx/xrc/xmlres.h>

namespace
{
// Themes get the program's formats, frame sources, renderer and sprite sheets.
class SchemeThemeServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<FrameGrabberSources>();
    }
    std::unique_ptr<CThemePreviewRenderer> CreatePreviewRenderer(CTheme& theme, const int32_t* icons) override
    {
        return std::make_unique<PreviewFactory>(&theme, icons);
    }
    void LoadPreviewSheets(const wxString& masks, const wxString& images) override
    {
        CResources::LoadMaskResource(masks);
        CResources::LoadImageResource(images);
    }
    wxImage LoadResourcePicture(const wxString& name) override { return LoadEmbeddedImage(name); }
};

} // namespace

void RenderingHost::UpdateAllPreviews()
{
    FakeHost::UpdateAllPreviews();
    CThemePreviewManager::Instance()->UpdateAll(false);
}

AnnouncementCounter::AnnouncementCounter()
{
    // The map creates a missing entry with zero, so the first event for an index makes its count
    // one.
    Bind(wxEVT_PROPERTY_CHANGED, [this](CPropertyChangedEvent& event) { ++m_counts[event.GetIndex()]; });
    CThemeEventHandler::Subscribe(this);
}

AnnouncementCounter::~AnnouncementCounter()
{
    CThemeEventHandler::Unsubscribe(this);
}

int AnnouncementCounter::Total() const
{
    int total = 0;
    for (const auto& count : m_counts)
        total += count.second;
    return total;
}

void SchemePanelTest::SetUp()
{
    SchemeGuiTest::SetUp();
    // A local static is initialised once per process, so the first test registers the resources
    // and later ones in the same run reuse them.
    static const bool registered = []
    {
        InitEmbeddedResources();
        InitAllPreviewResources();
        return true;
    }();
    (void)registered;
    SetThemeServices(std::make_unique<SchemeThemeServices>());
    RegisterThemeFileFormats();
    CThemeEventHandler::m_suspended = false;
    Host::Install<IDocumentState>(&m_renderingHost);
    Host::Install<IPreviewRefresh>(&m_renderingHost);
}

void SchemePanelTest::TearDown()
{
    // The panel is still null if the test never called Build or no theme came back.
    if (m_pPanel)
        m_pPanel->Destroy();
    FlushEvents();
    CThemePreviewManager::Instance()->SetTheme(nullptr);
    m_theme.reset();
    SetThemeServices(nullptr);
    // The flag is static and outlives the test; a test that leaves it set would otherwise affect
    // the next one.
    CThemeEventHandler::m_suspended = false;
    SchemeGuiTest::TearDown();
}

void SchemePanelTest::Build(int model, const std::function<void(CTheme&)>& before, bool buildWhenShown)
{
    m_theme = CPhoneModels().NewTheme(model, ArrayTextId(), nullptr);
    // A failed ASSERT leaves only this function: the test body goes on, without a new panel.
    ASSERT_TRUE(m_theme);
    if (before)
        before(*m_theme);
    CThemePreviewManager::Instance()->SetTheme(m_theme.get());
    m_pPanel = new CColorSchemePanel2(m_pReceiver, wxID_ANY, m_theme.get(), wxPoint(3, 0), wxSize(1000, 700),
                                      buildWhenShown);
    FlushEvents();
}

void SchemePanelTest::DragWheelCursor(int cursor, int dx, int dy, int steps,
                                      const std::function<void()>& beforeRelease)
{
    ColorWheelControl2* wheel = m_pPanel->GetColorWheel();
    const wxPoint start = wheel->GetCursor(cursor);
    auto send = [wheel](wxEventType type, const wxPoint& at, bool down)
    {
        wxMouseEvent event = MouseEvent(type, wheel, at.x, at.y);
        event.m_leftDown = down;
        wheel->GetEventHandler()->ProcessEvent(event);
    };
    send(wxEVT_MOTION, start, false);
    send(wxEVT_LEFT_DOWN, start, true);
    // Each point is worked out from the start, multiplying before dividing, so rounding does not
    // add up: dx 10 in 4 steps gives 2, 5, 7, 10. The last step lands exactly on the full
    // distance.
    for (int i = 1; i <= steps; ++i)
        send(wxEVT_MOTION, start + wxPoint(dx * i / steps, dy * i / steps), true);
    if (beforeRelease)
        beforeRelease();
    send(wxEVT_LEFT_UP, start + wxPoint(dx, dy), false);
}

void SchemePanelTest::Click(wxWindow* window)
{
    SendMouse(wxEVT_LEFT_DOWN, window, 5, 5);
    SendMouse(wxEVT_LEFT_UP, window, 5, 5);
}
