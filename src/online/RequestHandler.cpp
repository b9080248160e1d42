/*
 * Passes the stages of a transfer on to virtual hooks, and keeps abandoned requests alive until
 * their transfer has ended.
 */
#include "online/RequestHandler.h"

#include <algorithm>
#include <vector>

void CRequestHandler::Start()
{
    if (!_started.exchange(true))
        OnStart();
}

void CRequestHandler::Cancel()
{
    if (_cancelled.exchange(true))
        return;
    _stop.Stop();
    OnCancel();
}

void CRequestHandler::Done()
{
    if (_done)
        return;
    // The hook runs before _done is set, since the owner may free the handler as soon as it sees
    // the flag.
    OnDone();
    _done = true;
}

void CRequestHandler::SetProgress(double progress)
{
    const double previous = _progress;
    if (progress == previous)
        return;
    _lastProgress = previous;
    _progress = progress;
    OnProgress(progress);
}

void AbandonRequest(std::unique_ptr<CRequestHandler> request)
{
    static std::vector<std::unique_ptr<CRequestHandler>> running;
    // Finished requests are freed here, on the next call, as no timer does it.
    running.erase(
        std::remove_if(running.begin(), running.end(), [](const auto& kept) { return kept->_done.load(); }),
        running.end());
    if (!request || request->_done)
        return;
    request->Cancel();
    running.push_back(std::move(request));
}
