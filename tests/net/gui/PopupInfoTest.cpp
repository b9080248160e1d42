#include "net/PopupInfo.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "net/PhoneInfo.h"
#include "net/ServiceSettings.h"
#include "support/GuiFixture.h"
#include "support/PngBuilder.h"
#include "support/RealInput.h"
#include "support/ScopedConfig.h"
#include "support/WindowLabels.h"
#include "widgets/MessageDialog.h"
#include "widgets/PopupWindow.h"
#include "widgets/ScreenCapture.h"

#include <wx/dcmemory.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/wfstream.h>

#include <dlfcn.h>

#include <cstdint>
#include <set>

namespace
{
// A phone description with a picture of that size (PNG, as the service sends it).
CPhoneInfo* Phone(const wxString& shortText, const wxString& longText,
                  const wxSize& picture = wxSize(200, 160))
{
    auto* info = new CPhoneInfo(wxS("Brenn X1"));
    info->SetDocument(wxS("<phone><shortDescription>") + shortText +
                      wxS("</shortDescription><longDescription>") + longText +
                      wxS("</longDescription></phone>"));
    if (picture.x > 0)
    {
        wxImage image(picture);
        image.SetRGB(wxRect(picture), 40, 40, 48);
        image.SetRGB(wxRect(picture.x / 4, picture.y / 8, picture.x / 2, picture.y / 2), 80, 140, 210);
        wxMemoryOutputStream out;
        image.SaveFile(out, wxBITMAP_TYPE_PNG);
        std::vector<unsigned char> bytes(out.GetSize());
        out.CopyTo(bytes.data(), bytes.size());
        info->setImageData(bytes.data(), static_cast<unsigned long>(bytes.size()), wxBITMAP_TYPE_PNG);
    }
    return info;
}

CPhoneInfo* PhoneWithPicture(const std::vector<unsigned char>& picture)
{
    auto* info = new CPhoneInfo(wxS("Brenn X1"));
    info->SetDocument(wxS("<phone><shortDescription>Brenn X1</shortDescription></phone>"));
    info->setImageData(picture.data(), static_cast<unsigned long>(picture.size()), wxBITMAP_TYPE_PNG);
    return info;
}

const wxString LONG_TEXT =
    wxS("The Brenn X1 is a slim phone with a bright colour screen, a music player, a camera "
        "and Bluetooth. Themes change its wallpaper, colours, icons and sounds.");

class PhoneInfoCard : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pFrame->SetSize(wxSize(800, 600));
        wxTheApp->SetTopWindow(m_pFrame);
        m_pFrame->Bind(wxEVT_POPUP_INFO_SHOW, [this](wxCommandEvent&) { m_events.push_back("show"); });
        m_pFrame->Bind(wxEVT_POPUP_INFO_HIDE, [this](wxCommandEvent&) { m_events.push_back("hide"); });
        m_pFrame->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { m_events.push_back("proxy settings"); },
            CPopupInfo::ID_PROXY_SETTINGS);
    }

    // The lines of text wrapped to width in the card's body font.
    std::vector<wxString> Wrap(CPopupInfo& card, const wxString& text, int width)
    {
        wxBitmap scratch(10, 10);
        wxMemoryDC dc(scratch);
        dc.SetFont(card.GetBodyFont());
        return CPopupInfo::WrapLines(text, width, dc);
    }

    int Width(CPopupInfo& card, const wxString& text)
    {
        wxBitmap scratch(10, 10);
        wxMemoryDC dc(scratch);
        dc.SetFont(card.GetBodyFont());
        return dc.GetTextExtent(text).x;
    }

    std::vector<std::string> m_events;
};

// Shows the card until it closes. A card that ignores what should close it fails its test instead of keeping
// it waiting: after 30 s it is hidden, and the answer is false.
bool ShowUntilClosed(CPopupInfo& card)
{
    bool gaveUp = false;
    wxTimer limit;
    limit.Bind(wxEVT_TIMER,
               [&](wxTimerEvent&)
               {
                   gaveUp = true;
                   card.CPopup::Hide();
               });
    limit.StartOnce(30000);
    card.Show();
    limit.Stop();
    return !gaveUp;
}
} // namespace

