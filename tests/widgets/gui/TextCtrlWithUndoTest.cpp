#include "support/GuiFixture.h"

#include "widgets/TextCtrlWithUndo.h"

#include <wx/clipbrd.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

namespace
{
const VK::Rect TEXT_MARGINS{4, 3, 4, 3};

// A key typed into the control as the toolkit reports it.
void Key(CTextCtrl* control, int code, bool shift = false, bool ctrl = false)
{
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = code;
    key.m_uniChar = code < WXK_START ? code : WXK_NONE;
    key.m_shiftDown = shift;
    key.m_controlDown = ctrl;
    key.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(key);
}

// Characters as the toolkit reports them: the key code only for ASCII, the character always.
void Type(CTextCtrl* control, const wxString& text)
{
    for (wxUniChar c : text)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_uniChar = static_cast<wxChar>(c.GetValue());
        key.m_keyCode = c.GetValue() < 128 ? static_cast<int>(c.GetValue()) : WXK_NONE;
        key.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(key);
    }
}

void Command(CTextCtrl* control, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(command);
}

void Focus(CTextCtrl* control, wxEventType type)
{
    wxFocusEvent focus(type, control->GetId());
    focus.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(focus);
}

void SetClipboardText(const wxString& text)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

wxString ClipboardText()
{
    wxString text;
    if (wxTheClipboard->Open())
    {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    return text;
}

class TextCtrlWithUndoTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pParent = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(480, 300));
        m_pParent->SetBackgroundColour(*wxWHITE);
        m_pParent->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent& event) { m_events.push_back(event); });
        m_pParent->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) { m_events.push_back(event); });
    }

    CTextCtrl* Make(const wxString& value, long style = 0, const wxSize& size = wxSize(200, 24),
                    const wxString& skin = wxString())
    {
        return new CTextCtrl(m_pParent, 77, value, wxPoint(10, 10), size, style, TEXT_MARGINS, skin,
                             VK::Rect{2, 2, 2, 2});
    }

    // The events posted to the parent so far, after letting them arrive.
    std::vector<wxEventType> Delivered()
    {
        DeliverQueued();
        std::vector<wxEventType> types;
        for (const wxCommandEvent& event : m_events)
        {
            EXPECT_EQ(event.GetId(), 77);
            types.push_back(event.GetEventType());
        }
        return types;
    }

    wxPanel* m_pParent = nullptr;
    std::vector<wxCommandEvent> m_events;
};

struct UndoStep
{
    wxString text;
    int cursor;
};

struct UndoCase
{
    const char* name;
    wxString start;
    std::function<void(CTextCtrl*)> edit;
    std::vector<UndoStep> undos; // the text and caret after each Ctrl+Z
};

TEST_F(TextCtrlWithUndoTest, UndoGoesBackOverWholeRunsOfOneKind)
{
    const std::vector<UndoCase> cases = {
        {"typing is one step", "", [](CTextCtrl* c) { Type(c, "abc"); }, {{"", 0}}},
        {"a caret move ends a run",
         "",
         [](CTextCtrl* c)
         {
             Type(c, "ab");
             Key(c, WXK_LEFT);
             Type(c, "x");
         },
         {{"ab", 1}, {"", 0}}},
        {"backspace then typing",
         "abcd",
         [](CTextCtrl* c)
         {
             Key(c, WXK_BACK);
             Key(c, WXK_BACK);
             Type(c, "x");
         },
         {{"ab", 2}, {"abcd", 4}}},
        {"deletes from the start",
         "abcdef",
         [](CTextCtrl* c)
         {
             Key(c, WXK_HOME);
             Key(c, WXK_DELETE);
             Key(c, WXK_DELETE);
         },
         {{"abcdef", 0}}},
        {"typing over a selection",
         "abcdef",
         [](CTextCtrl* c)
         {
             c->SetSelection(1, 3);
             Type(c, "XY");
         },
         {{"abcdef", 3}}},
        {"nothing to undo", "abc", [](CTextCtrl*) {}, {{"abc", 3}}},
    };
    for (const UndoCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        CTextCtrl* control = Make(test.start);
        test.edit(control);
        for (const UndoStep& step : test.undos)
        {
            Command(control, wxID_UNDO);
            EXPECT_EQ(control->GetValue(), step.text);
            EXPECT_EQ(control->GetCursor(), step.cursor);
        }
        control->Destroy();
    }
}

