#include "InputSteps.h"

#include "DesktopTips.h"
#include "EditorSteps.h"
#include "Simulator.h"

#include "app/App.h"
#include "app/SplashScreen.h"
#include "app/frame/ThemeFrame.h"
#include "app/frame/ThemePanel2.h"
#include "app/frame/ThemeToolBar.h"
#include "editors/BackgroundSelectionPanel.h"
#include "editors/BasicEditor.h"
#include "editors/preview/PreviewPanel.h"
#include "widgets/StaticBitmap.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "net/PopupInfo.h"
#include "net/RssPanel.h"
#include "support/Pixels.h"
#include "support/RealInput.h"
#include "theme/PhoneModels.h"
#include "widgets/CheckBox.h"
#include "widgets/DropDownWindow.h"
#include "widgets/FocusMark.h"
#include "widgets/IconButton.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"
#include "widgets/ScreenCapture.h"
#include "widgets/SelectButton.h"
#include "widgets/StaticText.h"
#include "widgets/TabbedPanel.h"
#include "widgets/TextCtrlWithUndo.h"
#include "widgets/ToolMenu.h"
#include "widgets/ZoomingButton.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// How long a wait lasts before it goes into the transcript as failed.
constexpr long WAIT_LIMIT_MS = 30000;
// How long the program runs on its own before a picture is taken: it maps and paints what was shown.
constexpr long SETTLE_MS = 400;
// How long the desktop's file dialog takes to fill itself in before it takes typing.
constexpr long FILE_DIALOG_SETTLE_MS = 500;
// How long a person waits between typing a file's path and pressing Return.
constexpr long PATH_TYPED_MS = 300;
// How long a person waits for the file dialog to close before typing the path again.
constexpr long RETYPE_PATH_MS = 5000;

CThemeFrame* Frame()
{
    auto* app = dynamic_cast<CApp*>(wxTheApp);
    return app ? app->GetFrame() : nullptr;
}

// The first window at or below root that is on the screen and for which test holds, depth first.
wxWindow* FindShown(wxWindow* root, const std::function<bool(wxWindow*)>& test)
{
    return FindWindowBelow(root, [&](wxWindow* w) { return w->IsShownOnScreen() && test(w); });
}

// The drop-down list open anywhere in the program, or null.
CDropDownWindow* OpenDropDown()
{
    for (wxWindow* top : wxTopLevelWindows)
    {
        wxWindow* found =
            FindShown(top, [](wxWindow* w) { return dynamic_cast<CDropDownWindow*>(w) != nullptr; });
        if (found)
            return static_cast<CDropDownWindow*>(found);
    }
    return nullptr;
}

// The shown top-level windows besides the main frame, the front-most (a modal dialog) last.
std::vector<wxTopLevelWindow*> ShownWindows()
{
    std::vector<wxTopLevelWindow*> shown;
    wxTopLevelWindow* modal = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (!top || top == Frame() || !top->IsShown())
            continue;
        auto* dialog = dynamic_cast<wxDialog*>(top);
        if (dialog && dialog->IsModal())
            modal = dialog;
        else
            shown.push_back(top);
    }
    if (modal)
        shown.push_back(modal);
    return shown;
}

// Where a person looks first: the modal dialog, another window shown over the frame, else the frame.
wxWindow* FrontWindow()
{
    const std::vector<wxTopLevelWindow*> shown = ShownWindows();
    return shown.empty() ? static_cast<wxWindow*>(Frame()) : shown.back();
}

// What a person reads on the window; an icon button draws its label as lines beside the icon.
wxString Label(wxWindow* window)
{
    if (auto* icon = dynamic_cast<CIconButton*>(window))
        return wxJoin(icon->GetLines(), ' ', '\0');
    return wxStripMenuCodes(window->GetLabel());
}

// What a person reads on the window: the labels of what it shows, one after another in the order they were
// made (so that the rows of a message run on as its text does).
wxString ShownText(wxWindow* root)
{
    wxString text;
    FindShown(root,
              [&](wxWindow* w)
              {
                  if (w != root)
                      text += Label(w);
                  return false;
              });
    return text;
}

CMenuButton* FindRow(const wxString& text)
{
    CDropDownWindow* dropDown = OpenDropDown();
    if (!dropDown)
        return nullptr;
    for (CMenuButton* row : dropDown->GetList()->GetRows())
        if (row->GetLabel() == text)
            return row;
    return nullptr;
}

