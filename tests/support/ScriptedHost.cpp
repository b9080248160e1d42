/*
 * Plays the user's part in tests. Questions are answered from the front of their queues; an empty
 * queue fails the running test and gives the answer of a user who cancels, though message boxes
 * try a fallback function first. Progress goes to trackers that write into the host's own log. A
 * listener keeps one host per test, and a test may install another over it; hosts must go in
 * reverse order of creation, because each puts back what it found installed.
 */
#include "support/ScriptedHost.h"

#include "host/Host.h"
#include "host/ProgressTracker.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

namespace
{
// Writes to the log of the host that opened it through a reference, so it must not outlive that
// host.
class CScriptedProgress : public CProgressTracker
{
public:
    CScriptedProgress(std::vector<std::string>& log, int cancelAt) : m_log(log), m_cancelAt(cancelAt) {}
    ~CScriptedProgress() override { m_log.push_back("close"); }

    bool UpdateProgress(int position, const wxString& text) override
    {
        m_log.push_back(std::to_string(position) + " " + text.ToStdString());
        // With m_cancelAt 3, positions 0 to 2 continue, while 3 and beyond are logged and then
        // refused. A negative value never cancels.
        if (m_cancelAt < 0 || position < m_cancelAt)
            return true;
        RequestCancel();
        return false;
    }

private:
    std::vector<std::string>& m_log;
    int m_cancelAt;
};
} // namespace

// The slots are read in the initialiser list, before the body overwrites them with this host.
CScriptedHost::CScriptedHost()
    : m_previousMessages(Host::Slot<IUserMessages>()), m_previousFiles(Host::Slot<IFileChooser>()),
      m_previousProgress(Host::Slot<IProgressHost>()), m_previousDocument(Host::Slot<IDocumentState>()),
      m_previousPreviews(Host::Slot<IPreviewRefresh>())
{
    Host::Install<IUserMessages>(this);
    Host::Install<IFileChooser>(this);
    Host::Install<IProgressHost>(this);
    Host::Install<IDocumentState>(this);
    Host::Install<IPreviewRefresh>(this);
}

CScriptedHost::~CScriptedHost()
{
    Host::Install(m_previousMessages);
    Host::Install(m_previousFiles);
    Host::Install(m_previousProgress);
    Host::Install(m_previousDocument);
    Host::Install(m_previousPreviews);
    // Expectations do not stop at the first failure, so leftovers in several queues are all
    // reported.
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted message answers were not asked for";
    EXPECT_TRUE(m_dialogs.empty()) << m_dialogs.size() << " scripted dialog results were not asked for";
    EXPECT_TRUE(m_files.empty()) << m_files.size() << " scripted files were not asked for";
    EXPECT_TRUE(m_folders.empty()) << m_folders.size() << " scripted folders were not asked for";
}

void CScriptedHost::AnswerAllMessages(EMessageAnswer answer)
{
    m_answerer = [answer](const ShownMessage&) { return answer; };
}

void CScriptedHost::AnswerMessagesWith(std::function<EMessageAnswer(const ShownMessage&)> answerer)
{
    m_answerer = std::move(answerer);
}

EMessageAnswer CScriptedHost::ShowMessage(const wxString& message, const wxString& caption, int style,
                                          wxWindow*)
{
    m_messages.push_back({message, caption, style});
    // Queued answers come before the fallback function, so a test can script the first few boxes
    // and let the function take the rest.
    if (!m_answers.empty())
    {
        const EMessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    if (m_answerer)
        return m_answerer(m_messages.back());
    ADD_FAILURE() << "Unexpected message box \"" << caption << "\": " << message;
    return EMessageAnswer::Cancel;
}

int CScriptedHost::ShowModal(wxDialog& dialog)
{
    if (m_dialogs.empty())
    {
        ADD_FAILURE() << "Unexpected dialog \"" << dialog.GetTitle() << "\"";
        return wxID_CANCEL;
    }
    // Copied and taken off the queue before fill runs, so a dialog opened from within fill gets
    // the next scripted result.
    const ScriptedDialog answer = m_dialogs.front();
    m_dialogs.pop_front();
    if (answer.fill)
        answer.fill(dialog);
    return answer.result;
}

wxString CScriptedHost::ChooseFile(const CFileRequest& request)
{
    m_fileRequests.push_back(request);
    if (m_files.empty())
    {
        ADD_FAILURE() << "Unexpected file question \"" << request.m_title << "\" for " << request.m_wildcard;
        return wxString();
    }
    const wxString path = m_files.front();
    m_files.pop_front();
    return path;
}

wxString CScriptedHost::ChooseFolder(long style)
{
    m_folderStyles.push_back(style);
    if (m_folders.empty())
    {
        ADD_FAILURE() << "Unexpected folder question";
        return wxString();
    }
    const wxString path = m_folders.front();
    m_folders.pop_front();
    return path;
}

std::unique_ptr<CProgressTracker> CScriptedHost::OpenProgress(const wxString& message, int total)
{
    m_progress.push_back("open " + message.ToStdString() + " " + std::to_string(total));
    // The cancel position is copied here, so a later CancelProgressAt affects only trackers opened
    // after it.
    return std::make_unique<CScriptedProgress>(m_progress, m_cancelAt);
}

void CScriptedHost::ModifyDocument(bool modified)
{
    // m_modified keeps the latest state, while m_modifications keeps each call in order, repeats
    // included.
    m_modified = modified;
    m_modifications.push_back(modified);
}

namespace
{
// A test starts before its fixture is built and ends after the fixture is destroyed, so a host
// held by a fixture lives entirely within this one and restores it.
class CScriptedHostPerTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { m_host = std::make_unique<CScriptedHost>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { m_host.reset(); }

    std::unique_ptr<CScriptedHost> m_host;
};
} // namespace

// The listener list takes ownership of the new listener. Each call appends another, so one call
// per run is enough.
void InstallScriptedHostForEachTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CScriptedHostPerTest);
}
