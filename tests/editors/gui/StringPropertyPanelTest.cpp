// The text property panels: the field shows the theme's text, Return and leaving the field store a changed
// text and announce it once, and an announcement with the same text leaves the field alone.
#include "editors/properties/StringPropertyPanel.h"
#include "EditorTestSupport.h"
#include "editors/SmallTheme.h"
#include "widgets/StaticText.h"
#include "widgets/TextCtrlWithUndo.h"

#include <wx/textctrl.h>

namespace
{
class StringPropertyPanelTest : public EditorWindowTest
{
protected:
    // Any kind other than TYPE_AUTHOR gets the preview text panel. A second call replaces the
    // theme, so the earlier panel, which points to the old one, must be destroyed first.
    void Build(CTheme::types kind, const wxString& name = wxS("Author name"))
    {
        SmallTheme small;
        m_index = small.Add(kind, name);
        small.AddScreen(wxS("Author"), {m_index});
        m_theme = small.Build();
        if (kind == CTheme::TYPE_AUTHOR)
            m_panel = new CAuthorPropertyPanel(m_frame, m_theme.get(), m_index);
        else
            m_panel = new CPreviewTextPropertyPanel(m_frame, m_theme.get(), m_index);
    }
    void TearDown() override
    {
        EditorWindowTest::TearDown();
        m_theme.reset();
    }

    // Reads the theme and not the field, so it shows what was really stored.
    wxString Stored() const
    {
        return m_theme->GetPropertyType(m_index) == CTheme::TYPE_AUTHOR ? m_theme->GetAuthorValue(m_index)
                                                                        : m_theme->GetPreviewText(m_index);
    }
    CTextCtrl* Field() const { return m_panel->GetTextCtrl(); }
    // Types text at the end of the field.
    void Type(const wxString& text)
    {
        Field()->End(false);
        Field()->UndoPush(CTextCtrl::UNDO_TYPING);
        Field()->Insert(text);
    }
    // No key is pressed: the event that Return causes is sent to the panel under the field's id.
    void PressReturn()
    {
        wxCommandEvent enter(wxEVT_TEXT_ENTER, CStringPropertyPanel::TEXT_ID);
        m_panel->GetEventHandler()->ProcessEvent(enter);
    }
    // Goes to the field itself, because focus events do not travel up to the parent as command
    // events do. The real focus does not move.
    void LeaveField()
    {
        wxFocusEvent lost(wxEVT_KILL_FOCUS, Field()->GetId());
        Field()->GetEventHandler()->ProcessEvent(lost);
    }

    std::unique_ptr<CTheme> m_theme;
    int m_index = -1;
    CStringPropertyPanel* m_panel = nullptr;
};
} // namespace

TEST_F(StringPropertyPanelTest, AChangedTextIsStoredAndAnnouncedOnceByReturnOrByLeavingTheField)
{
    // Both kinds of panel must behave alike, so they run through the same steps, and a failure
    // prints the kind.
    for (CTheme::types kind : {CTheme::TYPE_AUTHOR, CTheme::TYPE_UTZ_PREVIEW})
    {
        Build(kind);
        EXPECT_TRUE(Field()->GetValue().empty());
        AnnouncementRecorder recorder;

        Type(wxS("Anna"));
        PressReturn();
        EXPECT_EQ(Stored(), wxS("Anna")) << kind;
        EXPECT_EQ(recorder.m_indexes, std::vector<int>{m_index}) << kind;

        // Tabbing out after Return: the text is the theme's already, so nothing is marked modified.
        LeaveField();
        PressReturn();
        EXPECT_EQ(recorder.m_indexes.size(), 1u) << kind;

        // Added at the end of "Anna", so the whole text "Anna Berg" is stored, this time without
        // Return.
        Type(wxS(" Berg"));
        LeaveField();
        EXPECT_EQ(Stored(), wxS("Anna Berg")) << kind;
        EXPECT_EQ(recorder.m_indexes, (std::vector<int>{m_index, m_index})) << kind;
        m_panel->Destroy();
    }
}

TEST_F(StringPropertyPanelTest, LeavingTheFieldDuringAPhoneChangeStoresNothing)
{
    Build(CTheme::TYPE_AUTHOR);
    AnnouncementRecorder recorder;
    Type(wxS("Anna"));
    // The flag is static and so shared with other tests. It is put back as soon as the field has
    // been left, before anything is checked.
    CThemeEventHandler::m_suspended = true;
    LeaveField();
    CThemeEventHandler::m_suspended = false;
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(recorder.m_indexes.empty());
}

TEST_F(StringPropertyPanelTest, TheFieldFollowsAnnouncementsOfItsOwnPropertyOnly)
{
    Build(CTheme::TYPE_AUTHOR);
    Type(wxS("Anna"));
    PressReturn();
    // The undo history and the cursor would show it if the field were filled again with the same
    // text. An empty history would prove nothing, hence the assertion.
    const size_t undo = Field()->GetUndoHistory().size();
    const int cursor = Field()->GetCursor();
    ASSERT_GT(undo, 0u);

    CThemeEventHandler::NotifyPropertyChanged(m_index, nullptr);
    EXPECT_EQ(Field()->GetUndoHistory().size(), undo) << "an equal text leaves the field alone";
    EXPECT_EQ(Field()->GetCursor(), cursor);

    // Changes the theme without an announcement. The field must keep "Anna" through the
    // announcements of -1 and of the next index, and take "Mia" only at its own.
    m_theme->SetAuthorValue(m_index, wxS("Mia"));
    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
    CThemeEventHandler::NotifyPropertyChanged(m_index + 1, nullptr);
    EXPECT_EQ(Field()->GetValue(), wxS("Anna"));
    CThemeEventHandler::NotifyPropertyChanged(m_index, nullptr);
    EXPECT_EQ(Field()->GetValue(), wxS("Mia"));
}

TEST_F(StringPropertyPanelTest, ThePanelIsAsWideAsItsCaptionOrField)
{
    Build(CTheme::TYPE_AUTHOR, wxS("Name"));
    // A short caption leaves the width to the field: 250 and 5 more make 255.
    EXPECT_EQ(m_panel->GetSize(), wxSize(255, 60));
    m_panel->Destroy();

    Build(CTheme::TYPE_AUTHOR, wxString('W', 60));
    const int caption = m_panel->GetCaption()->GetSize().x;
    // Makes sure that the caption of 60 letters is wider than the field, so that it sets the
    // width. A caption of 600 would give a panel of 605, with the height still 60.
    ASSERT_GT(caption, 250);
    EXPECT_EQ(m_panel->GetSize(), wxSize(caption + 5, 60));
}
