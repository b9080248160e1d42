#pragma once

#include "net/HttpTransfer.h"

#include <atomic>
#include <memory>

// Follows one download for its owner: when it starts, how far it has got, when it is done; and lets the
// owner cancel it. The transfer thread writes the fields, the owner reads them on the main thread (they are
// atomic) and calls Cancel there. Done is the last thing a transfer does with a handler it does not own:
// an owner that sees _done may free it.
class CRequestHandler
{
public:
    CRequestHandler() = default;
    virtual ~CRequestHandler() = default;
    CRequestHandler(const CRequestHandler&) = delete;
    CRequestHandler& operator=(const CRequestHandler&) = delete;

    // Each of these acts once; a second call changes nothing.
    void Start();
    void Cancel();
    void Done();
    // A new fraction of the transfer done (received bytes divided by expected ones); the same value again
    // changes nothing. Not a number while the expected size is unknown: it never equals the stored value.
    void SetProgress(double progress);

    std::atomic<double> _lastProgress{-1.0};
    std::atomic<double> _progress{0.0};
    std::atomic<bool> _started{false};
    std::atomic<bool> _cancelled{false};
    std::atomic<bool> _done{false};
    // Cancel stops it: the transfer under way ends at once, whatever it waits for.
    HttpTransfer::CStop _stop;

protected:
    virtual void OnProgress(double) {}
    virtual void OnStart() {}
    virtual void OnCancel() {}
    virtual void OnDone() {}
};

// Lets go of a request whose owner goes on while its transfer may still run: the request is cancelled and
// freed once the transfer is done with it (a transfer writes to its request until then). A request that is
// done already is freed at once. Main thread only.
void AbandonRequest(std::unique_ptr<CRequestHandler> request);
