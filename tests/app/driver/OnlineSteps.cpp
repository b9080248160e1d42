/*
 * Drives the program's online side panel from a test script, with pointer and key input against a
 * fake service, and records what it shows. Run picks the method for a step's command, and the same
 * step is run again for as long as the answer is Waiting. Between runs m_nPhase says how far the
 * step has come and m_phaseClock how long the phase has lasted; Next moves on, and Wait gives up
 * after a limit. A step has to leave m_nPhase at 0 when it ends, or the next one would start in
 * the middle. Drags are made by CHand, which works on its own timer.
 */
#include "OnlineSteps.h"

#include "ImageSteps.h"
#include "Simulator.h"

#include "app/document/ThemeDoc.h"
#include "app/frame/ThemeFrame.h"
#include "app/frame/ThemePanel2.h"
#include "editors/BackgroundSelectionPanel.h"
#include "editors/BasicEditor.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "foundation/Exception.h"
#include "foundation/ImageFile.h"
#include "net/HttpTransfer.h"
#include "net/SecretStore.h"
#include "net/ServiceSettings.h"
#include "online/VornClient.h"
#include "online/ui/FakeWebView.h"
#include "online/ui/VornInfoPopUp.h"
#include "online/ui/VornLoginInternalFrame.h"
#include "online/ui/VornLoginPanel.h"
#include "online/ui/VornMessagePanel.h"
#include "online/ui/VornPanel.h"
#include "online/ui/VornResourcePanel.h"
#include "online/ui/VornTabPanel.h"
#include "online/ui/VornThumbnailView.h"
#include "online/ui/VornToolBar.h"
#include "support/FakeServer.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"
#include "widgets/Button.h"
#include "widgets/ScreenCapture.h"
#include "widgets/StaticText.h"
#include "widgets/TextCtrlWithUndo.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/docview.h>
#include <wx/mstream.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Limit for one phase, not for a whole step, since Next starts the clock again at every phase.
// MessageShown takes its default of 30 seconds from it.
constexpr long ONLINE_WAIT_LIMIT_MS = 30000;
// How long a page button's click may show nothing (no paging, no loading, the same range) before it is
// taken as lost and given again.
constexpr long CLICK_AGAIN_MS = 3000;
// This id and the next are compared both with the window ids of the tool bar's buttons and with
// the id of the library's current tab, so button and tab have to keep the same number.
constexpr int ID_LIBRARY_ASSETS_BUTTON = 209;
constexpr int ID_LIBRARY_THEMES_BUTTON = 210;

// The sign-in page's web view: "Allow" ends at the completion address with the verifier the fake service
// gives for the request token the page was opened with.
class CAllowingWebView : public CFakeWebView
{
public:
    using CFakeWebView::CFakeWebView;

    // Cuts the token out between the first "=" and the "&" after it: an address ending in
    // "?oauth_token=abc&x=1" gives "abc" and so "oauth_verifier=verifier-abc". Without an "&" the
    // rest of the address is the token, and without a "=" the token is empty. Each load sets the
    // completion address anew.
    void LoadURL(const wxString& address) override
    {
        CFakeWebView::LoadURL(address);
        const wxString token = address.AfterFirst('=').BeforeFirst('&');
        m_completionAddress = wxString(FakeServer::Address("https", "/oauth/authorization_completed")) +
                              wxS("?oauth_verifier=verifier-") + token;
    }
};

CVornResourcePanel* LibraryPanel(CThemeFrame& frame)
{
    return frame.GetVornPanel()->GetLibraryPanel();
}

// The thumbnail view the library shows, or null.
CVornThumbnailView* ShownLibraryView(CThemeFrame& frame)
{
    // No current tab, a hidden library and a hidden view all give null, so callers have to check
    // the result on each run. IsShown tells only a window's own state and not its parents', which
    // is why panel and view are both asked.
    const CVornResourcePanel::Tab* tab = LibraryPanel(frame)->GetCurrentTab();
    if (!tab || !LibraryPanel(frame)->IsShown())
        return nullptr;
    CVornThumbnailView* view = tab->views[tab->currentView];
    return view->IsShown() ? view : nullptr;
}

} // namespace

// A hand that makes its moves one a tick on a timer of its own. A move that starts the desktop's drag runs
// that drag's own event loop until the button is let go; the driver's step timer does not fire inside it,
// so the moves after it must come from elsewhere: each tick is scheduled before its move is made. A move may
// wait for what a person waits to see before making it: the drag begun, the program settled after the last
// move (a drop let go before the window under it has answered the drag is cancelled by the desktop).
class CHand : public wxEvtHandler
{
public:
    // One move of the hand. The condition is asked once a tick until it holds, and only then is
    // the move made, once.
    struct Move
    {
        std::function<bool()> ready; // null: at once
        std::function<void()> make;
    };

    // The timer starts here, but its first tick needs the event loop, so no move is made before
    // the constructor's caller has stored the hand. The moves' conditions rely on that, as they
    // reach the hand through m_hand. Idle events are watched at the application because they have
    // to be seen for the whole program.
    explicit CHand(std::vector<Move> moves) : m_moves(std::move(moves)), m_timer(this)
    {
        Bind(wxEVT_TIMER, &CHand::OnTick, this);
        wxTheApp->Bind(wxEVT_IDLE, &CHand::OnIdle, this);
        m_timer.StartOnce(TICK_MS);
    }
    // The application outlives the hand, so its idle handler has to be taken off before the hand
    // goes.
    ~CHand() override { wxTheApp->Unbind(wxEVT_IDLE, &CHand::OnIdle, this); }

    // Turns true when the last move is taken up, just before it is made, because OnTick counts a
    // move before making it.
    bool IsDone() const { return m_next >= m_moves.size(); }

    // Whether the program has gone idle after everything the display server sent it, three ticks in a row:
    // the pointer's move, the drag's word to the window under it, and that window's answer.
    bool Settled()
    {
        wxGetMousePosition(); // a round trip: all the display server sent before is now with the program
        // Counts ticks with an idle event since the tick before; one tick without starts the count
        // again. Idle, idle, busy, idle, idle, idle gives 1, 2, 0, 1, 2, 3 and so settles at the
        // sixth. The call changes the count, so it may be made only once a tick: a second call
        // would find m_bIdled cleared and set the count back to 0.
        m_nQuietTicks = m_bIdled ? m_nQuietTicks + 1 : 0;
        m_bIdled = false;
        return m_nQuietTicks >= 3;
    }

private:
    static constexpr int TICK_MS = 50;

