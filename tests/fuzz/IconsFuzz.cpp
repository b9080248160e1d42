// The per-model icons file of the user-defined desktop icons: read, written again and read back.
#include "FuzzSupport.h"
#include "editors/usericons/UserDefinedIconManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    UserDefinedIconManager::XmlFile file(wxS("unused-icons.xml"));
    file.Parse(reinterpret_cast<const char*>(data), size);
    file.SetIconFileName(wxS("1x1"), wxS("/pictures/a.png"));
    const std::string again = file.Serialize();
    UserDefinedIconManager::XmlFile reread(wxS("unused-icons.xml"));
    reread.Parse(again.data(), again.size());
    return 0;
}
