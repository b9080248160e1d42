/*
 * Drives the XML editor window over a real theme: a test puts text into the editor's text control,
 * presses a button, then compares the theme, the result list and the questions asked. Small text
 * helpers make the input by adding a line or changing a colour in the theme's own XML, so one
 * known difference decides the outcome. Apply refuses a text with warnings without asking, while
 * OK asks and acts on the answer set beforehand in m_answer. A refused text must leave no trace,
 * which is why the tests keep the original XML code and compare it afterwards. The remaining tests
 * cover the caret, the focus, the notices and the insertion of a file name.
 */
#include "XmlEditorTestSupport.h"

#include "editors/xml/XmlEditorBottomPanel.h"
#include "editors/xml/XmlEditorResultList.h"
#include "editors/xml/XmlEditorTextCtrl.h"
#include "foundation/Events.h"
#include "foundation/XmlElement.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFile.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/regex.h>

#include <algorithm>

namespace
{
// Counts the change announcements of all properties (-1).
class CAllPropertiesCounter : public wxEvtHandler
{
public:
    // Subscribed for exactly the life of the object. The counter lives on the stack, so the
    // destructor must unsubscribe it or the theme events would still have a dead handler
    // registered.
    CAllPropertiesCounter() { CThemeEventHandler::Subscribe(this); }
    ~CAllPropertiesCounter() override { CThemeEventHandler::Unsubscribe(this); }
    bool ProcessEvent(wxEvent& event) override
    {
        // The type is tested before the cast, since only this event type is known to be a
        // CPropertyChangedEvent. Announcements for a single property carry another index and are
        // not counted.
        if (event.GetEventType() == wxEVT_PROPERTY_CHANGED &&
            static_cast<CPropertyChangedEvent&>(event).GetIndex() == -1)
            ++m_count;
        // Counting does not consume the event; it goes on to the normal handling.
        return wxEvtHandler::ProcessEvent(event);
    }
    int m_count = 0;
};

// The text with a line inserted before line number line (from 1).
wxString InsertLine(const wxString& text, int line, const wxString& inserted)
{
    size_t at = 0;
    for (int i = 1; i < line; ++i)
        at = text.find('\n', at) + 1;
    return text.substr(0, at) + inserted + "\n" + text.substr(at);
}

// The colour attribute of the element named tag replaced by colour.
wxString WithColor(const wxString& text, const wxString& tag, const wxString& colour)
{
    wxString result = text;
    // Matches only where Color is the first attribute, one space after the tag. The tag goes into
    // the pattern as it is, so it must hold no regex characters.
    wxRegEx element("<" + tag + " Color=\"[^\"]*\"", wxRE_ADVANCED);
    EXPECT_TRUE(element.IsValid() && element.Matches(result)) << tag;
    element.ReplaceFirst(&result, "<" + tag + " Color=\"" + colour + "\"");
    return result;
}

// The line (from 1) of the root element's start tag.
int RootLine(const wxString& text)
{
    const size_t root =
        text.find(text.find("<Morvane_theme>") != wxString::npos ? "<Morvane_theme>" : "<theme ");
    return static_cast<int>(std::count(text.begin(), text.begin() + root, '\n')) + 1;
}

// Well formed, so it raises a warning about an unknown tag and no parse error.
const char UNKNOWN_ELEMENT[] = "<No_such_element Source=\"\"/>";
} // namespace

TEST_F(XmlEditorTest, CaptionShowsTheFileNameAndAStarOnceTyped)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    XmlEditorFrame* editor = OpenEditor(theme, "a.thm");
    editor->Show();
    // Lets the pending show and size events run before the title and the layout are checked.
    wxTheApp->Yield();
    EXPECT_EQ(editor->GetTitle(), "a.thm - Morvane Vellumo");
    EXPECT_EQ(editor->GetTextCtrl()->GetValue(), theme->GetXmlCode());
    EXPECT_FALSE(editor->GetResultList()->IsShown());
    EXPECT_EQ(editor->GetTextCtrl()->GetSize(), wxSize(800, 508));

    editor->GetTextCtrl()->SetInsertionPoint(0);
    editor->GetTextCtrl()->WriteText("x");
    // The second write then reports its change with the modified flag already set.
    editor->GetTextCtrl()->MarkDirty(); // what a key stroke leaves behind
    editor->GetTextCtrl()->WriteText("y");
    EXPECT_EQ(editor->GetTitle(), "a.thm* - Morvane Vellumo");
    EXPECT_TRUE(editor->IsXmlChanged());
}

