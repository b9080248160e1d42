#include "app/document/ThemeDocManager.h"

#include "app/App.h"
#include "app/document/ThemeDoc.h"
#include "app/frame/ThemeFrame.h"
#include "host/FileChooser.h"
#include "host/Host.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>

CThemeDocManager::CThemeDocManager() : wxDocManager(0, true)
{
    if (wxFileHistory* history = GetFileHistory())
        history->SetMenuPathStyle(wxFH_PATH_SHOW_ALWAYS);
    Bind(wxEVT_MENU, &CThemeDocManager::OnHistoryEntry, this, wxID_FILE1, wxID_FILE9);
}

void CThemeDocManager::OnHistoryEntry(wxCommandEvent& event)
{
    wxFileHistory* history = GetFileHistory();
    const size_t entry = static_cast<size_t>(event.GetId() - wxID_FILE1);
    CThemeFrame* frame = wxGetApp().GetFrame();
    if (!history || entry >= history->GetCount() || !frame)
    {
        event.Skip();
        return;
    }
    const wxString file = history->GetHistoryFile(entry);
    if (!wxFileName::FileExists(file))
        OnMRUFileNotExist(static_cast<unsigned>(entry), file);
    else
        frame->OpenThemeFile(file);
}

wxDocument* CThemeDocManager::CreateDocument(const wxString& path, long flags)
{
    if (flags & wxDOC_NEW)
        return wxDocManager::CreateDocument(path, flags);
    wxDocTemplate* docTemplate = nullptr;
    const wxString file = ChooseFile(path, flags, docTemplate);
    if (file.empty() || !docTemplate)
        return nullptr;
    CThemeFrame* frame = wxGetApp().GetFrame();
    // A chosen file opens as the frame decides by its format and model; it comes back here silently.
    if (!(flags & wxDOC_SILENT) && frame)
        return frame->OpenChosenFile(file);
    wxDocument* current = GetCurrentDocument();
    if (current && !current->OnSaveModified())
        return nullptr;

    wxDocument* document = docTemplate->CreateDocument(file, flags);
    if (!document)
        return nullptr;
    document->SetDocumentName(docTemplate->GetDocumentName());
    if (!document->OnOpenDocument(file))
    {
        // Takes the new document with its view away; the current one stays.
        document->DeleteAllViews();
        if (current)
            current->Activate();
        return nullptr;
    }
    if (current && current != document)
        CloseDocument(current, true);
    // A file made for another model was converted into a theme of this one: it is a new theme, which
    // saving must not write over the other model's file.
    auto* theme = wxDynamicCast(document, CThemeDoc);
    if (theme && frame && frame->IsAnotherModelsFile(file))
        theme->TakeAsNewTheme();
    else if (docTemplate->FileMatchesTemplate(file))
        AddFileToHistory(file);
    document->Activate();
    // The title was refreshed while the document read its file, before it was the current one.
    wxGetApp().NotifyDocumentModifyStateChange();
    return document;
}

wxDocTemplate* CThemeDocManager::AssociatedTemplate() const
{
    for (wxDocTemplate* docTemplate : GetTemplatesVector())
    {
        if (docTemplate->IsVisible())
            return docTemplate;
    }
    return nullptr;
}

wxString CThemeDocManager::ChooseFile(const wxString& path, long flags, wxDocTemplate*& chosen)
{
    if (flags & wxDOC_SILENT)
    {
        chosen = FindTemplateForPath(path);
        // The one associated template reads whatever it is given.
        if (!chosen)
            chosen = AssociatedTemplate();
        return path;
    }
    chosen = AssociatedTemplate();
    if (!chosen)
        return wxString();
    const wxString filter =
        chosen->GetDescription() + wxS(" (") + chosen->GetFileFilter() + wxS(")|") + chosen->GetFileFilter();
    const wxString file = Host::Get<IFileChooser>().ChooseFile(
        {wxGetTranslation(wxS("Open File")), GetLastDirectory(), wxString(), chosen->GetDefaultExtension(),
         filter, wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxTheApp->GetTopWindow()});
    if (!file.empty())
        SetLastDirectory(wxPathOnly(file));
    return file;
}