TEST_F(PhoneInfoCard, APictureIsShownAtThreeQuartersBesideAColumnOfTheRestOfTheCard)
{
    CPopupInfo card(m_pFrame);
    card.SetPhoneInfo(Phone(wxS("Brenn X1"), LONG_TEXT));
    card.LayOutCard();
    EXPECT_EQ(card.GetPictureSize(), wxSize(150, 120));
    EXPECT_EQ(card.GetTextColumnWidth(), 210);
    EXPECT_GE(card.GetCardHeight(), 120 + 20);
    EXPECT_EQ(card.GetCardImage().GetSize(), wxSize(430, card.GetCardHeight() + 20));

    CPopupInfo without(m_pFrame);
    without.SetPhoneInfo(Phone(wxS(""), wxS(""), wxSize(0, 0)));
    without.LayOutCard();
    EXPECT_EQ(without.GetPictureSize(), wxSize(0, 0));
    EXPECT_EQ(without.GetTextColumnWidth(), 360);
    EXPECT_EQ(without.GetCardHeight(), 20 + 20);
}

// The service's picture goes through the program's decoder of outside pictures: one past its size cap is
// refused before it is decoded, and one the cap takes is made small enough to leave the texts their column.
TEST_F(PhoneInfoCard, APictureFromTheServiceIsCappedAndFittedToTheCard)
{
    const struct
    {
        uint32_t width;
        uint32_t height;
        wxSize shown;
    } cases[] = {
        {4100, 4100, wxSize(0, 0)}, // past 4096 x 4096 pixels
        {20000, 1000, wxSize(0, 0)},  {1000, 800, wxSize(180, 144)},
        {200, 1000, wxSize(72, 360)}, {200, 160, wxSize(150, 120)},
    };
    for (const auto& c : cases)
    {
        CPopupInfo card(m_pFrame);
        card.SetPhoneInfo(PhoneWithPicture(OneBitPng(c.width, c.height)));
        card.LayOutCard();
        EXPECT_EQ(card.GetPictureSize(), c.shown) << c.width << "x" << c.height;
        EXPECT_GE(card.GetTextColumnWidth(), 180) << c.width << "x" << c.height;
        EXPECT_LE(card.GetCardHeight(), 360 + 20) << c.width << "x" << c.height;
    }
}

TEST_F(PhoneInfoCard, CornersAreTransparentTheFrameTranslucentAndTheCardOpaque)
{
    CPopupInfo card(m_pFrame);
    card.SetPhoneInfo(Phone(wxS("Brenn X1"), LONG_TEXT));
    card.LayOutCard();
    const wxImage& image = card.GetCardImage();
    ASSERT_TRUE(image.HasAlpha());
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    for (const wxPoint corner : {wxPoint(0, 0), wxPoint(w - 1, 0), wxPoint(0, h - 1), wxPoint(w - 1, h - 1),
                                 wxPoint(3, 3), wxPoint(w - 4, h - 4)})
        EXPECT_EQ(image.GetAlpha(corner.x, corner.y), 0) << corner.x << "," << corner.y;
    for (const wxPoint frame :
         {wxPoint(4, h / 2), wxPoint(w / 2, 2), wxPoint(w - 5, h / 2), wxPoint(w / 2, h - 3)})
    {
        EXPECT_EQ(image.GetAlpha(frame.x, frame.y), 100) << frame.x << "," << frame.y;
        EXPECT_EQ(image.GetRed(frame.x, frame.y), 100) << frame.x << "," << frame.y;
    }
    EXPECT_EQ(image.GetAlpha(w / 2, h / 2), 255);
    // Inside the card's own rounded corner the frame shows through.
    EXPECT_EQ(image.GetAlpha(11, 11), 100);
    // The card runs from white on the left to light grey on the right.
    EXPECT_GE(image.GetRed(12, h / 2), 250);
    EXPECT_LE(image.GetRed(w - 12, h / 2), 232);
    EXPECT_GE(image.GetRed(w - 12, h / 2), 229);
}

