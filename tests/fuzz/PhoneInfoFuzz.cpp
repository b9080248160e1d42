// The phone-information service's answers as the program takes them: the description document, read for
// the texts and links the card shows, and the front picture, decoded as the card decodes it. The input is
// the document, a NUL byte, then the picture.
#include "FuzzSupport.h"
#include "net/HttpResource.h"
#include "net/PhoneInfo.h"

#include <algorithm>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartWithImageHandlers();
    const uint8_t* end = data + size;
    const uint8_t* split = std::find(data, end, 0);
    CPhoneInfo info(wxS("phone"));
    // The service's body reaches the program as the text of an XML answer.
    const std::unique_ptr<CHttpResource> answer =
        CreateResource(CLink(), std::string(reinterpret_cast<const char*>(data), split - data), wxS("application/xml"));
    info.SetDocument(static_cast<const CTextResource&>(*answer).GetText());
    info.getShortDescription();
    info.getLongDescription();
    info.getImageLink();
    info.getTechSpecsLink();
    info.getScreenSize();
    if (split != end)
    {
        info.setImageData(split + 1, static_cast<unsigned long>(end - split - 1), wxBITMAP_TYPE_PNG);
        DecodePicture(info.GetImageData(), info.GetImageSize());
    }
    return 0;
}
