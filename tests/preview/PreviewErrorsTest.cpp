/*
 * Checks that an error raised on the main thread reaches the hook at once, while one from a worker
 * thread waits until the main thread processes its pending events.
 */
#include "preview/PreviewErrors.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/thread.h>

#include <thread>

TEST(PreviewErrors, WorkerErrorsAreShownOnTheMainThread)
{
    struct Shown
    {
        wxString text;
        bool onMain;
    };
    std::vector<Shown> shown;
    SetPreviewErrorHook(
        [&shown](const wxString& message, const wxString& caption) {
            shown.push_back({caption + "|" + message, wxThread::IsMain()});
        });

    ShowPreviewError("at once", "main");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].onMain);

    std::thread worker([] { ShowPreviewError("from a worker", "worker"); });
    worker.join();
    EXPECT_EQ(shown.size(), 1u) << "the worker only queued it";
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "worker|from a worker");
    EXPECT_TRUE(shown[1].onMain);
    // The hook refers to a local list, so it must go before the list does.
    SetPreviewErrorHook(nullptr);
}