TEST_F(TextCtrlWithUndoTest, UndoMarksTheTextModifiedAndSetValueForgetsTheHistory)
{
    CTextCtrl* control = Make("");
    Type(control, "ab");
    control->SetValue("fresh");
    EXPECT_FALSE(control->IsModified());
    EXPECT_TRUE(control->GetUndoHistory().empty());
    Command(control, wxID_UNDO);
    EXPECT_EQ(control->GetValue(), "fresh");

    Key(control, WXK_BACK);
    Command(control, wxID_UNDO);
    EXPECT_EQ(control->GetValue(), "fresh");
    EXPECT_TRUE(control->IsModified()) << "an undone edit is still a change to report";
}

TEST_F(TextCtrlWithUndoTest, UndoDropsASelectionThatNoLongerFits)
{
    CTextCtrl* control = Make("");
    Type(control, "abc");
    Key(control, WXK_HOME, true);
    ASSERT_EQ(control->GetSelectionEnd(), 3);
    Command(control, wxID_UNDO);
    EXPECT_EQ(control->GetValue(), "");
    EXPECT_FALSE(control->HasSelection());
    Key(control, WXK_DELETE);
    EXPECT_EQ(control->GetValue(), "");
}

TEST_F(TextCtrlWithUndoTest, WordJumpsStopAtEachChangeOfCharacterClass)
{
    struct Case
    {
        wxString text;
        std::vector<int> right; // caret after each Ctrl+Right from the start
        std::vector<int> left;  // caret after each Ctrl+Left from the end
    };
    const Case cases[] = {
        {"abc def", {3, 4, 7, 7}, {4, 3, 0, 0}},
        {"v1.2 + x", {4, 7, 8}, {7, 4, 0}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.text);
        CTextCtrl* control = Make(test.text);
        Key(control, WXK_HOME);
        for (int expected : test.right)
        {
            Key(control, WXK_RIGHT, false, true);
            EXPECT_EQ(control->GetCursor(), expected);
        }
        for (int expected : test.left)
        {
            Key(control, WXK_LEFT, false, true);
            EXPECT_EQ(control->GetCursor(), expected);
        }
        EXPECT_FALSE(control->HasSelection());
        control->Destroy();
    }
}

