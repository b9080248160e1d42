/*
 * Loads a theme's XML into a text control and carries the edits back through that control's
 * validator. SetTheme fills the text and chooses the validator from the theme's extension. Apply
 * and OK run the validator, and only after it accepts are the previews updated and the property
 * change announced. Meanwhile the text control reports each change with a notice that refreshes
 * the caption, and idle events carry the caret's position to the bottom panel.
 */
#include "editors/xml/XmlEditorFrame.h"

#include "editors/xml/ThmXmlValidator.h"
#include "editors/xml/UtzXmlValidator.h"
#include "editors/xml/XmlEditorBottomPanel.h"
#include "editors/xml/XmlEditorResultList.h"
#include "editors/xml/XmlEditorTextCtrl.h"
#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/FileChooser.h"
#include "host/Host.h"
#include "preview/ThemePreviewManager.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/filedlg.h>
#include <wx/sizer.h>

// clang-format off
wxBEGIN_EVENT_TABLE(XmlEditorFrame, CDialog)
    EVT_BUTTON(XmlEditorBottomPanel::ID_INSERT_FILE_NAME, XmlEditorFrame::OnInsertFileName)
    EVT_BUTTON(wxID_APPLY, XmlEditorFrame::OnApply)
    EVT_BUTTON(wxID_OK, XmlEditorFrame::OnOK)
    EVT_IDLE(XmlEditorFrame::OnIdle)
    wx__DECLARE_EVT0(wxEVT_MODIFIED, wxEVENT_HANDLER_CAST(wxNotifyEventFunction, XmlEditorFrame::OnModified))
wxEND_EVENT_TABLE();
// clang-format on