TEST_F(PhoneInfoCard, TextWrapsAtTheLastBlankThatKeepsTheLineInTheColumn)
{
    CPopupInfo card(m_pFrame);
    const int width = Width(card, wxS("alpha beta gamma"));
    EXPECT_EQ(Wrap(card, wxS("alpha beta"), width), (std::vector<wxString>{"alpha beta"}));
    EXPECT_EQ(Wrap(card, wxS("alpha beta gamma delta epsilon"), width),
              (std::vector<wxString>{"alpha beta gamma", "delta epsilon"}));
    EXPECT_EQ(Wrap(card, wxS("alpha beta gamma  delta"), width),
              (std::vector<wxString>{"alpha beta gamma", " delta"}));
    EXPECT_EQ(Wrap(card, wxS(""), width), std::vector<wxString>{});
    // A word wider than the column stands alone on its line; nothing is lost and the wrapping ends.
    const int narrow = Width(card, wxS("alpha"));
    EXPECT_EQ(Wrap(card, wxS("alpha extraordinarily beta"), narrow),
              (std::vector<wxString>{"alpha", "extraordinarily", "beta"}));
    EXPECT_EQ(Wrap(card, wxS("extraordinarily"), narrow), std::vector<wxString>{"extraordinarily"});
}

TEST_F(PhoneInfoCard, WhatIsMeasuredIsWhatIsDrawn)
{
    CPopupInfo card(m_pFrame);
    const wxFont font = card.GetBodyFont();
    const int lineHeight = [&]
    {
        wxBitmap scratch(10, 10);
        wxMemoryDC dc(scratch);
        dc.SetFont(font);
        return dc.GetTextExtent(wxS("two words")).y;
    }();
    EXPECT_EQ(card.GetTextBlockHeight(wxS("two words"), font, 210).y, lineHeight + 3);
    EXPECT_EQ(card.GetTextBlockHeight(wxS(""), font, 210).y, 0);
    for (int width : {60, 120, 210, 360})
    {
        wxBitmap target(400, 400);
        wxMemoryDC dc(target);
        dc.SetFont(font);
        EXPECT_EQ(card.DrawString(LONG_TEXT, 0, 7, width, dc),
                  card.GetTextBlockHeight(LONG_TEXT, font, width).y)
            << width;
    }
}

TEST_F(PhoneInfoCard, IsShownUntilTheNextPressOfTheLeftButtonAndLaidOutOnce)
{
    RealInput::PointerReturn pointer;
    CPopupInfo card(m_pFrame);
    card.SetPhoneInfo(Phone(wxS("Brenn X1"), LONG_TEXT));
    card.SetPosition(40, 40);
    EXPECT_TRUE(card.NeedsLayout());
    bool shownWhileWaiting = false;
    wxTimer press;
    press.Bind(wxEVT_TIMER,
               [&](wxTimerEvent&)
               {
                   shownWhileWaiting = card.IsShown() && card.GetWindow()->IsShown();
                   card.GetWindow()->Update();
                   ScreenCapture::Grab(card.GetWindow()->GetScreenRect().Inflate(20))
                       .SaveFile(wxS("phone-info-card.png"), wxBITMAP_TYPE_PNG);
                   wxUIActionSimulator input;
                   input.MouseMove(m_pFrame->ClientToScreen(wxPoint(700, 500)));
                   input.MouseClick();
               });
    press.StartOnce(700);
    card.Show();
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_FALSE(card.IsShown());
    EXPECT_FALSE(card.NeedsLayout());
    EXPECT_EQ(m_events, std::vector<std::string>{"show"});
    const wxImage laidOut = card.GetCardImage();

    press.StartOnce(300);
    card.Show();
    EXPECT_TRUE(laidOut.IsSameAs(card.GetCardImage()));
}