TEST_F(TextCtrlWithUndoTest, ShiftWithHomeEndAndArrowsSelectsFromTheAnchor)
{
    struct Case
    {
        const char* name;
        int caret;
        std::vector<std::pair<int, bool>> keys; // key and Ctrl
        int start;
        int end;
        int cursor;
    };
    const Case cases[] = {
        {"Shift+End", 2, {{WXK_END, false}}, 2, 6, 6},
        {"Shift+Home", 4, {{WXK_HOME, false}}, 0, 4, 0},
        {"Shift+End then Shift+Home", 2, {{WXK_END, false}, {WXK_HOME, false}}, 0, 2, 0},
        {"Shift+Right twice", 2, {{WXK_RIGHT, false}, {WXK_RIGHT, false}}, 2, 4, 4},
        {"and back twice",
         2,
         {{WXK_RIGHT, false}, {WXK_RIGHT, false}, {WXK_LEFT, false}, {WXK_LEFT, false}},
         -1,
         -1,
         2},
        {"Shift+Home at the start", 0, {{WXK_HOME, false}}, -1, -1, 0},
        {"Shift+Left then Ctrl+Shift+Left", 4, {{WXK_LEFT, false}, {WXK_LEFT, true}}, 0, 4, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CTextCtrl* control = Make("abcdef");
        Key(control, WXK_HOME);
        for (int i = 0; i < test.caret; ++i)
            Key(control, WXK_RIGHT);
        for (const auto& [key, ctrl] : test.keys)
            Key(control, key, true, ctrl);
        EXPECT_EQ(control->GetSelectionStart(), test.start);
        EXPECT_EQ(control->GetSelectionEnd(), test.end);
        EXPECT_EQ(control->GetCursor(), test.cursor);
        control->Destroy();
    }
}

// The clipboard is one for the whole display, so everything that uses it is one test.
TEST_F(TextCtrlWithUndoTest, ClipboardCommands)
{
    {
        SCOPED_TRACE("a paste leaves the caret before the pasted text");
        SetClipboardText("XY");
        CTextCtrl* control = Make("abc");
        Key(control, WXK_HOME);
        Key(control, WXK_RIGHT);
        Command(control, wxID_PASTE);
        EXPECT_EQ(control->GetValue(), "aXYbc");
        EXPECT_EQ(control->GetCursor(), 1);
        Type(control, "z");
        EXPECT_EQ(control->GetValue(), "azXYbc");
        control->SetSelection(0, -1);
        Command(control, wxID_PASTE);
        EXPECT_EQ(control->GetValue(), "XY") << "a paste replaces the selection";
    }
    {
        SCOPED_TRACE("copy and cut put the selection on the clipboard");
        CTextCtrl* control = Make("hello world");
        control->SetSelection(6, 11);
        Command(control, wxID_COPY);
        EXPECT_EQ(ClipboardText(), "world");
        EXPECT_EQ(control->GetValue(), "hello world");
        control->SetSelection(0, 6);
        Command(control, wxID_CUT);
        EXPECT_EQ(ClipboardText(), "hello ");
        EXPECT_EQ(control->GetValue(), "world");
        EXPECT_EQ(control->GetCursor(), 0);
        Command(control, wxID_UNDO);
        EXPECT_EQ(control->GetValue(), "hello world");
    }
    {
        SCOPED_TRACE("a password stays off the clipboard");
        CTextCtrl* secret = Make("secret", wxTE_PASSWORD);
        SetClipboardText("kept");
        secret->SetSelection(0, -1);
        Command(secret, wxID_COPY);
        Command(secret, wxID_CUT);
        EXPECT_EQ(ClipboardText(), "kept");
        EXPECT_EQ(secret->GetValue(), "secret");
        Command(secret, wxID_PASTE);
        EXPECT_EQ(secret->GetValue(), "kept") << "pasting into a password field works";
    }
}

TEST_F(TextCtrlWithUndoTest, PasswordShowsBullets)
{
    CTextCtrl* secret = Make("secret", wxTE_PASSWORD);
    CTextCtrl* bullets = Make(wxString(wxUniChar(0x2022), 6));
    bullets->Move(10, 60);
    secret->Redraw(false);
    bullets->Redraw(false);
    const wxImage shown = secret->GetRendering().ConvertToImage();
    const wxImage expected = bullets->GetRendering().ConvertToImage();
    ASSERT_EQ(shown.GetSize(), expected.GetSize());
    EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + shown.GetWidth() * shown.GetHeight() * 3,
                           expected.GetData()));
}

TEST_F(TextCtrlWithUndoTest, ReturnPostsEnterAndLeavingAChangedFieldPostsUpdate)
{
    CTextCtrl* control = Make("name");
    Key(control, WXK_RETURN);
    EXPECT_TRUE(m_events.empty()) << "posted, not sent";
    EXPECT_EQ(Delivered(), std::vector<wxEventType>{wxEVT_TEXT_ENTER});
    EXPECT_EQ(control->GetValue(), "name");

    m_events.clear();
    Focus(control, wxEVT_SET_FOCUS);
    Focus(control, wxEVT_KILL_FOCUS);
    control->SetValue("other");
    EXPECT_TRUE(Delivered().empty()) << "neither an unchanged field nor SetValue reports";

    Type(control, "!");
    Focus(control, wxEVT_KILL_FOCUS);
    EXPECT_EQ(Delivered(), std::vector<wxEventType>{wxEVT_TEXT});
    EXPECT_FALSE(control->IsModified());
    Focus(control, wxEVT_KILL_FOCUS);
    EXPECT_EQ(Delivered().size(), 1u) << "reported once";
}

TEST_F(TextCtrlWithUndoTest, TypingTakesOnlyLatin1CharactersAndIgnoresControlKeys)
{
    CTextCtrl* control = Make("");
    Type(control, wxString("a") + wxUniChar(0xE9) + wxUniChar(0x20AC));
    for (int code : {1, 26, int(WXK_ESCAPE), int(WXK_UP), int(WXK_DOWN)})
        Key(control, code);
    EXPECT_EQ(control->GetValue(), wxString("a") + wxUniChar(0xE9));
}