TEST_F(XmlEditorTest, ApplyingACleanTextChangesTheThemeAndAnnouncesOnce)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    const int colour = FirstProperty(*theme, CTheme::TYPE_COLOR);
    // The index is looked up, not fixed, so the test stops here if this phone's theme has no
    // colour.
    ASSERT_GE(colour, 0);
    XmlEditorFrame* editor = OpenEditor(theme);
    // Made after the editor is open, so that only what Apply announces is counted.
    CAllPropertiesCounter announcements;

    // The digits are read as red, green, blue: 0x12ab34 becomes (0x12, 0xab, 0x34).
    editor->GetTextCtrl()->SetValue(WithColor(theme->GetXmlCode(), theme->GetColorTag(colour), "0x12ab34"));
    Press(editor, wxID_APPLY);

    EXPECT_EQ(theme->GetColor(colour), wxColour(0x12, 0xab, 0x34));
    EXPECT_FALSE(editor->GetResultList()->IsShown());
    EXPECT_EQ(announcements.m_count, 1);
    EXPECT_TRUE(m_questions.empty());
}

TEST_F(XmlEditorTest, AnUnknownTagIsListedWithItsLineAndApplyKeepsTheTheme)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    const int colour = FirstProperty(*theme, CTheme::TYPE_COLOR);
    const wxString original = theme->GetXmlCode();
    XmlEditorFrame* editor = OpenEditor(theme);
    CAllPropertiesCounter announcements;

    // The text also holds a valid colour change, so a refusal that kept the good parts of the text
    // would be noticed.
    const wxString changed = WithColor(original, theme->GetColorTag(colour), "0x010203");
    editor->GetTextCtrl()->SetValue(InsertLine(changed, 4, UNKNOWN_ELEMENT));
    Press(editor, wxID_APPLY);

    const std::vector<wxString> results = Results(editor);
    ASSERT_EQ(results.size(), 1u) << results[0] << "\n" << results.back();
    EXPECT_TRUE(results[0].StartsWith("Warning (4): ")) << results[0];
    EXPECT_TRUE(editor->GetResultList()->IsShown());
    // The shown list takes 100 pixels from the text control: 508 becomes 408.
    EXPECT_EQ(editor->GetTextCtrl()->GetSize(), wxSize(800, 408));
    EXPECT_TRUE(m_questions.empty());
    // Nothing changed in the theme, so its listeners must not be told otherwise.
    EXPECT_EQ(announcements.m_count, 0);
    // Refused: the theme is as it was, colour and kept elements alike.
    EXPECT_EQ(theme->GetXmlCode(), original);
    EXPECT_TRUE(theme->GetUnmappedElements().empty());

    // A clean text hides the list again.
    editor->GetTextCtrl()->SetValue(changed);
    // The same colour change without the unknown line is accepted, which shows that the warning
    // alone caused the refusal.
    Press(editor, wxID_APPLY);
    EXPECT_FALSE(editor->GetResultList()->IsShown());
    EXPECT_EQ(editor->GetTextCtrl()->GetSize(), wxSize(800, 508));
    EXPECT_EQ(theme->GetColor(colour), wxColour(1, 2, 3));
}

TEST_F(XmlEditorTest, OkAsksAboutWarningsNoPutsTheThemeBackAndYesKeepsTheUnknownElement)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    const int colour = FirstProperty(*theme, CTheme::TYPE_COLOR);
    const wxString original = theme->GetXmlCode();
    XmlEditorFrame* editor = OpenEditor(theme);
    // The line after the root's start tag is inside the root, so the document stays well formed.
    const wxString text = InsertLine(WithColor(original, theme->GetColorTag(colour), "0x0a0b0c"),
                                     RootLine(original) + 1, UNKNOWN_ELEMENT);

    // Set before the modal run, since the question comes up and is answered while that run is
    // still going.
    m_answer = 8; // No: stays open
    const int refused =
        RunModal(editor, {[&] { editor->GetTextCtrl()->SetValue(text); }, [&] { Press(editor, wxID_OK); }});
    // The refused OK does not close the editor, so the run ends with 16 and not with wxID_OK.
    EXPECT_EQ(refused, 16);
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_TRUE(m_questions[0].message.StartsWith("There where warnings."));
    EXPECT_EQ(m_questions[0].style, 0x10A);
    EXPECT_TRUE(theme->GetUnmappedElements().empty());
    EXPECT_TRUE(theme->GetXmlCode() == original);

    m_answer = 2; // Yes: accepted, closed
    const int accepted =
        RunModal(editor, {[&] { editor->GetTextCtrl()->SetValue(text); }, [&] { Press(editor, wxID_OK); }});
    EXPECT_EQ(accepted, wxID_OK);
    // Once accepted, the element the theme cannot map is kept with it and written out again in its
    // XML code.
    ASSERT_EQ(theme->GetUnmappedElements().size(), 1u);
    EXPECT_EQ(theme->GetUnmappedElements().front()->GetTag(), "No_such_element");
    EXPECT_NE(theme->GetXmlCode().find("<No_such_element"), wxString::npos);
    EXPECT_EQ(theme->GetColor(colour), wxColour(0x0a, 0x0b, 0x0c));
}

