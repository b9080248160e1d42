// The main frame's document templates, its open, save and drop commands, its title and the upload to a phone.
#include "app/App.h"
#include "app/PhoneModelChoice.h"
#include "app/WarningDialog.h"
#include "app/document/ThemeDoc.h"
#include "app/document/ThemeView.h"
#include "app/frame/ThemeFrame.h"
#include "app/frame/ThemePanel2.h"
#include "app/frame/ThemeToolBar.h"
#include "foundation/Constants.h"
#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "host/UserMessages.h"
#include "phone/Obex.h"
#include "phone/PhoneTransfer.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/DropEvents.h"

#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>

namespace
{
// Models whose format (".tdf") the phone cannot load directly.
constexpr unsigned int FLAG_NOT_FOR_PHONE = 0x10000;
// These numbers serve twice: as results of the warning dialog and as the menu commands that
// SaveCommand sends for them.
constexpr int EXPORT_METHODS[] = {181, 182, 183};

bool IsExportMethod(int result)
{
    return std::find(std::begin(EXPORT_METHODS), std::end(EXPORT_METHODS), result) !=
           std::end(EXPORT_METHODS);
}

// The position of an entry in TEMPLATES is also the index of its template in m_templates, so the
// two have to keep the same order.
struct TemplateFormat
{
    // A reference holds no copy, so the string it is bound to must live as long as the table.
    const wxString& extension;
    unsigned long description;
    unsigned long typeName;
};

// One template per format, in this order.
const TemplateFormat TEMPLATES[] = {
    {STR_THM, 523, 524}, {STR_UTZ, 525, 526}, {STR_TSK, 759, 758}, {STR_CAB, 759, 758}, {STR_TDF, 523, 524},
};
} // namespace

// Creates a template for each format, leaves only the one of the theme's format with the manager,
// and makes the first document. The theme must exist already, because its extension chooses the
// template.
void CThemeFrame::PrepareDocumentTemplates(wxDocManager* manager)
{
    for (size_t i = 0; i < WXSIZEOF(TEMPLATES); ++i)
    {
        const TemplateFormat& format = TEMPLATES[i];
        // The constructor also associates the template with the manager, which is why the next
        // loop has to take templates out again.
        m_templates[i] =
            new wxDocTemplate(manager, GetTextString(format.description), wxS("*.") + format.extension,
                              wxString(), format.extension, GetTextString(format.typeName), wxS("Theme View"),
                              wxCLASSINFO(CThemeDoc), wxCLASSINFO(CThemeView), wxTEMPLATE_VISIBLE);
    }
    // Stops one short of the end: templates 0 to 3 are taken out and number 4 stays until
    // SetTemplateType puts the right one in its place.
    for (size_t i = 0; i + 1 < WXSIZEOF(TEMPLATES); ++i)
        manager->DisassociateTemplate(m_templates[i]);
    // SetTemplateType works on this member, so it is set first.
    m_pDocManager = manager;
    SetTemplateType(m_pTheme->GetExtension());

    wxDocTemplate* current = CurrentTemplate();
    if (!current)
        return;
    if (wxDocument* document = current->CreateDocument(wxString(), 0))
    {
        document->SetDocumentTemplate(current);
        document->OnNewDocument();
        // Creating the document may have put it in the manager's list already; a second entry is
        // avoided.
        if (!manager->GetDocuments().Member(document))
            manager->AddDocument(document);
    }
}

wxDocTemplate* CThemeFrame::CurrentTemplate() const
{
    for (size_t i = 0; i < WXSIZEOF(TEMPLATES); ++i)
    {
        // The extensions are compared exactly, with case, unlike in IsDroppable.
        if (TEMPLATES[i].extension == m_pTheme->GetExtension())
            return m_templates[i];
    }
    return nullptr;
}