// A key held with Control or Alt is not the field's: it goes on (unhandled) to the window's menu, whose
// accelerators and mnemonics take it. Shift types as ever.
TEST_F(TextCtrlWithUndoTest, AKeyWithControlOrAltGoesOnToTheMenu)
{
    CTextCtrl* control = Make("");
    const auto press = [&](int code, bool shift, bool ctrl, bool alt)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        key.m_uniChar = code;
        key.m_shiftDown = shift;
        key.m_controlDown = ctrl;
        key.m_altDown = alt;
        key.SetEventObject(control);
        return control->GetEventHandler()->ProcessEvent(key);
    };
    EXPECT_FALSE(press('f', false, false, true)) << "Alt+F";
    EXPECT_FALSE(press(17, false, true, false)) << "Ctrl+Q";
    EXPECT_FALSE(press('S', true, true, false)) << "Ctrl+Shift+S";
    EXPECT_EQ(control->GetValue(), "");
    EXPECT_TRUE(press('F', true, false, false)) << "Shift+F";
    EXPECT_EQ(control->GetValue(), "F");
}

TEST_F(TextCtrlWithUndoTest, AcceleratorsMapCtrlKeysToTheEditCommands)
{
    CTextCtrl* control = Make("");
    const wxAcceleratorTable* table = control->GetAcceleratorTable();
    ASSERT_TRUE(table && table->IsOk());
    for (const auto& [key, command] : std::vector<std::pair<int, int>>{
             {'Z', wxID_UNDO}, {'A', wxID_SELECTALL}, {'C', wxID_COPY}, {'V', wxID_PASTE}, {'X', wxID_CUT}})
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.m_controlDown = true;
        EXPECT_EQ(table->GetCommand(event), command) << static_cast<char>(key);
    }
}

TEST_F(TextCtrlWithUndoTest, SelectionEndsOutsideTheTextAreCut)
{
    CTextCtrl* control = Make("abc");
    control->SetSelection(2, 100);
    EXPECT_EQ(control->GetSelectionStart(), 2);
    EXPECT_EQ(control->GetSelectionEnd(), 3);
    Key(control, WXK_DELETE);
    EXPECT_EQ(control->GetValue(), "ab");
    control->SetSelection(5, 1);
    EXPECT_EQ(control->GetSelectionStart(), 1);
    EXPECT_EQ(control->GetSelectionEnd(), 2);
    EXPECT_EQ(control->GetCursor(), 1);
}

TEST_F(TextCtrlWithUndoTest, ClickAfterGainingFocusKeepsEverythingSelected)
{
    CTextCtrl* control = Make("whole text");
    Focus(control, wxEVT_SET_FOCUS);
    SendMouse(wxEVT_LEFT_DOWN, control, 20, 10);
    SendMouse(wxEVT_LEFT_UP, control, 20, 10);
    EXPECT_EQ(control->GetSelectionStart(), 0);
    EXPECT_EQ(control->GetSelectionEnd(), 10);

    // The first blink ends that grace: a click now places the caret.
    wxTimer timer(control, CTextCtrl::CURSOR_TIMER_ID);
    wxTimerEvent blink(timer);
    control->GetEventHandler()->ProcessEvent(blink);
    SendMouse(wxEVT_LEFT_DOWN, control, TEXT_MARGINS.left, 10);
    SendMouse(wxEVT_LEFT_UP, control, TEXT_MARGINS.left, 10);
    EXPECT_FALSE(control->HasSelection());
    EXPECT_EQ(control->GetCursor(), 0);
    EXPECT_FALSE(control->HasCapture());
}

TEST_F(TextCtrlWithUndoTest, DraggingBeyondTheMarginsSelectsToTheEnds)
{
    CTextCtrl* control = Make("0123456789012345678901234567890123456789", 0, wxSize(80, 24));
    control->Redraw(false);
    ASSERT_GT(control->GetFirstVisible(), 0) << "the caret at the end scrolled the view";
    const int anchorX = 40;
    SendMouse(wxEVT_LEFT_DOWN, control, anchorX, 10);
    const int anchor = control->GetCursor();
    SendMouse(wxEVT_MOTION, control, -5, 10);
    EXPECT_EQ(control->GetSelectionStart(), 0);
    EXPECT_EQ(control->GetSelectionEnd(), anchor);
    EXPECT_EQ(control->GetFirstVisible(), 0);

    SendMouse(wxEVT_MOTION, control, 79, 10);
    EXPECT_EQ(control->GetSelectionStart(), anchor);
    EXPECT_EQ(control->GetSelectionEnd(), 40);
    SendMouse(wxEVT_LEFT_UP, control, 79, 10);

    SendMouse(wxEVT_LEFT_DCLICK, control, 10, 10);
    EXPECT_EQ(control->GetSelectionStart(), 0);
    EXPECT_EQ(control->GetSelectionEnd(), 40);
}