// A rectangle of the screen as the transcript gives it: "X,Y WxH".
wxString RectText(const wxRect& rect)
{
    return wxString::Format(wxS("%d,%d %dx%d"), rect.x, rect.y, rect.width, rect.height);
}

// Whether the window is a text field: the toolkit's, or the program's own.
bool IsField(wxWindow* w)
{
    return dynamic_cast<wxTextCtrl*>(w) || dynamic_cast<wxSpinCtrl*>(w) || dynamic_cast<wxComboBox*>(w) ||
           dynamic_cast<CTextCtrl*>(w);
}

// The text a field holds.
wxString FieldText(wxWindow* w)
{
    if (auto* own = dynamic_cast<CTextCtrl*>(w))
        return own->GetValue();
    auto* entry = dynamic_cast<wxTextEntry*>(w);
    return entry ? entry->GetValue() : wxString();
}

// The n-th text field of the front-most window (from 0, in the order they were made).
wxWindow* FindField(const wxString& n)
{
    long wanted = -1;
    n.ToLong(&wanted);
    return FindShown(FrontWindow(), [&](wxWindow* w) { return IsField(w) && wanted-- == 0; });
}

// A button (by its id) of the first picture on the basic editor's Background tab.
wxWindow* FindPictureButton(int id)
{
    CThemeFrame* frame = Frame();
    auto* editor = frame ? dynamic_cast<CBasicEditor*>(frame->GetEditorArea()->GetBasicEditor()) : nullptr;
    if (!editor || !editor->GetBackgroundPanel() || editor->GetBackgroundPanel()->GetPanels().empty())
        return nullptr;
    return editor->GetBackgroundPanel()->GetPanels().front()->FindWindow(id);
}

// The up or down arrow of the news ticker of the main frame's bottom strip.
wxWindow* FindNewsArrow(const wxString& which)
{
    CThemeFrame* frame = Frame();
    wxWindow* ticker =
        frame ? FindShown(frame, [](wxWindow* w) { return dynamic_cast<CRssPanel*>(w) != nullptr; })
              : nullptr;
    if (!ticker || (which != wxS("up") && which != wxS("down")))
        return nullptr;
    return ticker->FindWindow(which == wxS("up") ? CRssPanel::ID_UP : CRssPanel::ID_DOWN);
}

// The screen point of the row with that text in the front-most window's list; false when there is none.
bool FindEntry(const wxString& text, wxPoint& at)
{
    auto* list = dynamic_cast<wxListCtrl*>(
        FindShown(FrontWindow(), [](wxWindow* w) { return dynamic_cast<wxListCtrl*>(w) != nullptr; }));
    const long row = list ? list->FindItem(-1, text) : -1;
    wxRect rect;
    if (row < 0 || !list->GetItemRect(row, rect))
        return false;
    at = list->ClientToScreen(rect.GetPosition() + wxPoint(std::min(40, rect.width / 2), rect.height / 2));
    return true;
}

int KeyCode(const wxString& name)
{
    static const std::map<wxString, int> keys = {
        {"Down", WXK_DOWN},     {"Up", WXK_UP},         {"Home", WXK_HOME}, {"End", WXK_END},
        {"Return", WXK_RETURN}, {"Escape", WXK_ESCAPE}, {"Tab", WXK_TAB},   {"BackSpace", WXK_BACK},
        {"Space", WXK_SPACE},
    };
    const auto found = keys.find(name);
    return found == keys.end() ? 0 : found->second;
}
} // namespace

wxWindow* InputSteps::FindTab(const wxString& text)
{
    CThemeFrame* frame = Frame();
    if (!frame)
        return nullptr;
    wxWindow* found = nullptr;
    FindShown(frame,
              [&](wxWindow* w)
              {
                  auto* tabs = dynamic_cast<CTabbedPanel*>(w);
                  for (size_t i = 0; tabs && !found && i < tabs->GetTabs().size(); ++i)
                  {
                      CButton* button = tabs->GetTabs()[i]->m_pTabButton;
                      if (button->IsShownOnScreen() && Label(button) == text)
                          found = button;
                  }
                  return found != nullptr;
              });
    return found;
}

