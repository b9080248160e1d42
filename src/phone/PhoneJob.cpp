#include "phone/PhoneJob.h"

#include "host/Host.h"
#include "host/ProgressHost.h"
#include "host/ProgressTracker.h"
#include "phone/Obex.h"

#include <wx/event.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace
{
constexpr int PROGRESS_RANGE = 100;

// Where the worker's reports reach the main thread: as calls queued to this handler, which go with it.
class CJobReports : public wxEvtHandler
{
public:
    explicit CJobReports(CProgressTracker& progress) : m_progress(progress) {}

    // On the worker: the transfer's bytes so far, of total (0 when not known).
    void Transferred(size_t done, size_t total)
    {
        const int position = total ? static_cast<int>(std::min(done, total) * PROGRESS_RANGE / total) : 0;
        if (position == m_nReported)
            return;
        m_nReported = position;
        CallAfter([this, position] { m_progress.UpdateProgress(position, wxString()); });
    }
    // On the worker, last.
    void Finished()
    {
        CallAfter([this] { m_progress.Done(); });
    }

private:
    CProgressTracker& m_progress;
    // The worker's last report.
    int m_nReported = 0;
};
} // namespace

bool PhoneJob::Run(CObex& client, const wxString& message, const std::function<void()>& work)
{
    client.ClearCancel();
    const std::unique_ptr<CProgressTracker> progress =
        Host::Get<IProgressHost>().OpenProgress(message, PROGRESS_RANGE);
    progress->OfferCancel([&client] { client.Cancel(); });
    {
        CJobReports reports(*progress);
        client.SetProgressListener([&reports](size_t done, size_t total) { reports.Transferred(done, total); });
        std::thread worker(
            [&work, &reports]
            {
                work();
                reports.Finished();
            });
        progress->RunUntilDone();
        worker.join();
        client.SetProgressListener(nullptr);
    }
    return !client.IsCancelled();
}
