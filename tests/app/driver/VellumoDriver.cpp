// End-to-end driver: starts the real application object (with the command line it is given) under a display,
// then plays a script of user steps against the main frame and writes a transcript of what the user saw:
// every message box (caption and text), every file dialog, the window title after each step and any failure.
//
//     vellumo_driver SCRIPT TRANSCRIPT [program arguments...]
//
// Steps (one a line):
//     answer N        queue N (2 Yes, 8 No, 16 Cancel, 5100 OK) as the next message box's answer
//     dialog N        queue N as the next dialog's modal result (start-up mode, warning, proxy, About ...)
//     dialogshot PNG  the next dialog is shown and its pixels saved as PNG before it is answered
//                     (dialog and dialogshot steps at the top of the script serve the dialogs of start-up)
//     command N       the menu command with window id N reaches the frame (106 hints, 161 missing elements,
//                     173 proxy settings); "command about" is the About box
//     file PATH       queue PATH as the next file dialog's answer
//     open PATH       the tool bar's Open with PATH chosen in the file dialog
//     save            the tool bar's Save
//     saveas PATH     the tool bar's Save As with PATH chosen
//     drop PATH       a file dropped on the frame
//     modify          a property changes (property 0 announced)
//     readonly        the theme becomes read-only, as one from the online service
//     phone NAME      the phone selector picks the model of that exact name; the change runs at idle time;
//                     once it has run and the frame is drawn, "phone change N ms cpu C ms sheets MASKS IMAGES
//                     model NAME" goes into the transcript: the time from the choice on, the processor time
//                     of the program's threads meanwhile and the preview sheets then loaded (a model without
//                     previews keeps the sheets of the one before)
//     editor N        the editor switch shows editor N (0 basic, 1 advanced)
//     background PATH the basic editor's Background tab, then its first picture's import with PATH chosen
//     style N         the basic editor's Style tab, then a click on the label of its N-th style (from 0)
//     styleshown      "styleshown LABEL": the style the basic editor's Style tab shows chosen
//     page N          the advanced editor shows the page of editor screen N ("preview": the "Preview" page)
//     colour S N HEX  the N-th colour panel of screen S in the advanced editor gets the colour RRGGBB
//     shown S N       the colour that panel shows goes into the transcript
//     hover S N       the pointer enters that panel, which asks for its hover preview
//     screenshot PNG  the frame's pixels on the screen, as PNG
//     toolbarshot PNG the tool bar's pixels on the screen, as PNG
//     tools           which tools of the tool bar are enabled goes into the transcript
//     history         "history LABEL | LABEL ...": the File menu's file history as the menu shows it
//     editors         "editors built basic N advanced M": how many of each editor the run has built so far
//     xml open        the tool bar's XML editor; the editor stays open (modal) while the next steps run
//     xml apply|ok|cancel  presses that button of the open XML editor
//     xmlcolor TAG C  in the open XML editor's text, the Color of the element TAG becomes C (0xRRGGBB)
//     xmlshot PNG     the open XML editor's pixels on the screen, as PNG
//     title           nothing: the title is recorded after every step
//     rss             the resident memory in kB goes into the transcript, then "rss peak N kB": the highest
//                     it has been so far
//     trace MASK      the program's trace messages of that mask go into the transcript from now on, as
//                     "trace (MASK) TEXT" ("trace timing": the phases of a phone change)
//     ticks           "longest tick gap N ms": the longest hold of the main thread (CHoldWatch: the time
//                     between two ticks of the driver's heartbeat, a timer of its own every 100 ms that the
//                     toolkit serves whenever the main thread runs its events, within a step too, as a progress
//                     window does, less the time the thread waited for a processor) since the steps began or
//                     the last ticks step
//     hold MS         the main thread waits MS milliseconds, as a program that waited for a server would (for
//                     the tests of the rule below)
//     svgdeadline MS  each run of the SVG pictures' drawing program from now on may take MS milliseconds
//     svgwait         the next step waits until the SVG pictures have no work left; then "svg pictures N ms
//                     event thread E ms work W": counted from the last open or phone step, the time until
//                     the last of that work had ended (the last picture come and shown), the time the main
//                     thread spent taking the pictures in, and the pieces of work (runs of the drawing
//                     program, calls to the main thread) the pictures were given
//     quit            closes the frame, which ends the program
//     closeonpress    the next press on the phone-information card, which ends its display, queues the frame's
//                     close: it runs in the toolkit's yield that handles the press ("close in a yield" goes into
//                     the transcript), as a close from the desktop would; no step runs after it
//     and the steps with the image panels of ImageSteps.h (import, image, hover, modalshot, dialogpress)
//     and the steps with the real pointer of PointerSteps.h (pointer, press, popups, popupshot, sound, wait)
//     and the steps with the online service's side panel of OnlineSteps.h (online, offer, signin, themes,
//     drag, loaded, webview), against the fake service of the tests
// A script that starts with "person" is played by a person at the screen: nothing answers the boxes and
// dialogs for them, the steps run from the start of the program on (so that they answer its start-up
// dialogs) and the steps of InputSteps.h give real pointer and key input. "timelimit S" at the top stops
// the run after S seconds instead of 60; "feedlimit S" there makes reading a news or version feed end after
// S seconds, the start-up check's too.
// The window never waits: once the program has started (its first idle time), a run in which the main thread
// is held longer than 2 s at a time fails (the time the person's input steps take to simulate the pointer and
// the keys is the driver's and does not count). At the end "longest hold N ms at STEP" goes into the transcript,
// and a hold past the limit adds "the window was held N ms at STEP, past the 2000 ms the run allows" and ends
// the process with status 4. A script that must hold the window longer says how long and why, at its top:
// "allowhold MS REASON" (recorded as "hold allowed: MS ms, REASON").
// The driver never waits for a person: boxes and dialogs without a queued answer are cancelled (a box with
// only OK is confirmed), and the whole run is stopped after a time limit; so is a run whose steps no timer
// tick has reached for 45 seconds, or that a theme download has held back for 30 seconds.
#include "DriverScript.h"
#include "EditorSteps.h"
#include "ImageSteps.h"
#include "InputSteps.h"
#include "OnlineSteps.h"
#include "HoldWatch.h"
#include "PointerSteps.h"
#include "Watchdog.h"