// Leaves one template associated, so that the document manager offers and reads only that format.
// The others stay in m_templates for later changes.
void CThemeFrame::SetTemplateType(const wxString& extension)
{
    size_t chosen = WXSIZEOF(TEMPLATES);
    for (size_t i = 0; i < WXSIZEOF(TEMPLATES); ++i)
    {
        if (TEMPLATES[i].extension == extension)
            chosen = i;
    }
    // An unknown extension changes nothing: the template associated before stays.
    if (chosen == WXSIZEOF(TEMPLATES))
        return;
    for (size_t i = 0; i < WXSIZEOF(TEMPLATES); ++i)
    {
        // The membership tests here and below make a repeated call with the same extension
        // harmless.
        if (i != chosen && m_pDocManager->GetTemplates().Member(m_templates[i]))
            m_pDocManager->DisassociateTemplate(m_templates[i]);
    }
    if (!m_pDocManager->GetTemplates().Member(m_templates[chosen]))
        m_pDocManager->AssociateTemplate(m_templates[chosen]);
}

void CThemeFrame::ClearDocument()
{
    SetTemplateType(m_pTheme->GetExtension());
    // With a single template associated, the manager takes it without asking the user for a
    // document type.
    m_pDocManager->CreateNewDocument();
    UpdateTitle();
}

void CThemeFrame::UpdateAfterOpen()
{
    const unsigned int flags = Flags();
    // Prefers the advanced editor, then the basic one; a model that has neither keeps the tab that
    // is visible.
    if ((flags & CThemePanel2::FLAG_NO_ADVANCED_EDITOR) == 0)
        m_pThemePanel->SetVisibleTab(CThemePanel2::ADVANCED_EDITOR);
    else if ((flags & CThemePanel2::FLAG_NO_BASIC_EDITOR) == 0)
        m_pThemePanel->SetVisibleTab(CThemePanel2::BASIC_EDITOR);
    m_pToolBar->SetSelectedEditor(m_pThemePanel->GetVisibleTab());
    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
    // OnPropertyChanged marks the document modified, so the mark is cleared after the
    // notification; the title comes last and then shows no "*".
    wxGetApp().ModifyDocument(false);
    UpdateTitle();
}

wxString CThemeFrame::FormatTitle(const wxString& fileName, bool modified)
{
    return wxString::Format(STR_FRAMETITLE, GetTextString(TextId::PRODUCT_TITLE),
                            fileName + (modified ? wxS("*") : wxS("")));
}

void CThemeFrame::UpdateTitle()
{
    wxDocument* document = m_pDocManager ? m_pDocManager->GetCurrentDocument() : nullptr;
    // A title is left alone during the phone change's question and while there is no document.
    if (m_bPhoneChangePrompt || !document)
        return;
    SetTitle(FormatTitle(GetDocumentName(), document->IsModified()));
}

wxString CThemeFrame::GetDocumentName() const
{
    wxDocument* document = m_pDocManager ? m_pDocManager->GetCurrentDocument() : nullptr;
    return document ? wxFileName(document->GetFilename()).GetFullName() : wxString();
}

wxString CThemeFrame::GetDocumentFilename() const
{
    // A new document carries the framework's made-up name until it is saved.
    wxDocument* document = m_pDocManager ? m_pDocManager->GetCurrentDocument() : nullptr;
    return document && document->GetDocumentSaved() ? wxFileName(document->GetFilename()).GetFullName()
                                                    : wxString();
}

bool CThemeFrame::IsDroppable(const wxString& path, const wxString& extension)
{
    const wxString ending = wxS(".") + extension;
    // For "tdf" the ending is ".tdf": "Blue.TDF" matches, while "bluetdf" fails for want of the
    // point.
    return path.length() >= ending.length() && path.Right(ending.length()).IsSameAs(ending, false);
}

void CThemeFrame::CommitEditInProgress()
{
    wxWindow* focus = wxWindow::FindFocus();
    // A focus in another top-level window, such as a dialog, is not this frame's edit and is left
    // alone.
    if (!focus || wxGetTopLevelParent(focus) != this)
        return;
    // Sent to the focused window and, being a command event, passed up through its parents until
    // one handles it. It is processed at once, so the theme has the value when this method
    // returns.
    wxCommandEvent commit(wxEVT_COMMIT_EDIT, focus->GetId());
    commit.SetEventObject(focus);
    focus->ProcessWindowEvent(commit);
}

