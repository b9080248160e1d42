#include "editors/properties/OnlineRequests.h"

#include "online/RequestHandler.h"

#include <algorithm>
#include <vector>

void AbandonRequest(std::unique_ptr<CRequestHandler> request)
{
    static std::vector<std::unique_ptr<CRequestHandler>> running;
    running.erase(
        std::remove_if(running.begin(), running.end(), [](const auto& kept) { return kept->_done.load(); }),
        running.end());
    if (!request || request->_done)
        return;
    request->Cancel();
    running.push_back(std::move(request));
}

int ProgressSteps(double progress, int steps)
{
    if (!(progress > 0.0))
        return 0;
    return static_cast<int>(std::min(progress, 1.0) * steps);
}
