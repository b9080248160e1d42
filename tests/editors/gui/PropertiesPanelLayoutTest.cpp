// The properties panel of a screen: the panels it makes, in their order; their arrangement for its width;
// the frames it draws around them into its background.
#include "EditorTestSupport.h"
#include "editors/SmallTheme.h"
#include "editors/properties/ColorPropertyPanel.h"
#include "editors/properties/PropertiesPanel.h"
#include "editors/properties/SkinTextPropertyPanel.h"
#include "editors/properties/StringPropertyPanel.h"
#include "widgets/DropEvents.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <set>
#include <string>

namespace
{
class PropertiesPanelWindowTest : public EditorWindowTest
{
protected:
    // The theme goes after the base class has cleaned up, because the panel made on the frame
    // holds a plain pointer to it.
    void TearDown() override
    {
        EditorWindowTest::TearDown();
        m_theme.reset();
    }

    // Builds the theme and a panel for its first screen. A second call in the same test would
    // destroy the theme under the first panel.
    CPropertiesPanel* Make(SmallTheme& small, const wxSize& size = wxSize(900, 600))
    {
        m_theme = small.Build();
        return new CPropertiesPanel(m_frame, wxID_ANY, m_theme.get(), 0, wxPoint(3, 0), size);
    }

    // What each panel is, in list order: its class and the property it edits. The panels of images,
    // sounds and skin patches are "other" here: their own suites test them.
    static std::vector<std::string> Describe(const std::vector<wxWindow*>& panels)
    {
        std::vector<std::string> described;
        for (wxWindow* panel : panels)
        {
            const auto* bound = dynamic_cast<CPropertyPanel*>(panel);
            // A window that is no CPropertyPanel is described with the index -1.
            const int index = bound ? bound->GetIndex() : -1;
            std::string kind = "other";
            // Part 0 and part 1 are the two halves of a colour pair; with any other part the panel
            // edits a single colour.
            if (auto* colour = dynamic_cast<CColorPropertyPanel*>(panel))
                kind = colour->GetPart() == 0 ? "colour A" : colour->GetPart() == 1 ? "colour B" : "colour";
            else if (dynamic_cast<CAuthorPropertyPanel*>(panel))
                kind = "author";
            else if (dynamic_cast<CPreviewTextPropertyPanel*>(panel))
                kind = "preview text";
            else if (dynamic_cast<CSkinTextPropertyPanel*>(panel))
                kind = "skin texts";
            described.push_back(kind + " " + std::to_string(index));
        }
        return described;
    }

    // Counts the different left edges, which equals the number of columns because the panels of
    // one column share their x.
    static int Columns(const std::vector<wxWindow*>& panels)
    {
        std::set<int> lefts;
        for (wxWindow* panel : panels)
            lefts.insert(panel->GetPosition().x);
        return static_cast<int>(lefts.size());
    }

    std::unique_ptr<CTheme> m_theme;
};
} // namespace

