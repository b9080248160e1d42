/*
 * Tests the tool bar inside a plain frame: which tools are enabled, which menu items are checked,
 * and which editor and phone are selected. Tests call the bar directly or click its mode tool,
 * while the frame collects the selection events that reach it, so a change that is announced can
 * be told from a silent one. Those events are posted, so the pending queue has to be processed
 * before the collected list means anything.
 */
#include "app/frame/ThemeToolBar.h"
#include "WindowTestSupport.h"
#include "foundation/Events.h"
#include "widgets/SelectButton.h"
#include "widgets/ToolMenu.h"
#include "widgets/ZoomingButton.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <vector>

namespace
{
// A frame holding the tool bar, which records the editor switches the tool bar posts to it.
class ToolBarFrame : public wxFrame
{
public:
    ToolBarFrame() : wxFrame(nullptr, wxID_ANY, wxS("tool bar"), wxPoint(20, 20), wxSize(1039, 80))
    {
        // Has to come before the bar is made, because the windows load their pictures by name.
        RegisterShellResources();
        m_pBar = new CThemeToolBar(this, wxPoint(0, 0), wxSize(1039, CThemeToolBar::DEFAULT_HEIGHT));
        Bind(wxEVT_SELECTION_CHANGED,
             [this](CSelectionChangedEvent& event) {
                 // Stored as the event's id and then the selection, so {139, 1} is a switch to
                 // editor 1.
                 m_switches.push_back({event.GetId(), event.GetSelection()});
             });
    }

    CThemeToolBar* m_pBar;
    std::vector<std::pair<int, int>> m_switches;
};

class ThemeToolBar : public ::testing::Test
{
protected:
    ThemeToolBar() : m_pFrame(new ToolBarFrame) {}
    // Destroy() is the wxWidgets way to end a top-level window; the bar goes with it as its child.
    ~ThemeToolBar() override { m_pFrame->Destroy(); }

    CThemeToolBar& Bar() { return *m_pFrame->m_pBar; }
    // The id must belong to a tool of the bar, as the result of GetTool is used without a check.
    bool Enabled(int id) { return Bar().GetTool(id)->IsEnabled(); }
    void ClickModeTool()
    {
        Click(Bar().GetModeButton(), CThemeToolBar::ID_EDITOR_MODE);
        // Delivers the posted switch to the frame, so callers can look at m_switches straight
        // away.
        wxTheApp->ProcessPendingEvents();
    }

    ToolBarFrame* m_pFrame;
};

TEST_F(ThemeToolBar, ReadOnlyDisablesOnlyTheToolsThatChangeTheTheme)
{
    Bar().SetReadOnly(true);
    for (int id : {CThemeToolBar::ID_SAVE, CThemeToolBar::ID_SAVE_AS, CThemeToolBar::ID_XML_EDITOR,
                   CThemeToolBar::ID_PHONE_UPLOAD})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(Bar().GetToolsMenu()->IsEnabled());
    // A braced list in a range-based for needs one element type, hence the cast of the wxWidgets
    // enumerator to int.
    for (int id : {static_cast<int>(wxID_NEW), CThemeToolBar::ID_OPEN, CThemeToolBar::ID_EDITOR_MODE,
                   CThemeToolBar::ID_PHONE_INFO, CThemeToolBar::ID_PHONE_SELECTOR})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Bar().GetExportMenu()->IsEnabled());

    Bar().SetReadOnly(false);
    for (int id : {CThemeToolBar::ID_SAVE, CThemeToolBar::ID_SAVE_AS, CThemeToolBar::ID_XML_EDITOR,
                   CThemeToolBar::ID_PHONE_UPLOAD})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Bar().GetToolsMenu()->IsEnabled());
}

TEST_F(ThemeToolBar, LeavingReadOnlyKeepsAnUnavailableXmlEditorOffButAlwaysEnablesUpload)
{
    Bar().EnableXMLEditor(false);
    Bar().EnablePhoneUpload(false);
    // The bar was not read-only before, yet this call still acts: the upload tool comes on
    // although it was just turned off, while the XML editor tool keeps the state given to
    // EnableXMLEditor.
    Bar().SetReadOnly(false);
    EXPECT_FALSE(Enabled(CThemeToolBar::ID_XML_EDITOR));
    EXPECT_TRUE(Enabled(CThemeToolBar::ID_PHONE_UPLOAD));
}

struct FlagCase
{
    bool xml;
    bool upload;
    bool exportForPhone;
};

// Adds only the parameter interface to the fixture; TestWithParam would bring in a second
// ::testing::Test base.
class ToolBarFlags : public ThemeToolBar, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(ToolBarFlags, EnableTheirTools)
{
    Bar().EnableXMLEditor(GetParam().xml);
    Bar().EnablePhoneUpload(GetParam().upload);
    Bar().EnableExportForPhone(GetParam().exportForPhone);
    // Held at false in each case, so a difference in the export menu comes from exportForPhone.
    Bar().EnableThemePublish(false);
    EXPECT_EQ(Enabled(CThemeToolBar::ID_XML_EDITOR), GetParam().xml);
    EXPECT_EQ(Enabled(CThemeToolBar::ID_PHONE_UPLOAD), GetParam().upload);
    EXPECT_EQ(Bar().GetExportMenu()->IsEnabled(), GetParam().exportForPhone);
}

// No two flags have the same value in all four cases, so a call that drove another flag's tool
// would fail somewhere. The first case, for instance, has upload on and export off.
INSTANTIATE_TEST_SUITE_P(Flags, ToolBarFlags,
                         ::testing::Values(FlagCase{true, true, false}, FlagCase{false, true, true},
                                           FlagCase{true, false, true}, FlagCase{false, false, false}));

