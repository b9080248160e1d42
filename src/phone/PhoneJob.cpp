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

// How much of a transfer of unknown size has gone or come, as the progress window says it.
wxString Amount(size_t done)
{
    if (done < 1024)
        return wxString::Format(wxS("%zu bytes"), done);
    if (done < 10 * 1024)
        return wxString::Format(wxS("%.1f KB"), static_cast<double>(done) / 1024);
    return wxString::Format(wxS("%zu KB"), done / 1024);
}

// Where the worker's reports reach the main thread: as calls queued to this handler, which go with it. The
// bar shows the part of a transfer of known size; a transfer whose size nobody told shows how much came so
// far after the message instead.
class CJobReports : public wxEvtHandler
{
public:
    CJobReports(CProgressTracker& progress, const wxString& message) : m_progress(progress), m_message(message) {}

    // On the worker: the transfer's bytes so far, of total (0 when not known).
    void Transferred(size_t done, size_t total)
    {
        if (!total)
        {
            const wxString text = m_message + wxS(" ") + Amount(done);
            if (text == m_reportedText)
                return;
            m_reportedText = text;
            CallAfter([this, text] { m_progress.UpdateProgress(0, text); });
            return;
        }
        const int position = static_cast<int>(std::min(done, total) * PROGRESS_RANGE / total);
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
    const wxString m_message;
    // The worker's last reports.
    int m_nReported = 0;
    wxString m_reportedText;
};
} // namespace

bool PhoneJob::Run(CObex& client, const wxString& message, const std::function<void()>& work)
{
    client.ClearCancel();
    const std::unique_ptr<CProgressTracker> progress =
        Host::Get<IProgressHost>().OpenProgress(message, PROGRESS_RANGE);
    progress->OfferCancel([&client] { client.Cancel(); });
    {
        CJobReports reports(*progress, message);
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