#include "app/App.h"
#include "app/AppHost.h"
#include "app/frame/ThemeFrame.h"
#include "app/frame/ThemePanel2.h"
#include "app/frame/ThemeToolBar.h"
#include "editors/BackgroundSelectionPanel.h"
#include "editors/BasicEditor.h"
#include "editors/EditorsFactory.h"
#include "editors/StylePanel.h"
#include "editors/StyleSelector.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "editors/xml/XmlEditorFrame.h"
#include "editors/xml/XmlEditorTextCtrl.h"
#include "foundation/Events.h"
#include "host/Host.h"
#include "net/HttpTransfer.h"
#include "net/PopupInfo.h"
#include "preview/Resources.h"
#include "preview/svg/SvgDrawingQueue.h"
#include "support/OnScreen.h"
#include "support/ProcessorTime.h"
#include "svgplayer/SvgHelper.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/Button.h"
#include "widgets/DropEvents.h"
#include "widgets/PopupWindow.h"
#include "widgets/StaticText.h"
#include "widgets/ToolMenu.h"

#include <wx/debug.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/regex.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace
{
constexpr int STEP_INTERVAL_MS = 100;
constexpr int TIME_LIMIT_MS = 60000;
// How long a theme download may hold the steps back, as long as an online step waits for the program.
constexpr long DOWNLOAD_WAIT_LIMIT_MS = 30000;
// How long the steps' timer may go without a tick (the main thread held where no timer fires) before the run
// ends: longer than any step waits.
constexpr std::chrono::milliseconds STEP_STALL_LIMIT{45000};
// The longest the main thread may be held at a time once the program has started, unless the script allows it.
constexpr std::chrono::milliseconds HOLD_LIMIT{2000};
// The driver's exit status when the window was held past the limit.
constexpr int HELD_STATUS = 4;
bool g_heldTooLong = false;
constexpr int ID_PHONE_SELECTOR = 138;
constexpr int ID_EDITOR_SWITCH = 139;
constexpr int ID_XML_EDITOR = 165;

std::chrono::steady_clock::time_point g_launch;

} // namespace

// The editors of the program, counted as the editor area has them built.
class CCountedEditors : public CEditorsFactory
{
public:
    wxPanel* CreateBasicEditor(wxWindow* parent, CTheme* theme, const wxSize& size,
                               const wxBitmap& background) override
    {
        ++m_nBasic;
        return CEditorsFactory::CreateBasicEditor(parent, theme, size, background);
    }
    wxPanel* CreateAdvancedEditor(wxWindow* parent, CTheme* theme, const wxSize& size,
                                  const wxBitmap& background) override
    {
        ++m_nAdvanced;
        return CEditorsFactory::CreateAdvancedEditor(parent, theme, size, background);
    }

    static inline int m_nBasic = 0;
    static inline int m_nAdvanced = 0;
};

namespace
{
// The program logs a failed toolkit assertion and goes on; a run of the driver fails on one.
void AbortOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                      const wxString& message)
{
    std::fprintf(stderr, "toolkit assertion %s failed in %s (%s:%d): %s\n",
                 static_cast<const char*>(condition.utf8_str()), static_cast<const char*>(function.utf8_str()),
                 static_cast<const char*>(file.utf8_str()), line, static_cast<const char*>(message.utf8_str()));
    std::abort();
}
} // namespace

class CDriverApp : public CApp
{
public:
    CDriverApp() { wxSetAssertHandler(AbortOnAssertion); }

