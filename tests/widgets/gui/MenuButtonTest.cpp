/*
 * Checks CMenuButton on a white panel: tests create rows, send them synthetic mouse events or
 * render one drawing method into an image, then compare properties, pixels or recorded ids. The
 * panel's wxEVT_BUTTON handler fills m_clicks, the only record of a click. Clicks are queued, so a
 * test has to call DeliverQueued before m_clicks says anything about them. The ink searches depend
 * on the black foreground that Row sets, because FirstInk looks for dark pixels.
 */
#include "support/GuiFixture.h"

#include "widgets/MenuButton.h"

#include <wx/panel.h>

#include <vector>

namespace
{
class MenuButtonTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pParent = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
        m_pParent->SetBackgroundColour(*wxWHITE);
        // Ids are stored in order of arrival, so comparing the whole vector also catches a doubled
        // or stray click.
        m_pParent->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { m_clicks.push_back(event.GetId()); });
    }

    CMenuButton* Row(int id, const wxString& label, long menuFlags = 0, bool checked = false)
    {
        // The last argument is the one the separator test varies as c.height; with an ordinary id
        // it does not set the row's height. Rows of one test share the same place, which does no
        // harm because each is drawn alone into its own image.
        auto* row =
            new CMenuButton(m_pParent, id, label, checked, wxPoint(0, 0), wxSize(200, 20), menuFlags, 6);
        row->SetForegroundColour(*wxBLACK);
        return row;
    }

    // The pointer to member lets a test look at the bitmap or the text separately. The image has
    // the row's client size, so its coordinates are the row's own.
    static wxImage Draw(CMenuButton* row, void (CMenuButton::*part)(wxDC&))
    {
        return Render(row->GetClientSize(), [&](wxMemoryDC& dc) { (row->*part)(dc); });
    }

    // The leftmost column with dark pixels, or -1.
    static int FirstInk(const wxImage& image, int from = 0, int to = -1)
    {
        // The end is exclusive and -1 stands for the full width: from 120 on a 200 pixel wide
        // image, columns 120 to 199 are searched.
        if (to < 0)
            to = image.GetWidth();
        // Columns form the outer loop, so the first dark pixel found lies in the leftmost inked
        // column.
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.GetHeight(); ++y)
                if (image.GetRed(x, y) < 128)
                    return x;
        return -1;
    }

    wxPanel* m_pParent = nullptr;
    std::vector<int> m_clicks;
};
} // namespace

TEST_F(MenuButtonTest, SeparatorsAreDisabledLabelFreeRowsOfTheirHeight)
{
    struct Case
    {
        int height;
        const char* skin;
        VK::Rect margins;
    };
    const Case cases[] = {{6, "gui_menu_separator", {2, 3, 2, 0}},
                          {16, "vorn_context_menu_separator", {0, 0, 0, 10}}};
    for (const Case& c : cases)
    {
        // The id -2 is what makes a separator. The label and the height of 20 asked for here are
        // both overridden: the rows end up 6 and 16 pixels high.
        auto* separator =
            new CMenuButton(m_pParent, -2, "ignored", false, wxPoint(0, 30), wxSize(150, 20), 0, c.height);
        EXPECT_TRUE(separator->IsSeparator());
        EXPECT_NE(separator->GetId(), -2) << "a separator's window id is -1 (given out anew by the toolkit)";
        EXPECT_EQ(separator->GetLabel(), "");
        EXPECT_FALSE(separator->IsEnabled());
        EXPECT_EQ(separator->GetSize(), wxSize(150, c.height));
        EXPECT_EQ(separator->GetSkinName(), c.skin);
        EXPECT_EQ(separator->GetSkinMargins(), c.margins);
        EXPECT_EQ(separator->GetFlags(), 0);
    }
}

TEST_F(MenuButtonTest, RowsUseTheListButtonSkinOrNone)
{
    CMenuButton* row = Row(7, "Export");
    EXPECT_EQ(row->GetSkinName(), "gui_list_button");
    EXPECT_EQ(row->GetFlags(), CButton::FLAG_OVER_IMAGE | CButton::FLAG_NO_SKIN);
    CMenuButton* bare = Row(8, "Import", CMenuButton::MENU_NO_SKIN);
    EXPECT_EQ(bare->GetSkinName(), "");
    EXPECT_EQ(bare->GetFlags(), CButton::FLAG_NO_SKIN);
}

TEST_F(MenuButtonTest, HoverOnlySkinShowsUnderTheMouse)
{
    // Only the name with "_over" added is registered. The row is given "t_row", so it has a hover
    // image but no normal one.
    RegisterTestSkin("t_row_over", SolidImage(8, 8, wxColour(0, 90, 200)));
    CMenuButton* row = Row(7, "");
    row->SetBitmap("t_row", VK::Rect{0, 0, 0, 0}, CButton::FLAG_OVER_IMAGE | CButton::FLAG_NO_SKIN);
    EXPECT_EQ(PixelAt(Draw(row, &CMenuButton::DrawButtonBitmap), 100, 10), *wxWHITE) << "no normal image";
    SendMouse(wxEVT_ENTER_WINDOW, row);
    EXPECT_EQ(PixelAt(Draw(row, &CMenuButton::DrawButtonBitmap), 100, 10), wxColour(0, 90, 200));

    CMenuButton* plain = Row(8, "");
    plain->SetBitmap("t_row_missing", VK::Rect{0, 0, 0, 0}, CButton::FLAG_OVER_IMAGE | CButton::FLAG_NO_SKIN);
    SendMouse(wxEVT_ENTER_WINDOW, plain);
    // The test does not fix the highlight's colour, only that something other than white is drawn.
    EXPECT_NE(PixelAt(Draw(plain, &CMenuButton::DrawButtonBitmap), 100, 10), *wxWHITE)
        << "a plain highlight while the artwork is missing";
}