    void OnTick(wxTimerEvent&)
    {
        if (IsDone())
            return;
        // The reference stays good while the move runs, even if further ticks come inside it,
        // because m_moves is not changed after construction.
        const Move& move = m_moves[m_next];
        if (move.ready && !move.ready())
        {
            // The move is not ready, so m_next stays and the same condition is asked again a tick
            // later.
            m_timer.StartOnce(TICK_MS);
            return;
        }
        // The quiet ticks before this move say nothing about its effects. Starting from 0 puts at
        // least three ticks, about 150 ms, between it and a following move that waits for Settled.
        m_nQuietTicks = 0;
        // Counted and rescheduled before the move is made: if the move does not return until the
        // drag is over, the next tick still comes and takes the move after it instead of repeating
        // this one.
        ++m_next;
        if (!IsDone())
            m_timer.StartOnce(TICK_MS);
        move.make();
    }

    void OnIdle(wxIdleEvent& event)
    {
        // Only noted here; Settled reads and clears it on the next tick. The event is skipped so
        // that the program's own idle work still gets done.
        m_bIdled = true;
        event.Skip();
    }

    std::vector<Move> m_moves;
    size_t m_next = 0;
    wxTimer m_timer;
    bool m_bIdled = false;
    int m_nQuietTicks = 0;
};

namespace
{
// How often the fake service was asked for what a drag drops: a library picture's file, or a theme's details.
size_t DropRequests(bool picture)
{
    return FakeServer::Requests(picture ? "/files/pictures/" : "/themes/").size();
}

// Whether the view shows the item of that name first, with its thumbnail (which a press needs).
bool ShowsItem(const CVornThumbnailView* view, const wxString& name)
{
    const CVornResource* item = view ? view->GetCellResource(0) : nullptr;
    // The point lies 10 pixels right of and below the picture's corner, and HitTest gives the
    // index of the cell there, so 0 means the first item can be pressed. The other methods use the
    // same test to tell that a page has really come.
    return item && item->_name == name && view->HitTest(view->GetPicturePosition(0) + wxPoint(10, 10)) == 0;
}
} // namespace

COnlineSteps::COnlineSteps(std::function<void(const wxString&)> record) : m_record(std::move(record))
{
}

// Defined here, after CHand, because destroying m_hand needs the complete class.
COnlineSteps::~COnlineSteps() = default;

// Matches the command by name. Branches without a return are finished in one run and reach the
// Done at the end; the others pass on the result of a method that works in phases. NotMine is
// given before any state is touched, so the step can be offered elsewhere.
COnlineSteps::Result COnlineSteps::Run(CThemeFrame& frame, const DriverStep& step)
{
    const wxString& arg = step.argument;
    if (step.command == wxS("online"))
    {
        // The argument is "KEY COMMUNITY". With no space BeforeFirst gives the whole text and
        // AfterFirst nothing, so "online held-1" takes the key "held-1" and the default community
        // path, and a bare "online" takes both defaults.
        const wxString key = arg.BeforeFirst(' ');
        const wxString community = arg.AfterFirst(' ');
        UseFakeService(key.empty() ? wxString(wxS("vellumo")) : key,
                       community.empty() ? wxString(wxS("/community")) : community);
    }
    else if (step.command == wxS("offer"))
        Offer(frame, arg);
    else if (step.command == wxS("signin"))
        return SignIn(frame);
    else if (step.command == wxS("themes"))
        return SearchThemes(frame, arg);
    else if (step.command == wxS("drag"))
        return Drag(frame, arg);
    else if (step.command == wxS("loaded"))
        RecordLoaded(frame);
    else if (step.command == wxS("webview"))
        return LoadPage(frame, arg);
    else if (step.command == wxS("login"))
        return LogIn(frame, arg);
    else if (step.command == wxS("sidepanel"))
        RecordSidePanel(frame);
    else if (step.command == wxS("busy"))
    {
        // The first run that finds no busy message calls Next only to start the clock, so that the
        // limit in Wait counts from this step and not from an earlier one. Steps below do the
        // same.
        if (!frame.GetVornPanel()->IsSigningIn() || !frame.GetVornPanel()->GetMessagePanel()->IsShownOnScreen())
            return m_nPhase == 0 ? Next() : Wait(wxS("the busy message"));
        m_nPhase = 0;
    }
    else if (step.command == wxS("gone") || step.command == wxS("held"))
    {
        // The command is part of the text looked for: "held /themes/" asks the service for
        // requests noted as "held /themes/", and "gone /themes/" for those noted as "gone
        // /themes/".
        if (FakeServer::Requests(std::string((step.command + wxS(" ") + arg).utf8_str())).empty())
            return m_nPhase == 0 ? Next()
                                 : Wait(wxS("the service to see the request ") + step.command + wxS(": ") + arg);
        m_nPhase = 0;
        m_record(step.command + wxS(": ") + arg);
    }
    else if (step.command == wxS("signinpage"))
        return SignInPage(frame);
    else if (step.command == wxS("allow"))
        return Allow(frame, arg);
    else if (step.command == wxS("message"))
    {
        // Reads the two lines without asking whether the panel is on the screen; "messageshown" is
        // the step that waits for it.
        const CVornMessagePanel* message = frame.GetVornPanel()->GetMessagePanel();
        m_record(wxS("online message: ") + message->GetFirstLine() + wxS(" | ") + message->GetSecondLine());
    }
    else if (step.command == wxS("messagelink"))
        return ClickMessageLink(frame);
    else if (step.command == wxS("messageshown"))
        return MessageShown(frame, arg);
    else if (step.command == wxS("listcancel"))
        return CancelList(frame, arg);
    else if (step.command == wxS("pictureshown"))
        return PictureShown(frame, arg);
    else if (step.command == wxS("serviceup"))
        FakeServer::BringUp(std::string(arg.utf8_str()));
    else if (step.command == wxS("servicepicture"))
    {
        // The argument is "NAME HOW COUNT", parted at the first two spaces, so the picture's name
        // cannot hold a space. A missing count stays 0, and "mended" does not use it.
        const std::string name(arg.BeforeFirst(' ').utf8_str());
        const wxString how = arg.AfterFirst(' ').BeforeFirst(' ');
        long count = 0;
        arg.AfterFirst(' ').AfterFirst(' ').ToLong(&count);
        if (how == wxS("mended"))
            FakeServer::MendPicture(name);
        else
            FakeServer::BreakPicture(name, std::string(how.utf8_str()), static_cast<int>(count));
    }
    else if (step.command == wxS("timeouts"))
    {
        // Starts from the policy in force, so a number left out keeps its value: "timeouts 5 10
        // 200" sets 5 s, 10 s and a pause of 200 ms, while "timeouts 5" changes the connect time
        // alone. The pause goes through a long of its own because the policy holds it as a
        // duration.
        HttpTransfer::CPolicy policy = HttpTransfer::Policy();
        arg.BeforeFirst(' ').ToLong(&policy.connectSeconds);
        arg.AfterFirst(' ').BeforeFirst(' ').ToLong(&policy.lowSpeedSeconds);
        if (long pause = 0; arg.AfterFirst(' ').AfterFirst(' ').ToLong(&pause))
            policy.downloadRetryPause = std::chrono::milliseconds(pause);
        HttpTransfer::SetPolicy(policy);
    }
    else if (step.command == wxS("library"))
    {
        // The argument is "WHICH HOW"; any first word but "themes" means the assets.
        const wxString which = arg.BeforeFirst(' ');
        const wxString how = arg.AfterFirst(' ');
        // "shown": the click was made by an earlier "click" step; only the page is waited for.
        if (how == wxS("shown") && m_nPhase == 0)
            Next();
        const Result result =
            ShowLibrary(frame, which == wxS("themes") ? ID_LIBRARY_THEMES_BUTTON : ID_LIBRARY_ASSETS_BUTTON);
        // ShowLibrary answers Waiting once it has clicked. Here the step ends at that point, and
        // the phase goes back to 0 so that the next step does not take itself for half done. A
        // later "library WHICH shown" can then wait for the page.
        if (how == wxS("click") && result == Result::Waiting)
        {
            m_nPhase = 0;
            return Result::Done;
        }
        return result;
    }
    else if (step.command == wxS("community"))
        return ShowCommunity(frame, arg);
    else if (step.command == wxS("communityshown"))
        return CommunityAnswered(frame);
    else if (step.command == wxS("pop"))
        return OpenPopUp(frame, arg);
    else if (step.command == wxS("view"))
        RecordView(frame);
    else if (step.command == wxS("pagebutton"))
        return ClickPageButton(frame, arg);

    else
        return Result::NotMine;
    return Result::Done;
}