wxWindow* InputSteps::FindTool(const wxString& name)
{
    CThemeFrame* frame = Frame();
    if (!frame)
        return nullptr;
    for (const auto& [toolName, tool] : NamedTools(*frame->GetThemeToolBar()))
        if (toolName == name)
            return tool;
    return nullptr;
}

std::vector<std::pair<wxString, wxWindow*>> InputSteps::NamedTools(const CThemeToolBar& bar)
{
    return {{"new", bar.GetTool(wxID_NEW)},
            {"open", bar.GetTool(CThemeToolBar::ID_OPEN)},
            {"save", bar.GetTool(CThemeToolBar::ID_SAVE)},
            {"saveas", bar.GetTool(CThemeToolBar::ID_SAVE_AS)},
            {"mode", bar.GetTool(CThemeToolBar::ID_EDITOR_MODE)},
            {"xml", bar.GetTool(CThemeToolBar::ID_XML_EDITOR)},
            {"settings", bar.GetToolsMenu()},
            {"upload", bar.GetTool(CThemeToolBar::ID_PHONE_UPLOAD)},
            {"export", bar.GetExportMenu()},
            {"info", bar.GetTool(CThemeToolBar::ID_PHONE_INFO)},
            {"phone", bar.GetPhoneSelector()}};
}

CInputSteps::CInputSteps(std::function<void(const wxString&)> record) : m_record(std::move(record))
{
    m_modalDialogs.Register();
}

int CInputSteps::CModalDialogs::Enter(wxDialog* dialog)
{
    m_open.push_back(dialog);
    if (dynamic_cast<wxFileDialog*>(dialog))
        ++m_fileDialogsShown;
    return wxID_NONE;
}

wxFileDialog* CInputSteps::CModalDialogs::OpenFileDialog() const
{
    for (wxDialog* dialog : m_open)
    {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
            return files;
    }
    return nullptr;
}

bool CInputSteps::CModalDialogs::IsFileDialogOpen() const
{
    return OpenFileDialog() != nullptr;
}

void CInputSteps::CModalDialogs::Exit(wxDialog* dialog)
{
    m_open.erase(std::remove(m_open.begin(), m_open.end(), dialog), m_open.end());
}

void CInputSteps::FollowMenus()
{
    CThemeFrame* frame = Frame();
    if (m_bMenusFollowed || !frame)
        return;
    m_bMenusFollowed = true;
    frame->Bind(wxEVT_MENU_OPEN,
                [this](wxMenuEvent& event)
                {
                    ++m_nMenusOpen;
                    event.Skip();
                });
    frame->Bind(wxEVT_MENU_CLOSE,
                [this](wxMenuEvent& event)
                {
                    m_nMenusOpen = std::max(0, m_nMenusOpen - 1);
                    event.Skip();
                });
}

CInputSteps::Result CInputSteps::Run(const DriverStep& step)
{
    FollowMenus();
    Result result = Result::NotMine;
    wxString rest;
    if (step.command == wxS("click"))
        result = Click(step.argument);
    else if (step.command == wxS("doubleclick") && step.argument.StartsWith(wxS("entry "), &rest))
        result = ClickEntry(rest, true);
    else if (step.command == wxS("scroll"))
        result = Scroll(step.argument);
    else if (step.command == wxS("key"))
    {
        FaceFrontDialog();
        result = Key(step.argument);
    }
    else if (step.command == wxS("keyboard"))
        result = Key(step.argument);
    else if (step.command == wxS("wheel"))
        result = Wheel(step.argument);
    else if (step.command == wxS("rows"))
        result = Rows();
    else if (step.command == wxS("type"))
    {
        Simulator().Text(step.argument.utf8_str());
        result = Result::Done;
    }
    else if (step.command == wxS("choose"))
        result = Choose(step.argument);
    else if (step.command == wxS("wait"))
        result = Wait(step.argument);
    else if (step.command == wxS("shot"))
        result = Shot(step.argument);
    else if (step.command == wxS("count"))
        result = Count(step.argument);
    else if (step.command == wxS("previewshot"))
        result = PreviewShot(step.argument);
    else if (step.command == wxS("read"))
        result = Read();
    else if (step.command == wxS("focus"))
        result = Focus();
    else if (step.command == wxS("selected"))
        result = Selected();
    else if (step.command == wxS("filedialog"))
        result = FileDialog();
    else if (step.command == wxS("splash"))
    {
        const bool up = std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), [](wxWindow* w)
                                    { return dynamic_cast<CSplashScreen*>(w) && w->IsShown(); });
        m_record(up ? wxS("splash up") : wxS("splash gone"));
        result = Result::Done;
    }
    m_bStepStarted = result == Result::Waiting;
    return result;
}

