#pragma once

#include "DriverScript.h"

#include <wx/modalhook.h>
#include <wx/stopwatch.h>

#include <functional>
#include <utility>
#include <vector>

class CThemeToolBar;
class wxFileDialog;
class wxWindow;

namespace InputSteps
{
// The tools of the tool bar by the names the steps give them, left to right.
std::vector<std::pair<wxString, wxWindow*>> NamedTools(const CThemeToolBar& bar);
// The tool of the main frame's tool bar by that name; null when there is none.
wxWindow* FindTool(const wxString& name);
// The tab labelled text of an editor on the screen; null when there is none.
wxWindow* FindTab(const wxString& text);
} // namespace InputSteps

// The steps of a person at the screen: real pointer and key input through the display server, aimed at the
// windows the driver finds where the person sees them (see VellumoDriver.cpp for the script format):
//     click tool NAME     a tool of the tool bar: new, open, save, saveas, mode, xml, settings, upload,
//                         export, info, phone
//     click row TEXT      the row labelled TEXT of the open drop-down list
//     click tab TEXT      the tab labelled TEXT of an editor
//     click label TEXT    the window labelled TEXT in the front-most window (a dialog's button, a check box)
//     click id N          the window with the window id N in the front-most window (5100 OK, 5101 Cancel)
//     click field N       the N-th text field (the toolkit's or the program's own, or a combo box) of the
//                         front-most window (from 0, in the order made)
//     click swatch S N    the colour swatch of the N-th colour panel of screen S in the advanced editor
//     click import        the import button of the first picture on the basic editor's Background tab
//     click phone         the phone button of that picture
//     click news up|down  that arrow of the news ticker in the main frame's bottom strip
//     click entry TEXT    the row labelled TEXT of the front-most window's list (the phone browser's)
//     doubleclick entry TEXT  double-clicks that row
//     scroll TEXT         clicks the open drop-down list's scroll bar beside the thumb until its row TEXT
//                         shows
//     key NAME [COUNT]    presses a key: Down, Up, Home, End, Return, Escape, Tab, BackSpace, Space or a letter,
//                         with "Ctrl+", "Alt+" or "Shift+" before it together with that key; into
//                         the dialog in front, the pointer moving onto its edge first when it is elsewhere
//     keyboard NAME [COUNT]  presses the key as "key" does, wherever the keyboard is: the dialog in front is
//                         not brought forward first
//     wheel WHAT N        turns the wheel N notches (positive towards the end) over the middle of "dropdown"
//                         the open drop-down list, or "tool NAME" a tool
//     rows                "rows NAME | NAME ...": the rows of the open drop-down list, top first
//     type TEXT           types the text
//     choose PATH         once the desktop's file dialog takes typing, types PATH into it and presses Return;
//                         types it again while the dialog stays open
//     wait WHAT           waits until: "dropdown" one is open, "closed" none is, "menu" a menu of the main
//                         frame's menu bar is open, "dialog TITLE" a window of
//                         that title shows, "file" the desktop's file dialog is open, "frame" the main frame
//                         alone shows and takes input, "shown" the main frame is on the screen and takes input
//                         (the splash screen may still show), "phone NAME" the model is chosen and set up, "title
//                         TEXT" the main frame has that title, "text TEXT" the front-most window's labels,
//                         read one after another, hold TEXT, "notext TEXT" they do not, "field N TEXT" the
//                         N-th text field of the front-most window holds TEXT, "rest NAME" the tool NAME is
//                         back at its normal size and not under the pointer, "entry TEXT" the front-most
//                         window's list shows that row and nothing is busy, "editor N" the editor switch
//                         shows editor N (0 basic, 1 advanced), "enabled NAME" the tool NAME takes clicks,
//                         "card" the phone-information card shows, "nocard" it does not, "tip" a tool tip of
//                         the desktop shows ("saw tip at X,Y WxH": where on the screen) ("popup" and
//                         "nopopup" are the pointer steps' waits, see PointerSteps.h); a wait that lasts
//                         thirty seconds goes into the transcript with the windows the screen shows, and ends
//     read                "read [TITLE] TEXT": the title and every text the front-most window shows
//     shot PNG            the screen under the windows shown (frame, dialogs, an open list, the desktop's
//                         tips), as PNG; "shot area X,Y WxH" gives the part of the screen it holds
//     count RRGGBB        how many pixels of the advanced editor's preview page on the screen have that
//                         colour goes into the transcript
//     previewshot N PNG   the N-th phone screen the main window shows (window order), as the screen shows it
//     splash              "splash up" or "splash gone": whether the splash screen still shows
//     filedialog          "filedialog folder DIR name NAME": what the open file dialog shows (after "wait file")
//     selected            the text fields of the front-most window that show text selected, with whether they
//                         hold the focus: "selected 0 '120' focus", or "selected none"
//     focus               the kind of window holding the keyboard focus (button, checkbox, list, edit, the
//                         toolkit's tabs, field or check, or other), its name (its label; the page the tabs
//                         show; for a field or check without a label the text beside it on its row, or above
//                         it), and how many pixels of the focus mark's ring the screen shows over it or just
//                         around it go into the transcript: "focus button 'Cancel' mark 212"
class CInputSteps
{
public:
    enum class Result
    {
        NotMine, // not one of these steps
        Done,
        Waiting, // run the step again later
    };

    explicit CInputSteps(std::function<void(const wxString&)> record);

    Result Run(const DriverStep& step);

private:
    // Keeps count of the modal dialogs running, the desktop's file dialogs among them.
    class CModalDialogs : public wxModalDialogHook
    {
    public:
        bool AnyOpen() const { return !m_open.empty(); }
        bool IsFileDialogOpen() const;
        wxFileDialog* OpenFileDialog() const;
        // How many file dialogs have shown so far: tells a dialog that follows another from the first.
        int FileDialogsShown() const { return m_fileDialogsShown; }

    protected:
        int Enter(wxDialog* dialog) override;
        void Exit(wxDialog* dialog) override;

    private:
        std::vector<wxDialog*> m_open;
        int m_fileDialogsShown = 0;
    };

    // Counts the menus of the main frame's menu bar open, from the first step the frame is there for.
    void FollowMenus();
    Result Click(const wxString& what);
    Result ClickEntry(const wxString& text, bool twice);
    Result Scroll(const wxString& text);
    Result Key(const wxString& argument);
    Result Wheel(const wxString& argument);
    Result Rows();
    void FaceFrontDialog();
    Result Wait(const wxString& what);
    Result Choose(const wxString& path);
    bool FileDialogSettled();
    Result Shot(const wxString& path);
    Result Read();
    Result Count(const wxString& colour);
    Result PreviewShot(const wxString& argument);
    Result Focus();
    Result Selected();
    Result FileDialog();
    // Whether the program has run that long since the step began (its first call starts the clock).
    bool Settled(long milliseconds);
    void ClickOn(wxWindow* window);

    std::function<void(const wxString&)> m_record;
    CModalDialogs m_modalDialogs;
    wxStopWatch m_stepClock;
    wxStopWatch m_fileDialogClock;
    // The file dialog (by FileDialogsShown) whose time m_fileDialogClock counts.
    int m_clockedDialog = 0;
    bool m_bStepStarted = false;
    bool m_bMenusFollowed = false;
    int m_nMenusOpen = 0;
    // Where "choose" stands: when it last typed the path on its clock (-1 before it has), into which file
    // dialog (by FileDialogsShown), and whether Return is still to be pressed.
    long m_pathTypedAt = -1;
    int m_pathDialog = 0;
    bool m_bReturnDue = false;
};
