/*
 * Checks how code reaches its user interface through Host, which keeps one installed
 * implementation for each interface. Most tests put a CScriptedHost in place for their own scope,
 * queue its answers, call Host and then read what the scripted host recorded. Installation follows
 * scope: the previous implementation comes back when the object ends, so nested hosts must end in
 * reverse order. The last test also covers the path of an error from a worker thread to the main
 * one.
 */
#include "host/Host.h"
#include "host/DocumentState.h"
#include "host/FileChooser.h"
#include "host/PreviewRefresh.h"
#include "host/ProgressHost.h"
#include "host/ProgressTracker.h"
#include "host/UserMessages.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/thread.h>

#include <thread>

namespace
{
// Takes an interface's implementation away while it lives.
template <class Interface> class CUninstalled
{
public:
    // The old pointer is read in the initialiser, before the body clears the slot; the other way
    // round it would be lost.
    CUninstalled() : m_previous(Host::Slot<Interface>()) { Host::Install<Interface>(nullptr); }
    ~CUninstalled() { Host::Install(m_previous); }

private:
    // Borrowed, not owned: it is only put back, and may be null if nothing was installed.
    Interface* m_previous;
};
} // namespace

TEST(Host, AskingForAnInterfaceNobodyInstalledIsAnError)
{
    const CUninstalled<IUserMessages> messages;
    const CUninstalled<IFileChooser> files;
    const CUninstalled<IProgressHost> progress;
    const CUninstalled<IDocumentState> document;
    const CUninstalled<IPreviewRefresh> previews;
    ASSERT_FALSE(Host::IsInstalled<IUserMessages>());
    EXPECT_THROW(Host::Ask("Saved.", "Vellumo", wxOK), CHostMissing);
    EXPECT_THROW(Host::Get<IFileChooser>(), CHostMissing);
    EXPECT_THROW(Host::Get<IProgressHost>(), CHostMissing);
    EXPECT_THROW(Host::Get<IDocumentState>(), CHostMissing);
    try
    {
        Host::Get<IPreviewRefresh>();
        // Reached only if Get does not throw.
        FAIL();
    }
    catch (const CHostMissing& missing)
    {
        EXPECT_STREQ(missing.what(), "No implementation is installed for the preview refresh");
    }
}

TEST(Host, ScriptedHostAnswersFromItsQueuesAndPutsBackWhatWasInstalled)
{
    CScriptedHost outer;
    // The name serves as a mark: reading it back at the end shows which host is installed.
    outer.m_documentName = "outer";
    {
        CScriptedHost host;
        // Answers are given in the order they were queued: No to the first question, YesToAll to
        // the second.
        host.ExpectMessage(EMessageAnswer::No);
        host.ExpectMessage(EMessageAnswer::YesToAll);
        host.ExpectFile("/themes/sky.thm");
        host.ExpectFolder("");
        EXPECT_EQ(Host::Ask("Overwrite?", "Vellumo", wxYES_NO), EMessageAnswer::No);
        EXPECT_EQ(Host::Ask("Overwrite all?", "Vellumo", wxYES_NO | 0x80), EMessageAnswer::YesToAll);
        CFileRequest request;
        request.m_wildcard = "*.thm";
        EXPECT_EQ(Host::Get<IFileChooser>().ChooseFile(request), "/themes/sky.thm");
        EXPECT_EQ(Host::Get<IFileChooser>().ChooseFolder(0), "");
        ASSERT_EQ(host.m_messages.size(), 2u);
        EXPECT_EQ(host.m_messages[1].text, "Overwrite all?");
        EXPECT_EQ(host.m_messages[1].style, wxYES_NO | 0x80);
        EXPECT_EQ(host.m_fileRequests.at(0).m_wildcard, "*.thm");

        Host::Get<IDocumentState>().ModifyDocument(true);
        EXPECT_TRUE(host.IsDocumentModified());
        EXPECT_EQ(host.m_modifications, std::vector<bool>{true});
        Host::Get<IPreviewRefresh>().UpdateAllPreviews();
        EXPECT_EQ(host.m_previewUpdates, 1);
    }
    // The inner host has ended with its block, so the outer one must be answering again.
    EXPECT_EQ(Host::Get<IDocumentState>().GetDocumentName(), "outer");
}