    bool OnInit() override
    {
        if (argc < 3)
        {
            std::fprintf(stderr, "usage: vellumo_driver SCRIPT TRANSCRIPT [program arguments...]\n");
            return false;
        }
        m_steps = ReadDriverScript(argv[1]);
        m_transcript.Open(argv[2], wxS("w"));
        while (m_next < m_steps.size() &&
               (QueueDialogAnswer(m_steps[m_next]) || ReadSetting(m_steps[m_next])))
            ++m_next;
        HideDriverArguments();
        delete wxLog::SetActiveTarget(new CTranscriptLog([this](const wxString& line) { Record(line); }));
        m_watchdog = std::make_unique<CWatchdog>(std::string(m_transcript.GetName().utf8_str()),
                                                 std::chrono::milliseconds(m_nTimeLimit));
        m_stepper.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { NextStep(); });
        m_heartbeat.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Beat(); });
        // The person at the screen answers the dialogs of the start-up too.
        if (m_bPerson)
            StartStepping();
        const bool started = CApp::OnInit();
        Record(wxString::Format(wxS("init %s"), started ? wxS("ok") : wxS("ended")));
        if (!started)
            return false;
        const wxSize real = CThemeFrame::GetRealSize();
        Record(wxString::Format(wxS("frame %dx%d client %dx%d real %dx%d"), GetFrame()->GetSize().x,
                                GetFrame()->GetSize().y, GetFrame()->GetClientSize().x,
                                GetFrame()->GetClientSize().y, real.x, real.y));
        Bind(wxEVT_IDLE, &CDriverApp::OnFirstIdle, this);
        if (!m_bPerson)
            StartStepping();
        return true;
    }