XmlEditorFrame::XmlEditorFrame(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos,
                               const wxSize& size, long, const wxString&)
    : CDialog(parent, id, wxString(), pos, size, 0), m_theme(theme)
{
    // The text control comes first because the result list takes it as the receiver of line
    // numbers.
    m_textCtrl = new XmlEditorTextCtrl(m_pPanel, wxString());
    m_bottomPanel = new XmlEditorBottomPanel(m_pPanel);
    m_resultList = new XmlEditorResultList(m_pPanel, m_textCtrl);
    // Hidden before InitLayout runs, so that the text gets the full height at the start.
    m_resultList->Hide();

    UpdateFrameCaption();
    InitLayout();
    SetTheme(theme);
    // The text control is a child of the panel, not of the dialog, so validation has to descend
    // one level to reach its validator.
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    m_pPanel->SetExtraStyle(m_pPanel->GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
    m_pSizer->Layout();
}

void XmlEditorFrame::SetTheme(CTheme* theme)
{
    m_theme = theme;
    m_textCtrl->SetXmlCode(theme ? theme->GetXmlCode() : wxString());
    const wxString extension = theme ? theme->GetExtension() : wxString();
    // SetValidator stores a clone, so passing a temporary is enough.
    if (extension == "thm")
        m_textCtrl->SetValidator(ThmXmlValidator());
    else if (extension == "utz")
        m_textCtrl->SetValidator(UtzXmlValidator());
    UpdateFrameCaption();
}

void XmlEditorFrame::UpdateFrameCaption()
{
    // The asterisk follows the text control's own modified state, not m_xmlChanged, which stays
    // set once a change was seen.
    wxString caption = m_fileName;
    if (m_textCtrl && m_textCtrl->IsModified())
        caption += "*";
    SetTitle(caption + " - " + GetTextString(TextId::PRODUCT_TITLE));
}

void XmlEditorFrame::SetFileName(const wxString& name)
{
    if (name == m_fileName)
        return;
    m_fileName = name;
    UpdateFrameCaption();
}

void XmlEditorFrame::InitLayout()
{
    // The bottom panel starts at 600 - 50 = 550. With the result list shown, the text ends at 450
    // and the list fills 450 to 550; otherwise the text reaches down to 550.
    const int top = TITLE_BAR_HEIGHT;
    const int bottom = HEIGHT - BOTTOM_PANEL_HEIGHT;
    if (m_resultList->IsShown())
    {
        m_textCtrl->SetSize(0, top, WIDTH, bottom - RESULT_LIST_HEIGHT - top);
        m_resultList->SetSize(0, bottom - RESULT_LIST_HEIGHT, WIDTH, RESULT_LIST_HEIGHT);
    }
    else
        m_textCtrl->SetSize(0, top, WIDTH, bottom - top);
    m_bottomPanel->SetSize(0, bottom, WIDTH, BOTTOM_PANEL_HEIGHT);
}

void XmlEditorFrame::SetWarnings(const wxArrayString& warnings)
{
    if (!warnings.empty())
    {
        // Entries of an earlier call must go first, since Append only adds.
        m_resultList->Clear();
        m_resultList->Append(warnings);
        m_resultList->Show();
    }
    else
        m_resultList->Hide();
    // The list's visibility decides how the height is divided, so the layout follows every change
    // of it.
    InitLayout();
}

bool XmlEditorFrame::Show(bool show)
{
    // This runs for hiding as well as showing, so text that was not applied to the theme is
    // replaced in both cases.
    if (m_textCtrl)
        m_textCtrl->SetXmlCode(m_theme ? m_theme->GetXmlCode() : wxString());
    return CDialog::Show(show);
}

void XmlEditorFrame::OnIdle(wxIdleEvent&)
{
    long column = 0;
    long line = 0;
    // The caret can move without any text change, so its position is polled here. When the
    // conversion fails, the last position stays on display.
    if (m_textCtrl->PositionToXY(m_textCtrl->GetInsertionPoint(), &column, &line))
        m_bottomPanel->SetLineAndColumn(line, column);
}

void XmlEditorFrame::OnModified(wxNotifyEvent&)
{
    UpdateFrameCaption();
    m_xmlChanged = true;
}

bool XmlEditorFrame::ValidateQuietly(bool& hasValidator)
{
    // The cast gives null both for no validator and for one of another class. OnOK needs
    // hasValidator to tell a refusal from a format that has no validator.
    auto* validator = wxDynamicCast(m_textCtrl->GetValidator(), XmlValidator);
    hasValidator = validator != nullptr;
    if (!validator)
        return false;
    // Quiet mode lasts for this one run only; OnOK depends on it being off again when the dialog
    // validates a second time.
    validator->SetQuiet(true);
    const bool accepted = Validate();
    validator->SetQuiet(false);
    return accepted;
}

void XmlEditorFrame::AnnounceApplied()
{
    CThemePreviewManager::Instance()->UpdateAll(false);
    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
}

void XmlEditorFrame::OnApply(wxCommandEvent&)
{
    bool hasValidator = false;
    if (ValidateQuietly(hasValidator))
        AnnounceApplied();
}

void XmlEditorFrame::OnOK(wxCommandEvent& event)
{
    bool hasValidator = false;
    // Accepted text is already in the theme, so the dialog ends directly and the event is not
    // skipped, which would validate again. With no validator the event is simply consumed and the
    // dialog stays open.
    if (ValidateQuietly(hasValidator))
    {
        AnnounceApplied();
        EndModal(wxID_OK);
    }
    else if (hasValidator)
        event.Skip(); // the dialog's own OK handling validates again and asks the user
}

void XmlEditorFrame::OnInsertFileName(wxCommandEvent&)
{
    // No change of the working folder: the program works with absolute paths only.
    CFileRequest request;
    request.m_wildcard = GetTextString(TextId::ALL_FILES);
    request.m_style = wxFD_OPEN;
    request.m_parent = this;
    const wxString path = Host::Get<IFileChooser>().ChooseFile(request);
    // An empty path inserts nothing, but the focus still returns to the text.
    if (!path.empty())
        m_textCtrl->WriteText(path);
    m_textCtrl->SetFocus();
}
