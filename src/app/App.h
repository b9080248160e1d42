#pragma once

#include "app/ConfigKeys.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"

#include <wx/app.h>
#include <wx/intl.h>

#include <memory>

namespace HttpTransfer
{
class CLibrary;
}
namespace SingleInstanceLink
{
enum class Request;
}
class CDdeServer;
class CPhoneModels;
class CProgressTracker;
class CSplashScreen;
class CThemeFrame;
class SavedColorsData;
class wxDocManager;
class wxSingleInstanceChecker;

struct CCommandLine;

// The application object: starts the program in a fixed order (configuration, single-instance check,
// command line, resources, phone database, document manager, main frame), owns what every part of the
// program reaches through wxGetApp(), and shuts the program down.
class CApp : public wxApp
{
public:
    // Start-up modes stored under "StartupMode".
    static constexpr int m_nStartUpModeWizard = 1;
    static constexpr int m_nStartUpModeEditor = 2;
    // Text ids of the theme parts that theme creation leaves out unless a switch shows them.
    static constexpr int HIDDEN_MEDIA_TEXT_ID = 678;
    static constexpr int HIDDEN_DESKTOP_ICONS_TEXT_ID = 89;

    // The in-memory settings: colour reduction, family properties, own colour picker.
    static Settings m_settings;

    CApp();
    ~CApp() override;

    bool OnInit() override;
    int OnExit() override;
    // A file to open, from the desktop or a second start: the model is taken from the file; before the
    // frame exists the file waits for the end of start-up; once a start-up file was opened, ignored.
    void MacOpenFile(const wxString& file);
    // Raises the main window.
    void MacReopenApp();
    // A later start of the program asks for the main window, and to open file when the request says so.
    void AnswerLink(SingleInstanceLink::Request request, const wxString& file);
    // A file that a later start of the program handed over: once start-up has ended the frame opens it as
    // a start with the file does (CThemeFrame::OpenThemeFile), before that it is the start-up file.
    void OpenForwardedFile(const wxString& file);

    // An error box captioned text 564 with the OK button.
    void ErrorBox(const wxString& message);
    // Text 475 "Vellumo could not open '%s'. %s." with the file's name (no folder) and the reason.
    void OpenErrorBox(const wxString& file, const wxString& reason);
    // Text 476 "Vellumo could not save '%s'. %s." likewise.
    void SaveErrorBox(const wxString& file, const wxString& reason);
    void ModifyDocument(bool modified);
    bool IsDocumentModified() const;
    // The main frame refreshes its title; the document calls it when its modified flag changes.
    void NotifyDocumentModifyStateChange();
    // The current document's file name without folder and extension, while it is saved the name of the file
    // being written; empty without a document.
    wxString GetDocumentName() const;
    bool GetKeepFamilyProperties() const;
    void SetKeepFamilyProperties(bool keep);
    bool ReadConfig();
    void LoadStartupFile(const wxString& file);
    bool SetModel(const wxString& name);
    wxString GetModelFromFile(const wxString& path) const;
    wxString GetConfigPath() const;

    wxDocManager* GetDocManager() const { return m_pDocManager.get(); }
    CThemeFrame* GetFrame() const { return m_pFrame; }
    SavedColorsData* GetSavedColors() const { return m_pSavedColors.get(); }
    const ArrayTextId& GetHiddenTextIds() const { return m_hiddenTextIds; }
    const wxString& GetLogFile() const { return m_strLogFile; }

protected:
    // Installs the program's answers to what the libraries ask of it (host/); a program that drives the
    // application without a person installs its own questions over them.
    virtual void InstallHost();

private:
    // The splash screen that counts the theme's creation; none when its picture is missing.
    CSplashScreen* CreateSplashScreen(int steps);
    void CreateConfiguration();
    // False when another instance runs: start-up ends after the running one was brought to the front and
    // handed file (absolute, or empty).
    bool CheckSingleInstance(bool runMulti, const wxString& file);
    void OpenSingleInstanceServer();
    void RegisterResources();
    void InstallServices();
    // Acts on the second pass; false when the program is to end (help, about, full version).
    bool ApplyCommandLine(const CCommandLine& commandLine);
    void ShowAbout();
    void ShowFullVersion();
    void ReleaseEarly();
    void RemoveTempFolder();

    std::unique_ptr<wxDocManager> m_pDocManager;
    wxLocale m_locale;
    wxString m_strLogFile;
    CThemeFrame* m_pFrame = nullptr; // a top-level window: the toolkit destroys it
    std::unique_ptr<CPhoneModels> m_pPhoneModels;
    ArrayTextId m_hiddenTextIds;
    wxString m_strStartupFile;
    bool m_bStartupFileLoaded = false;
    bool m_bInitialized = false;
    std::unique_ptr<SavedColorsData> m_pSavedColors;
    std::unique_ptr<wxSingleInstanceChecker> m_pInstanceChecker;
    std::unique_ptr<CDdeServer> m_pDdeServer;
    std::unique_ptr<HttpTransfer::CLibrary> m_pHttpLibrary; // libcurl, from start-up to exit
};

wxDECLARE_APP(CApp);
