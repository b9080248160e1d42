#pragma once

#include "DriverScript.h"

#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>

class CQuickTransfers;
class CThemeFrame;
class CVornThumbnailView;
class CVornWebView;
class wxWindow;

// Steps with the online service's side panel against the fake service of the tests (tests/net/fake_server.py,
// started by the fixture net_fake_server), with real pointer and key input (see VellumoDriver.cpp for the
// script format):
//     online          the online service becomes the fake one (its sign-in host and the user's home on it,
//                     its certificate authority trusted), token secrets are kept for the session only, the
//                     sign-in page is the tests' web view (its "Allow" ends at the completion address of the
//                     token it was opened with), and an item dragged out of a library view is offered to the
//                     drop target under the pointer, as the desktop's drag and drop does
//     offer NAME      the current theme, written by the program, goes into the fake user's library as NAME
//                     (which begins with "taken", so that a search finds it), with the file type, resolution
//                     class and version of the current model; "offer NAME broken" offers bytes that are no
//                     theme under those attributes
//     signin          the side panel's "Log in" tab button, the sign-in panel's "Log in", then "Allow" on the
//                     sign-in page; done when the library shows
//     themes TEXT     the library's "Brisom" button (its themes), then TEXT typed into the search field and
//                     Return; done when the theme found shows its thumbnail
//     drag N          the N-th thumbnail of the library's shown view pressed, dragged out of the view and let
//                     go over the frame's bottom strip
//     loaded          "loaded model MODEL name NAME read-only N": the current model, the theme's name and
//                     whether the document is read-only go into the transcript
//     webview ADDRESS a web view made as the sign-in page makes one (before "online": the program's own, from
//                     the module next to the program) loads ADDRESS; "webview native N" and, once the view
//                     reports the end of that load, "webview loaded ADDRESS" go into the transcript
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
    void UseFakeService();
    void Offer(CThemeFrame& frame, const wxString& argument);
    Result SignIn(CThemeFrame& frame);
    Result SearchThemes(CThemeFrame& frame, const wxString& text);
    Result Drag(CThemeFrame& frame, const wxString& argument);
    void RecordLoaded(CThemeFrame& frame);
    Result LoadPage(CThemeFrame& frame, const wxString& address);
    // Moves the pointer onto the middle of the window and clicks there.
    void Click(wxWindow* window);
    // The next phase of the running step, or the step's end when it has waited in vain.
    Result Next();
    Result Wait(const wxString& what);

    std::function<void(const wxString&)> m_record;
    std::unique_ptr<CQuickTransfers> m_transfers;
    wxUIActionSimulator m_input;
    wxStopWatch m_phaseClock;
    int m_nPhase = 0;
    CVornWebView* m_pWebView = nullptr;
    bool m_bPageLoaded = false;
};