TEST_F(MenuButtonTest, SetSelectedSwitchesSkinsOnlyOnChangeOrForce)
{
    CMenuButton* row = Row(3, "Theme");
    row->SetSelectedBitmap("t_selected", VK::Rect{1, 1, 1, 1}, CButton::FLAG_OVER_IMAGE);
    row->SetUnselectedBitmap("", VK::NullRect, CButton::FLAG_NO_SKIN);
    row->SetSelected(true, false);
    EXPECT_TRUE(row->IsSelected());
    EXPECT_EQ(row->GetSkinName(), "t_selected");
    EXPECT_EQ(row->GetFlags(), CButton::FLAG_OVER_IMAGE);

    // Setting another selected skin only stores it. The row shows it once SetSelected really
    // switches or is forced.
    row->SetSelectedBitmap("t_selected_2", VK::Rect{1, 1, 1, 1}, CButton::FLAG_OVER_IMAGE);
    row->SetSelected(true, false);
    EXPECT_EQ(row->GetSkinName(), "t_selected") << "already selected: nothing changes";
    row->SetSelected(true, true);
    EXPECT_EQ(row->GetSkinName(), "t_selected_2") << "forced: the skin is applied again";
    row->SetSelected(false, false);
    EXPECT_EQ(row->GetSkinName(), "");
    EXPECT_EQ(row->GetFlags(), CButton::FLAG_NO_SKIN);
}

TEST_F(MenuButtonTest, ReleasePostsAClickToTheParent)
{
    CMenuButton* row = Row(160, "Import resources");
    SendMouse(wxEVT_LEFT_DOWN, row);
    // The point (400, 400) lies far outside the 200 by 20 row.
    SendMouse(wxEVT_LEFT_UP, row, 400, 400);
    EXPECT_TRUE(m_clicks.empty()) << "posted, not sent";
    EXPECT_FALSE(row->HasCapture());
    DeliverQueued();
    EXPECT_EQ(m_clicks, std::vector<int>{160}) << "any release the row gets counts, inside or not";
}

TEST_F(MenuButtonTest, DisabledRowsAndSeparatorsPostNothing)
{
    CMenuButton* row = Row(161, "List missing elements");
    row->Disable();
    SendMouse(wxEVT_LEFT_UP, row);
    auto* separator = new CMenuButton(m_pParent, -2, "", false, wxPoint(0, 40), wxSize(200, 20), 0, 6);
    SendMouse(wxEVT_LEFT_UP, separator);
    // Without delivering the queue the vector would be empty even if a click had been posted.
    DeliverQueued();
    EXPECT_TRUE(m_clicks.empty());
}

TEST_F(MenuButtonTest, LabelStartsAfterTheCheckColumnCheckedOrNot)
{
    CMenuButton* plain = Row(1, "Label");
    const int column = CMenuButton::CheckMarkBitmap.GetWidth();
    CMenuButton* unchecked = Row(2, "Label", CMenuButton::MENU_CHECK_COLUMN, false);
    CMenuButton* checked = Row(3, "Label", CMenuButton::MENU_CHECK_COLUMN, true);
    EXPECT_GT(column, 0);
    EXPECT_EQ(unchecked->GetTextRectSize().x, plain->GetTextRectSize().x + column);

    const int labelAt = FirstInk(Draw(plain, &CMenuButton::DrawButtonText));
    const int shiftedAt = FirstInk(Draw(unchecked, &CMenuButton::DrawButtonText));
    EXPECT_NEAR(labelAt, CButton::TEXT_MARGINS.left, 2);
    // The text rectangle grows by the column alone, while the drawn label also moves by the gap
    // after the mark.
    EXPECT_EQ(shiftedAt, labelAt + column + CMenuButton::CHECK_MARK_GAP);
    const wxImage withMark = Draw(checked, &CMenuButton::DrawButtonText);
    // The search ends before the shifted label begins, so ink found here can only belong to the
    // mark.
    EXPECT_EQ(FirstInk(withMark, 0, labelAt + column), CButton::TEXT_MARGINS.left + 1) << "the check mark";
    EXPECT_EQ(FirstInk(withMark, labelAt + column), shiftedAt);
}

TEST_F(MenuButtonTest, SecondaryTextSitsAtTheRight)
{
    CMenuButton* row = Row(1, "Wallpaper");
    // Starting at column 120 keeps the label at the left out of the search.
    EXPECT_EQ(FirstInk(Draw(row, &CMenuButton::DrawButtonText), 120), -1) << "only the label";
    row->SetSecondaryText("12 kB");
    const int at = FirstInk(Draw(row, &CMenuButton::DrawButtonText), 120);
    EXPECT_GT(at, 150);
    EXPECT_LT(at, 200 - CButton::TEXT_MARGINS.right);
}