TEST_F(ThemeToolBar, TheModeToolOffersTheOtherEditorAndPostsTheSwitch)
{
    Bar().SetSelectedEditor(0);
    // The tooltip names the editor a click would lead to, not the current one: 0 is selected and
    // "Advanced Editor" is offered.
    EXPECT_EQ(Bar().GetModeButton()->GetToolTipText(), "Advanced Editor");
    ClickModeTool();
    EXPECT_EQ(Bar().GetSelectedEditor(), 1);
    EXPECT_EQ(Bar().GetModeButton()->GetToolTipText(), "Wizard");
    ClickModeTool();
    EXPECT_EQ(Bar().GetSelectedEditor(), 0);
    // Just the two clicks are recorded, each with the new selection; the direct
    // SetSelectedEditor(0) at the start left no entry.
    EXPECT_EQ(m_pFrame->m_switches, (std::vector<std::pair<int, int>>{{139, 1}, {139, 0}}));

    // Any other editor changes nothing.
    Bar().SetSelectedEditor(2);
    EXPECT_EQ(Bar().GetSelectedEditor(), 0);
    EXPECT_EQ(Bar().GetModeButton()->GetToolTipText(), "Advanced Editor");
}

TEST_F(ThemeToolBar, AModelWithoutBasicEditorKeepsTheAdvancedOne)
{
    Bar().SetSelectedEditor(0);
    // Editor 0 is selected when it is taken away, so the bar has to move on to 1 by itself.
    Bar().ShowBasicEditor(false);
    EXPECT_EQ(Bar().GetSelectedEditor(), 1);
    EXPECT_FALSE(Enabled(CThemeToolBar::ID_EDITOR_MODE));
    // The event goes straight to the button's handler, so it arrives although the tool is
    // disabled; the selection must stay at 1 and nothing may be posted.
    ClickModeTool();
    EXPECT_EQ(Bar().GetSelectedEditor(), 1);
    EXPECT_TRUE(m_pFrame->m_switches.empty());
}

TEST_F(ThemeToolBar, SettingsAndSigningMethodsKeepTheirCheckMarks)
{
    // Only "Show latest RSS news" starts checked; ids the menu does not hold are never checked.
    EXPECT_TRUE(Bar().GetSetting(169));
    EXPECT_FALSE(Bar().GetSetting(104));
    Bar().CheckSetting(104, true);
    EXPECT_TRUE(Bar().GetSetting(104));
    Bar().CheckSetting(162, true);
    EXPECT_FALSE(Bar().GetSetting(162));

    CToolMenu* signing = Bar().GetExportMenu();
    EXPECT_TRUE(signing->GetItemChecked(183));
    // Items 181 to 183 act as one choice: picking 182 clears 183, which was checked at the start.
    // The second argument is false here and 182 still ends up checked, so that argument is not the
    // item's new state.
    Bar().CheckedSisPackaging(182, false);
    EXPECT_FALSE(signing->GetItemChecked(181));
    EXPECT_TRUE(signing->GetItemChecked(182));
    EXPECT_FALSE(signing->GetItemChecked(183));
    // 184 and 180 lie just outside the three choices, so both calls must leave 182 checked.
    Bar().CheckedSisPackaging(184, true);
    Bar().CheckedSisPackaging(180, true);
    EXPECT_TRUE(signing->GetItemChecked(182));
    EXPECT_FALSE(signing->GetItemChecked(181));
}

TEST_F(ThemeToolBar, ThePhoneSelectorShowsTheModelWithoutSendingAnything)
{
    Bar().SetSelectedPhone(19);
    EXPECT_EQ(Bar().GetSelectedPhone(), 19);
    EXPECT_EQ(Bar().GetPhoneSelector()->GetLabel(), "Morvane C195");
    // A number without a model is ignored, and the selection stays at 19.
    Bar().SetSelectedPhone(100000);
    EXPECT_EQ(Bar().GetSelectedPhone(), 19);
    // Without this an event still waiting in the queue would go unnoticed and the check below
    // would pass for the wrong reason.
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(m_pFrame->m_switches.empty());
}

TEST_F(ThemeToolBar, TheToolsStandInTheirOrderAcrossTheStrip)
{
    m_pFrame->Show();
    // The positions compared below are meant to be those of the finished layout, so the frame has
    // to be on the screen first.
    LetTheToolkitRun(m_pFrame);
    const std::vector<wxWindow*> order = {Bar().GetTool(wxID_NEW),
                                          Bar().GetTool(CThemeToolBar::ID_OPEN),
                                          Bar().GetTool(CThemeToolBar::ID_SAVE),
                                          Bar().GetTool(CThemeToolBar::ID_SAVE_AS),
                                          Bar().GetModeButton(),
                                          Bar().GetTool(CThemeToolBar::ID_XML_EDITOR),
                                          Bar().GetToolsMenu(),
                                          Bar().GetTool(CThemeToolBar::ID_PHONE_UPLOAD),
                                          Bar().GetExportMenu(),
                                          Bar().GetTool(CThemeToolBar::ID_PHONE_INFO),
                                          Bar().GetPhoneSelector()};
    // Each tool is compared with its left neighbour. The strict comparison also fails when two
    // tools share a position, as they would if neither had been placed.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1]->GetPosition().x, order[i]->GetPosition().x) << i;
    // The selector ends a scroll bar's width from the right edge, past the stretching gap.
    const wxRect selector = Bar().GetPhoneSelector()->GetRect();
    EXPECT_EQ(selector.GetSize(), wxSize(169, 32));
    // 1039 / 2 is 519 in integer division, so the selector has to start at 520 or further right.
    EXPECT_GT(selector.x, 1039 / 2);
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("toolbar")));
}
} // namespace
