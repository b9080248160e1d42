/*
 * Checks one selector box of the colour-scheme tab: its controls, its open and closed states, the
 * signals it sends to its parent and the way it paints its samples. The fixture's Make creates a
 * selector under the receiver window and Click sends it a button event, which is handled before
 * Click returns, so a test can check the result on the next line. The last test needs no selector
 * and checks how a bitmap's black pixels become transparent.
 */
#include "SchemeGuiFixture.h"

#include "color/SignalEvent.h"
#include "color/scheme/ui/SchemeSelector.h"
#include "foundation/Texts.h"
#include "widgets/Button.h"
#include "widgets/SelectButton.h"

namespace
{
using Selector = CColorSchemePanel2::Selector;

class SchemeSelectorTest : public SchemeGuiTest
{
protected:
    Selector* Make(unsigned long titleId)
    {
        // The selector gets a pointer to this list, so the list is a member that outlives the
        // call; each Make fills it afresh.
        m_choices = wxArrayString();
        m_choices.Add("Use Default image");
        m_choices.Add("Use image from Navigation");
        // Title id 0 stands for a title that is not looked up among the texts.
        return new Selector(m_pReceiver, titleId ? GetTextString(titleId) : wxString("Other"),
                            CColorSchemePanel2::COLOR_SELECTOR_POS, &m_choices);
    }
    static void Click(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    wxArrayString m_choices;
};
} // namespace

TEST_F(SchemeSelectorTest, TitleDecidesTheExtraControl)
{
    struct Case
    {
        unsigned long title;
        bool importButton;
        bool pictureList;
    };
    // The same choices are passed each time, so only the title can make the difference: 862 brings
    // the button with id 102, 904 the picture list, and any other title here neither.
    for (const Case& c : {Case{862, true, false}, Case{904, false, true}, Case{0, false, false}})
    {
        Selector* selector = Make(c.title);
        EXPECT_EQ(selector->GetSize(), wxSize(671, 130));
        EXPECT_EQ(selector->FindWindow(102) != nullptr, c.importButton) << c.title;
        EXPECT_EQ(selector->m_pSelectButton != nullptr, c.pictureList) << c.title;
        EXPECT_TRUE(selector->m_pOpenButton->IsShown());
        EXPECT_FALSE(selector->m_pCloseButton->IsShown());
        // Without a picture list these do nothing.
        selector->SetEnabled(1, false);
        selector->SetSelection(1);
        selector->Destroy();
    }
}

// The flag stored with each signal shows the order. On opening, the open button is still shown
// when the signal arrives; on closing, it is already back. The import click comes while the
// selector is closed, so it also records true.
TEST_F(SchemeSelectorTest, OpenSignalsBeforeAndCloseAfterTheButtonsChange)
{
    Selector* selector = Make(862);
    std::vector<std::pair<int, bool>> seen; // signal, open button shown when it arrived
    m_pReceiver->Bind(wxEVT_SIGNAL,
                      [&](wxCommandEvent& event)
                      {
                          seen.emplace_back(event.GetId(), selector->m_pOpenButton->IsShown());
                          EXPECT_EQ(event.GetEventObject(), selector);
                      });
    Click(selector->m_pOpenButton);
    EXPECT_TRUE(selector->m_isOpen);
    EXPECT_FALSE(selector->m_pOpenButton->IsShown());
    EXPECT_TRUE(selector->m_pCloseButton->IsShown());
    Click(selector->m_pCloseButton);
    EXPECT_FALSE(selector->m_isOpen);
    Click(selector->FindWindow(102));
    EXPECT_EQ(seen,
              (std::vector<std::pair<int, bool>>{
                  {SIGNAL_SELECTOR_OPEN, true}, {SIGNAL_SELECTOR_CLOSE, true}, {SIGNAL_IMPORT_ASE, true}}));
    // The selector's own clicks stop there: the tab's buttons of the same ids are others.
    EXPECT_TRUE(m_pReceiver->clicks.empty());
}

TEST_F(SchemeSelectorTest, CloseReturnsWithoutSignal)
{
    Selector* selector = Make(904);
    Click(selector->m_pOpenButton);
    // Opening has sent its own signal; it is cleared so that the final check sees only what Close
    // itself does. Unlike a click on the close button, the direct call must stay silent.
    m_pReceiver->signals.clear();
    selector->Close();
    EXPECT_FALSE(selector->m_isOpen);
    EXPECT_TRUE(selector->m_pOpenButton->IsShown());
    EXPECT_FALSE(selector->m_pCloseButton->IsShown());
    EXPECT_TRUE(m_pReceiver->signals.empty());
}

TEST_F(SchemeSelectorTest, SamplesShowTheirColoursOverTheBox)
{
    Selector* selector = Make(862);
    const wxColour colours[] = {{255, 0, 0}, {0, 128, 0}, {10, 20, 200}, {250, 250, 0}};
    for (int i = 0; i < 4; ++i)
        selector->m_colors[i] = colours[i];
    selector->m_itemName = "Custom";
    // The colours and the name are set directly in the members, so the decor has to be refreshed
    // before the picture is taken.
    selector->RefreshSelectorDecor();
    const wxImage picture = OffScreen(selector);
    // The samples are 78 pixels apart: 372 + 78 * 3 = 606.
    const int xs[] = {372, 450, 528, 606};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Selector::SampleRect(i), wxRect(xs[i], 61, 51, 51));
        EXPECT_EQ(PixelAt(picture, xs[i], 61), colours[i]);
        // The square covers 51 pixels, up to xs[i] + 50 and row 111, so this pixel lies one in
        // from its bottom right corner.
        EXPECT_EQ(PixelAt(picture, xs[i] + 49, 110), colours[i]);
    }
    EXPECT_EQ(PixelAt(picture, 200, 40), wxColour(245, 245, 245)); // the box's fill
}

TEST_F(SchemeSelectorTest, PureBlackIsTransparentEverythingElseOpaque)
{
    // The two near-black pixels differ from black by one in a single channel, which must be enough
    // to keep them opaque.
    wxBitmap bitmap(4, 1, 24);
    {
        // The inner block ends the DC's life, which releases the bitmap before it is converted.
        wxMemoryDC dc(bitmap);
        // Without a pen the brush alone colours the one-pixel rectangle; an outline would cover
        // it.
        dc.SetPen(*wxTRANSPARENT_PEN);
        const wxColour colours[] = {{0, 0, 0}, {1, 0, 0}, {208, 208, 208}, {0, 0, 1}};
        for (int x = 0; x < 4; ++x)
        {
            dc.SetBrush(wxBrush(colours[x]));
            dc.DrawRectangle(x, 0, 1, 1);
        }
    }
    const wxImage image = MakeBlackTransparent(bitmap);
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
    EXPECT_EQ(image.GetAlpha(1, 0), 255);
    EXPECT_EQ(image.GetAlpha(2, 0), 255);
    EXPECT_EQ(image.GetAlpha(3, 0), 255);
}