// Points the settings, the secret store, the transfers and the web views at the test's own. All of
// this outlasts the step, so it has to run before the steps that use the service.
void COnlineSteps::UseFakeService(const wxString& consumerKey, const wxString& communityPath)
{
    wxConfigBase* config = wxConfigBase::Get();
    const wxString section = ServiceSettings::SECTION + wxS("/");
    config->Write(section + ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY,
                  wxString(FakeServer::Address("https", "")));
    config->Write(section + ServiceSettings::ONLINE_COMMUNITY_ADDRESS_KEY,
                  wxString(FakeServer::Address("http", std::string(communityPath.utf8_str()))));
    config->Write(section + ServiceSettings::ONLINE_CONSUMER_KEY_KEY, consumerKey);
    config->Write(section + ServiceSettings::ONLINE_CONSUMER_SECRET_KEY, wxS("fake-consumer-secret"));
    SecretStore::Set(std::make_unique<CSessionSecretStore>());
    m_transfers = std::make_unique<CQuickTransfers>();
    // A service that holds its answers until the test lets them through is waited for however long it takes.
    if (consumerKey.StartsWith(wxS("held-")))
        CQuickTransfers::StallsNeverTimeOut();
    // The factory captures nothing, so it stays usable whether or not this object still exists.
    CVornWebView::SetFactory([](wxWindow* parent, const wxString& firstAddress, const wxSize& size)
                             { return new CAllowingWebView(parent, firstAddress, size); });
}

// Puts the frame's present theme on offer at the fake service under the given name. With "broken"
// as the second word the attributes are still those of the real theme, and only the bytes are
// none, so the fault shows first when the file is read.
void COnlineSteps::Offer(CThemeFrame& frame, const wxString& argument)
{
    const wxString name = argument.BeforeFirst(' ');
    std::string bytes = "these bytes are no theme";
    if (argument.AfterFirst(' ') != wxS("broken"))
    {
        wxMemoryOutputStream written;
        try
        {
            frame.GetTheme()->Write(written);
        }
        catch (CException* e)
        {
            // The exception is thrown as a pointer; the unique_ptr takes it over and frees it once
            // its message has been read. Nothing is offered in this case.
            m_record(wxS("offer: the theme was not written: ") +
                     std::unique_ptr<CException>(e)->GetErrorMessage());
            return;
        }
        // CopyTo fills memory that is already there, so the string needs its full size first.
        bytes.resize(written.GetSize());
        written.CopyTo(bytes.data(), bytes.size());
    }
    const CTheme& theme = *frame.GetTheme();
    // A model may have no version. The null has to become an empty text here, because the
    // std::string for the service is made from it below.
    const char* modelVersion = Phones::models[frame.GetPhoneIndex()].version;
    const wxString version = wxString::FromUTF8(modelVersion ? modelVersion : "");
    FakeServer::OfferTheme(std::string(name.utf8_str()),
                           {{"suffix", std::string(theme.GetExtension().utf8_str())},
                            {"resolution", std::string(theme.GetResolutionClass().utf8_str())},
                            {"theme-version", std::string(version.utf8_str())}},
                           bytes);
    // The model a theme of these attributes goes to.
    const int newest =
        CPhoneModels::GetNewestMatchingPhoneIndex(theme.GetExtension(), theme.GetResolutionClass(), version);
    // A negative index means that no model matches; it is written as "none" and never used to look
    // up a name.
    m_record(wxString::Format(wxS("offer %s suffix %s resolution %s version %s newest %s"), name,
                              theme.GetExtension(), theme.GetResolutionClass(), version,
                              newest < 0 ? wxString(wxS("none")) : CPhoneModels::GetPhoneNames()[newest]));
}

