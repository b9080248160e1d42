#pragma once

#include "SchemeGuiFixture.h"

#include "color/scheme/ui/ColorSchemePanel2.h"
#include "theme/Theme.h"

#include <functional>
#include <map>
#include <memory>

// Counts the property announcements per property while it lives.
class AnnouncementCounter : public wxEvtHandler
{
public:
    AnnouncementCounter();
    ~AnnouncementCounter() override;

    int Total() const;
    std::map<int, int> m_counts;
};

// The application's request to render all previews reaches the real preview cache.
class RenderingHost : public FakeHost
{
public:
    using FakeHost::FakeHost;
    void UpdateAllPreviews() override;
};

// The colour-scheme tab on a real phone model's theme with the program's formats, frame sources,
// preview renderer, sprite sheets and clips; the fake application renders the previews when asked.
class SchemePanelTest : public SchemeGuiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the tab on a new theme of the model; before runs on the theme first. With buildWhenShown the
    // tab makes its windows when first shown, as the basic editor has it.
    void Build(int model, const std::function<void(CTheme&)>& before = {}, bool buildWhenShown = false);
    // Drags cursor `cursor` of the tab's wheel by (dx, dy) pixels in `steps` steps; beforeRelease runs
    // with the button still down.
    void DragWheelCursor(int cursor, int dx, int dy, int steps,
                         const std::function<void()>& beforeRelease = {});
    // Clicks a button-like window: a press and a release inside it.
    static void Click(wxWindow* window);

    RenderingHost m_renderingHost{&m_log};
    std::unique_ptr<CTheme> m_theme;
    CColorSchemePanel2* m_pPanel = nullptr;
};