TEST_F(XmlEditorTest, AnErrorAtLineSevenIsListedFirstAndTheThemeGoesBackWhateverTheAnswer)
{
    struct Case
    {
        const Phones::CFileType* type;
        const char* value;   // a value the lines before the error set...
        const char* changed; // ...to this
        int answer;
        int result;
    };
    // Both formats are tried with both answers. The answer decides only how the editor closes; the
    // theme goes back in all four cases.
    const Case cases[] = {
        {&Phones::file_thm, "<Desktop_background Color=\"0xffffff\"",
         "<Desktop_background Color=\"0x010203\"", 8, 16},
        {&Phones::file_thm, "<Desktop_background Color=\"0xffffff\"",
         "<Desktop_background Color=\"0x010203\"", 2, wxID_OK},
        {&Phones::file_utz, "author=\"Not defined\"", "author=\"Someone\"", 8, 16},
        {&Phones::file_utz, "author=\"Not defined\"", "author=\"Someone\"", 2, wxID_OK},
    };
    for (const Case& c : cases)
    {
        // The fixture collects questions across the loop; without this the check for exactly one
        // would fail from the second case on.
        m_questions.clear();
        CTheme* theme = NewThemeOf(*c.type);
        const wxString original = theme->GetXmlCode();
        XmlEditorFrame* editor = OpenEditor(theme);

        // An unknown element on the line after the root's start, a changed value, then line 7 broken.
        const int unknownLine = RootLine(original) + 1;
        wxString text = InsertLine(original, unknownLine, UNKNOWN_ELEMENT);
        text = InsertLine(text, 7, "</mismatch>");
        // Replaces the first occurrence only; the count of 1 proves that the value was there to
        // change.
        ASSERT_EQ(text.Replace(c.value, c.changed, false), 1u) << c.value;
        // The changed value must come before the error, so that the reader has met it by the time
        // it fails and there is something to put back.
        ASSERT_LT(text.find(c.changed), text.find("</mismatch>"));

        m_answer = c.answer;
        const int result = RunModal(
            editor, {[&] { editor->GetTextCtrl()->SetValue(text); }, [&] { Press(editor, wxID_OK); }});
        EXPECT_EQ(result, c.result) << c.value;
        const std::vector<wxString> results = Results(editor);
        ASSERT_GE(results.size(), 2u) << c.value;
        // Errors are listed before warnings, not by line: the warning's line is the smaller
        // number, yet it comes second.
        EXPECT_TRUE(results[0].StartsWith("Error (7): Malformed XML (")) << results[0];
        EXPECT_TRUE(results[1].StartsWith(wxString::Format("Warning (%d): ", unknownLine))) << results[1];
        ASSERT_EQ(m_questions.size(), 1u);
        EXPECT_TRUE(m_questions[0].message.StartsWith("There are errors in the XML code."));
        EXPECT_EQ(m_questions[0].style, 0x20A);
        // Even Yes does not keep what was read before the error.
        EXPECT_EQ(theme->GetXmlCode(), original) << c.value;
        EXPECT_TRUE(theme->GetUnmappedElements().empty());
    }
}

TEST_F(XmlEditorTest, AnEmptyTextIsAnErrorAtLineOne)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    const wxString original = theme->GetXmlCode();
    XmlEditorFrame* editor = OpenEditor(theme);
    editor->GetTextCtrl()->SetValue(wxString());
    Press(editor, wxID_APPLY);
    const std::vector<wxString> results = Results(editor);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].StartsWith("Error (1): ")) << results[0];
    EXPECT_EQ(theme->GetXmlCode(), original);
}

