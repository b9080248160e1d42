#include "support/ColorGuiFixture.h"

#include "color/ui/SavedColorsControl.h"

using ColorUtil::Hsb;

namespace
{
// A grid whose drags drop at a chosen point of the same grid, as the toolkit does when the user lets
// go over it, or nowhere.
class DraggingGrid : public SavedColorsControl
{
public:
    using SavedColorsControl::SavedColorsControl;

    std::vector<Hsb> dragged;
    wxPoint dropAt = wxDefaultPosition;

protected:
    void StartDrag(Hsb colour) override
    {
        dragged.push_back(colour);
        if (dropAt != wxDefaultPosition)
            SetColor(dropAt.x, dropAt.y, colour);
    }
};

class Counter : public Observer
{
public:
    void Notify(const Observable*) override { ++count; }
    int count = 0;
};

// The centre of a square of the picker's 18 x 3 grid of 19-pixel squares.
wxPoint Centre(int slot)
{
    return wxPoint((slot % 18) * 18 + 9, (slot / 18) * 18 + 9);
}

class SavedColorsControlTest : public ColorGuiTest
{
protected:
    void SetUp() override
    {
        ColorGuiTest::SetUp();
        for (unsigned int slot = 0; slot < m_palette.GetNbrColors(); ++slot)
            m_palette.SetColor(slot, Hsb(slot, 50, 50));
        m_pGrid = new DraggingGrid(m_pReceiver, wxID_ANY, &m_palette, 18, 3, wxSize(19, 19), wxPoint(10, 10));
        m_palette.AddObserver(&m_counter);
    }
    void TearDown() override
    {
        m_palette.RemoveObserver(&m_counter);
        ColorGuiTest::TearDown();
    }

    void Press(const wxPoint& at) { SendMouse(wxEVT_LEFT_DOWN, m_pGrid, at.x, at.y); }
    void Move(const wxPoint& at) { SendMouse(wxEVT_MOTION, m_pGrid, at.x, at.y); }
    void Release(const wxPoint& at) { SendMouse(wxEVT_LEFT_UP, m_pGrid, at.x, at.y); }

    SavedColorsData m_palette{54};
    DraggingGrid* m_pGrid = nullptr;
    Counter m_counter;
};
} // namespace

TEST_F(SavedColorsControlTest, GridSharesBorderLinesBetweenSquares)
{
    EXPECT_EQ(m_pGrid->GetSize(), wxSize(325, 55));
    struct Case
    {
        wxPoint at;
        int slot;
    };
    for (const Case& c : {Case{{17, 17}, 0}, Case{{18, 0}, 1}, Case{{18, 18}, 19}, Case{{324, 54}, 53},
                          Case{{323, 0}, 17}, Case{{0, 36}, 36}})
    {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(m_pGrid->GetSquareNbr(c.at.x, c.at.y), c.slot);
    }
}

TEST_F(SavedColorsControlTest, ClickSendsTheColourOfTheSquarePressed)
{
    Press(Centre(5));
    Release(Centre(6) - wxPoint(7, 0)); // over square 6, without a motion that could start a drag
    ASSERT_EQ(m_pReceiver->colours.size(), 1u);
    EXPECT_EQ(m_pReceiver->colours[0].colour, Hsb(5, 50, 50));
    EXPECT_EQ(m_pReceiver->colours[0].object, m_pGrid);
    EXPECT_EQ(m_pReceiver->colours[0].id, m_pGrid->GetId());

    // A release outside the grid cancels the click.
    Press(Centre(5));
    Release(wxPoint(400, 9));
    Release(Centre(5)); // a release without a press sends nothing either
    EXPECT_EQ(m_pReceiver->colours.size(), 1u);
    EXPECT_FALSE(m_pGrid->HasCapture());
}

TEST_F(SavedColorsControlTest, DragStartsAfterFourPixels)
{
    Press(Centre(3));
    Move(Centre(3) + wxPoint(3, 2)); // squared distance 13
    EXPECT_TRUE(m_pGrid->dragged.empty());
    Move(Centre(3) + wxPoint(4, 0)); // 16
    ASSERT_EQ(m_pGrid->dragged.size(), 1u);
    EXPECT_EQ(m_pGrid->dragged[0], Hsb(3, 50, 50));
    // The drag took the press: the release is no click.
    Release(Centre(3));
    EXPECT_TRUE(m_pReceiver->colours.empty());
}

TEST_F(SavedColorsControlTest, DragWithinTheGridSwapsTwoSquares)
{
    m_pGrid->dropAt = Centre(10);
    Press(Centre(3));
    Move(Centre(3) + wxPoint(0, 5));
    EXPECT_EQ(m_palette.GetColor(3), Hsb(10, 50, 50));
    EXPECT_EQ(m_palette.GetColor(10), Hsb(3, 50, 50));
    EXPECT_EQ(m_counter.count, 2);

    // Dropped on its own square nothing changes, though both slots are written again.
    m_pGrid->dropAt = Centre(3);
    Press(Centre(3));
    Move(Centre(3) + wxPoint(5, 0));
    EXPECT_EQ(m_palette.GetColor(3), Hsb(10, 50, 50));
}

TEST_F(SavedColorsControlTest, ColourDroppedFromElsewhereReplacesOneSquare)
{
    m_pGrid->SetColor(Centre(20).x, Centre(20).y, Hsb(1, 2, 3));
    EXPECT_EQ(m_palette.GetColor(20), Hsb(1, 2, 3));
    EXPECT_EQ(m_palette.GetColor(3), Hsb(3, 50, 50));
    EXPECT_EQ(m_counter.count, 1);
}

TEST_F(SavedColorsControlTest, SquaresShowThePaletteAndFollowItsChanges)
{
    m_palette.SetColor(19, Hsb(0, 100, 100));
    const wxImage image = Render(m_pGrid->GetSize(), [this](wxDC& dc) { m_pGrid->Draw(dc); });
    EXPECT_EQ(PixelAt(image, Centre(19).x, Centre(19).y), *wxRED);
    EXPECT_TRUE(Near(PixelAt(image, 18, 18), *wxBLACK)); // a shared border line
    EXPECT_EQ(PixelAt(image, Centre(0).x, Centre(0).y), ColorUtil::HsbToWxColour(Hsb(0, 50, 50)));
}

TEST_F(SavedColorsControlTest, GridLargerThanThePaletteIgnoresTheMissingSlots)
{
    SavedColorsData small(2);
    auto* grid = new SavedColorsControl(m_pReceiver, wxID_ANY, &small, 2, 2, wxSize(10, 10));
    grid->SetColor(15, 15, Hsb(9, 9, 9)); // slot 3 does not exist
    SendMouse(wxEVT_LEFT_DOWN, grid, 15, 15);
    SendMouse(wxEVT_LEFT_UP, grid, 15, 15);
    EXPECT_TRUE(m_pReceiver->colours.empty());
    grid->Destroy();
}
