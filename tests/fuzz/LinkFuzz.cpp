// A peer's bytes on the single-instance link's socket, read by the running instance's side of one
// conversation as they come: the first byte sets how many bytes each read brings (1 to 64), the rest is what
// the peer sent.
#include "FuzzSupport.h"
#include "app/LinkProtocol.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    if (size == 0)
        return 0;
    const size_t block = data[0] % 64 + 1;
    SingleInstanceLink::CConversation conversation([](SingleInstanceLink::Request, const wxString&) {});
    for (size_t at = 1; at < size && !conversation.HasEnded(); at += block)
        conversation.Take(reinterpret_cast<const char*>(data) + at, std::min(block, size - at));
    return 0;
}