// Phases 0 and 1 of every step that signs in: the tab panel's login button, then the button in the
// sign-in panel once that shows. It leaves m_nPhase at 2, so the callers' own phases have to begin
// there.
COnlineSteps::Result COnlineSteps::PressLogIn(CThemeFrame& frame)
{
    CVornPanel* panel = frame.GetVornPanel();
    if (m_nPhase == 0)
    {
        Click(panel->GetTabPanel()->GetLoginButton());
        return Next();
    }
    if (!panel->GetLoginPanel()->IsShownOnScreen())
        return Wait(wxS("the sign-in panel"));
    Click(panel->GetLoginPanel()->FindWindow(CVornPanel::ID_LOG_IN));
    return Next();
}

COnlineSteps::Result COnlineSteps::SignIn(CThemeFrame& frame)
{
    CVornPanel* panel = frame.GetVornPanel();
    // Phases 0 and 1 open the page, 2 presses its "Allow" button and 3 waits for the result. Each
    // Click is followed by Next, so the program gets to handle it before the next phase looks.
    switch (m_nPhase)
    {
    case 0:
    case 1:
        return PressLogIn(frame);
    case 2:
        if (!panel->GetLoginPage() || !panel->GetLoginPage()->IsShown())
            return Wait(wxS("the sign-in page"));
        Click(panel->GetLoginPage()->FindWindow(CFakeWebView::ID_ALLOW));
        return Next();
    default:
        return SignedIn(frame);
    }
}

COnlineSteps::Result COnlineSteps::SignedIn(CThemeFrame& frame)
{
    // Both are needed: the library can be on the screen while nobody is signed in, and the name
    // recorded below belongs to a finished sign-in.
    if (!LibraryPanel(frame)->IsShownOnScreen() || !CVornClient::Instance()->IsLoggedIn())
        return Wait(wxS("the library"));
    m_nPhase = 0;
    m_record(wxS("signed in: ") + frame.GetVornPanel()->GetTabPanel()->GetNameLabel()->GetLabel());
    return Result::Done;
}

// Opens the sign-in page as SignIn does, but records how its load ends instead of allowing
// anything.
COnlineSteps::Result COnlineSteps::SignInPage(CThemeFrame& frame)
{
    CVornLoginInternalFrame* page = frame.GetVornPanel()->GetLoginPage();
    switch (m_nPhase)
    {
    case 0:
    case 1:
        return PressLogIn(frame);
    case 2:
        if (!page || !page->IsShown())
            return Wait(wxS("the sign-in page"));
        // Emptied before the handler is bound, so that a result kept from an earlier step cannot
        // end this one. The handler stays bound after the step and goes on writing here.
        m_signInLoad.clear();
        page->GetWebView()->Bind(wxEVT_WEBKIT_STATE_CHANGED,
                                 [this](CWebKitStateChangedEvent& event)
                                 {
                                     event.Skip();
                                     // The empty page a web view can start with also reports its
                                     // load, and that would end the wait too early. Of the other
                                     // addresses STATE_STOP counts as loaded and any other state
                                     // as failed; the latest event wins.
                                     if (event.GetURL() != wxS("about:blank"))
                                         m_signInLoad =
                                             (event.GetState() == CWebKitStateChangedEvent::STATE_STOP
                                                  ? wxS("loaded ")
                                                  : wxS("failed ")) +
                                             event.GetURL();
                                 });
        return Next();
    default:
        if (m_signInLoad.empty())
            return Wait(wxS("the end of the sign-in page's load"));
        m_record(wxS("sign-in page ") + m_signInLoad);
        m_nPhase = 0;
        return Result::Done;
    }
}

COnlineSteps::Result COnlineSteps::Allow(CThemeFrame& frame, const wxString& argument)
{
    if (m_nPhase == 0)
    {
        CVornLoginInternalFrame* page = frame.GetVornPanel()->GetLoginPage();
        // The tests' web view has an "Allow" button of its own; the engine's shows the service's page.
        wxWindow* allow = page ? page->FindWindow(CFakeWebView::ID_ALLOW) : nullptr;
        // Without an "Allow" button the middle of the web view is clicked, and without a page
        // Click gets null and records that there was nothing to click.
        Click(allow ? allow : page ? page->GetWebView() : nullptr);
        // The phase is still 0 here, so the step can end at once without resetting it.
        if (argument == wxS("click"))
            return Result::Done;
        return Next();
    }
    return SignedIn(frame);
}

// Phase 0 opens the themes tab, phase 1 clears an old query and types the new one, and phase 2
// waits until the theme of that name is the first item with its thumbnail, or a message answers.
COnlineSteps::Result COnlineSteps::SearchThemes(CThemeFrame& frame, const wxString& text)
{
    CVornToolBar* toolBar = LibraryPanel(frame)->GetToolBar();
    switch (m_nPhase)
    {
    case 0:
        for (CButton* button : toolBar->GetButtons())
        {
            if (button->GetId() == ID_LIBRARY_THEMES_BUTTON)
                Click(button);
        }
        return Next();
    case 1:
        if (!ShownLibraryView(frame) || LibraryPanel(frame)->GetCurrentTab()->id != ID_LIBRARY_THEMES_BUTTON)
            return Wait(wxS("the library's themes"));
        if (!toolBar->GetQuery().empty())
        {
            // The search before is cleared first, with the button beside the field.
            if (m_phaseClock.Time() > 500)
            {
                // Clicked at most every 500 ms: the clock is started again after each click, which
                // gives the program time to empty the field before it is clicked once more.
                Click(toolBar->GetCancelSearchButton());
                m_phaseClock.Start();
            }
            return Result::Waiting;
        }
        // The click gives the field the keyboard focus, without which the text would go elsewhere;
        // Return then starts the search.
        Click(toolBar->GetSearchField());
        Simulator().Text(text.utf8_str());
        Simulator().Char(WXK_RETURN);
        return Next();
    default:
    {
        // The side panel may answer the search with a message in place of the library.
        if (AnsweredByMessage(frame, wxS("search")))
            return Result::Done;
        if (!ShowsItem(ShownLibraryView(frame), text))
            return Wait(wxS("the theme ") + text);
        m_nPhase = 0;
        return Result::Done;
    }
    }
}

