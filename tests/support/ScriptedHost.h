#pragma once

#include "host/DocumentState.h"
#include "host/FileChooser.h"
#include "host/Host.h"
#include "host/PreviewRefresh.h"
#include "host/ProgressHost.h"
#include "host/UserMessages.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// The program's side of every host interface as a test scripts it. Questions (message boxes, files,
// folders) are answered from queues the test fills beforehand; a question the test did not script fails
// the test with what was asked. Everything the code under test did is recorded. While it lives it is the
// installed host; it puts back what was installed before when it goes, and fails the test when scripted
// answers were left unused.
class CScriptedHost : public IUserMessages,
                      public IFileChooser,
                      public IProgressHost,
                      public IDocumentState,
                      public IPreviewRefresh
{
public:
    struct ShownMessage
    {
        wxString text;
        wxString caption;
        int style;
    };

    CScriptedHost();
    ~CScriptedHost() override;
    CScriptedHost(const CScriptedHost&) = delete;
    CScriptedHost& operator=(const CScriptedHost&) = delete;

    // The next message box is answered so.
    void ExpectMessage(EMessageAnswer answer) { m_answers.push_back(answer); }
    // Every message box is answered so without being scripted one by one (boxes are still recorded).
    void AnswerAllMessages(EMessageAnswer answer);
    // Every message box not answered from the queue is answered by answerer.
    void AnswerMessagesWith(std::function<EMessageAnswer(const ShownMessage&)> answerer);
    // The next file or folder question is answered with path (empty: the user cancels).
    void ExpectFile(const wxString& path) { m_files.push_back(path); }
    void ExpectFolder(const wxString& path) { m_folders.push_back(path); }
    // The next of the program's own dialogs is answered with result.
    void ExpectDialog(int result) { m_dialogs.push_back({result, nullptr}); }
    // The same after fill has done to the dialog what the user would (typed into its fields).
    void ExpectDialog(int result, std::function<void(wxDialog&)> fill) { m_dialogs.push_back({result, std::move(fill)}); }
    // Progress reports are refused from this position on, and the Cancel offered is pressed.
    void CancelProgressAt(int position) { m_cancelAt = position; }

    EMessageAnswer ShowMessage(const wxString& message, const wxString& caption, int style,
                               wxWindow* parent) override;
    int ShowModal(wxDialog& dialog) override;
    wxString ChooseFile(const CFileRequest& request) override;
    wxString ChooseFolder(long style) override;
    std::unique_ptr<CProgressTracker> OpenProgress(const wxString& message, int total) override;
    wxString GetDocumentName() const override { return m_documentName; }
    bool IsDocumentModified() const override { return m_modified; }
    void ModifyDocument(bool modified) override;
    void UpdateAllPreviews() override { ++m_previewUpdates; }

    std::vector<ShownMessage> m_messages;
    std::vector<CFileRequest> m_fileRequests;
    std::vector<long> m_folderStyles;
    std::vector<std::string> m_progress; // "open <message> <total>", "<position> <text>", "close"
    wxString m_documentName;
    bool m_modified = false;
    std::vector<bool> m_modifications;
    int m_previewUpdates = 0;

private:
    std::deque<EMessageAnswer> m_answers;
    std::function<EMessageAnswer(const ShownMessage&)> m_answerer;
    struct ScriptedDialog
    {
        int result;
        std::function<void(wxDialog&)> fill;
    };
    std::deque<ScriptedDialog> m_dialogs;
    std::deque<wxString> m_files;
    std::deque<wxString> m_folders;
    int m_cancelAt = -1;

    IUserMessages* m_previousMessages;
    IFileChooser* m_previousFiles;
    IProgressHost* m_previousProgress;
    IDocumentState* m_previousDocument;
    IPreviewRefresh* m_previousPreviews;
};

// Installs implementation as the host of Interface while it lives, then puts back what was installed before.
template <class Interface> class CInstalledHost
{
public:
    explicit CInstalledHost(Interface* implementation) : m_previous(Host::Slot<Interface>())
    {
        Host::Install<Interface>(implementation);
    }
    ~CInstalledHost() { Host::Install<Interface>(m_previous); }
    CInstalledHost(const CInstalledHost&) = delete;
    CInstalledHost& operator=(const CInstalledHost&) = delete;

private:
    Interface* m_previous;
};

// Gives every test a scripted host of its own from its start to its end, so that what the code under test
// asks of the program is answered (and unscripted questions fail the test) even where the test installs
// none; a test that scripts answers installs its own over it. Called by the suites' main before the tests
// run.
void InstallScriptedHostForEachTest();
