#include "support/GuiFixture.h"

#include "support/FixedTextMeasure.h"
#include "widgets/StaticText.h"

#include <wx/panel.h>

#include <string>

namespace
{
constexpr int W = FixedTextMeasure::CHAR_PIXELS;
constexpr int H = FixedTextMeasure::LINE_PIXELS;

class StaticTextTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pParent = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        m_pParent->SetBackgroundColour(*wxWHITE);
    }

    CStaticText* Make(const wxString& label, const wxSize& size = wxDefaultSize, long style = 0)
    {
        return new CStaticText(m_pParent, wxID_ANY, label, wxPoint(10, 10), size, style);
    }

    FixedTextMeasure m_measure;
    wxPanel* m_pParent = nullptr;
};

class LabelHoverCounter : public CPopupPreviewHandlerBase
{
public:
    explicit LabelHoverCounter(std::string& log) : m_log(log) {}
    void OnEnter() override { m_log += "enter "; }
    void OnExit() override { m_log += "exit "; }

private:
    std::string& m_log;
};

// The horizontal extent of the dark pixels of an image: {leftmost, rightmost}, {-1, -1} when none.
std::pair<int, int> InkColumns(const wxImage& image)
{
    std::pair<int, int> ink{-1, -1};
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (image.GetRed(x, y) < 128)
            {
                if (ink.first < 0)
                    ink.first = x;
                ink.second = x;
            }
    return ink;
}
} // namespace

TEST_F(StaticTextTest, DefaultSizeFollowsTheTextAndNeverShortens)
{
    CStaticText* label = Make("one two three", wxDefaultSize, CStaticText::STYLE_ELLIPSIS);
    EXPECT_EQ(label->GetClientSize(), wxSize(13 * W, H));
    EXPECT_EQ(label->GetLines()[0], "one two three");
    label->SetLabel("four");
    EXPECT_EQ(label->GetClientSize(), wxSize(4 * W, H));
}

TEST_F(StaticTextTest, FixedWidthKeepsItsWidthAndAutomaticHeightFollows)
{
    CStaticText* label = Make("a much longer label", wxSize(50, -1));
    EXPECT_EQ(label->GetClientSize(), wxSize(50, H));
}

TEST_F(StaticTextTest, TruncateShortensAtBlanksOnly)
{
    // "..." is 3 characters wide; "one two three" is 13.
    const struct
    {
        int width;
        const char* shown;
    } cases[] = {
        {5 * W, "..."},            // "one..." does not fit
        {8 * W, "one..."},         // "one two..." does not fit
        {11 * W, "one two three"}, // only "three" overflows, and it is never cut on its own
    };
    for (const auto& c : cases)
    {
        CStaticText* label = Make("one two three", wxSize(c.width, -1), CStaticText::STYLE_ELLIPSIS);
        EXPECT_EQ(label->GetLines()[0], c.shown) << "width " << c.width;
        EXPECT_EQ(label->GetLabel(), "one two three");
    }
    CStaticText* word = Make("abcdefghijkl", wxSize(4 * W, -1), CStaticText::STYLE_ELLIPSIS);
    EXPECT_EQ(word->GetLines()[0], "abcdefghijkl") << "a word without blanks stays uncut";
}

TEST_F(StaticTextTest, GetTruncatedTextCutsAtAnyCharacter)
{
    CStaticText* label = Make("x");
    EXPECT_EQ(label->GetTruncatedText("abc", 3 * W), "abc");
    EXPECT_EQ(label->GetTruncatedText("abcdefgh", 6 * W), "abc...");
    EXPECT_EQ(label->GetTruncatedText("abcdefgh", 6 * W + 6), "abc...");
    EXPECT_EQ(label->GetTruncatedText("abcdefgh", 2 * W), "...") << "narrower than the ellipsis";
}