bool CThemeFrame::AskToSaveModifiedTheme(bool* setAside)
{
    CommitEditInProgress();
    // Tested after the commit, since a field still being typed in may be the only change.
    if (!wxGetApp().IsDocumentModified())
        return true;
    const EMessageAnswer answer =
        Host::Ask(wxString::Format(GetTextString(TextId::SAVE_CHANGES), wxGetApp().GetDocumentName()),
                  gAppFullName, wxYES_NO | wxCANCEL);
    if (answer == EMessageAnswer::Yes)
    {
        auto* document = wxDynamicCast(m_pDocManager->GetCurrentDocument(), CThemeDoc);
        // A save that fails or is cancelled stops the command, so the changes are not lost.
        return document && document->Save();
    }
    if (answer == EMessageAnswer::No)
    {
        // The mark goes although the changes are still in the theme. A caller that then reads no
        // file has to set it again, which is what setAside is for.
        wxGetApp().ModifyDocument(false);
        if (setAside)
            *setAside = true;
        return true;
    }
    return false;
}

void CThemeFrame::SetReadOnly(bool readOnly)
{
    // Document, editors and tool bar each keep this state, so they are changed together here.
    if (auto* document = wxDynamicCast(m_pDocManager->GetCurrentDocument(), CThemeDoc))
        document->SetReadOnly(readOnly);
    m_pThemePanel->SetReadOnly(readOnly);
    m_pToolBar->SetReadOnly(readOnly);
}

void CThemeFrame::OnOpenClicked(wxCommandEvent&)
{
    bool setAside = false;
    if (!AskToSaveModifiedTheme(&setAside))
        return;
    // An empty path makes the document manager ask for the file. A cancelled dialog gives null,
    // just like a file that cannot be read.
    if (m_pDocManager->CreateDocument(wxString(), 0))
        SetReadOnly(false);
    else if (setAside)
        wxGetApp().ModifyDocument(true); // no file was read: the theme keeps its changes
    UpdateFlashInfoWindow();
    SetToolBarStateFromTheme();
}

void CThemeFrame::OnSaveClicked(wxCommandEvent&)
{
    SaveCommand(false);
}

void CThemeFrame::OnSaveAsClicked(wxCommandEvent&)
{
    SaveCommand(true);
}

void CThemeFrame::OnThemeUpload(wxCommandEvent&)
{
    auto* document = wxDynamicCast(m_pDocManager->GetCurrentDocument(), CThemeDoc);
    // An unsaved theme is not sent: the transfer goes on only after a successful save, whose file
    // name it uses.
    if (!document || !document->Save())
        return;
    CObex& obex = *CObex::GetInstance();
    // The port comes before the writing, so no theme is written in vain when no connection can be
    // opened.
    if (!PhoneTransfer::OpenPort(obex, this))
        return;
    wxMemoryOutputStream theme;
    bool written;
    {
        // The inner block ends the busy cursor before the transfer starts.
        wxBusyCursor busy;
        written = document->WriteTheme(theme, *m_pTheme);
    }
    // The port is open at this point, so when writing failed it has to be closed here; otherwise
    // SendFile is handed the open port.
    if (written)
        PhoneTransfer::SendFile(obex, theme, wxFileName(document->GetFilename()).GetFullName());
    else
        obex.ClosePort();
}

int CThemeFrame::AskBeforeSaving()
{
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(REG_SECTION);
    // The warning is due only for a model with the flag and only until the user has switched it
    // off; in all other cases saving goes on as if it had been confirmed.
    if ((Flags() & FLAG_NOT_FOR_PHONE) == 0 || config->ReadLong(DONT_SHOW_TDF_WARNING_KEY, 0) != 0)
        return CWarningDialog::RESULT_OK;
    const wxString message = GetTextString(TextId::EXPORT_NEEDED) + wxS(" ") +
                             GetTextString(TextId::EXPORT_THEME) + wxS(" ") +
                             GetTextString(TextId::EXPORT_NOTE);
    return CWarningDialog::ShowWarning(this, CWarningDialog::ID_TDF_WARNING, wxString(),
                                       gCompanyName + wxS(" ") + gAppFullName, message);
}