TEST(Host, ScriptedHostFailsOnQuestionsItWasNotToldAndOnAnswersLeftOver)
{
    // The macro passes only if its block produces exactly one non-fatal failure containing the
    // text. The host lives inside the block, so whatever its destructor reports is caught as well.
    EXPECT_NONFATAL_FAILURE(
        {
            CScriptedHost host;
            EXPECT_EQ(Host::Ask("Unexpected", "Vellumo", wxOK), EMessageAnswer::Cancel);
        },
        "Unexpected message box \"Vellumo\": Unexpected");
    EXPECT_NONFATAL_FAILURE(
        {
            CScriptedHost host;
            EXPECT_EQ(Host::Get<IFileChooser>().ChooseFile(CFileRequest()), "");
        },
        "Unexpected file question");
    // Nothing is asked here, so the failure comes from the host's destructor, which finds the
    // answer still queued.
    EXPECT_NONFATAL_FAILURE(
        {
            CScriptedHost host;
            host.ExpectMessage(EMessageAnswer::Yes);
        },
        "1 scripted message answers were not asked for");
}

TEST(Host, ProgressReportsTheRunningTotalUntilCancelled)
{
    CScriptedHost host;
    // Cancels once the running total reaches 3: the first step makes 2 and returns true, the
    // second makes 2 + 1 = 3 and returns false.
    host.CancelProgressAt(3);
    {
        auto progress = Host::Get<IProgressHost>().OpenProgress("Reducing colours", 4);
        EXPECT_TRUE(progress->Step(2, "first"));
        EXPECT_FALSE(progress->Step(1, "second")) << "the user cancelled";
    }
    // Compared after the block, because "close" is recorded when the tracker is destroyed.
    EXPECT_EQ(host.m_progress,
              (std::vector<std::string>{"open Reducing colours 4", "2 first", "3 second", "close"}));
}

TEST(Host, ErrorsBoxesCarryTheProductCaption)
{
    CScriptedHost host;
    host.AnswerAllMessages(EMessageAnswer::Ok);
    Host::ErrorBox("Broken");
    Host::WarningBox("Odd");
    ASSERT_EQ(host.m_messages.size(), 2u);
    // The captions are compared with each other, so the test does not fix the product's name.
    EXPECT_EQ(host.m_messages[0].caption, host.m_messages[1].caption);
    EXPECT_FALSE(host.m_messages[0].caption.empty());
    EXPECT_EQ(host.m_messages[0].style, wxOK | wxICON_ERROR);
    EXPECT_EQ(host.m_messages[1].style, wxOK | wxICON_EXCLAMATION);
}

TEST(Host, WorkerErrorsReachTheMessageBoxOnTheMainThread)
{
    CScriptedHost host;
    std::vector<bool> onMain;
    host.AnswerMessagesWith(
        [&onMain](const CScriptedHost::ShownMessage&)
        {
            onMain.push_back(wxThread::IsMain());
            return EMessageAnswer::Ok;
        });

    Host::ReportError("at once", "main");
    ASSERT_EQ(host.m_messages.size(), 1u);

    std::thread worker([] { Host::ReportError("from a worker", "worker"); });
    // After the join the worker's call has surely finished, so a count still at 1 means the box is
    // waiting, not merely late.
    worker.join();
    EXPECT_EQ(host.m_messages.size(), 1u) << "the worker only queued it";
    // Runs the queued report on this thread, which is why the handler sees the main thread both
    // times.
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(host.m_messages.size(), 2u);
    EXPECT_EQ(host.m_messages[1].caption + "|" + host.m_messages[1].text, "worker|from a worker");
    EXPECT_EQ(host.m_messages[1].style, wxOK | wxICON_ERROR);
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}