TEST_F(StaticTextTest, WrapTakesAllLinesOrEndsTheLastVisibleOneWithEllipsis)
{
    const wxString text = "alpha beta gamma";
    CStaticText* free = Make(text, wxSize(6 * W, -1));
    free->Wrap();
    ASSERT_EQ(free->GetLines().size(), 3u);
    EXPECT_EQ(free->GetLines()[0], "alpha");
    EXPECT_EQ(free->GetLines()[2], "gamma");
    EXPECT_EQ(free->GetClientSize(), wxSize(6 * W, 3 * H));

    CStaticText* fixed = Make(text, wxSize(6 * W, 2 * H));
    fixed->Wrap();
    ASSERT_EQ(fixed->GetLines().size(), 3u);
    EXPECT_EQ(fixed->GetLines()[0], "alpha");
    EXPECT_EQ(fixed->GetLines()[1], "bet...");
    EXPECT_EQ(fixed->GetLines()[2], "");
    EXPECT_EQ(fixed->GetClientSize(), wxSize(6 * W, 2 * H));

    // A height below one line still shows the start of the text.
    CStaticText* tiny = Make(text, wxSize(6 * W, H / 2));
    tiny->Wrap();
    EXPECT_EQ(tiny->GetLines()[0], "alp...");

    free->SetLabel("new");
    EXPECT_EQ(free->GetLines()[0], "new");
    EXPECT_EQ(free->GetLines()[1], "beta") << "other lines stay until the next Wrap";
}

TEST_F(StaticTextTest, DisabledLabelIsHalfWayToTheBackground)
{
    CStaticText* label = Make("Dimmed");
    label->SetForegroundColor(*wxBLACK);
    EXPECT_EQ(label->GetDisabledColor(), wxColour(127, 127, 127));
    label->Disable();
    EXPECT_EQ(label->GetForegroundColour(), wxColour(127, 127, 127));
    label->Enable();
    EXPECT_EQ(label->GetForegroundColour(), *wxBLACK);

    m_pParent->SetBackgroundColour(wxColour(0, 100, 200));
    label->SetForegroundColor(wxColour(255, 0, 51));
    // Each channel moves half way, the half rounded toward zero.
    EXPECT_EQ(label->GetDisabledColor(), wxColour(128, 50, 125));
}

TEST_F(StaticTextTest, LineFeedRowsAreOneLineHigh)
{
    EXPECT_EQ(Make("Paragraph\n")->GetClientSize(), wxSize(9 * W, H));
    EXPECT_EQ(Make("\n")->GetClientSize(), wxSize(0, H));
}

TEST_F(StaticTextTest, HoverHandlerHearsEnterAndLeave)
{
    CStaticText* label = Make("Preview");
    std::string log;
    label->SetPopupPreviewHandler(std::make_unique<LabelHoverCounter>(log));
    SendMouse(wxEVT_ENTER_WINDOW, label);
    SendMouse(wxEVT_LEAVE_WINDOW, label);
    EXPECT_EQ(log, "enter exit ");
}

TEST(StaticTextPaint, AlignmentBitsPlaceTheText)
{
    // Real fonts here: the ink must sit where the style bits put it.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "labels");
    auto* parent = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 100));
    parent->SetBackgroundColour(*wxWHITE);
    const wxSize size(300, 40);
    auto ink = [&](long style)
    {
        auto* label = new CStaticText(parent, wxID_ANY, "MMMM", wxPoint(0, 0), size, style);
        label->SetForegroundColor(*wxBLACK);
        return InkColumns(Render(size, [&](wxMemoryDC& dc) { label->DoPaint(dc, {0, 0}); }));
    };
    const auto left = ink(0);
    const auto right = ink(CStaticText::STYLE_ALIGN_RIGHT);
    const auto centred = ink(CStaticText::STYLE_CENTRE_HORIZONTAL | CStaticText::STYLE_CENTRE_VERTICAL);
    ASSERT_GE(left.first, 0);
    EXPECT_LT(left.first, 5);
    EXPECT_GT(right.second, size.x - 5);
    EXPECT_NEAR((centred.first + centred.second) / 2, size.x / 2, 3);
    frame->Destroy();
}