// Eleven slots give ten panels. The pair and the preview make two each, the colour tied to the
// image makes none, and the two patches share one panel, as do the two skin texts. A shared panel
// carries the index of its first slot and comes after the others, patches before texts.
TEST_F(PropertiesPanelWindowTest, PanelsFollowTheSlotsWithTheScreenWidePanelsLast)
{
    SmallTheme small;
    const int text1 = small.Add(CTheme::TYPE_SKIN_TEXT);
    const int author = small.Add(CTheme::TYPE_AUTHOR);
    const int pair = small.Add(CTheme::TYPE_COLOR_PAIR);
    const int patch1 = small.Add(CTheme::TYPE_PATCH);
    const int named = small.Add(CTheme::TYPE_COLOR);
    const int image = small.Add(CTheme::TYPE_IMAGE);
    // Ties the named colour to the image, which is why no colour panel is expected for that slot.
    small.SetImageColor(image, named);
    const int preview = small.Add(CTheme::TYPE_UTZ_PREVIEW);
    const int text2 = small.Add(CTheme::TYPE_SKIN_TEXT);
    const int sound = small.Add(CTheme::TYPE_SOUND);
    const int patch2 = small.Add(CTheme::TYPE_PATCH);
    const int single = small.Add(CTheme::TYPE_CON_COLOR);
    small.AddScreen(wxS("Home"),
                    {text1, author, pair, patch1, named, image, preview, text2, sound, patch2, single});
    CPropertiesPanel* panel = Make(small);

    const auto at = [](const char* kind, int index)
    { return std::string(kind) + " " + std::to_string(index); };
    EXPECT_EQ(Describe(panel->GetPanels()),
              (std::vector<std::string>{at("author", author), at("colour A", pair), at("colour B", pair),
                                        at("other", image), at("preview text", preview), at("other", preview),
                                        at("other", sound), at("colour", single), at("other", patch1),
                                        at("skin texts", text1)}));
    // The static count works from the theme alone, so it has to follow the same rules as the code
    // that makes the panels.
    EXPECT_EQ(static_cast<int>(panel->GetPanels().size()),
              CPropertiesPanel::CountNbrNeededPanels(*m_theme, 0));
    for (wxWindow* child : panel->GetPanels())
        EXPECT_EQ(child->GetParent(), panel);
}

TEST_F(PropertiesPanelWindowTest, AScreenWithoutPropertiesScrollsNothing)
{
    SmallTheme small;
    small.AddScreen(wxS("Empty"), {});
    CPropertiesPanel* panel = Make(small, wxSize(400, 300));
    EXPECT_TRUE(panel->GetPanels().empty());
    EXPECT_EQ(panel->GetScrollableSize(), panel->GetClientSize());
}

TEST_F(PropertiesPanelWindowTest, NarrowingMakesFewerTallerColumnsAndWideningSpreadsThemAgain)
{
    SmallTheme small;
    std::vector<int> slots;
    for (int n = 0; n < 6; ++n)
        slots.push_back(small.Add(CTheme::TYPE_COLOR));
    small.AddScreen(wxS("Colours"), slots);
    CPropertiesPanel* panel = Make(small, wxSize(2400, 400));
    // The layout moves these same windows, so positions read after each DoLayout are the current
    // ones.
    const std::vector<wxWindow*>& panels = panel->GetPanels();
    const int width = panels.front()->GetSize().x;
    EXPECT_EQ(Columns(panels), 6);
    EXPECT_EQ(panel->GetScrollableSize().y, panel->GetClientSize().y);
    const auto lowest = [&panels]
    {
        int bottom = 0;
        for (const wxWindow* window : panels)
            bottom = std::max(bottom, window->GetRect().GetBottom());
        return bottom;
    };
    // The lowest edge while all six stand side by side, kept to compare with the stacked
    // arrangement.
    const int oneRow = lowest();

    // Exactly the width of two columns: the margins of 26 on both sides, two panels and one gap of
    // 40. Six panels then have to stack three to a column.
    panel->SetSize(26 + 2 * width + 40 + 26, 200);
    panel->DoLayout();
    EXPECT_EQ(Columns(panels), 2);
    EXPECT_GT(lowest(), oneRow) << "three panels a column are taller";
    EXPECT_GT(panel->GetScrollableSize().y, lowest()) << "the page holds them all";
    // The scrollable size is the panel's own client size, so the page takes on the height of its
    // content and does not stay at the 200 it was given.
    EXPECT_EQ(panel->GetScrollableSize(), panel->GetClientSize());

    // Going back to the wide size shows that the columns are worked out afresh each time and not
    // only merged further.
    panel->SetSize(2400, 400);
    panel->DoLayout();
    EXPECT_EQ(Columns(panels), 6);
}

