/*
 * Checks how CPopupPreviewHandler drives the one preview that handlers share through the static
 * m_PopupPreview. The fixture puts a recording fake there, nests panels at known offsets and
 * replaces the mouse query; tests then call OnEnter and OnExit, or send a mouse event to a button,
 * and read what the fake noted. The preview pointer, the factory and the query are static and
 * outlive a test, so TearDown has to reset them. Where a result depends on the pointer, PointAt
 * must come before the call.
 */
#include "support/GuiFixture.h"

#include "widgets/Button.h"
#include "widgets/PopupPreviewBase.h"
#include "widgets/PopupPreviewHandler.h"

#include <wx/panel.h>

#include <memory>
#include <vector>

namespace
{
// Records what the handlers ask of the shared preview.
class FakePreview : public CPopupPreviewBase
{
public:
    struct Show
    {
        int property;
        wxPoint position;
        int arrowY;
        bool arrowOnRight;
        int selector;
    };

    // Property 5 is the one with a size; others, such as the 7 used below, get wxDefaultSize,
    // which is (-1, -1). That lets a test tell whose property was asked for.
    wxSize GetSize(int property) override { return property == 5 ? wxSize(120, 160) : wxDefaultSize; }
    void SetTheme(CTheme* theme) override { themes.push_back(theme); }
    void ShowPopupPreview(int property, const wxPoint& position, int arrowY, bool arrowOnRight,
                          int selector) override
    {
        shows.push_back({property, position, arrowY, arrowOnRight, selector});
        // Stays true after a hide, as neither HidePopupPreview clears it. Tests of leaving set it
        // by hand, since OnExit does nothing without a request.
        request = true;
    }
    void HidePopupPreview(bool force) override { forcedHides.push_back(force); }
    void HidePopupPreview(int property) override { propertyHides.push_back(property); }
    void SuspendAnimation() override { ++suspends; }
    void ResumeAnimation() override { ++resumes; }
    bool HasPopupRequest() const override { return request; }

    std::vector<CTheme*> themes;
    std::vector<Show> shows;
    // One entry per call, holding its force flag, so a comparison with {true} checks both that a
    // single hide came and that it was forced.
    std::vector<bool> forcedHides;
    std::vector<int> propertyHides;
    int suspends = 0;
    int resumes = 0;
    bool request = false;
};

class PopupPreviewHandlerTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pPreview = std::make_unique<FakePreview>();
        CPopupPreviewHandler::m_PopupPreview = m_pPreview.get();
        // The offsets add up: the control is at (20, 100) in its parent, (20, 130) in the outer
        // panel and (60, 180) in the frame, so a result in the wrong coordinates shows.
        m_pOuter = new wxPanel(m_pFrame, wxID_ANY, wxPoint(40, 50), wxSize(480, 380));
        m_pParent = new wxPanel(m_pOuter, wxID_ANY, wxPoint(0, 30), wxSize(400, 300));
        m_pControl = new wxPanel(m_pParent, wxID_ANY, wxPoint(20, 100), wxSize(60, 24));
        FlushEvents();
    }

    void TearDown() override
    {
        // The fake belongs to m_pPreview and goes with the fixture, so the static pointer must not
        // keep its address. The factory is emptied too, because one test's lambda captures a local
        // by reference.
        CPopupPreviewHandler::m_PopupPreview = nullptr;
        CPopupPreviewHandler::SetPopupPreviewFactory({});
        CPopupPreviewHandler::SetMouseStateQuery({});
        GuiTest::TearDown();
    }

    // The pointer as the handlers see it: at (x, y) of the control, the left button up or down. The
    // real pointer is left alone: the display is shared with other tests.
    void PointAt(int x, int y, bool leftDown = false)
    {
        const wxPoint at = m_pControl->ClientToScreen(wxPoint(x, y));
        // The screen position is worked out once and copied into the query, which is called after
        // PointAt has returned and so must not refer to its arguments.
        CPopupPreviewHandler::SetMouseStateQuery(
            [at, leftDown]
            {
                wxMouseState state;
                state.SetPosition(at);
                state.SetLeftDown(leftDown);
                return state;
            });
    }

    std::unique_ptr<FakePreview> m_pPreview;
    wxPanel* m_pOuter = nullptr;
    wxPanel* m_pParent = nullptr;
    wxPanel* m_pControl = nullptr;
};