TEST_F(XmlEditorTest, TextBeyondAsciiSurvivesInEitherEncoding)
{
    // The characters take two, three and three bytes in UTF-8, and the last two lie outside
    // Latin-1, so a detour through a one-byte encoding would lose them. The spaces also end the
    // hex escapes.
    const wxString name = wxString::FromUTF8("Zo\xc3\xab \xe2\x82\xac \xe6\x97\xa5");
    for (const Phones::CFileType* type : {&Phones::file_thm, &Phones::file_utz})
    {
        CTheme* theme = NewThemeOf(*type);
        const int author = FirstProperty(*theme, CTheme::TYPE_AUTHOR);
        ASSERT_GE(author, 0);
        // Set before the editor opens, so that its text already holds the placeholder; exactly one
        // occurrence is then expected.
        theme->SetAuthorValue(author, "Placeholder");
        XmlEditorFrame* editor = OpenEditor(theme);
        wxString text = editor->GetTextCtrl()->GetValue();
        ASSERT_TRUE(text.Replace("Placeholder", name) == 1) << theme->GetExtension();
        editor->GetTextCtrl()->SetValue(text);
        Press(editor, wxID_APPLY);
        EXPECT_FALSE(editor->GetResultList()->IsShown()) << theme->GetExtension();
        EXPECT_EQ(theme->GetAuthorValue(author), name) << theme->GetExtension();
    }
}

TEST_F(XmlEditorTest, OnlyCancelClosesForFormatsWithoutAValidator)
{
    for (const Phones::CFileType* type : {&Phones::file_tsk, &Phones::file_cab, &Phones::file_tdf})
    {
        CTheme* theme = NewThemeOf(*type);
        XmlEditorFrame* editor = OpenEditor(theme, "t." + theme->GetExtension());
        EXPECT_EQ(editor->GetTextCtrl()->GetValidator(), nullptr);
        // Recorded by the last step, inside the modal run; after RunModal returns it would be too
        // late to ask.
        bool openAfterOkAndApply = false;
        const int result = RunModal(
            editor, {[&] { editor->GetTextCtrl()->SetValue("<changed/>"); }, [&] { Press(editor, wxID_OK); },
                     [&] { Press(editor, wxID_APPLY); }, [&] { openAfterOkAndApply = editor->IsModal(); }});
        EXPECT_TRUE(openAfterOkAndApply) << theme->GetExtension();
        EXPECT_EQ(result, 16) << theme->GetExtension();
        EXPECT_TRUE(m_questions.empty());
        EXPECT_FALSE(editor->GetResultList()->IsShown());
    }
}

TEST_F(XmlEditorTest, DoubleClickedResultMovesTheCaretToItsLine)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    XmlEditorFrame* editor = OpenEditor(theme);
    editor->Show();
    XmlEditorTextCtrl* text = editor->GetTextCtrl();
    text->SetValue("line1\nline2\nline3\n");
    editor->SetWarnings(wxArrayString(1, "Warning (3): something"));

    XmlEditorResultList* list = editor->GetResultList();
    // The row is selected first, as it would be on a real double click; the event made below names
    // no row itself.
    list->SetSelection(0);
    wxCommandEvent click(wxEVT_LISTBOX_DCLICK, XmlEditorResultList::ID);
    click.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(text->GetInsertionPoint(), text->XYToPosition(0, 2));

    text->SendLineNumber(1);
    EXPECT_EQ(text->GetInsertionPoint(), 0);
    text->SendLineNumber(40); // beyond the text: nothing moves
    EXPECT_EQ(text->GetInsertionPoint(), 0);

    struct Case
    {
        const char* entry;
        bool read;
        unsigned int line;
    };
    // The number must be plain digits directly between an opening bracket and a closing one after
    // it: "(12)" gives 12, while a sign, a space, letters or a missing closing bracket make the
    // entry unreadable.
    for (const Case& c :
         {Case{"Warning (12): x", true, 12}, Case{"Error (ab): x", false, 0}, Case{"no number", false, 0},
          Case{") before (3", false, 0}, Case{"(-4)", false, 0}, Case{"( 5)", false, 0}})
    {
        unsigned int line = 0;
        EXPECT_EQ(XmlEditorResultList::ParseLineNumber(c.entry, line), c.read) << c.entry;
        // For an unreadable entry only the return value is checked, not what is left in line.
        if (c.read)
        {
            EXPECT_EQ(line, c.line) << c.entry;
        }
    }
}

TEST_F(XmlEditorTest, LineAndColumnFollowTheCaret)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    XmlEditorFrame* editor = OpenEditor(theme);
    EXPECT_EQ(editor->GetBottomPanel()->GetLineAndColumnText(), "Ln , Col");
    editor->GetTextCtrl()->SetValue("ab\ncdef");
    editor->GetTextCtrl()->SetInsertionPoint(0);
    // The display follows the caret on idle events, so the test sends them itself after moving the
    // caret.
    wxIdleEvent idle;
    editor->GetEventHandler()->ProcessEvent(idle);
    EXPECT_EQ(editor->GetBottomPanel()->GetLineAndColumnText(), "Ln 1, Col 1");
    editor->GetTextCtrl()->SetInsertionPoint(5);
    editor->GetEventHandler()->ProcessEvent(idle);
    EXPECT_EQ(editor->GetBottomPanel()->GetLineAndColumnText(), "Ln 2, Col 3");
}

