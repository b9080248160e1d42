#include "online/RequestHandler.h"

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
