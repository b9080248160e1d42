#pragma once

#include "DriverScript.h"

#include <wx/gdicmn.h>
#include <wx/stopwatch.h>

#include <functional>
#include <memory>

class CHand;
class CQuickTransfers;
class CThemeFrame;
class CVornThumbnailView;
class CVornWebView;
class wxWindow;

// Steps with the online service's side panel against the fake service of the tests (tests/net/fake_server.py,
// started by the fixture net_fake_server), with real pointer and key input (see VellumoDriver.cpp for the
// script format):
//     online [KEY [PATH]]  the online service becomes the fake one (its sign-in host and the user's home on
//                     it, its certificate authority trusted; KEY the consumer key, which chooses the fake's
//                     behaviour: "big-library" gives a library of 25 items of each kind in pages of 20, "held-K"
//                     holds the sign-in's answers until the test lets them through, which is waited for
//                     however long it takes; PATH
//                     the path of the community lists on the fake's HTTP server, "/community" by default),
//                     token secrets are kept for the session only, and the sign-in page is the tests' web
//                     view (its "Allow" ends at the completion address of the token it was opened with); a
//                     library item dragged out of its view goes through the desktop's own drag and drop
//     offer NAME      the current theme, written by the program, goes into the fake user's library as NAME
//                     (which begins with "taken", so that a search finds it), with the file type, resolution
//                     class and version of the current model; "offer NAME broken" offers bytes that are no
//                     theme under those attributes
//     signin          the side panel's "Log in" tab button, the sign-in panel's "Log in", then "Allow" on the
//                     sign-in page; done when the library shows
//     themes TEXT     the library's "Brisom" button (its themes), then TEXT typed into the search field and
//                     Return; done when the theme found shows its thumbnail, or when the side panel shows a
//                     message in place of the library ("search answered by the message: LINE1 | LINE2")
//     drag N [picture M] [shot PNG]  the N-th thumbnail of the library's shown view pressed, dragged out of
//                     the view and let go over the frame's bottom strip, or over the M-th picture of the
//                     basic editor's Background tab (which must be shown); "dragged" and then "picture asked
//                     for" (the picture's file was asked for) or "no picture asked for" go into the
//                     transcript; a theme is done with once its details are asked for ("no theme asked for"
//                     when they never are). With shot, the screen over the frame is saved as PNG just before
//                     the button is let go
//     login [busy|answer]  the side panel's "Log in" tab button, then the sign-in panel's "Log in"; done when
//                     the sign-in page or a message shows, once the service has answered; "login busy" is done
//                     as soon as the side panel shows that it waits for the service, "login answer" presses
//                     nothing and waits for the answer (the page, a message or the library) of a "Log in" or
//                     an "Allow" pressed before
//     busy            done once the side panel shows that a step of signing in waits for the service
//     sidepanel       "side panel: WHAT[, sign-in page], signed in|signed out": what the side panel shows
//                     (sign-in, busy, message, library, community or none), whether the sign-in page shows over
//                     the window and whether the client is signed in
//     gone held-KEY LINE  done once the fake service saw the client of the consumer's request LINE go before
//                     its answer (see fake_server.py): "gone: held-KEY LINE"
//     held held-KEY LINE  done once the fake service holds the consumer's request LINE back: "held: held-KEY
//                     LINE". A Cancel made before then may end the request before it was sent, which the
//                     service never sees go.
//     message         "online message: LINE1 | LINE2", the lines the side panel's message shows
//     messageshown [S] done when the side panel shows a message, at most S seconds (30 by default) from
//                     the step's start: "message shown after N s: LINE1 | LINE2"
//     messagelink     a click on the link of the side panel's message ("message link: LABEL"); done when
//                     the message has gone
//     library images|themes  the library's "Assets" button (its images) or its "Brisom" button (its themes);
//                     done when their first page shows; "library images|themes click" only clicks the
//                     button, and a later "library images|themes shown" waits for the first page
//     serviceup KEY   the fake's services under "/down/KEY/" answer from now on
//     servicepicture NAME cut|garbage [COUNT]  the next COUNT answers (all of them without COUNT) for the
//                     library's picture file NAME ("bea4.png") are cut to half the picture or are bytes that
//                     are no picture; "servicepicture NAME mended" ends it
//     timeouts C L [P]  transfers from now on give up connecting after C seconds and an answer that stalls
//                     after L seconds, and a download tried again pauses P ms before its second try ("online"
//                     makes them 5, 2 and 20; the program's own are 15, 30 and 250)
//     community CATEGORY  the side panel's "Community" tab button (unless the community shows), then the
//                     category's row (Themes, Images or Sounds) in its list; done when the category's first
//                     page shows its first thumbnail ("community CATEGORY: RANGE TEXT"), or when the side
//                     panel shows a message in place of the community ("community answered by the message:
//                     LINE1 | LINE2")
//                     ("community CATEGORY click" only clicks the row)
//     listcancel [shot PNG]  the cancel link after the line under the shown list's thumbnails ("Loading, please
//                     wait..."), clicked once it shows ("list cancel link after: LINE"; with shot, the screen
//                     over the frame is saved as PNG before the click); done as "messageshown"
//     pictureshown TAG NAME  done once the image panel of that property shows the picture NAME
//     communityshown  done when the community's shown category shows its first page, as "community" above
//     pop N           a click on the N-th thumbnail of the library's shown view; done when its pop-up shows
//     view            "view RANGE TEXT: ID ID ...", what the library's shown view shows
//     pagebutton next|previous  that page button of the library's shown view, clicked; done when the view
//                     shows another range
//     loaded          "loaded model MODEL name NAME read-only N": the current model, the theme's name and
//                     whether the document is read-only go into the transcript
//     webview ADDRESS a web view made as the sign-in page makes one (before "online": the program's own, from
//                     the module next to the program) loads ADDRESS; "webview native N" and, once the view
//                     reports the end of that load, "webview loaded ADDRESS" go into the transcript
//     signinpage      the side panel's "Log in" tab button, the sign-in panel's "Log in"; done when the
//                     sign-in page's web view ends a load of the service's page: "sign-in page loaded
//                     ADDRESS" or "sign-in page failed ADDRESS" goes into the transcript
//     allow [click]   a click on the middle of the sign-in page's web view (the fake service's consent page
//                     is one "Allow" link); done when the library shows ("allow click": at once)
// A step that waits for the program longer than thirty seconds writes "waited in vain" and ends.
class COnlineSteps
{
public:
    enum class Result
    {
        NotMine, // not one of these steps
        Done,
        Waiting, // run the step again at the next tick
    };