COnlineSteps::Result COnlineSteps::ClickMessageLink(CThemeFrame& frame)
{
    const CVornMessagePanel* message = frame.GetVornPanel()->GetMessagePanel();
    if (m_nPhase == 0)
    {
        if (!message->IsShownOnScreen() || !message->GetLinkButton()->IsShownOnScreen())
        {
            // The phase has not moved from 0, so nothing needs resetting.
            m_record(wxS("messagelink: no link shown"));
            return Result::Done;
        }
        // Recorded before the click, since the message is expected to go away with it.
        m_record(wxS("message link: ") + message->GetLinkButton()->GetLabel());
        Click(message->GetLinkButton());
        return Next();
    }
    if (message->IsShownOnScreen())
        return Wait(wxS("the message to go"));
    m_nPhase = 0;
    return Result::Done;
}

COnlineSteps::Result COnlineSteps::MessageShown(CThemeFrame& frame, const wxString& argument)
{
    // The argument is the limit in seconds: "messageshown 5" waits 5000 ms, and without a number
    // it stays at 30. Because the limit is the step's own, this method compares the clock itself
    // instead of calling Wait.
    long seconds = ONLINE_WAIT_LIMIT_MS / 1000;
    argument.ToLong(&seconds);
    // Starts the clock, so the time recorded counts from the step's first run. CancelList comes in
    // at phase 1, and there it counts from the click on the link.
    if (m_nPhase == 0)
        return Next();
    const CVornMessagePanel* message = frame.GetVornPanel()->GetMessagePanel();
    if (!message->IsShownOnScreen())
    {
        if (m_phaseClock.Time() < seconds * 1000)
            return Result::Waiting;
        m_record(wxS("waited in vain for a message"));
    }
    else
        m_record(wxString::Format(wxS("message shown after %.1f s: "), m_phaseClock.Time() / 1000.0) +
                 message->GetFirstLine() + wxS(" | ") + message->GetSecondLine());
    m_nPhase = 0;
    return Result::Done;
}

COnlineSteps::Result COnlineSteps::CancelList(CThemeFrame& frame, const wxString& argument)
{
    CVornPanel* panel = frame.GetVornPanel();
    if (m_nPhase == 0)
    {
        CVornThumbnailView* view = nullptr;
        // Looks for the view on the screen in either panel, as both lists have such a link. The
        // casts give the braced list a single element type.
        for (CVornResourcePanel* content : {static_cast<CVornResourcePanel*>(panel->GetLibraryPanel()),
                                            static_cast<CVornResourcePanel*>(panel->GetCommunityPanel())})
        {
            const CVornResourcePanel::Tab* tab = content->GetCurrentTab();
            if (tab && content->IsShownOnScreen() && tab->views[tab->currentView]->IsShownOnScreen())
                view = tab->views[tab->currentView];
        }
        CButton* link = view ? view->GetCancelLoadingButton() : nullptr;
        if (!link || !link->IsShownOnScreen())
            return Wait(wxS("a list's cancel link"));
        // Taken before the click, while the range text is still that of the loading list.
        m_record(wxS("list cancel link after: ") + view->GetRangeText()->GetLabel());
        wxString shot;
        // StartsWith puts all that follows "shot " into the path, spaces included. The picture is
        // taken before the click so that it shows the link.
        if (argument.StartsWith(wxS("shot "), &shot))
            ScreenCapture::Grab(frame.GetScreenRect()).SaveFile(shot, wxBITMAP_TYPE_PNG);
        Click(link);
        return Next();
    }
    return MessageShown(frame, wxString());
}

COnlineSteps::Result COnlineSteps::PictureShown(CThemeFrame& frame, const wxString& argument)
{
    const wxString tag = argument.BeforeFirst(' ');
    const wxString name = argument.AfterFirst(' ');
    if (m_nPhase == 0)
        return Next();
    // Looked up again on each run, so a panel that is not there yet or holds no picture just means
    // more waiting. The argument is parted at its first space, so the picture's name may hold
    // spaces and the tag may not.
    const CImagePropertyPanel* panel = ImageSteps::FindImagePanel(frame, tag);
    const CImageFile* file = panel ? panel->GetCurrentImageFile() : nullptr;
    if (!file || file->GetName() != name)
        return Wait(wxS("the picture ") + name + wxS(" in ") + tag);
    m_record(wxS("picture ") + tag + wxS(" shows ") + name);
    m_nPhase = 0;
    return Result::Done;
}

COnlineSteps::Result COnlineSteps::ShowCommunity(CThemeFrame& frame, const wxString& argument)
{
    wxString category = argument;
    // EndsWith changes category only when it matches, which is why it starts as the whole
    // argument: "Nature click" gives "Nature" and a click alone, "Nature" stays as it is and the
    // answer is waited for.
    const bool clickOnly = argument.EndsWith(wxS(" click"), &category);
    CVornPanel* panel = frame.GetVornPanel();
    CVornResourcePanel* community = panel->GetCommunityPanel();
    switch (m_nPhase)
    {
    case 0:
        if (!community->IsShownOnScreen())
            Click(panel->GetTabPanel()->GetCommunityTab());
        return Next();
    case 1:
    {
        // The community's first category, asked for as it shows, may have failed already.
        if (panel->GetMessagePanel()->IsShownOnScreen())
            return CommunityAnswered(frame);
        const CVornResourcePanel::Tab* tab = community->GetCurrentTab();
        if (!community->IsShownOnScreen() || !tab)
            return Wait(wxS("the community"));
        for (int row = 0; row < tab->list->GetItemCount(); ++row)
        {
            // The list's rows serve as the ids of its buttons, so the row found by its text also
            // finds the button to click.
            if (tab->list->GetItemText(row) == category)
                Click(tab->list->GetButtonFromId(row));
        }
        if (clickOnly)
        {
            m_nPhase = 0;
            return Result::Done;
        }
        return Next();
    }
    default:
        return CommunityAnswered(frame);
    }
}