TEST_F(XmlEditorTest, APictureNamedByARefusedTextLeavesTheThemeAgain)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    const int image = FirstProperty(*theme, CTheme::TYPE_IMAGE);
    ASSERT_GE(image, 0);
    TempDir dir;
    const wxSize size = theme->GetImageSize(image);
    // A picture needs at least one pixel each way, whatever size the theme gives.
    wxImage picture(std::max(size.x, 1), std::max(size.y, 1));
    const wxString path = wxString::FromUTF8(dir / "picture.png");
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
    const wxString reference = "<" + theme->GetImageTag(image) + " Source=\"" + path + "\"/>";
    const wxString original = theme->GetXmlCode();
    const int root = RootLine(original);
    XmlEditorFrame* editor = OpenEditor(theme);

    // The inner call puts the picture's line in first and the unknown element goes below it, so
    // the picture is named before the warning arises.
    editor->GetTextCtrl()->SetValue(
        InsertLine(InsertLine(original, root + 1, reference), root + 2, UNKNOWN_ELEMENT));
    Press(editor, wxID_APPLY);
    EXPECT_EQ(Results(editor).size(), 1u);
    // The refused picture must be gone from both places: the property and the format file's list
    // of images.
    EXPECT_EQ(theme->GetImageFile(image), nullptr);
    EXPECT_TRUE(theme->GetFormatFile()->GetImageList().empty());
    EXPECT_EQ(theme->GetXmlCode(), original);

    editor->GetTextCtrl()->SetValue(InsertLine(original, root + 1, reference));
    Press(editor, wxID_APPLY);
    EXPECT_FALSE(editor->GetResultList()->IsShown());
    ASSERT_NE(theme->GetImageFile(image), nullptr);
    EXPECT_EQ(theme->GetFormatFile()->GetImageList().size(), 1u);
}

TEST_F(XmlEditorTest, TheTextControlNotifiesChangesAndKeepsItsSelectionAcrossFocus)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    XmlEditorFrame* editor = OpenEditor(theme);
    XmlEditorTextCtrl* text = editor->GetTextCtrl();
    int notices = 0;
    editor->Bind(wxEVT_MODIFIED,
                 [&](DataNotifyEvent& event)
                 {
                     ++notices;
                     // Passes the notice on, so that the editor's own handling still runs after
                     // this counter.
                     event.Skip();
                 });

    // Setting the text it already has is no change and sends no notice.
    text->SetXmlCode(text->GetValue());
    EXPECT_EQ(notices, 0);
    text->SetXmlCode("<a>one two</a>");
    EXPECT_EQ(notices, 1);
    text->SetInsertionPointEnd();
    text->WriteText("x");
    EXPECT_EQ(notices, 2);

    text->SetSelection(3, 6);
    wxFocusEvent lost(wxEVT_KILL_FOCUS, text->GetId());
    text->GetEventHandler()->ProcessEvent(lost);
    // Moves the selection while the focus is away; without this the last checks would pass even if
    // nothing were restored.
    text->SetSelection(0, 1);
    wxFocusEvent gained(wxEVT_SET_FOCUS, text->GetId());
    text->GetEventHandler()->ProcessEvent(gained);
    long from = 0;
    long to = 0;
    text->GetSelection(&from, &to);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 6);
}

TEST_F(XmlEditorTest, InsertFileNameWritesTheChosenPathAtTheCaret)
{
    CTheme* theme = NewThemeOf(Phones::file_thm);
    XmlEditorFrame* editor = OpenEditor(theme);
    XmlEditorTextCtrl* text = editor->GetTextCtrl();
    for (const wxString& chosen : {wxString("/pictures/sky.png"), wxString()})
    {
        text->SetValue("<a Source=\"\"/>");
        // Eleven characters, <a Source=" in full, come before the caret, which puts it between the
        // quotes.
        text->SetInsertionPoint(11);
        // A new host for each round, so the count of file requests starts at zero; its answer must
        // be set before the button is pressed.
        CScriptedHost host;
        host.ExpectFile(chosen);
        Press(editor, XmlEditorBottomPanel::ID_INSERT_FILE_NAME);
        ASSERT_EQ(host.m_fileRequests.size(), 1u);
        EXPECT_EQ(host.m_fileRequests[0].m_wildcard, "All Files (*.*)|*.*");
        EXPECT_EQ(text->GetValue(), "<a Source=\"" + chosen + "\"/>");
    }
}
