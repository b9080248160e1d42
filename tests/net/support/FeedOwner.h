#pragma once

#include "net/RssDocument.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <vector>

// Stands where a feed reader's owner stands: records every feed, and every failure to read one, posted to it,
// as the main loop delivers them.
class CFeedOwner : public wxEvtHandler
{
public:
    CFeedOwner()
    {
        Bind(wxEVT_RSS_UPDATE, [this](CRssUpdateEvent& event) { m_documents.push_back(event.document); });
        Bind(wxEVT_RSS_FAILED,
             [this](wxCommandEvent& event)
             {
                 m_failures.push_back(event.GetInt());
                 m_statuses.push_back(event.GetExtraLong());
             });
    }

    // Runs the main loop's pending events until a feed has arrived or the time is up.
    bool WaitForFeed(long milliseconds = 10000)
    {
        return RunFor(milliseconds, [this] { return !m_documents.empty(); });
    }

    // Runs the main loop's pending events for the time, or until done answers true.
    template <class Done> static bool RunFor(long milliseconds, Done done)
    {
        wxStopWatch watch;
        while (watch.Time() < milliseconds)
        {
            wxTheApp->ProcessPendingEvents();
            if (done())
                return true;
            wxMilliSleep(10);
        }
        return false;
    }

    std::vector<CRssDocument> m_documents;
    std::vector<int> m_failures;  // the reasons, CRssReader::EFailure
    std::vector<long> m_statuses; // the HTTP status each failure came with
};