// The desktop's file dialog is no window the program shows itself, and it fills itself in for a while after
// it shows; one can follow another at once.
bool CInputSteps::FileDialogSettled()
{
    if (!m_modalDialogs.IsFileDialogOpen() || m_modalDialogs.FileDialogsShown() != m_clockedDialog)
    {
        m_clockedDialog = m_modalDialogs.FileDialogsShown();
        m_fileDialogClock.Start();
        return false;
    }
    return m_fileDialogClock.Time() >= FILE_DIALOG_SETTLE_MS;
}

// Types the path into the file dialog once it takes typing, and presses Return. A busy desktop can lose
// what is typed into a dialog that has only just come up; a person whose dialog is still open a while
// later types the path again.
CInputSteps::Result CInputSteps::Choose(const wxString& path)
{
    Settled(0);
    const long now = m_stepClock.Time();
    // Another file dialog may follow the one the path went into at once.
    if (m_pathTypedAt >= 0 &&
        (!m_modalDialogs.IsFileDialogOpen() || m_modalDialogs.FileDialogsShown() != m_pathDialog))
    {
        m_pathTypedAt = -1;
        m_record(wxS("chose ") + path);
        return Result::Done;
    }
    if (now >= WAIT_LIMIT_MS)
    {
        m_pathTypedAt = -1;
        m_record(wxS("waited in vain for the file dialog to take ") + path);
        return Result::Done;
    }
    if (FileDialogSettled() && (m_pathTypedAt < 0 || now - m_pathTypedAt >= RETYPE_PATH_MS))
    {
        Key(wxS("Ctrl+a"));
        Simulator().Text(path.utf8_str());
        m_pathTypedAt = now;
        m_pathDialog = m_modalDialogs.FileDialogsShown();
        m_bReturnDue = true;
    }
    else if (m_bReturnDue && now - m_pathTypedAt >= PATH_TYPED_MS)
    {
        Key(wxS("Return"));
        m_bReturnDue = false;
    }
    return Result::Waiting;
}

bool CInputSteps::Settled(long milliseconds)
{
    if (!m_bStepStarted)
        m_stepClock.Start();
    return m_stepClock.Time() >= milliseconds;
}

void CInputSteps::ClickOn(wxWindow* window)
{
    const wxRect rect = window->GetScreenRect();
    Simulator().MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    Simulator().MouseClick();
}

CInputSteps::Result CInputSteps::Click(const wxString& argument)
{
    const wxString kind = argument.BeforeFirst(' ');
    const wxString what = argument.AfterFirst(' ');
    wxWindow* target = nullptr;
    if (kind == wxS("tool"))
        target = InputSteps::FindTool(what);
    else if (kind == wxS("row"))
        target = FindRow(what);
    else if (kind == wxS("tab"))
        target = InputSteps::FindTab(what);
    else if (kind == wxS("label"))
        target =
            FindShown(FrontWindow(), [&](wxWindow* w) { return w != FrontWindow() && Label(w) == what; });
    else if (long id = 0; kind == wxS("id") && what.ToLong(&id))
        target =
            FindShown(FrontWindow(), [&](wxWindow* w) { return w != FrontWindow() && w->GetId() == id; });
    else if (kind == wxS("field"))
        target = FindField(what);
    else if (kind == wxS("swatch"))
        target = Frame() ? EditorSteps::FindSwatch(Frame(), what) : nullptr;
    else if (kind == wxS("import"))
        target = FindPictureButton(CImagePropertyPanel::ID_IMPORT);
    else if (kind == wxS("phone"))
        target = FindPictureButton(CImagePropertyPanel::ID_IMPORT_PHONE);
    else if (kind == wxS("news"))
        target = FindNewsArrow(what);
    else if (kind == wxS("entry"))
        return ClickEntry(what, false);
    if (!target || !target->IsShownOnScreen())
    {
        m_record(wxS("click: nothing to click for ") + argument);
        return Result::Done;
    }
    // The pointer comes to rest before the press, as a hand's does.
    if (!Settled(100))
    {
        const wxRect rect = target->GetScreenRect();
        Simulator().MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        return Result::Waiting;
    }
    ClickOn(target);
    m_record(wxS("clicked ") + argument);
    return Result::Done;
}