// When this returns true the step is over: the message is recorded and the phase is back at 0, so
// the caller has to return Done without doing more.
bool COnlineSteps::AnsweredByMessage(CThemeFrame& frame, const wxString& what)
{
    const CVornMessagePanel* message = frame.GetVornPanel()->GetMessagePanel();
    if (!message->IsShownOnScreen())
        return false;
    m_record(what + wxS(" answered by the message: ") + message->GetFirstLine() + wxS(" | ") +
             message->GetSecondLine());
    m_nPhase = 0;
    return true;
}

COnlineSteps::Result COnlineSteps::CommunityAnswered(CThemeFrame& frame)
{
    // Asked first, because a message takes the place of the page and waiting for thumbnails would
    // then run to the limit.
    if (AnsweredByMessage(frame, wxS("community")))
        return Result::Done;
    CVornResourcePanel* community = frame.GetVornPanel()->GetCommunityPanel();
    const CVornResourcePanel::Tab* tab = community->GetCurrentTab();
    CVornThumbnailView* view = tab && community->IsShownOnScreen() ? tab->views[tab->currentView] : nullptr;
    if (!view || !view->GetCellResource(0) ||
        view->HitTest(view->GetPicturePosition(0) + wxPoint(10, 10)) != 0)
        return Wait(wxS("the community's page"));
    // The current view's index is also the row of its category in the list, which gives the name
    // to record.
    m_record(wxS("community ") + tab->list->GetItemText(tab->currentView) + wxS(": ") +
             view->GetRangeText()->GetLabel());
    m_nPhase = 0;
    return Result::Done;
}

// Finds where on the screen the drag lets go. "0 picture 2 shot a.png" leaves "2 shot a.png" in
// rest and so picks panel 2. Without "picture", or with a number that no panel has, the point lies
// at the bottom of the main frame.
wxPoint COnlineSteps::DropPoint(CThemeFrame& frame, const wxString& argument)
{
    long picture = -1;
    wxString rest;
    if (argument.AfterFirst(' ').StartsWith(wxS("picture "), &rest))
        rest.BeforeFirst(' ').ToLong(&picture);
    auto* editor = dynamic_cast<CBasicEditor*>(frame.GetEditorArea()->GetBasicEditor());
    if (picture >= 0 && editor &&
        picture < static_cast<long>(editor->GetBackgroundPanel()->GetPanels().size()))
    {
        const CImagePropertyPanel* panel = editor->GetBackgroundPanel()->GetPanels()[picture];
        const wxRect rect = panel->GetScreenRect();
        // A third of the way across and half way down: a panel at (100, 50) of 300 by 80 gives
        // (200, 90).
        return wxPoint(rect.x + rect.width / 3, rect.y + rect.height / 2);
    }
    const wxRect client(frame.GetScreenPosition() + frame.GetClientAreaOrigin(), frame.GetClientSize());
    // GetBottom is the last row inside the rectangle, so a client area from y 100 with a height of
    // 600 gives 699 - 4 = 695, still within the frame.
    return wxPoint(client.x + client.width / 2, client.GetBottom() - 4);
}

COnlineSteps::Result COnlineSteps::Drag(CThemeFrame& frame, const wxString& argument)
{
    long cell = 0;
    argument.BeforeFirst(' ').ToLong(&cell);
    CVornThumbnailView* view = ShownLibraryView(frame);
    // Only phases 0 to 2 use the view. After the drop the library may have gone, and that must not
    // end the step before its result is recorded.
    if (!view && m_nPhase <= 2)
    {
        m_record(wxS("drag: no library view shown"));
        m_nPhase = 0;
        return Result::Done;
    }
    const wxPoint target = DropPoint(frame, argument);
    const bool picture = argument.AfterFirst(' ').StartsWith(wxS("picture "));
    // One move a tick, as under a hand; the desktop's drag takes over once the item leaves its view.
    switch (m_nPhase)
    {
    case 0:
        // The item is pressed once its thumbnail has come: a press beside a picture not yet there takes nothing.
        if (view->HitTest(view->GetPicturePosition(static_cast<int>(cell)) + wxPoint(10, 10)) != cell)
            return Wait(wxS("the thumbnail to drag"));
        // Counted before the press, so that requests of earlier drags are not taken for this one's
        // in the last phase.
        m_nRequestsBefore = DropRequests(picture);
        Simulator().MouseMove(
            view->ClientToScreen(view->GetPicturePosition(static_cast<int>(cell)) + wxPoint(10, 10)));
        Simulator().MouseDown();
        return Next();
    case 1:
        // A short move with the button held, from (10, 10) to (20, 5) within the picture, ahead of
        // the one that leaves the view.
        Simulator().MouseMove(
            view->ClientToScreen(view->GetPicturePosition(static_cast<int>(cell)) + wxPoint(20, 5)));
        return Next();
    case 2:
    {
        // 20 pixels above the view's upper edge, in the middle of its width. Leaving the view is
        // what starts the desktop's drag.
        const wxPoint outside = view->ClientToScreen(wxPoint(view->GetClientSize().x / 2, -20));
        // The path is the last word of the argument, so it cannot hold a space.
        const wxString shot = argument.Contains(wxS(" shot ")) ? argument.AfterLast(' ') : wxString();
        const wxRect seen = frame.GetScreenRect();
        // Cleared before the runner is set, or the flag of an earlier drag would let the hand go
        // on at once.
        m_bDragBegun = false;
        CVornThumbnailView::SetDragRunner(
            [this](wxWindow* source, int kind, const wxString& uri)
            {
                // Set before the call, because RunDesktopDrag returns only when the drag is over,
                // and the hand needs the flag during it to make the move that ends it.
                m_bDragBegun = true;
                CVornThumbnailView::RunDesktopDrag(source, kind, uri);
            });
        // The hand leaves the view, waits for the drag to begin, stops 10 pixels short of the
        // target, moves onto it, takes the picture if one is wanted and lets go. The waits between
        // give the window under the pointer time to answer. Target, path and frame rectangle are
        // captured by value because these moves run after this method has returned.
        m_hand = std::make_unique<CHand>(std::vector<CHand::Move>{
            {nullptr, [this, outside] { Simulator().MouseMove(outside); }},
            {[this] { return m_bDragBegun; }, [this, target] { Simulator().MouseMove(target - wxPoint(10, 10)); }},
            {[this] { return m_hand->Settled(); }, [this, target] { Simulator().MouseMove(target); }},
            {[this] { return m_hand->Settled(); },
             [shot, seen]
             {
                 if (!shot.empty())
                     ScreenCapture::Grab(seen).SaveFile(shot, wxBITMAP_TYPE_PNG);
             }},
            {nullptr, [this] { Simulator().MouseUp(); }}});
        return Next();
    }
    case 3:
        if (!m_hand->IsDone() && m_phaseClock.Time() < ONLINE_WAIT_LIMIT_MS)
            return Result::Waiting;
        // The runner captures this object and serves this one drag only, so it is taken off
        // whether or not the hand got through.
        CVornThumbnailView::SetDragRunner(nullptr);
        if (m_hand->IsDone())
            m_record(wxS("dragged"));
        else
        {
            // The hand did not reach its last move, so the button is let go here; otherwise it
            // would stay down for the steps that follow.
            Simulator().MouseUp();
            m_record(m_bDragBegun ? wxS("waited in vain for the hand") : wxS("waited in vain for the drag to begin"));
        }
        // Destroying the hand also stops its timer, so no leftover move can come later.
        m_hand.reset();
        return Next();
    default:
        break;
    }
    // Done once what was dropped has been asked for: a picture's file (after its details), a theme's details.
    const bool asked = DropRequests(picture) > m_nRequestsBefore;
    // The clock was started again when the hand was done, so the request has the full limit to
    // itself.
    if (!asked && m_phaseClock.Time() < ONLINE_WAIT_LIMIT_MS)
        return Result::Waiting;
    // A picture is recorded either way, a theme only when it was not asked for; its success shows
    // in later steps such as "loaded".
    if (picture)
        m_record(asked ? wxS("picture asked for") : wxS("no picture asked for"));
    else if (!asked)
        m_record(wxS("no theme asked for"));
    m_nPhase = 0;
    return Result::Done;
}