private:
    // argv[1] and argv[2] belong to the driver: the application sees only the program's own command line.
    void HideDriverArguments()
    {
        std::vector<wxString> rest{argv[0]};
        for (int i = 3; i < argc; ++i)
            rest.push_back(argv[i]);
        std::vector<const wchar_t*> wide;
        for (const wxString& arg : rest)
            wide.push_back(arg.wc_str());
        argc = static_cast<int>(rest.size());
        argv.Init(argc, wide.data());
    }

    // The program's host, with the questions answered from the script's queues and recorded.
    class CDriverHost : public CAppHost
    {
    public:
        explicit CDriverHost(CDriverApp& app) : m_app(app) {}

        EMessageAnswer ShowMessage(const wxString& message, const wxString& caption, int style,
                                   wxWindow*) override
        {
            return static_cast<EMessageAnswer>(m_app.AnswerMessage(message, caption, style));
        }
        wxString ChooseFile(const CFileRequest& request) override { return m_app.AnswerFile(request); }
        int ShowModal(wxDialog& dialog) override { return m_app.AnswerDialog(dialog); }

    private:
        CDriverApp& m_app;
    };

    // Nobody answers for the person: the program's own boxes and dialogs are shown to them.
    void InstallHost() override
    {
        CApp::InstallHost();
        if (m_bPerson)
            return;
        Host::Install<IUserMessages>(&m_host);
        Host::Install<IFileChooser>(&m_host);
    }

    int AnswerMessage(const wxString& message, const wxString& caption, int style)
    {
        int answer = (style & 0x1a) ? 16 : 5100;
        if (!m_answers.messageBox.empty())
        {
            answer = m_answers.messageBox.front();
            m_answers.messageBox.pop_front();
        }
        wxString flat = message;
        flat.Replace(wxS("\n"), wxS("\\n"));
        Record(wxString::Format(wxS("message [%s] %s -> %d"), caption, flat, answer));
        m_pointer.NoteMessage(message);
        return answer;
    }

    wxString AnswerFile(const CFileRequest& request)
    {
        wxString answer;
        if (!m_answers.files.empty())
        {
            answer = m_answers.files.front();
            m_answers.files.pop_front();
        }
        Record(
            wxString::Format(wxS("file dialog [%s] %s -> %s"), request.m_title, request.m_wildcard, answer));
        return answer;
    }

    int AnswerDialog(wxDialog& dialog)
    {
        int answer = wxID_CANCEL;
        if (!m_answers.dialogs.empty())
        {
            answer = m_answers.dialogs.front();
            m_answers.dialogs.pop_front();
        }
        if (!m_answers.dialogShots.empty())
        {
            const wxString shot = m_answers.dialogShots.front();
            m_answers.dialogShots.pop_front();
            // Shown in its own modal run, as the person would see it, which the answer ends.
            dialog.CallAfter(
                [this, &dialog, shot, answer]
                {
                    Screenshot(dialog, shot);
                    dialog.EndModal(answer);
                });
            answer = dialog.ShowModal();
        }
        Record(wxString::Format(wxS("dialog [%s] -> %d"), dialog.GetTitle(), answer));
        return answer;
    }

    // "person": nobody answers for the person, who answers every box and dialog with the mouse and the keys;
    // "timelimit S": the run is stopped after S seconds. False for any other step.
    bool ReadSetting(const DriverStep& step)
    {
        if (step.command == wxS("person"))
            m_bPerson = true;
        else if (long ms = 0; step.command == wxS("allowhold") && step.argument.BeforeFirst(' ').ToLong(&ms) &&
                              ms > HOLD_LIMIT.count() && !step.argument.AfterFirst(' ').Strip(wxString::both).empty())
        {
            m_holdLimit = std::chrono::milliseconds(ms);
            m_holdAllowance = wxString::Format(wxS("%ld ms, "), ms) + step.argument.AfterFirst(' ').Strip(wxString::both);
        }
        else if (long seconds = 0; step.command == wxS("timelimit") && step.argument.ToLong(&seconds))
            m_nTimeLimit = static_cast<int>(seconds * 1000);
        else if (step.command == wxS("feedlimit") && step.argument.ToLong(&seconds))
        {
            HttpTransfer::CPolicy policy = HttpTransfer::Policy();
            policy.feedTimeLimit = std::chrono::seconds(seconds);
            HttpTransfer::SetPolicy(policy);
        }
        else
            return false;
        return true;
    }

    // Queues the answer of a dialog step; false for any other step.
    bool QueueDialogAnswer(const DriverStep& step)
    {
        if (step.command == wxS("dialog"))
        {
            long value = 0;
            step.argument.ToLong(&value);
            m_answers.dialogs.push_back(static_cast<int>(value));
            return true;
        }
        if (step.command == wxS("dialogshot"))
        {
            m_answers.dialogShots.push_back(step.argument);
            return true;
        }
        return false;
    }

    void OnFirstIdle(wxIdleEvent& event)
    {
        event.Skip();
        Unbind(wxEVT_IDLE, &CDriverApp::OnFirstIdle, this);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_launch)
                .count();
        Record(wxString::Format(wxS("first idle %lld ms"), static_cast<long long>(ms)));
        // When, by the wall clock, so that a benchmark can count from the launch (bench/startup.sh).
        const auto epoch =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        Record(wxString::Format(wxS("first idle clock %lld us"), static_cast<long long>(epoch)));
        // The processor time the program took: a busy machine stretches the time above, not this one.
        Record(wxString::Format(wxS("first idle cpu %lld ms"), ProcessorMilliseconds()));
        // The program has started: from here on, every hold of the window counts against the limit.
        m_bCountingHolds = true;
        m_runHolds.Restart();
        if (!m_holdAllowance.empty())
            Record(wxS("hold allowed: ") + m_holdAllowance);
    }

    // The first idle time after a phone change has run, when the frame has drawn the new model.
    void OnPhoneChanged(wxIdleEvent& event)
    {
        event.Skip();
        CThemeFrame* frame = GetFrame();
        if (frame && (frame->GetIdleTask() != CThemeFrame::IDLE_NOTHING || wxIsBusy()))
        {
            // The frame runs the change in this idle time, after the application; the next one comes at
            // once rather than with the next step's timer.
            event.RequestMore();
            return;
        }
        Unbind(wxEVT_IDLE, &CDriverApp::OnPhoneChanged, this);
        m_bTimingPhone = false;
        if (!frame)
            return;
        frame->Update();
        const wxString model = CPhoneModels::GetPhoneNames()[frame->GetPhoneIndex()];
        CountInstructions(false, model);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                              m_phoneChosen)
                            .count();
        const long long cpu = ProcessorMilliseconds() - m_phoneChosenCpu;
        // The sheets are named once decoded, which the first preview drawn waits for.
        CResources::AwaitSheets();
        Record(wxString::Format(wxS("phone change %lld ms cpu %lld ms sheets %s %s model %s"),
                                static_cast<long long>(ms), cpu, CResources::m_maskResource.name,
                                CResources::m_imageResource.name, model));
    }

    // The SVG pictures' work is counted from an open or phone step on.
    void StartSvgTiming()
    {
        m_svgFrom = std::chrono::steady_clock::now();
        m_svgAtStep = SvgDrawingQueue::GetActivity();
    }

    // After an svgwait step, once the SVG pictures have no work left: the line that says what it took since
    // the open or phone step. False while work is left.
    bool SvgPicturesSettled()
    {
        if (!m_bWaitingForSvg)
            return true;
        const SvgDrawingQueue::Activity now = SvgDrawingQueue::GetActivity();
        if (now.outstanding > 0)
            return false;
        m_bWaitingForSvg = false;
        const auto ended = std::max(now.settled, m_svgFrom);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ended - m_svgFrom).count();
        const auto main =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.mainThread - m_svgAtStep.mainThread).count();
        wxLog::FlushActive(); // the traces of the drawing threads come before
        Record(wxString::Format(wxS("svg pictures %lld ms event thread %lld ms work %lu"),
                                static_cast<long long>(ms), static_cast<long long>(main),
                                now.taken - m_svgAtStep.taken));
        return true;
    }

    // Under callgrind started with --collect-atstart=no (bench/phone_change_instructions.sh), the
    // instructions of each timed change are counted, from the choice until the frame is drawn, and written
    // out under the model's name. Nothing otherwise.
    static void CountInstructions(bool start, const wxString& model)
    {
#ifdef CALLGRIND_TOGGLE_COLLECT
        CALLGRIND_TOGGLE_COLLECT;
        if (!start)
        {
            const std::string name(model.utf8_str());
            CALLGRIND_DUMP_STATS_AT(name.c_str());
        }
#else
        (void)start;
        (void)model;
#endif
    }

    // The first gap runs from here: a first step that holds the main thread counts.
    void StartStepping()
    {
        m_holds.Restart();
        m_stepper.Start(STEP_INTERVAL_MS);
        m_heartbeat.Start(STEP_INTERVAL_MS);
    }

    // The heartbeat's tick: the steps' timer cannot tick while a step runs, the heartbeat can.
    void Beat()
    {
        m_longestTickGap = std::max(m_longestTickGap, m_holds.Tick());
        if (!m_bCountingHolds)
            return;
        const std::chrono::milliseconds held = m_runHolds.Tick();
        if (held > m_longestHold)
        {
            m_longestHold = held;
            m_longestHoldStep = m_lastStep;
        }
    }