CInputSteps::Result CInputSteps::ClickEntry(const wxString& text, bool twice)
{
    wxPoint at;
    if (!FindEntry(text, at))
    {
        m_record(wxS("click: nothing to click for entry ") + text);
        return Result::Done;
    }
    if (!Settled(100))
    {
        Simulator().MouseMove(at);
        return Result::Waiting;
    }
    Simulator().MouseMove(at);
    if (twice)
        Simulator().MouseDblClick();
    else
        Simulator().MouseClick();
    m_record(wxString(twice ? wxS("opened entry ") : wxS("clicked entry ")) + text);
    return Result::Done;
}

// A click on the scroll bar's track beside the thumb turns a page towards the row.
CInputSteps::Result CInputSteps::Scroll(const wxString& text)
{
    CDropDownWindow* dropDown = OpenDropDown();
    CListCtrl* list = dropDown ? dropDown->GetList() : nullptr;
    if (list && FindRow(text))
    {
        m_record(wxS("scrolled to ") + text);
        return Result::Done;
    }
    if (!list || !list->HasScrollBar() || (Settled(0) && m_stepClock.Time() > WAIT_LIMIT_MS))
    {
        m_record(wxS("scroll: no row ") + text);
        return Result::Done;
    }
    // The lists that scroll are sorted by name: the row lies below when its name comes after the last row's.
    const wxRect track = list->GetScrollBarRect();
    const wxRect thumb = list->GetScrollBarSliderRect();
    const bool down = text.CmpNoCase(list->GetRows().back()->GetLabel()) > 0;
    const int y = down ? (thumb.GetBottom() + track.GetBottom()) / 2 : (track.GetTop() + thumb.GetTop()) / 2;
    Simulator().MouseMove(list->ClientToScreen(wxPoint(track.x + track.width / 2, y)));
    Simulator().MouseClick();
    return Result::Waiting;
}

// A desktop's window manager gives the keyboard to the dialog in front; the display the steps run on has
// none, so the dialog is brought to the front here when the keyboard is elsewhere (as when it opened from a
// menu).
void CInputSteps::FaceFrontDialog()
{
    auto* dialog = dynamic_cast<wxDialog*>(FrontWindow());
    if (dialog && !m_modalDialogs.IsFileDialogOpen() && !dialog->IsActive())
        dialog->Raise();
}

CInputSteps::Result CInputSteps::Key(const wxString& argument)
{
    wxString name = argument.BeforeFirst(' ');
    int modifiers = wxMOD_NONE;
    if (name.StartsWith(wxS("Ctrl+"), &name))
        modifiers = wxMOD_CONTROL;
    else if (name.StartsWith(wxS("Alt+"), &name))
        modifiers = wxMOD_ALT;
    else if (name.StartsWith(wxS("Shift+"), &name))
        modifiers = wxMOD_SHIFT;
    const int code = name.length() == 1 ? static_cast<int>(name[0].GetValue()) : KeyCode(name);
    long count = 1;
    if (!argument.AfterFirst(' ').empty())
        argument.AfterFirst(' ').ToLong(&count);
    if (code == 0)
    {
        m_record(wxS("key: no key ") + argument);
        return Result::Done;
    }
    for (long i = 0; i < count; ++i)
        Simulator().Char(code, modifiers);
    return Result::Done;
}

CInputSteps::Result CInputSteps::Rows()
{
    CDropDownWindow* dropDown = OpenDropDown();
    wxString line = wxS("rows");
    for (size_t i = 0; dropDown && i < dropDown->GetList()->GetRows().size(); ++i)
        line += (i == 0 ? wxS(" ") : wxS(" | ")) + dropDown->GetList()->GetRows()[i]->GetLabel();
    m_record(dropDown ? line : wxS("rows: no list open"));
    return Result::Done;
}

