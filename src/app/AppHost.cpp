#include "app/AppHost.h"

#include "app/App.h"
#include "host/Host.h"
#include "preview/ThemePreviewManager.h"
#include "widgets/MessageDialog.h"
#include "widgets/ProgressFrame.h"

#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

namespace
{
// The running program, or null before it exists and in programs of another kind.
CApp* RunningApp()
{
    return dynamic_cast<CApp*>(wxTheApp);
}

wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}
} // namespace

CAppHost& CAppHost::Program()
{
    static CAppHost host;
    return host;
}

void CAppHost::InstallProgramHost()
{
    CAppHost& host = Program();
    Host::Install<IUserMessages>(&host);
    Host::Install<IFileChooser>(&host);
    Host::Install<IProgressHost>(&host);
    Host::Install<IDocumentState>(&host);
    Host::Install<IPreviewRefresh>(&host);
}

EMessageAnswer CAppHost::ShowMessage(const wxString& message, const wxString& caption, int style,
                                     wxWindow* parent)
{
    return static_cast<EMessageAnswer>(tsMessageBox(message, caption, style, parent));
}

int CAppHost::ShowModal(wxDialog& dialog)
{
    return dialog.ShowModal();
}

wxString CAppHost::ChooseFile(const CFileRequest& request)
{
    // The program's filters may end with the separator that would start another pair; the toolkit's dialog
    // takes only whole "description|pattern" pairs.
    wxString pairs = request.m_wildcard;
    if (pairs.EndsWith(wxS("|")))
        pairs.RemoveLast();
    // The working folder stays as it is: every path the program uses is absolute.
    return wxFileSelector(request.m_title, request.m_folder, request.m_name, request.m_extension, pairs,
                          request.m_style, request.m_parent ? request.m_parent : TopWindow());
}

wxString CAppHost::ChooseFolder(long style)
{
    return wxDirSelector(wxDirSelectorPromptStr, wxString(), style, wxDefaultPosition, TopWindow());
}

std::unique_ptr<CProgressTracker> CAppHost::OpenProgress(const wxString& message, int total)
{
    return OpenProgressWindow(TopWindow(), message, total);
}

wxString CAppHost::GetDocumentName() const
{
    CApp* app = RunningApp();
    return app ? app->GetDocumentName() : wxString();
}

bool CAppHost::IsDocumentModified() const
{
    CApp* app = RunningApp();
    return app && app->IsDocumentModified();
}

void CAppHost::ModifyDocument(bool modified)
{
    if (CApp* app = RunningApp())
        app->ModifyDocument(modified);
}

void CAppHost::UpdateAllPreviews()
{
    // A theme whose screens nothing has shown yet is rendered when the first is asked for, as it is then:
    // rendering it now would draw screens no one sees, and wait for its preview sheets to do so.
    CThemePreviewManager* previews = CThemePreviewManager::Instance();
    if (previews->IsRendered())
        previews->UpdateAll();
}