public:
    // At the end of the run: the longest hold of the window goes into the transcript, and one past the limit
    // that the script did not allow fails the run.
    int OnExit() override
    {
        if (m_bCountingHolds)
        {
            Record(wxString::Format(wxS("longest hold %lld ms at %s"), static_cast<long long>(m_longestHold.count()),
                                    m_longestHoldStep));
            if (m_longestHold > m_holdLimit)
            {
                Record(wxString::Format(wxS("the window was held %lld ms at %s, past the %lld ms the run allows"),
                                        static_cast<long long>(m_longestHold.count()), m_longestHoldStep,
                                        static_cast<long long>(m_holdLimit.count())));
                std::fprintf(stderr, "the window was held %lld ms at %s\n",
                             static_cast<long long>(m_longestHold.count()),
                             static_cast<const char*>(m_longestHoldStep.utf8_str()));
                g_heldTooLong = true;
            }
        }
        return CApp::OnExit();
    }

private:

    void NextStep()
    {
        m_watchdog->Beat(STEP_STALL_LIMIT);
        // A screenshot lets the toolkit run until the picture has settled: the next step waits for it.
        if (m_bShooting)
            return;
        if (m_next >= m_steps.size())
        {
            StopStepping();
            return;
        }
        if (m_bPerson && !RunInputStep())
            return;
        CThemeFrame* frame = GetFrame();
        if (frame && HeldByDownload(*frame))
            return;
        // A phone change pending or running (its progress window lets timers through) comes first.
        if (m_next >= m_steps.size() || !frame || frame->GetIdleTask() != CThemeFrame::IDLE_NOTHING ||
            wxIsBusy() || m_bTimingPhone || !SvgPicturesSettled())
            return;
        const DriverStep step = m_steps[m_next++];
        AnnounceStep(step);
        const COnlineSteps::Result online = m_online.Run(*frame, step);
        const CPointerSteps::Result pointer = online == COnlineSteps::Result::NotMine
                                                  ? m_pointer.Run(*frame, step)
                                                  : CPointerSteps::Result::NotMine;
        if (online == COnlineSteps::Result::Waiting || pointer == CPointerSteps::Result::Waiting)
        {
            --m_next; // the step goes on at the next tick
            return;
        }
        m_bAnnounced = false;
        if (online == COnlineSteps::Result::NotMine && pointer == CPointerSteps::Result::NotMine)
            Run(*frame, step);
        if (step.command != wxS("quit") && GetFrame())
            Record(wxS("title ") + GetFrame()->GetTitle());
    }

    // No step is left, or none may run: the steps' timer ends, and the watchdog no longer waits for its ticks.
    void StopStepping()
    {
        m_stepper.Stop();
        m_watchdog->Still();
    }

    // Whether a theme download (its details, then its file) holds the steps back. One that does so for longer
    // than a step may wait ends the run: a download that never ends would hold them for ever.
    bool HeldByDownload(const CThemeFrame& frame)
    {
        const int task = frame.GetIdleTask();
        if (task != CThemeFrame::IDLE_WAIT_THEME_DETAILS && task != CThemeFrame::IDLE_DOWNLOAD_THEME)
        {
            m_bDownloading = false;
            return false;
        }
        if (!m_bDownloading)
            m_downloadClock.Start();
        m_bDownloading = true;
        if (m_downloadClock.Time() >= DOWNLOAD_WAIT_LIMIT_MS)
        {
            Record(wxS("waited in vain for the theme download to end"));
            StopStepping();
            m_watchdog->Expire();
        }
        return true;
    }

    // Runs the next step when it is the person's input, whenever it comes: a dialog of the start-up or of a
    // phone change waits for the person. False while the step waits, or runs already further down the stack
    // (a dialog that it opened runs its own event loop); true when the next step is another kind.
    bool RunInputStep()
    {
        if (m_bStepping)
            return false;
        const DriverStep step = m_steps[m_next];
        AnnounceStep(step);
        m_bStepping = true;
        // The simulated pointer and keys take the driver's own time (typing a path waits between the keys),
        // which is no hold of the program's: the gap ends before the input and a new one starts after it.
        // What the input makes the program do runs after it, in the event loop, and counts.
        Beat();
        const CInputSteps::Result result = m_input.Run(step);
        m_holds.Restart();
        m_runHolds.Restart();
        m_bStepping = false;
        if (result == CInputSteps::Result::NotMine)
            return true;
        if (result == CInputSteps::Result::Done)
        {
            ++m_next;
            m_bAnnounced = false;
        }
        return false;
    }

    // Writes the step into the transcript once, however often it is tried.
    void AnnounceStep(const DriverStep& step)
    {
        if (!m_bAnnounced)
        {
            m_lastStep = wxS("step ") + step.command + (step.argument.empty() ? wxS("") : wxS(" ") + step.argument);
            Record(m_lastStep);
        }
        m_bAnnounced = true;
    }

    void Run(CThemeFrame& frame, const DriverStep& step)
    {
        const wxString& arg = step.argument;
        if (QueueDialogAnswer(step))
            return;
        if (step.command == wxS("command"))
        {
            long id = wxID_ABOUT;
            if (arg != wxS("about"))
                arg.ToLong(&id);
            wxCommandEvent command(wxEVT_MENU, static_cast<int>(id));
            command.SetEventObject(&frame);
            frame.GetEventHandler()->ProcessEvent(command);
        }
        else if (step.command == wxS("toolbarshot"))
            Screenshot(*frame.GetThemeToolBar(), arg);
        else if (step.command == wxS("tools"))
            RecordTools(*frame.GetThemeToolBar());
        else if (step.command == wxS("history"))
            RecordHistory(frame);
        else if (step.command == wxS("answer"))
        {
            long value = 0;
            arg.ToLong(&value);
            m_answers.messageBox.push_back(static_cast<int>(value));
        }
        else if (step.command == wxS("file"))
            m_answers.files.push_back(arg);
        else if (step.command == wxS("open"))
        {
            StartSvgTiming();
            Press(frame, 117, arg);
        }
        else if (step.command == wxS("save"))
            Press(frame, 118, wxString());
        else if (step.command == wxS("saveas"))
            Press(frame, 119, arg);
        else if (step.command == wxS("drop"))
        {
            CDropFileEvent drop(arg);
            frame.GetEventHandler()->ProcessEvent(drop);
        }
        else if (step.command == wxS("modify"))
            CThemeEventHandler::NotifyPropertyChanged(0, nullptr);
        else if (step.command == wxS("readonly"))
            frame.SetReadOnly(true);
        else if (step.command == wxS("phone"))
        {
            m_phoneChosen = std::chrono::steady_clock::now();
            m_phoneChosenCpu = ProcessorMilliseconds();
            StartSvgTiming();
            CountInstructions(true, arg);
            Select(frame, ID_PHONE_SELECTOR, CPhoneModels::GetPhoneNames().Index(arg));
            if (frame.GetIdleTask() == CThemeFrame::IDLE_CHANGE_PHONE && !m_bTimingPhone)
            {
                m_bTimingPhone = true;
                Bind(wxEVT_IDLE, &CDriverApp::OnPhoneChanged, this);
            }
        }
        else if (step.command == wxS("editor"))
        {
            long editor = 0;
            arg.ToLong(&editor);
            Select(frame, ID_EDITOR_SWITCH, static_cast<int>(editor));
        }
        else if (step.command == wxS("editors"))
            Record(wxString::Format(wxS("editors built basic %d advanced %d"), CCountedEditors::m_nBasic,
                                    CCountedEditors::m_nAdvanced));
        else if (step.command == wxS("background"))
            PickBackground(frame, arg);
        else if (step.command == wxS("style"))
        {
            long index = 0;
            arg.ToLong(&index);
            PickStyle(frame, static_cast<int>(index));
        }
        else if (step.command == wxS("styleshown"))
            RecordStyleShown(frame);
        else if (step.command == wxS("page"))
            Record(EditorSteps::ShowPage(&frame, arg));
        else if (step.command == wxS("colour"))
            Record(EditorSteps::ChooseColour(&frame, arg));
        else if (step.command == wxS("hover"))
            Record(EditorSteps::HoverColour(&frame, arg));
        else if (step.command == wxS("shown"))
            Record(EditorSteps::ShownColour(&frame, arg));
        else if (step.command == wxS("screenshot"))
            Screenshot(frame, arg);
        else if (step.command == wxS("xml"))
            XmlEditorStep(frame, arg);
        else if (step.command == wxS("xmlshot"))
        {
            if (XmlEditorFrame* editor = OpenXmlEditor())
                Screenshot(*editor, arg);
            else
                Record(wxS("no XML editor open"));
        }
        else if (step.command == wxS("xmlcolor"))
            XmlColor(arg.BeforeFirst(' '), arg.AfterFirst(' '));
        else if (step.command == wxS("title"))
            return;
        else if (step.command == wxS("rss"))
        {
            Record(wxString::Format(wxS("rss %ld kB"), ResidentKilobytes()));
            Record(wxString::Format(wxS("rss peak %ld kB"), PeakResidentKilobytes()));
        }
        else if (step.command == wxS("trace"))
            wxLog::AddTraceMask(arg);
        else if (step.command == wxS("svgwait"))
            m_bWaitingForSvg = true;
        else if (step.command == wxS("svgdeadline"))
        {
            SvgHelperSettings settings = GetSvgHelperSettings();
            settings.deadline = std::chrono::milliseconds(std::stol(arg.ToStdString()));
            SetSvgHelperSettings(settings);
        }
        else if (long ms = 0; step.command == wxS("hold") && arg.ToLong(&ms))
            wxMilliSleep(static_cast<unsigned long>(ms));
        else if (step.command == wxS("ticks"))
        {
            Record(wxString::Format(wxS("longest tick gap %lld ms"),
                                    static_cast<long long>(m_longestTickGap.count())));
            m_longestTickGap = std::chrono::milliseconds(0);
        }
        else if (step.command == wxS("quit"))
        {
            StopStepping();
            frame.Close(true);
        }
        else if (step.command == wxS("closeonpress"))
            CloseOnCardPress(frame);
        else if (!RunImageStep(frame, step, [this](const wxString& line) { Record(line); }))
            Record(wxS("unknown step ") + step.command);
    }

    void CloseOnCardPress(CThemeFrame& frame)
    {
        frame.GetPhoneInfoCard()->GetWindow()->Bind(
            wxEVT_LEFT_DOWN,
            [this, &frame](wxMouseEvent& event)
            {
                event.Skip();
                StopStepping();
                CallAfter(
                    [this, &frame]
                    {
                        const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
                        Record(loop && loop->IsYielding() ? wxS("close in a yield") : wxS("close"));
                        frame.Close(true);
                    });
            });
    }

    void Press(CThemeFrame& frame, int id, const wxString& file)
    {
        if (!file.empty())
            m_answers.files.push_back(file);
        wxCommandEvent press(wxEVT_BUTTON, id);
        press.SetEventObject(&frame);
        frame.GetEventHandler()->ProcessEvent(press);
        // A file the command did not ask for (a prompt before it was cancelled) must not answer a later one.
        if (!file.empty())
            m_answers.files.clear();
    }

    // The XML editor open over the frame, or null.
    static XmlEditorFrame* OpenXmlEditor()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* editor = dynamic_cast<XmlEditorFrame*>(window); editor && editor->IsModal())
                return editor;
        return nullptr;
    }

    void XmlEditorStep(CThemeFrame& frame, const wxString& action)
    {
        if (action == wxS("open"))
        {
            // Not from within this timer's own call: the steps that follow run while the editor is modal.
            CallAfter([this, &frame] { Press(frame, ID_XML_EDITOR, wxString()); });
            return;
        }
        const int id = action == wxS("apply") ? wxID_APPLY : action == wxS("ok") ? wxID_OK : wxID_CANCEL;
        XmlEditorFrame* editor = OpenXmlEditor();
        if (!editor)
        {
            Record(wxS("no XML editor open"));
            return;
        }
        wxCommandEvent press(wxEVT_BUTTON, id);
        press.SetEventObject(editor);
        editor->GetEventHandler()->ProcessEvent(press);
        Record(wxS("xml editor ") + (editor->IsModal() ? wxS("open ") + editor->GetTitle() : wxS("closed")));
    }

    void XmlColor(const wxString& tag, const wxString& colour)
    {
        XmlEditorFrame* editor = OpenXmlEditor();
        wxRegEx element(wxS("<") + tag + wxS(" Color=\"[^\"]*\""), wxRE_ADVANCED);
        wxString text = editor ? editor->GetTextCtrl()->GetValue() : wxString();
        const bool found = element.IsValid() && element.ReplaceFirst(&text, wxS("<") + tag + wxS(" Color=\"") +
                                                                                colour + wxS("\"")) == 1;
        if (found)
            editor->GetTextCtrl()->SetValue(text);
        Record(wxS("xmlcolor ") + tag + (found ? wxS(" set") : wxS(" not found")));
    }

    void Select(CThemeFrame& frame, int id, int selection)
    {
        CSelectionChangedEvent select(wxEVT_SELECTION_CHANGED, id, selection);
        frame.GetEventHandler()->ProcessEvent(select);
    }

    CBasicEditor* BasicEditor(CThemeFrame& frame)
    {
        auto* editor = dynamic_cast<CBasicEditor*>(frame.GetEditorArea()->GetBasicEditor());
        if (!editor)
            Record(wxS("no basic editor"));
        return editor;
    }

    // A click on the tab of page, which slides the page in as the user sees it.
    void ClickTab(CBasicEditor& editor, const wxPanel* page)
    {
        for (const auto& tab : editor.GetTabs())
        {
            if (tab->m_pPage != page || !tab->m_pTabButton->IsEnabled())
                continue;
            wxCommandEvent click(wxEVT_BUTTON, tab->m_pTabButton->GetId());
            click.SetEventObject(tab->m_pTabButton);
            tab->m_pTabButton->GetEventHandler()->ProcessEvent(click);
            if (tab->m_pTabButton->HasCapture())
                tab->m_pTabButton->ReleaseMouse();
        }
    }

    void PickBackground(CThemeFrame& frame, const wxString& file)
    {
        CBasicEditor* editor = BasicEditor(frame);
        if (!editor)
            return;
        CBackgroundSelectionPanel* tab = editor->GetBackgroundPanel();
        if (!tab)
        {
            Record(wxS("no background tab"));
            return;
        }
        ClickTab(*editor, tab);
        if (tab->GetPanels().empty())
        {
            Record(wxS("no background picture"));
            return;
        }
        m_answers.files.push_back(file);
        wxCommandEvent press(wxEVT_BUTTON, CImagePropertyPanel::ID_IMPORT);
        press.SetEventObject(tab->GetPanels().front());
        tab->GetPanels().front()->GetEventHandler()->ProcessEvent(press);
        m_answers.files.clear();
    }

    void PickStyle(CThemeFrame& frame, int index)
    {
        CBasicEditor* editor = BasicEditor(frame);
        if (!editor)
            return;
        CStylePanel* page = editor->GetStylePanel();
        ClickTab(*editor, page);
        const auto& buttons = page->GetSelector()->GetButtons();
        if (index < 0 || index >= static_cast<int>(buttons.size()))
        {
            Record(wxString::Format(wxS("no style %d"), index));
            return;
        }
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetEventObject(buttons[index]->GetLabelCtrl());
        buttons[index]->GetLabelCtrl()->GetEventHandler()->ProcessEvent(up);
        Record(wxS("style ") + buttons[index]->GetText());
    }

    void RecordStyleShown(CThemeFrame& frame)
    {
        CBasicEditor* editor = BasicEditor(frame);
        if (!editor)
            return;
        const auto& buttons = editor->GetStylePanel()->GetSelector()->GetButtons();
        const int chosen = editor->GetStylePanel()->GetSelector()->GetSelection();
        Record(wxS("styleshown ") + (chosen >= 0 && chosen < static_cast<int>(buttons.size())
                                         ? buttons[chosen]->GetText()
                                         : wxString(wxS("none"))));
    }

    void RecordTools(const CThemeToolBar& bar)
    {
        // The tools whose state the model and the read-only switch set.
        const wxArrayString untouched = wxSplit(wxS("new open info phone"), ' ');
        wxString line = wxS("tools");
        for (const auto& [name, tool] : InputSteps::NamedTools(bar))
        {
            if (untouched.Index(name) == wxNOT_FOUND)
                line += wxString::Format(wxS(" %s %d"), name, tool->IsEnabled() ? 1 : 0);
        }
        Record(line);
    }

    void RecordHistory(CThemeFrame& frame)
    {
        wxString line = wxS("history");
        wxMenuBar* bar = frame.GetMenuBar();
        for (int id = wxID_FILE1; bar && id <= wxID_FILE9; ++id)
        {
            if (const wxMenuItem* entry = bar->FindItem(id))
                line += (id == wxID_FILE1 ? wxS(" ") : wxS(" | ")) + entry->GetItemLabel();
        }
        Record(line);
    }

    void Screenshot(wxWindow& window, const wxString& path)
    {
        if (window.IsTopLevel())
            window.Raise();
        m_bShooting = true;
        const bool saved = OnScreen::WholeWindow(&window).SaveFile(path, wxBITMAP_TYPE_PNG);
        m_bShooting = false;
        const wxRect rect = window.GetScreenRect();
        Record(wxString::Format(wxS("screenshot %d,%d %dx%d %s"), rect.x, rect.y, rect.width, rect.height,
                                saved ? wxS("saved") : wxS("failed")));
    }

    void Record(const wxString& line)
    {
        if (!m_transcript.IsOpened())
            return;
        m_transcript.Write(line + wxS("\n"), wxConvUTF8);
        m_transcript.Flush();
    }

    std::vector<DriverStep> m_steps;
    size_t m_next = 0;
    bool m_bPerson = false;
    int m_nTimeLimit = TIME_LIMIT_MS;
    CInputSteps m_input{[this](const wxString& line) { Record(line); }};
    bool m_bStepping = false;
    bool m_bShooting = false;
    bool m_bAnnounced = false;
    DriverAnswers m_answers;
    CDriverHost m_host{*this};
    wxFFile m_transcript;
    wxTimer m_stepper;
    wxTimer m_heartbeat;
    std::unique_ptr<CWatchdog> m_watchdog;
    CHoldWatch m_holds;    // for the ticks step
    CHoldWatch m_runHolds; // for the run's limit, from the first idle time on
    std::chrono::milliseconds m_longestTickGap{0};
    bool m_bCountingHolds = false;
    std::chrono::milliseconds m_longestHold{0};
    wxString m_lastStep = wxS("the start");
    wxString m_longestHoldStep = wxS("the start");
    std::chrono::milliseconds m_holdLimit = HOLD_LIMIT;
    wxString m_holdAllowance; // why the run may hold the window longer, and how long
    std::chrono::steady_clock::time_point m_phoneChosen;
    long long m_phoneChosenCpu = 0;
    bool m_bTimingPhone = false;
    std::chrono::steady_clock::time_point m_svgFrom; // the last open or phone step
    SvgDrawingQueue::Activity m_svgAtStep;            // as it began
    bool m_bWaitingForSvg = false;
    bool m_bDownloading = false;
    wxStopWatch m_downloadClock;
    CPointerSteps m_pointer{[this](const wxString& line) { Record(line); }};
    COnlineSteps m_online{[this](const wxString& line) { Record(line); }};
};

int main(int argc, char** argv)
{
    g_launch = std::chrono::steady_clock::now();
    InstallEditors();
    SetEditorFactory(std::make_unique<CCountedEditors>());
    wxApp::SetInstance(new CDriverApp);
    const int status = wxEntry(argc, argv);
    return status == 0 && g_heldTooLong ? HELD_STATUS : status;
}
