// A head as the loopback relay of the sign-in page reads it: a client's request, checked and rewritten into the
// request to the proxy, and the proxy's answer, whose status decides what the relay does next.
#include "FuzzSupport.h"
#include "net/HttpProxySettings.h"
#include "net/RelayedRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    const std::string head(reinterpret_cast<const char*>(data), size);
    CRelayedRequest request;
    if (CRelayedRequest::Parse(head, &request))
    {
        CProxyChoice choice;
        choice.enabled = true;
        choice.user = "proxy-user";
        choice.password = "proxy-secret";
        CRelayedRequest again;
        // What goes to the proxy reads as a request again.
        if (!CRelayedRequest::Parse(request.ProxyHead(choice), &again))
            __builtin_trap();
    }
    CRelayedRequest::ResponseStatus(head);
    return 0;
}