// Escape, pressed on the keyboard while the card is displayed, ends the display as a press of the button
// does; the keys meanwhile reach no window below the card.
TEST_F(PhoneInfoCard, EscapeClosesTheCard)
{
    RealInput::PointerReturn pointer;
    auto* field = new wxTextCtrl(m_pFrame, wxID_ANY, wxString(), wxPoint(600, 500), wxSize(120, 30));
    field->SetFocus();
    CPopupInfo card(m_pFrame);
    card.SetPhoneInfo(Phone(wxS("Brenn X1"), LONG_TEXT));
    card.SetPosition(40, 40);
    bool shownWhenPressed = false;
    // The keys go once the card shows, each time it is seen shown.
    wxTimer look;
    look.Bind(wxEVT_TIMER,
              [&](wxTimerEvent&)
              {
                  if (!card.IsShown() || !card.GetWindow()->IsShownOnScreen())
                  {
                      look.StartOnce(50);
                      return;
                  }
                  shownWhenPressed = true;
                  wxUIActionSimulator input;
                  input.Char('x');
                  input.KeyDown(WXK_ESCAPE);
              });
    look.StartOnce(50);
    const bool closed = ShowUntilClosed(card);
    wxUIActionSimulator().KeyUp(WXK_ESCAPE);
    EXPECT_TRUE(closed) << "Escape did not close the card";
    EXPECT_TRUE(shownWhenPressed);
    EXPECT_FALSE(card.IsShown());
    EXPECT_FALSE(card.GetWindow()->IsShown());
    EXPECT_EQ(m_events, std::vector<std::string>{"show"});
    RealInput::Delivered();
    EXPECT_TRUE(field->GetValue().empty()) << "a key went to the window below the card";
}

namespace
{
// Another application on the same display: one window of another client of the display server, which takes
// the keyboard when asked to and gives it back to whatever window is under the pointer. Reached through the
// display libraries the toolkit has loaded already. Nothing here waits: the test looks again at its ticks.
class OtherApplication
{
public:
    static constexpr int KEY_PRESSED = 2;
    static constexpr int KEYBOARD_TAKEN = 9;
    static constexpr int ON_SCREEN = 19;

    OtherApplication()
    {
        m_display = Call<void* (*)(const char*)>("XOpenDisplay")(nullptr);
        if (!m_display)
            return;
        const unsigned long root = Call<unsigned long (*)(void*)>("XDefaultRootWindow")(m_display);
        m_window = Call<unsigned long (*)(void*, unsigned long, int, int, unsigned, unsigned, unsigned, unsigned long,
                                          unsigned long)>("XCreateSimpleWindow")(m_display, root, 900, 700, 200,
                                                                                 100, 0, 0, 0);
        Call<int (*)(void*, unsigned long, long)>("XSelectInput")(m_display, m_window,
                                                                   STRUCTURE_NOTIFY | KEY_PRESS | FOCUS_CHANGE);
        Call<int (*)(void*, unsigned long)>("XMapWindow")(m_display, m_window);
        Call<int (*)(void*, int)>("XSync")(m_display, 0);
    }
    ~OtherApplication()
    {
        if (!m_display)
            return;
        GiveBack();
        Call<int (*)(void*, unsigned long)>("XDestroyWindow")(m_display, m_window);
        Call<int (*)(void*)>("XCloseDisplay")(m_display);
    }
    OtherApplication(const OtherApplication&) = delete;
    OtherApplication& operator=(const OtherApplication&) = delete;

    bool Opened() const { return m_display != nullptr; }
    // Whether the window has seen an event of that type (ON_SCREEN, KEYBOARD_TAKEN, KEY_PRESSED).
    bool Saw(int type)
    {
        while (Call<int (*)(void*)>("XPending")(m_display) > 0)
        {
            long event[24] = {};
            Call<int (*)(void*, void*)>("XNextEvent")(m_display, event);
            m_seen.insert(*reinterpret_cast<int*>(event));
        }
        return m_seen.count(type) > 0;
    }
    // The keyboard goes to the window, which must be on the screen.
    void TakeKeyboard()
    {
        Call<int (*)(void*, unsigned long, int, unsigned long)>("XSetInputFocus")(m_display, m_window,
                                                                                  REVERT_TO_POINTER_ROOT, 0);
        Call<int (*)(void*, int)>("XSync")(m_display, 0);
    }
    void GiveBack()
    {
        Call<int (*)(void*, unsigned long, int, unsigned long)>("XSetInputFocus")(m_display, POINTER_ROOT,
                                                                                  REVERT_TO_POINTER_ROOT, 0);
        Call<int (*)(void*, int)>("XSync")(m_display, 0);
    }

private:
    static constexpr long KEY_PRESS = 1L << 0;
    static constexpr long STRUCTURE_NOTIFY = 1L << 17;
    static constexpr long FOCUS_CHANGE = 1L << 21;
    static constexpr unsigned long POINTER_ROOT = 1;
    static constexpr int REVERT_TO_POINTER_ROOT = 1;

