// The service's context menus: their rows, texts, arrows and sizes, whatever handler they are given, and a
// command chosen with the pointer reaching the handler (or the menu's parents without one).
#include "online/ui/VornContextMenu.h"
#include "online/gui/OnlineWindows.h"
#include "online/ui/gui/EventLog.h"

#include "foundation/Events.h"
#include "support/DialogRunning.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "widgets/MenuButton.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <functional>
#include <ostream>
#include <vector>

namespace
{
struct Row
{
    int id;
    wxString text;
    wxString secondary;
    bool enabled;

    bool operator==(const Row& other) const
    {
        return id == other.id && text == other.text && secondary == other.secondary && enabled == other.enabled;
    }
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << "{" << row.id << ", \"" << row.text.utf8_str() << "\", \"" << row.secondary.utf8_str() << "\", "
         << row.enabled << "}";
}

// The id a row stands for: separator rows get a window id of the toolkit's own.
int RowId(const CMenuButton* row)
{
    return row->IsSeparator() ? CListItem::SEPARATOR_ID : row->GetId();
}

std::vector<Row> RowsOf(const CVornContextMenu& menu)
{
    std::vector<Row> rows;
    for (CMenuButton* row : menu.GetRows())
        rows.push_back({RowId(row), row->GetLabel(), row->GetSecondaryText(), row->IsEnabled()});
    return rows;
}

Row Command(int id, const char* text)
{
    return {id, wxString::FromUTF8(text), wxS(">"), true};
}

const Row SEPARATOR{-2, wxString(), wxString(), false};

class VornContextMenuTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterOnlineResources();
        m_pFrame->SetClientSize(480, 220);
        wxTheApp->SetTopWindow(m_pFrame);
        OnScreen::Shown(m_pFrame);
    }

    // Shows the menu where its opener would, at (x, 20) in the top window.
    static void Open(CVornContextMenu* menu, int x)
    {
        menu->Move(x, 20);
        menu->Show();
        menu->Raise();
        OnScreen::Shown(menu);
    }

    static CMenuButton* RowWithId(const CVornContextMenu& menu, int id)
    {
        for (CMenuButton* row : menu.GetRows())
        {
            if (RowId(row) == id)
                return row;
        }
        return nullptr;
    }

    RealInput::PointerReturn m_pointer;
};

TEST_F(VornContextMenuTest, EachMenuHasItsRowsAndSize)
{
    wxEvtHandler handler;
    const struct
    {
        std::function<CVornContextMenu*(wxEvtHandler*)> create;
        std::vector<Row> rows;
        wxSize size;
    } menus[] = {
        {CVornContextMenuFactory::CreateLibraryAssetMenu,
         {Command(233, "Edit details"), Command(231, "Remove"), SEPARATOR, Command(5012, "Preview")},
         wxSize(130, 112)},
        {CVornContextMenuFactory::CreateLibraryBrisomMenu,
         {Command(233, "Edit details"), Command(198, "Publish"), Command(231, "Remove"), SEPARATOR,
          Command(227, "Open"), Command(5012, "Preview")},
         wxSize(130, 150)},
        {CVornContextMenuFactory::CreateCommunityMenu,
         {Command(233, "Edit details"), Command(232, "Unpublish"), SEPARATOR, Command(227, "Open"),
          Command(5012, "Preview"), Command(237, "License terms")},
         wxSize(130, 150)},
    };
    for (const auto& expected : menus)
    {
        for (wxEvtHandler* target : {&handler, static_cast<wxEvtHandler*>(nullptr)})
        {
            CVornContextMenu* menu = expected.create(target);
            EXPECT_EQ(menu->GetParent(), m_pFrame) << "a child of the top window";
            EXPECT_FALSE(menu->_backdrop.IsOk());
            EXPECT_EQ(RowsOf(*menu), expected.rows);
            EXPECT_EQ(menu->GetClientSize(), expected.size);
            EXPECT_EQ(menu->m_pEventTarget, target);
            menu->Destroy();
        }
    }
}