COnlineSteps::Result COnlineSteps::LogIn(CThemeFrame& frame, const wxString& argument)
{
    CVornPanel* panel = frame.GetVornPanel();
    // "answer" leaves out the two presses of PressLogIn, for a sign-in begun by an earlier step,
    // and goes straight to the waiting.
    if (argument == wxS("answer") && m_nPhase < 2)
        m_nPhase = 2;
    switch (m_nPhase)
    {
    case 0:
    case 1:
        return PressLogIn(frame);
    default:
    {
        const bool message = panel->GetMessagePanel()->IsShownOnScreen();
        // "login busy" ends while the sign-in is still running and its message shows. Otherwise
        // the sign-in has to be over and the sign-in page, a message or the library has to be
        // there, whichever way it went.
        if (argument == wxS("busy"))
        {
            if (!message || !panel->IsSigningIn())
                return Wait(wxS("the busy message"));
        }
        else if (panel->IsSigningIn() || (!message && !(panel->GetLoginPage() && panel->GetLoginPage()->IsShown()) &&
                                          !LibraryPanel(frame)->IsShownOnScreen()))
            return Wait(wxS("the sign-in page, a message or the library"));
        m_nPhase = 0;
        return Result::Done;
    }
    }
}

void COnlineSteps::RecordSidePanel(CThemeFrame& frame)
{
    CVornPanel* panel = frame.GetVornPanel();
    wxString shown = wxS("none");
    // The first panel found on the screen names the state. The message panel serves two purposes,
    // and IsSigningIn tells "busy" from "message". A line reads, for example, "side panel:
    // library, signed in".
    if (panel->GetLoginPanel()->IsShownOnScreen())
        shown = wxS("sign-in");
    else if (panel->GetMessagePanel()->IsShownOnScreen())
        shown = panel->IsSigningIn() ? wxS("busy") : wxS("message");
    else if (panel->GetLibraryPanel()->IsShownOnScreen())
        shown = wxS("library");
    else if (panel->GetCommunityPanel()->IsShownOnScreen())
        shown = wxS("community");
    // The page is asked for separately because it can show beside any of the panels; it is null
    // when none has been made.
    const bool page = panel->GetLoginPage() && panel->GetLoginPage()->IsShown();
    m_record(wxS("side panel: ") + shown + (page ? wxS(", sign-in page") : wxS("")) +
             (CVornClient::Instance()->IsLoggedIn() ? wxS(", signed in") : wxS(", signed out")));
}

COnlineSteps::Result COnlineSteps::ShowLibrary(CThemeFrame& frame, int buttonId)
{
    CVornToolBar* toolBar = LibraryPanel(frame)->GetToolBar();
    if (m_nPhase == 0)
    {
        for (CButton* button : toolBar->GetButtons())
        {
            if (button->GetId() == buttonId)
                Click(button);
        }
        return Next();
    }
    CVornThumbnailView* view = ShownLibraryView(frame);
    // The old tab can still be there right after the click, so the tab's id is checked as well as
    // the loading and the first thumbnail.
    if (!view || LibraryPanel(frame)->GetCurrentTab()->id != buttonId || view->IsLoading() ||
        !view->GetCellResource(0) || view->HitTest(view->GetPicturePosition(0) + wxPoint(10, 10)) != 0)
        return Wait(wxS("the library's first page"));
    m_nPhase = 0;
    return Result::Done;
}

COnlineSteps::Result COnlineSteps::OpenPopUp(CThemeFrame& frame, const wxString& argument)
{
    long cell = 0;
    argument.ToLong(&cell);
    CVornThumbnailView* view = ShownLibraryView(frame);
    // Checked on each run, since the library can go away between the click and the pop-up; hence
    // the phase is reset here too.
    if (!view)
    {
        m_record(wxS("pop: no library view shown"));
        m_nPhase = 0;
        return Result::Done;
    }
    if (m_nPhase == 0)
    {
        // 10 pixels inside the picture of the cell asked for; without a number that is cell 0.
        const wxPoint at =
            view->ClientToScreen(view->GetPicturePosition(static_cast<int>(cell)) + wxPoint(10, 10));
        Simulator().MouseMove(at);
        Simulator().MouseClick();
        return Next();
    }
    if (!view->GetPopUp()->IsShown())
        return Wait(wxS("the item's pop-up"));
    m_nPhase = 0;
    return Result::Done;
}