    template <typename Function> static Function Call(const char* name)
    {
        return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }

    void* m_display = nullptr;
    unsigned long m_window = 0;
    std::set<int> m_seen;
};
} // namespace

// Escape pressed while another application has the keyboard is none of the card's: the card stays until
// Escape is pressed with the program's window in front again.
TEST_F(PhoneInfoCard, EscapeForAnotherApplicationLeavesTheCardShown)
{
    RealInput::PointerReturn pointer;
    RealInput::MoveTo(m_pFrame->ClientToScreen(wxPoint(400, 300)));
    OtherApplication other;
    ASSERT_TRUE(other.Opened());
    CPopupInfo card(m_pFrame);
    card.SetPhoneInfo(Phone(wxS("Brenn X1"), LONG_TEXT));
    card.SetPosition(40, 40);
    enum class Phase
    {
        Showing,
        Switching, // the keyboard going to the other application
        Pressing,  // Escape going down there
        Elsewhere, // Escape held down for the other application
        Returning, // the keyboard coming back
        Back,      // Escape held down for the program
    } phase = Phase::Showing;
    int ticksHeld = 0;
    // Each tick comes from another round of the card's display, which reads the keyboard between two.
    wxTimer look;
    look.Bind(wxEVT_TIMER,
              [&](wxTimerEvent&)
              {
                  switch (phase)
                  {
                  case Phase::Showing:
                      if (card.IsShown() && card.GetWindow()->IsShownOnScreen() &&
                          other.Saw(OtherApplication::ON_SCREEN))
                      {
                          other.TakeKeyboard();
                          phase = Phase::Switching;
                      }
                      break;
                  case Phase::Switching:
                      if (other.Saw(OtherApplication::KEYBOARD_TAKEN) && !m_pFrame->IsActive())
                      {
                          wxUIActionSimulator().KeyDown(WXK_ESCAPE);
                          phase = Phase::Pressing;
                      }
                      break;
                  case Phase::Pressing:
                      if (other.Saw(OtherApplication::KEY_PRESSED))
                          phase = Phase::Elsewhere;
                      break;
                  case Phase::Elsewhere:
                      if (++ticksHeld == 5)
                      {
                          wxUIActionSimulator().KeyUp(WXK_ESCAPE);
                          other.GiveBack();
                          phase = Phase::Returning;
                      }
                      break;
                  case Phase::Returning:
                      // Held down until the display ends, as a person's press lasts over the card's looks.
                      if (m_pFrame->IsActive())
                      {
                          wxUIActionSimulator().KeyDown(WXK_ESCAPE);
                          phase = Phase::Back;
                      }
                      break;
                  case Phase::Back:
                      break;
                  }
              });
    look.Start(20);
    const bool closed = ShowUntilClosed(card);
    const Phase closedIn = phase;
    look.Stop();
    wxUIActionSimulator().KeyUp(WXK_ESCAPE);
    EXPECT_EQ(closedIn, Phase::Back) << "closed by a key the program did not have (or never)";
    EXPECT_TRUE(closed) << "Escape with the program in front did not close the card";
    EXPECT_FALSE(card.IsShown());
}

TEST_F(PhoneInfoCard, AClickOnTheCardHidesItAndTellsTheOwner)
{
    CPopupInfo card(m_pFrame);
    card.SetPhoneInfo(Phone(wxS("Brenn X1"), LONG_TEXT));
    card.LayOutCard();
    card.CPopup::Show();
    SendMouse(wxEVT_LEFT_UP, card.GetWindow(), 50, 50);
    EXPECT_FALSE(card.IsShown());
    EXPECT_EQ(m_events, std::vector<std::string>{"hide"});
}

namespace
{
// Runs the program's dialogs for real, as the program does.
class CShownDialogs : public CScriptedHost
{
public:
    int ShowModal(wxDialog& dialog) override { return dialog.ShowModal(); }
};
} // namespace