// Turns the wheel over the middle of the open drop-down list or of a tool: "dropdown N", "tool NAME N";
// positive N towards the end.
CInputSteps::Result CInputSteps::Wheel(const wxString& argument)
{
    wxWindow* target = nullptr;
    wxString notches = argument.AfterLast(' ');
    if (argument.StartsWith(wxS("dropdown ")))
        target = OpenDropDown();
    else if (wxString rest; argument.StartsWith(wxS("tool "), &rest))
        target = InputSteps::FindTool(rest.BeforeLast(' '));
    long count = 0;
    if (!target || !target->IsShownOnScreen() || !notches.ToLong(&count))
    {
        m_record(wxS("wheel: nothing to turn it over for ") + argument);
        return Result::Done;
    }
    RealInput::WheelAt(RealInput::Middle(target), static_cast<int>(count));
    m_record(wxS("turned the wheel over ") + argument);
    return Result::Done;
}

CInputSteps::Result CInputSteps::Wait(const wxString& argument)
{
    const wxString what = argument.BeforeFirst(' ');
    const wxString name = argument.AfterFirst(' ');
    CThemeFrame* frame = Frame();
    bool reached = false;
    if (what == wxS("dropdown"))
        reached = OpenDropDown() != nullptr;
    else if (what == wxS("closed"))
        reached = OpenDropDown() == nullptr;
    else if (what == wxS("menu"))
        reached = m_nMenusOpen > 0;
    else if (what == wxS("dialog"))
    {
        for (wxTopLevelWindow* window : ShownWindows())
            reached = reached || window->GetTitle() == name;
    }
    else if (what == wxS("file"))
        reached = FileDialogSettled();
    else if (what == wxS("frame"))
        reached = frame && frame->IsShown() && frame->IsEnabled() && ShownWindows().empty() &&
                  !m_modalDialogs.AnyOpen();
    else if (what == wxS("shown"))
        reached = frame && frame->IsShownOnScreen() && frame->IsEnabled() && !m_modalDialogs.AnyOpen();
    else if (what == wxS("phone"))
        reached = frame && frame->GetIdleTask() == CThemeFrame::IDLE_NOTHING && !wxIsBusy() &&
                  frame->GetPhoneIndex() == CPhoneModels::GetPhoneNames().Index(name);
    else if (what == wxS("title"))
        reached = frame && frame->GetTitle() == name;
    else if (what == wxS("text"))
        reached = ShownText(FrontWindow()).Contains(name);
    else if (what == wxS("notext"))
        reached = !ShownText(FrontWindow()).Contains(name);
    else if (what == wxS("field"))
    {
        wxWindow* field = FindField(name.BeforeFirst(' '));
        reached = field && FieldText(field) == name.AfterFirst(' ');
    }
    else if (wxPoint at; what == wxS("entry"))
        reached = FindEntry(name, at) && !wxIsBusy();
    else if (what == wxS("rest"))
    {
        auto* tool = dynamic_cast<CZoomingButton*>(InputSteps::FindTool(name));
        reached = tool && !tool->IsMouseOver() && !tool->IsAnimating() &&
                  tool->GetCurrentFrame().GetSize() == tool->GetFrames().front().GetSize();
    }
    else if (what == wxS("editor"))
        reached = frame && wxString::Format("%d", frame->GetThemeToolBar()->GetSelectedEditor()) == name &&
                  wxString::Format("%d", frame->GetEditorArea()->GetVisibleTab()) == name;
    else if (what == wxS("enabled"))
        reached = InputSteps::FindTool(name) && InputSteps::FindTool(name)->IsEnabled();
    else if (what == wxS("card"))
        reached = frame && frame->GetPhoneInfoCard()->IsShown();
    else if (what == wxS("nocard"))
        reached = frame && !frame->GetPhoneInfoCard()->IsShown();
    else if (what == wxS("popup") || what == wxS("nopopup"))
        return Result::NotMine; // the pointer's steps follow the pop-ups
    else if (what == wxS("tip"))
    {
        const std::vector<wxRect> tips = DesktopTips::Shown();
        if (!tips.empty() && Settled(SETTLE_MS))
        {
            m_record(wxS("saw tip at ") + RectText(tips.front()));
            return Result::Done;
        }
    }
    else
    {
        m_record(wxS("wait: nothing to wait for in ") + argument);
        return Result::Done;
    }
    if (reached)
    {
        m_record(wxS("saw ") + argument);
        return Result::Done;
    }
    if (Settled(WAIT_LIMIT_MS))
    {
        wxString seen;
        for (wxTopLevelWindow* window : ShownWindows())
            seen +=
                wxString::Format(wxS(" %s [%s]"), window->GetClassInfo()->GetClassName(), window->GetTitle());
        if (m_modalDialogs.IsFileDialogOpen())
            seen += wxS(" a file dialog");
        m_record(wxS("waited in vain for ") + argument + wxS("; windows:") + seen);
        return Result::Done;
    }
    return Result::Waiting;
}

