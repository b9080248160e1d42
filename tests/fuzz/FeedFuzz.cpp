// The developer site's feeds as the program reads them: the items of the news feed, their descriptions made
// text, and the version the version check reads from every item's title.
#include "FuzzSupport.h"
#include "net/RssParser.h"
#include "net/VersionChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    CRssDocument document;
    CRssParser parser(&document);
    parser.Parse(std::string(reinterpret_cast<const char*>(data), size));
    const size_t prefix = wxString(CVersionChecker::sm_pszApplicationNameLegacy).length();
    for (const CRssItem& item : document.Items())
        CVersionChecker::ParseVersion(item.title, std::min(prefix, item.title.length()));
    return 0;
}