namespace
{
// What a person sees of the error message: its caption and text, whether it has the link, each read when it
// shows; the link is clicked when there is one, OK otherwise.
struct CErrorMessageSeen
{
    wxString caption;
    wxString text;
    bool link = false;
};

CErrorMessageSeen ShowErrorAsAPerson(CPopupInfo& card, const wxString& screenshot)
{
    CErrorMessageSeen seen;
    wxTimer look;
    look.Bind(wxEVT_TIMER,
              [&](wxTimerEvent&)
              {
                  auto* dialog = dynamic_cast<CMessageDialog*>(wxTopLevelWindows.GetLast()->GetData());
                  if (!dialog)
                      return;
                  seen.caption = dialog->GetTitle();
                  seen.text = WindowLabels(*dialog);
                  ScreenCapture::GrabWindow(*dialog).SaveFile(screenshot, wxBITMAP_TYPE_PNG);
                  wxWindow* link = dialog->FindWindow(CMessageDialog::RESULT_LINK);
                  seen.link = link != nullptr;
                  wxWindow* button = link ? link : dialog->FindWindow(CMessageDialog::RESULT_OK);
                  wxUIActionSimulator input;
                  input.MouseMove(button ? RealInput::Middle(button)
                                         : dialog->GetScreenRect().GetBottomRight());
                  input.MouseClick();
              });
    look.StartOnce(800);
    card.Show();
    return seen;
}
} // namespace

TEST_F(PhoneInfoCard, TheErrorMessageShowsItsTextsAndItsLinkAsAPersonSeesThem)
{
    RealInput::PointerReturn pointer;
    ScopedConfig config;
    config.SetIn(ServiceSettings::SECTION, ServiceSettings::PHONE_INFO_ADDRESS_KEY,
                 wxS("http://127.0.0.1:9/"));
    CShownDialogs shown;
    CPopupInfo card(m_pFrame);
    const CErrorMessageSeen seen = ShowErrorAsAPerson(card, wxS("phone-info-error.png"));
    EXPECT_TRUE(seen.link);
    EXPECT_EQ(seen.caption, GetTextString(TextId::PHONE_INFO_ERROR_CAPTION));
    EXPECT_TRUE(seen.text.Contains(wxS("Fetching phone information failed."))) << seen.text;
    EXPECT_EQ(m_events, std::vector<std::string>{"proxy settings"});
}

// With its address left at the default nothing was asked of any network: the message says the service is not
// set up and how to set it up, and offers no proxy settings.
TEST_F(PhoneInfoCard, AServiceNotSetUpIsSaidSoWithHowToSetItUp)
{
    RealInput::PointerReturn pointer;
    ScopedConfig config;
    CShownDialogs shown;
    CPopupInfo card(m_pFrame);
    const CErrorMessageSeen seen = ShowErrorAsAPerson(card, wxS("phone-info-not-set-up.png"));
    EXPECT_FALSE(seen.link);
    for (const wxString part :
         {wxS("The phone-information service is not set up."), wxS("\"Phone Information Address\""),
          wxS("[Services]"), wxS("vellumo.conf")})
        EXPECT_TRUE(seen.text.Contains(part)) << part << " in: " << seen.text;
    EXPECT_FALSE(seen.text.Contains(wxS("proxy"))) << seen.text;
    EXPECT_TRUE(m_events.empty());
}

TEST_F(PhoneInfoCard, WithoutPhoneInformationTheErrorMessageLeadsToTheProxySettings)
{
    ScopedConfig config;
    config.SetIn(ServiceSettings::SECTION, ServiceSettings::PHONE_INFO_ADDRESS_KEY,
                 wxS("http://127.0.0.1:9/"));
    CPopupInfo card(m_pFrame);
    m_host.ExpectDialog(CMessageDialog::RESULT_OK);
    card.Show();
    EXPECT_TRUE(m_events.empty());
    m_host.ExpectDialog(CMessageDialog::RESULT_LINK);
    card.Show();
    EXPECT_EQ(m_events, std::vector<std::string>{"proxy settings"});
    EXPECT_FALSE(card.IsShown());
}