CInputSteps::Result CInputSteps::Read()
{
    if (!Settled(SETTLE_MS))
        return Result::Waiting;
    wxWindow* front = FrontWindow();
    wxString text;
    FindShown(front,
              [&text](wxWindow* w)
              {
                  const wxString label = Label(w);
                  if (!label.empty() && w->GetChildren().empty())
                      text += (text.empty() ? wxS("") : wxS(" ")) + label;
                  return false;
              });
    text.Replace(wxS("\n"), wxS(" "));
    m_record(wxS("read [") + (front ? front->GetLabel() : wxString()) + wxS("] ") + text);
    return Result::Done;
}

CInputSteps::Result CInputSteps::Shot(const wxString& path)
{
    if (!Settled(SETTLE_MS))
        return Result::Waiting;
    wxRect area;
    if (CThemeFrame* frame = Frame(); frame && frame->IsShown())
        area = frame->GetScreenRect();
    for (wxTopLevelWindow* window : ShownWindows())
        area = area.IsEmpty() ? window->GetScreenRect() : area.Union(window->GetScreenRect());
    if (CDropDownWindow* dropDown = OpenDropDown())
        area = area.Union(dropDown->GetScreenRect());
    // The tips the desktop shows over the windows, wherever it placed them.
    for (const wxRect& tip : DesktopTips::Shown())
        area = area.Union(tip);
    area.Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
    const bool saved = !area.IsEmpty() && ScreenCapture::Grab(area).SaveFile(path, wxBITMAP_TYPE_PNG);
    m_record(wxString::Format(wxS("shot %s %s"), path, saved ? wxS("saved") : wxS("failed")));
    m_record(wxS("shot area ") + RectText(area));
    return Result::Done;
}

CInputSteps::Result CInputSteps::Count(const wxString& colour)
{
    wxColour wanted;
    if (!wanted.Set(wxS("#") + colour))
    {
        m_record(wxS("count: no colour ") + colour);
        return Result::Done;
    }
    // A busy desktop shows the page a chosen tab brings some time after the click.
    wxWindow* page = Frame() ? EditorSteps::FindPreviewPage(Frame()) : nullptr;
    if (!page || !page->IsShownOnScreen())
    {
        m_stepClock.Start(); // the page settles from when it shows
        return Result::Waiting;
    }
    if (!Settled(SETTLE_MS))
        return Result::Waiting;
    const int count = CountColour(ScreenCapture::GrabWindow(*page).ConvertToImage(), wanted);
    m_record(wxString::Format(wxS("count %s %d"), colour, count));
    return Result::Done;
}

// "N FILE": the N-th phone screen the main window shows (in window order), as the screen shows it, saved as a
// PNG picture once the screen has settled.
CInputSteps::Result CInputSteps::PreviewShot(const wxString& argument)
{
    if (!Settled(SETTLE_MS))
        return Result::Waiting;
    long wanted = -1;
    const wxString path = argument.AfterFirst(' ');
    argument.BeforeFirst(' ').ToLong(&wanted);
    wxWindow* screen = nullptr;
    if (Frame())
        FindShown(Frame(),
                  [&](wxWindow* w)
                  {
                      auto* preview = dynamic_cast<CPreviewPanel*>(w);
                      if (preview && wanted-- == 0)
                          screen = preview->GetBitmapCtrl();
                      return screen != nullptr;
                  });
    const bool saved =
        screen && ScreenCapture::GrabWindow(*screen).ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
    m_record(wxString::Format(wxS("previewshot %s %s"), path, saved ? wxS("saved") : wxS("failed")));
    return Result::Done;
}