void CThemeFrame::SaveCommand(bool saveAs)
{
    const int result = AskBeforeSaving();
    // Saving goes on after a plain OK or a chosen export method; any other result leaves the theme
    // unsaved.
    if (result != CWarningDialog::RESULT_OK && !IsExportMethod(result))
        return;
    auto* document = wxDynamicCast(m_pDocManager->GetCurrentDocument(), CThemeDoc);
    if (!document)
        return;
    if (saveAs)
        document->SaveAs();
    else
        document->Save();
    Refresh(true);
    // Paints at once, so the window is redrawn before an export command begins.
    Update();
    if (IsExportMethod(result))
    {
        // The result is itself the command's id: 182 runs the command the menu would send with id
        // 182.
        wxCommandEvent exportCommand(wxEVT_MENU, result);
        exportCommand.SetEventObject(this);
        GetEventHandler()->ProcessEvent(exportCommand);
    }
}

void CThemeFrame::OnFileDropped(CDropFileEvent& event)
{
    const wxString& path = event.GetPath();
    // Only the ending is checked, against the current theme's format; the file is then read into
    // the current model without looking up which model it was made for.
    if (!IsDroppable(path, m_pTheme->GetExtension()))
    {
        Host::Ask(GetTextString(TextId::DROP_NOT_SUPPORTED), GetTextString(TextId::PRODUCT_TITLE), wxOK);
        SetToolBarStateFromTheme();
        return;
    }
    OpenInModel(path, m_nPhoneIndex);
}

wxDocument* CThemeFrame::OpenInModel(const wxString& path, int model)
{
    // The theme whose changes the person set aside for the file stays theirs, changes and all, when the
    // file cannot be read.
    bool setAside = false;
    // Cancelling, or a save that failed, ends here before anything is touched.
    if (!AskToSaveModifiedTheme(&setAside))
        return nullptr;
    wxDocument* document = ReadForModel(path, model);
    if (document)
    {
        SetReadOnly(false);
        UpdateFlashInfoWindow();
    }
    else if (setAside)
        wxGetApp().ModifyDocument(true);
    // Needed after success and failure alike, as the reading may have changed the model or put the
    // old one back.
    SetToolBarStateFromTheme();
    return document;
}

wxDocument* CThemeFrame::ReadForModel(const wxString& path, int model)
{
    // The document manager reads the file with the template of the model's format into a new theme of the
    // model (CreateEmptyTheme), which the frame adopts, with its model, once the whole file is read.
    m_nOpeningModel = model;
    // The manager finds the template by the file's extension, so the format of the target model
    // must be the associated one before the file is opened.
    SetTemplateType(CPhoneModels::GetFormat(model));
    wxDocument* document = m_pDocManager->CreateDocument(path, wxDOC_SILENT);
    // Reset whatever the outcome, or the next empty theme would be created for this model instead
    // of the current one.
    m_nOpeningModel = -1;
    // For the current model neither the format nor the preview sheets were changed, so a failure
    // leaves nothing to put back.
    if (!document && model != m_nPhoneIndex)
    {
        // Nothing of the other model stays: the current theme's format and preview sheets are back.
        SetTemplateType(m_pTheme->GetExtension());
        m_phoneModels.LoadPreviewSheets(m_nPhoneIndex, m_hiddenTextIds);
    }
    return document;
}

int CThemeFrame::GetModelOfFile(const wxString& path) const
{
    return PhoneModelChoice::FindModel(PhoneModelChoice::GetModelFromFile(path, m_phoneModels),
                                       m_phoneModels);
}

bool CThemeFrame::IsAnotherModelsFile(const wxString& path) const
{
    const int model = GetModelOfFile(path);
    // With model 12 current, a file of model 15 gives true; a file of model 12, or one whose model
    // is not known (-1), gives false.
    return model != -1 && model != m_nPhoneIndex;
}

wxDocument* CThemeFrame::OpenThemeFile(const wxString& path)
{
    const int model = GetModelOfFile(path);
    // A file whose model is not known is read as the current model's, as a start with it does.
    return OpenInModel(path, model == -1 ? m_nPhoneIndex : model);
}

wxDocument* CThemeFrame::OpenChosenFile(const wxString& path)
{
    // The ending alone decides: a file of the current format skips the model lookup, even when it
    // was made for another model.
    if (IsDroppable(path, m_pTheme->GetExtension()))
        return OpenInModel(path, m_nPhoneIndex);
    return OpenThemeFile(path);
}
