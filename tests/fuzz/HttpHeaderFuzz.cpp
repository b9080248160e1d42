// An HTTP answer's header block as the program reads it: its lines, the "Location" of a redirect that the
// online service's transfers follow, and the "Content-Type" that makes the body a text or a picture
// resource.
#include "FuzzSupport.h"
#include "net/HttpHeader.h"
#include "net/HttpResource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    const CHttpHeader header(wxString::FromUTF8(reinterpret_cast<const char*>(data), size));
    header.GetHeader(wxS("Location")).Strip(wxString::both);
    const wxString type = header.GetHeader(wxS("Content-Type"));
    CreateResource(CLink(wxS("http://127.0.0.1/answer"), true), std::string("<a/>"), type);
    return 0;
}
