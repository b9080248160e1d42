#pragma once

#include "host/DocumentState.h"
#include "host/FileChooser.h"
#include "host/PreviewRefresh.h"
#include "host/ProgressHost.h"
#include "host/UserMessages.h"

// The program's answers to what the libraries ask of it: its message box, the toolkit's file and folder
// dialogs, its progress window, the open document of its main frame and its preview cache.
class CAppHost : public IUserMessages,
                 public IFileChooser,
                 public IProgressHost,
                 public IDocumentState,
                 public IPreviewRefresh
{
public:
    // The one program host.
    static CAppHost& Program();
    // Installs the program host for every interface.
    static void InstallProgramHost();

    EMessageAnswer ShowMessage(const wxString& message, const wxString& caption, int style,
                               wxWindow* parent) override;
    int ShowModal(wxDialog& dialog) override;
    wxString ChooseFile(const CFileRequest& request) override;
    wxString ChooseFolder(long style) override;
    std::unique_ptr<CProgressTracker> OpenProgress(const wxString& message, int total) override;
    wxString GetDocumentName() const override;
    bool IsDocumentModified() const override;
    void ModifyDocument(bool modified) override;
    void UpdateAllPreviews() override;
};