TEST_F(VornContextMenuTest, AChosenCommandGoesToTheHandlerAndTheSeparatorSendsNothing)
{
    wxEvtHandler handler;
    CEventLog chosen(&handler, {wxEVT_SELECTION_CHANGED});
    CVornContextMenu* asset = CVornContextMenuFactory::CreateLibraryAssetMenu(&handler);
    CVornContextMenu* theme = CVornContextMenuFactory::CreateLibraryBrisomMenu(&handler);
    CVornContextMenu* community = CVornContextMenuFactory::CreateCommunityMenu(&handler);
    Open(asset, 20);
    Open(theme, 170);
    Open(community, 320);
    RealInput::MoveTo(RealInput::Middle(RowWithId(*community, 5012)));
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-context-menus")));
    ClickOn(RowWithId(*community, 5012));
    ClickOn(RowWithId(*community, CListItem::SEPARATOR_ID));
    Open(theme, 170);
    ClickOn(RowWithId(*theme, 198));
    const std::vector<CEventLog::Entry> expected = {
        {wxEVT_SELECTION_CHANGED, community->GetId(), 5012, wxS("Preview")},
        {wxEVT_SELECTION_CHANGED, theme->GetId(), 198, wxS("Publish")},
    };
    EXPECT_EQ(chosen.m_entries, expected);
}

TEST_F(VornContextMenuTest, WithoutAHandlerTheChoiceRisesToTheTopWindow)
{
    CEventLog chosen(m_pFrame, {wxEVT_SELECTION_CHANGED});
    CVornContextMenu* menu = CVornContextMenuFactory::CreateLibraryAssetMenu(nullptr);
    Open(menu, 20);
    ClickOn(RowWithId(*menu, 231));
    ASSERT_EQ(chosen.m_entries.size(), 1u);
    EXPECT_EQ(chosen.m_entries[0].selection, 231);
    EXPECT_EQ(chosen.m_entries[0].text, wxS("Remove"));
}

TEST_F(VornContextMenuTest, ABackdropShowsThroughTheSkinsCorners)
{
    CVornContextMenu* plain = CVornContextMenuFactory::CreateLibraryAssetMenu(nullptr);
    CVornContextMenu* backed = CVornContextMenuFactory::CreateLibraryAssetMenu(nullptr);
    backed->_backdrop = wxBitmap(SolidImage(130, 112, wxColour(250, 0, 0)));
    Open(plain, 20);
    Open(backed, 170);
    const wxImage a = plain->GetBackgroundBitmap().ConvertToImage();
    const wxImage b = backed->GetBackgroundBitmap().ConvertToImage();
    ASSERT_TRUE(a.IsOk() && b.IsOk());
    EXPECT_EQ(PixelAt(b, 0, 0), wxColour(250, 0, 0)) << "the skin's rounded corner lets the backdrop through";
    EXPECT_EQ(PixelAt(a, 60, 50), PixelAt(b, 60, 50)) << "the inside is the skin's";
}
TEST_F(VornContextMenuTest, AMenuWithABackdropPaintsOnlyWhenSomethingChanged)
{
    CVornContextMenu* backed = CVornContextMenuFactory::CreateLibraryAssetMenu(nullptr);
    backed->_backdrop = wxBitmap(SolidImage(130, 112, wxColour(250, 0, 0)));
    Open(backed, 20);
    OnScreen::PaintCounter counter(backed);
    RealInput::Delivered();
    EXPECT_EQ(counter.Paints(), 0) << "a drawn menu does not ask to be painted again";
    backed->_backdrop = wxBitmap(SolidImage(130, 112, wxColour(0, 0, 250)));
    backed->Refresh();
    ASSERT_TRUE(RealInput::RunUntil([&] { return counter.Paints() > 0; }));
    RealInput::Delivered();
    EXPECT_EQ(PixelAt(backed->GetBackgroundBitmap().ConvertToImage(), 0, 0), wxColour(0, 0, 250))
        << "a new backdrop is composed on the next paint";
}
} // namespace