TEST_F(PopupPreviewHandlerTest, FirstHandlerMakesTheSharedPreviewForTheTopWindow)
{
    // With the fixture's pointer taken away, the first constructor has to call the factory; the
    // second finds the pointer set and does not.
    CPopupPreviewHandler::m_PopupPreview = nullptr;
    std::vector<wxWindow*> tops;
    CPopupPreviewHandler::SetPopupPreviewFactory(
        [&](wxWindow* top)
        {
            tops.push_back(top);
            return m_pPreview.get();
        });
    CPopupPreviewHandler first(m_pControl, 5, 0);
    CPopupPreviewHandler second(m_pParent, 7, 1);
    ASSERT_EQ(tops.size(), 1u) << "made once";
    // The control sits three levels below the frame, so this tells the top window from the direct
    // parent.
    EXPECT_EQ(tops[0], m_pFrame);
    EXPECT_EQ(CPopupPreviewHandler::m_PopupPreview, m_pPreview.get());
    EXPECT_EQ(first.GetPreviewSize(), wxSize(120, 160));
    EXPECT_EQ(second.GetPreviewSize(), wxDefaultSize);
}

TEST_F(PopupPreviewHandlerTest, WithoutAPreviewHandlersDoNothing)
{
    // No factory is set either, so the pointer stays null after construction and the calls below
    // have to cope with that.
    CPopupPreviewHandler::m_PopupPreview = nullptr;
    CPopupPreviewHandler handler(m_pControl, 5, 0);
    EXPECT_EQ(handler.GetPreviewSize(), wxDefaultSize);
    handler.OnEnter();
    handler.OnExit();
    handler.SuspendAnimation();
    handler.Disable();
    EXPECT_TRUE(m_pPreview->shows.empty());
    EXPECT_EQ(m_pPreview->suspends, 0);
}

TEST_F(PopupPreviewHandlerTest, BoundsAreTheParentsAreaBelowTheToolBar)
{
    CPopupPreviewHandler handler(m_pControl, 5, 0);
    EXPECT_EQ(handler.GetBounds(), wxRect(0, 78, 400, 300 + 33));
    handler.OverrideParentWindow(m_pParent);
    // Overriding with m_pParent makes the handler measure that window's own parent: the size goes
    // from 400 x 300 to the outer panel's 480 x 380, while the top of 78 and the extra 33 stay.
    EXPECT_EQ(handler.GetBounds(), wxRect(0, 78, 480, 380 + 33));
}

TEST_F(PopupPreviewHandlerTest, EnteringAsksForThePopupBesideTheControl)
{
    const CPopupPreviewHandler handler(m_pControl, 5, 1);
    // Entering goes through the copy alone, so the copy must carry the control, the property and
    // the selector.
    CPopupPreviewHandler copy = handler;
    copy.OnEnter();
    ASSERT_EQ(m_pPreview->shows.size(), 1u);
    const FakePreview::Show& show = m_pPreview->shows[0];
    // The 30 is m_pParent's y in the outer panel. The resulting x of 85 is five past the control's
    // right edge at 20 + 60 = 80.
    const CPopupPreviewHandler::Placement expected = CPopupPreviewHandler::ComputePlacement(
        wxRect(20, 100, 60, 24), 30, wxSize(120, 160), wxRect(0, 78, 400, 333));
    EXPECT_EQ(show.property, 5);
    EXPECT_EQ(show.selector, 1);
    EXPECT_EQ(expected.position, wxPoint(85, 146));
    // In the frame: x counts from the parent's left edge, y from the outer panel's top at the top bound.
    EXPECT_EQ(show.position, wxPoint(85 + 40, 146 - CPopupPreviewHandler::PROPERTY_TOP_BOUND + 50));
    EXPECT_EQ(show.arrowY, expected.arrowY);
    EXPECT_FALSE(show.arrowOnRight);
}

TEST_F(PopupPreviewHandlerTest, HandlerWithoutPropertyOnlyHides)
{
    CPopupPreviewHandler handler(m_pControl, -1, -1);
    handler.OnEnter();
    EXPECT_TRUE(m_pPreview->shows.empty());
    // With a property of -1 there is nothing to show, yet entering still asks for a forced hide.
    EXPECT_EQ(m_pPreview->forcedHides, std::vector<bool>{true});
}