void COnlineSteps::RecordView(CThemeFrame& frame)
{
    const CVornThumbnailView* view = ShownLibraryView(frame);
    if (!view)
    {
        m_record(wxS("view: none shown"));
        return;
    }
    wxString items;
    // Cells without an item are passed over, so a page that is not full gives only the ids it has,
    // in cell order.
    for (int i = 0; i < view->GetCellCount(); ++i)
        if (const CVornResource* item = view->GetCellResource(i))
            items += wxS(" ") + item->_objectId;
    m_record(wxS("view ") + view->GetRangeText()->GetLabel() + wxS(":") + items);
}

COnlineSteps::Result COnlineSteps::ClickPageButton(CThemeFrame& frame, const wxString& which)
{
    CVornThumbnailView* view = ShownLibraryView(frame);
    if (!view)
    {
        m_record(wxS("pagebutton: no library view shown"));
        return Result::Done;
    }
    if (m_nPhase == 0)
    {
        // The button answers once the view has done with its page: not while it loads or pages.
        CButton* button = which == wxS("previous") ? view->GetPreviousPageButton() : view->GetNextPageButton();
        // Nothing has been clicked yet, so waiting here keeps the phase at 0 and asks again on the
        // next run. Any word but "previous" means the next page.
        if (view->IsLoading() || view->IsPaging() || !button->IsEnabled())
            return Wait(wxS("the page button to answer"));
        // Kept from before the click: a change of this text is how the next phase knows that
        // another page came.
        m_shownRange = view->GetRangeText()->GetLabel();
        Click(button);
        return Next();
    }
    const bool stillShown = view->GetRangeText()->GetLabel() == m_shownRange;
    // A click counts as lost only after more than 3000 ms with the old range and a view that
    // neither pages nor loads. While the view is at work it is not clicked again, since a second
    // click could turn two pages.
    if (stillShown && !view->IsPaging() && !view->IsLoading() && m_phaseClock.Time() > CLICK_AGAIN_MS &&
        m_phaseClock.Time() < ONLINE_WAIT_LIMIT_MS)
    {
        // Nothing came of the click, as when it landed while the view was busy: a person clicks again.
        m_record(wxS("clicked the page button again"));
        Click(which == wxS("previous") ? view->GetPreviousPageButton() : view->GetNextPageButton());
        m_phaseClock.Start();
        return Result::Waiting;
    }
    // The range can change before the pictures are there, so the end of the paging and the first
    // thumbnail are waited for as well.
    if (view->IsPaging() || stillShown || !view->GetCellResource(0) ||
        view->HitTest(view->GetPicturePosition(0) + wxPoint(10, 10)) != 0)
        return Wait(wxS("another range"));
    m_nPhase = 0;
    return Result::Done;
}

void COnlineSteps::RecordLoaded(CThemeFrame& frame)
{
    // The cast gives null when no document is open or it is of another class, and that is recorded
    // as read-only 0.
    auto* document = wxDynamicCast(wxDocManager::GetDocumentManager()->GetCurrentDocument(), CThemeDoc);
    m_record(wxString::Format(wxS("loaded model %s name %s read-only %d"),
                              CPhoneModels::GetPhoneNames()[frame.GetPhoneIndex()],
                              frame.GetTheme()->GetSaveName(), document && document->IsReadOnly() ? 1 : 0));
}

COnlineSteps::Result COnlineSteps::LoadPage(CThemeFrame& frame, const wxString& address)
{
    if (m_nPhase == 0)
    {
        // The view is a child window of the frame, so it is ended with Destroy and not deleted;
        // m_pWebView is set only while this step runs.
        m_pWebView = CVornWebView::Create(&frame, wxS("about:blank"), wxSize(400, 300));
        m_bPageLoaded = false;
        // Bound before LoadURL, so that a load which ends quickly is not missed.
        m_pWebView->Bind(wxEVT_WEBKIT_STATE_CHANGED,
                         [this, address](CWebKitStateChangedEvent& event)
                         {
                             // Once true it stays true, whatever events follow. The address has to
                             // equal the step's text exactly, so the end of the empty first page
                             // does not count.
                             m_bPageLoaded =
                                 m_bPageLoaded || (event.GetState() == CWebKitStateChangedEvent::STATE_STOP &&
                                                   event.GetURL() == address);
                         });
        m_record(wxString::Format(wxS("webview native %d"), m_pWebView->HasNativeView() ? 1 : 0));
        m_pWebView->LoadURL(address);
        return Next();
    }
    if (!m_bPageLoaded)
        return Wait(wxS("the page ") + address);
    m_record(wxS("webview loaded ") + m_pWebView->GetCurrentURL());
    m_pWebView->Destroy();
    // Cleared so that Wait, which destroys a view it finds here, does not do so a second time.
    m_pWebView = nullptr;
    m_nPhase = 0;
    return Result::Done;
}

void COnlineSteps::Click(wxWindow* window)
{
    if (!window)
    {
        // A missing window is recorded and does not stop the step, so the transcript shows why a
        // later wait ran out.
        m_record(wxS("nothing to click"));
        return;
    }
    const wxRect rect = window->GetScreenRect();
    // The middle of the window on the screen: one at (100, 50) of 80 by 20 is clicked at (140,
    // 60).
    Simulator().MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    Simulator().MouseClick();
}

// Ends the run as well as the phase: the new phase begins with the next call of Run, after the
// program has had time to handle the input just given.
COnlineSteps::Result COnlineSteps::Next()
{
    ++m_nPhase;
    m_phaseClock.Start();
    return Result::Waiting;
}

// Waiting until the limit, then Done, so that the script goes on and the transcript names what did
// not come. By then the phase is back at 0 and a web view left by LoadPage is gone, so callers
// have to return the result at once.
COnlineSteps::Result COnlineSteps::Wait(const wxString& what)
{
    if (m_phaseClock.Time() < ONLINE_WAIT_LIMIT_MS)
        return Result::Waiting;
    m_record(wxS("waited in vain for ") + what);
    if (m_pWebView)
        m_pWebView->Destroy();
    m_pWebView = nullptr;
    m_nPhase = 0;
    return Result::Done;
}