// Paints the decoration on a white bitmap and reads pixels at half the height of each panel, where
// no corner of the frame interferes. For a panel whose left edge is at x 26, the outline is
// expected at 10, the fill at 18 and untouched white at 9.
TEST_F(PropertiesPanelWindowTest, EachPanelGetsALightFrameInTheBackground)
{
    SmallTheme small;
    small.AddScreen(wxS("Colours"), {small.Add(CTheme::TYPE_COLOR), small.Add(CTheme::TYPE_COLOR)});
    CPropertiesPanel* panel = Make(small);
    const wxSize size = panel->GetScrollableSize();
    wxBitmap background(size);
    wxMemoryDC dc(background);
    // The bitmap starts with undefined content; clearing it to white makes the pixels outside the
    // frames predictable.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    panel->DecorateBackground(dc);
    // The bitmap has to be released from the device context before its pixels are read, or the
    // drawing may not have reached it yet.
    dc.SelectObject(wxNullBitmap);
    const wxImage picture = background.ConvertToImage();
    const auto pixel = [&picture](int x, int y)
    { return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)); };

    for (wxWindow* child : panel->GetPanels())
    {
        const wxRect r = child->GetRect();
        const int middleY = r.y + r.height / 2;
        EXPECT_EQ(pixel(r.x - 16, middleY), wxColour(210, 210, 210)) << "left edge of the frame";
        // GetRight is the last pixel inside the panel, x + width - 1, so 16 further mirrors x - 16
        // on the left.
        EXPECT_EQ(pixel(r.GetRight() + 16, middleY), wxColour(210, 210, 210)) << "right edge";
        EXPECT_EQ(pixel(r.x - 8, middleY), wxColour(245, 245, 245)) << "inside the frame";
        EXPECT_EQ(pixel(r.x - 17, middleY), *wxWHITE) << "outside the frame";
    }
    EXPECT_EQ(panel->GetPanels().front()->GetPosition(), wxPoint(26, 26));
}

TEST_F(PropertiesPanelWindowTest, AFileDroppedOnTheFreeAreaReachesTheFrame)
{
    SmallTheme small;
    small.AddScreen(wxS("Colours"), {small.Add(CTheme::TYPE_COLOR)});
    CPropertiesPanel* panel = Make(small);
    // The extra window separates the page from the frame, so a drop passed only to the direct
    // parent would not reach the handler.
    wxPanel* between = new wxPanel(m_frame);
    panel->Reparent(between);
    std::vector<wxString> reached;
    m_frame->Bind(wxEVT_FILE_DROPPED,
                  [&reached](CDropFileEvent& event) { reached.push_back(event.GetPath()); });

    CDropFileEvent drop(wxS("/themes/blue.thm"));
    // ProcessEvent runs the handlers before it returns, so the result can be checked at once.
    panel->GetEventHandler()->ProcessEvent(drop);
    EXPECT_EQ(reached, std::vector<wxString>{wxS("/themes/blue.thm")});
}

// Child positions are relative to the visible area, so a layout that ignored the scroll offset
// would put the panels back at the top while their frames stayed scrolled.
TEST_F(PropertiesPanelWindowTest, ArrangingAScrolledPageKeepsThePanelsOnTheirFrames)
{
    SmallTheme small;
    std::vector<int> slots;
    for (int n = 0; n < 8; ++n)
        slots.push_back(small.Add(CTheme::TYPE_COLOR));
    small.AddScreen(wxS("Colours"), slots);
    CPropertiesPanel* panel = Make(small, wxSize(400, 200));
    const std::vector<wxWindow*>& panels = panel->GetPanels();
    std::vector<wxPoint> unscrolled;
    for (wxWindow* child : panels)
        unscrolled.push_back(child->GetPosition());

    // Moves the children up by 100: a panel at y 26 goes to -74, and the layout that follows must
    // leave it there.
    panel->ScrollWindow(0, -100);
    panel->DoLayout();
    for (size_t i = 0; i < panels.size(); ++i)
        EXPECT_EQ(panels[i]->GetPosition(), unscrolled[i] - wxPoint(0, 100)) << i;
}