    explicit COnlineSteps(std::function<void(const wxString&)> record);
    ~COnlineSteps();

    Result Run(CThemeFrame& frame, const DriverStep& step);

private:
    void UseFakeService(const wxString& consumerKey, const wxString& communityPath);
    void Offer(CThemeFrame& frame, const wxString& argument);
    // The first two phases of signing in: the side panel's "Log in" tab button, then the sign-in panel's
    // "Log in" once that panel shows.
    Result PressLogIn(CThemeFrame& frame);
    Result SignIn(CThemeFrame& frame);
    // Done once the library shows, signed in: "signed in: NAME" goes into the transcript.
    Result SignedIn(CThemeFrame& frame);
    Result SignInPage(CThemeFrame& frame);
    Result Allow(CThemeFrame& frame, const wxString& argument);
    void RecordSidePanel(CThemeFrame& frame);
    Result SearchThemes(CThemeFrame& frame, const wxString& text);
    Result ClickMessageLink(CThemeFrame& frame);
    Result MessageShown(CThemeFrame& frame, const wxString& argument);
    Result CancelList(CThemeFrame& frame, const wxString& argument);
    Result PictureShown(CThemeFrame& frame, const wxString& argument);
    Result ShowCommunity(CThemeFrame& frame, const wxString& category);
    // When the side panel shows a message in place of its panels: "WHAT answered by the message: LINE1 |
    // LINE2" goes into the transcript, the step ends, and the answer is true.
    bool AnsweredByMessage(CThemeFrame& frame, const wxString& what);
    // Done once the community's shown category shows its first page or the side panel a message instead.
    Result CommunityAnswered(CThemeFrame& frame);
    Result Drag(CThemeFrame& frame, const wxString& argument);
    // The point the drag lets go at: the M-th picture of the Background tab when the argument names one,
    // else the frame's bottom strip.
    static wxPoint DropPoint(CThemeFrame& frame, const wxString& argument);
    Result LogIn(CThemeFrame& frame, const wxString& argument);
    Result ShowLibrary(CThemeFrame& frame, int buttonId);
    Result OpenPopUp(CThemeFrame& frame, const wxString& argument);
    void RecordView(CThemeFrame& frame);
    Result ClickPageButton(CThemeFrame& frame, const wxString& which);
    void RecordLoaded(CThemeFrame& frame);
    Result LoadPage(CThemeFrame& frame, const wxString& address);
    // Moves the pointer onto the middle of the window and clicks there.
    void Click(wxWindow* window);
    // The next phase of the running step, or the step's end when it has waited in vain.
    Result Next();
    Result Wait(const wxString& what);

    std::function<void(const wxString&)> m_record;
    std::unique_ptr<CQuickTransfers> m_transfers;
    wxStopWatch m_phaseClock;
    int m_nPhase = 0;
    CVornWebView* m_pWebView = nullptr;
    bool m_bPageLoaded = false;
    wxString m_signInLoad;        // how the sign-in page's web view ended its last load, and where
    wxString m_shownRange;        // the range text a page button click started from
    size_t m_nRequestsBefore = 0; // the fake's requests for what a drag drops, before it
    std::unique_ptr<CHand> m_hand;
    bool m_bDragBegun = false; // the desktop's drag of the running drag step has begun
};