// The shown text fields of the front-most window whose text shows selected, by their number as "click field"
// counts them: "selected 0 '120' focus" when the first one shows its whole text selected and holds the focus.
CInputSteps::Result CInputSteps::Selected()
{
    if (!Settled(SETTLE_MS))
        return Result::Waiting;
    wxString line = wxS("selected");
    int number = 0;
    FindShown(FrontWindow(),
              [&](wxWindow* w)
              {
                  if (!IsField(w))
                      return false;
                  long from = 0;
                  long to = 0;
                  if (auto* field = dynamic_cast<wxTextEntry*>(w))
                      field->GetSelection(&from, &to);
                  if (from != to)
                      line += wxString::Format(wxS(" %d '%s'%s"), number,
                                               dynamic_cast<wxTextEntry*>(w)->GetStringSelection(),
                                               wxWindow::FindFocus() == w ? wxS(" focus") : wxS(""));
                  ++number;
                  return false;
              });
    m_record(line == wxS("selected") ? wxS("selected none") : line);
    return Result::Done;
}

// The folder and the name the open file dialog shows.
CInputSteps::Result CInputSteps::FileDialog()
{
    wxFileDialog* files = m_modalDialogs.OpenFileDialog();
    if (!files)
        m_record(wxS("filedialog: none open"));
    else
        m_record(wxS("filedialog folder ") + files->GetDirectory() + wxS(" name ") + files->GetFilename());
    return Result::Done;
}

namespace
{
// How far the label stands from the control where a person reads it as the control's name: on its row to its
// left or right, or right above it; -1 elsewhere.
int LabelGap(const wxRect& control, const wxRect& label)
{
    const int middle = label.y + label.height / 2;
    const bool onRow = middle >= control.y && middle <= control.GetBottom();
    if (onRow && label.GetRight() <= control.x)
        return control.x - label.GetRight();
    if (onRow && label.x >= control.GetRight())
        return label.x - control.GetRight();
    const bool overColumn = label.x < control.GetRight() && label.GetRight() > control.x;
    return overColumn && label.GetBottom() <= control.y ? control.y - label.GetBottom() : -1;
}

// The label a person reads for a control without one of its own: the text shown nearest beside or above it.
wxString LabelBeside(wxWindow* control)
{
    const wxRect rect = control->GetScreenRect();
    wxString name;
    int nearest = 0;
    FindShown(wxGetTopLevelParent(control),
              [&](wxWindow* w)
              {
                  if (!dynamic_cast<wxStaticText*>(w) && !dynamic_cast<CStaticText*>(w))
                      return false;
                  const int gap = LabelGap(rect, w->GetScreenRect());
                  if (gap >= 0 && (name.empty() || gap < nearest))
                  {
                      name = Label(w);
                      nearest = gap;
                  }
                  return false;
              });
    return name;
}
} // namespace

// The kind of control that holds the focus, its name (its label; for tabs the page shown, for a field the
// label beside it), and how many pixels of the skinned controls' focus mark the screen shows over it, once
// the screen has settled.
CInputSteps::Result CInputSteps::Focus()
{
    if (!Settled(SETTLE_MS))
        return Result::Waiting;
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus)
    {
        m_record(wxS("focus none"));
        return Result::Done;
    }
    wxString kind = wxString(wxS("other:")) + focus->GetClassInfo()->GetClassName();
    wxString name = focus->GetLabel();
    if (dynamic_cast<CCheckBox*>(focus))
        kind = wxS("checkbox");
    else if (dynamic_cast<CButton*>(focus))
        kind = wxS("button");
    else if (dynamic_cast<CListCtrl*>(focus))
        kind = wxS("list");
    else if (dynamic_cast<CTextCtrl*>(focus))
        kind = wxS("edit");
    else if (auto* tabs = dynamic_cast<wxNotebook*>(focus))
    {
        kind = wxS("tabs");
        name = tabs->GetSelection() == wxNOT_FOUND ? wxString() : tabs->GetPageText(tabs->GetSelection());
    }
    else if (dynamic_cast<wxTextCtrl*>(focus))
        kind = wxS("field");
    else if (dynamic_cast<wxCheckBox*>(focus))
        kind = wxS("check");
    if (name.empty() && (kind == wxS("field") || kind == wxS("edit") || kind == wxS("check")))
        name = LabelBeside(focus);
    // A control that holds a native field draws the field's mark just around it.
    const wxRect around = focus->GetScreenRect().Inflate(FocusMark::DEPTH);
    const int mark = CountColour(ScreenCapture::Grab(around).ConvertToImage(), FocusMark::RING_COLOUR);
    m_record(wxString::Format(wxS("focus %s '%s' mark %d"), kind, name, mark));
    return Result::Done;
}