TEST_F(PopupPreviewHandlerTest, DisabledPreviewIgnoresEnteringAndLeaving)
{
    CPopupPreviewHandler handler(m_pControl, 5, 0);
    handler.Disable();
    // The flag is read from the shared preview, not from the handler that was told to disable.
    EXPECT_FALSE(m_pPreview->IsEnabled());
    // A request and a pointer outside the 60 x 24 control are what make leaving hide, so only the
    // disabling holds it back here. The same OnExit after Enable does send the hide.
    m_pPreview->request = true;
    PointAt(200, 200);
    handler.OnEnter();
    handler.OnExit();
    EXPECT_TRUE(m_pPreview->shows.empty());
    EXPECT_TRUE(m_pPreview->propertyHides.empty());
    handler.Enable();
    handler.OnExit();
    EXPECT_EQ(m_pPreview->propertyHides, std::vector<int>{5});
}

TEST_F(PopupPreviewHandlerTest, LeavingHidesUnlessThePointerIsStillStrictlyInside)
{
    CPopupPreviewHandler handler(m_pControl, 5, 0);
    handler.OnExit();
    EXPECT_TRUE(m_pPreview->propertyHides.empty()) << "nothing shown or pending";

    m_pPreview->request = true;
    // The middle of the 60 x 24 control. Moving onto a child window also makes the control report
    // a leave, so the handler has to go by the position.
    PointAt(30, 12);
    handler.OnExit();
    EXPECT_TRUE(m_pPreview->propertyHides.empty()) << "over a child of the control";
    PointAt(0, 12);
    handler.OnExit();
    EXPECT_EQ(m_pPreview->propertyHides, std::vector<int>{5}) << "the edge pixel is outside";
}

TEST_F(PopupPreviewHandlerTest, ThemeHandlerHandsOverTheThemeAndOnlyHides)
{
    // A made-up address will do, as the fake only stores the pointer and the test only compares
    // it. It must not be read through.
    auto* theme = reinterpret_cast<CTheme*>(0x1000);
    CPopupPreviewHandler handler(m_pFrame, theme);
    EXPECT_EQ(m_pPreview->themes, std::vector<CTheme*>{theme});
    // The fake never returns (0, 0), so this size comes from the handler itself.
    EXPECT_EQ(handler.GetPreviewSize(), wxSize(0, 0));
    handler.OnEnter();
    EXPECT_TRUE(m_pPreview->shows.empty());
    EXPECT_EQ(m_pPreview->forcedHides, std::vector<bool>{true});
}

TEST_F(PopupPreviewHandlerTest, PanelOperationsReachTheSharedPreview)
{
    CPopupPreviewHandler handler(m_pControl, 5, 0);
    handler.SuspendAnimation();
    handler.ResumeAnimation();
    handler.HidePopupPreview();
    EXPECT_EQ(m_pPreview->suspends, 1);
    EXPECT_EQ(m_pPreview->resumes, 1);
    EXPECT_EQ(m_pPreview->forcedHides, std::vector<bool>{true});
}

TEST_F(PopupPreviewHandlerTest, ButtonTellsItsHandlerOfEnteringAndLeaving)
{
    // Starting at x = 300 in a parent 400 wide, the button leaves less than the preview's 120 to
    // its right, whatever its own width.
    auto* button = new CButton(m_pParent, wxID_ANY, "Colour", wxString(), VK::NullRect, wxPoint(300, 20));
    EXPECT_EQ(button->GetPopupPreviewHandler(), nullptr);
    button->SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(button, 5, 2));
    SendMouse(wxEVT_ENTER_WINDOW, button);
    ASSERT_EQ(m_pPreview->shows.size(), 1u);
    EXPECT_TRUE(m_pPreview->shows[0].arrowOnRight) << "no room right of a control at the right edge";
    EXPECT_EQ(m_pPreview->shows[0].selector, 2);
}

TEST_F(PopupPreviewHandlerTest, HeldLeftButtonNeitherShowsNorHides)
{
    CPopupPreviewHandler handler(m_pControl, 5, 0);
    // With a request and the pointer outside, leaving would hide, so the held button is the only
    // thing that stops it. The second round changes just the button state.
    m_pPreview->request = true;
    PointAt(200, 200, true);
    handler.OnEnter();
    handler.OnExit();
    EXPECT_TRUE(m_pPreview->shows.empty());
    EXPECT_TRUE(m_pPreview->propertyHides.empty());
    PointAt(200, 200, false);
    handler.OnEnter();
    handler.OnExit();
    EXPECT_EQ(m_pPreview->shows.size(), 1u);
    EXPECT_EQ(m_pPreview->propertyHides, std::vector<int>{5});
}
} // namespace