TEST_F(TextCtrlWithUndoTest, HitTestPutsTheCaretBeforeTheCharacterWhoseMiddleIsRightOfThePoint)
{
    CTextCtrl* control = Make("WWWW");
    control->Redraw(false);
    const int w = control->GetTextExtent("W").x;
    const int left = TEXT_MARGINS.left;
    EXPECT_EQ(control->GetIndexFromPos(left), 0);
    EXPECT_EQ(control->GetIndexFromPos(left + w / 2 - 1), 0);
    EXPECT_EQ(control->GetIndexFromPos(left + w / 2), 1);
    EXPECT_EQ(control->GetIndexFromPos(left + w + w / 2), 2);
    EXPECT_EQ(control->GetIndexFromPos(190), 4);
}

TEST_F(TextCtrlWithUndoTest, ShorterValueIsShownFromItsStart)
{
    CTextCtrl* control = Make(wxString('x', 60), 0, wxSize(80, 24));
    control->Redraw(false);
    ASSERT_GT(control->GetFirstVisible(), 0);
    control->SetValue("short");
    EXPECT_EQ(control->GetFirstVisible(), 0);
    control->SetValue(wxString('y', 50));
    EXPECT_GT(control->GetFirstVisible(), 0) << "scrolled as far as the caret at its end requires";
    EXPECT_LT(control->GetFirstVisible(), 50);
}

TEST_F(TextCtrlWithUndoTest, FocusedEmptyFieldShowsTheCaretLeftOfTheMargin)
{
    CTextCtrl* control = Make("");
    Focus(control, wxEVT_SET_FOCUS);
    ASSERT_TRUE(control->IsCaretOn());
    const wxImage shown = control->GetRendering().ConvertToImage();
    EXPECT_EQ(PixelAt(shown, TEXT_MARGINS.left - 1, TEXT_MARGINS.top + 2), *wxBLACK);
    EXPECT_EQ(PixelAt(shown, TEXT_MARGINS.left + 2, TEXT_MARGINS.top + 2), *wxWHITE);
    EXPECT_EQ(PixelAt(shown, 0, 12), wxColour(192, 192, 192)) << "the plain box";

    Focus(control, wxEVT_KILL_FOCUS);
    const wxImage unfocused = control->GetRendering().ConvertToImage();
    EXPECT_EQ(PixelAt(unfocused, TEXT_MARGINS.left - 1, TEXT_MARGINS.top + 2), *wxWHITE);
}

TEST_F(TextCtrlWithUndoTest, SelectionIsDrawnInverted)
{
    CTextCtrl* control = Make("abc def");
    control->Redraw(false);
    const wxPoint corner(TEXT_MARGINS.left, TEXT_MARGINS.top);
    EXPECT_EQ(PixelAt(control->GetRendering().ConvertToImage(), corner.x, corner.y), *wxWHITE);
    control->SetSelection(0, -1);
    EXPECT_EQ(PixelAt(control->GetRendering().ConvertToImage(), corner.x, corner.y), *wxBLACK);
}

TEST_F(TextCtrlWithUndoTest, FieldsOfOneSizeKeepTheirOwnSkins)
{
    static bool registered = false;
    if (!registered)
    {
        RegisterTestSkin("test_field_red", SolidImage(10, 10, wxColour(255, 0, 0)));
        RegisterTestSkin("test_field_blue", SolidImage(10, 10, wxColour(0, 0, 255)));
        registered = true;
    }
    CTextCtrl* red = Make("", 0, wxSize(120, 24), "test_field_red");
    CTextCtrl* blue = Make("", 0, wxSize(120, 24), "test_field_blue");
    red->Redraw(false);
    blue->Redraw(false);
    EXPECT_EQ(PixelAt(red->GetRendering().ConvertToImage(), 1, 1), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(blue->GetRendering().ConvertToImage(), 1, 1), wxColour(0, 0, 255));
}
} // namespace
