// Reads one outside XML document as the program's reader of its kind does, so that its peak memory and time
// can be measured from outside (bench/outside_xml_memory.sh):
//
//     outside_xml_memory document|phoneinfo|themelist|feed FILE
//
// "document" loads it as every reader of a toolkit tree does (1 MiB at most, as a phone description);
// "phoneinfo" hands it to the phone card's description as its service's answer; "themelist" parses it as the
// online service's theme list; "feed" as the news feed. Prints what the reader made of it.
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/XmlDocumentLoader.h"
#include "net/PhoneInfo.h"
#include "net/RssParser.h"
#include "online/VornParsers.h"

#include <wx/init.h>
#include <wx/xml/xml.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s document|phoneinfo|themelist|feed FILE\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit;
    const std::string kind = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (kind == "document")
    {
        CXmlException error(0, 0, 0);
        const bool loaded = LoadXmlDocument(bytes.data(), bytes.size(), 1 << 20, error) != nullptr;
        std::printf("%s\n", loaded ? "loaded" : static_cast<const char*>(error.GetErrorMessage().utf8_str()));
    }
    else if (kind == "phoneinfo")
    {
        CPhoneInfo info(wxS("phone"));
        info.SetDocument(wxString::FromUTF8(bytes.data(), bytes.size()));
        std::printf("description of %zu characters\n", info.getShortDescription().length());
    }
    else if (kind == "themelist" || kind == "feed")
    {
        const CMemoryFile file(wxS("answer.xml"), reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<unsigned long>(bytes.size()));
        CRssDocument document;
        CRssParser feed(&document);
        CVornThemeListParser list;
        CXmlParser& parser = kind == "feed" ? static_cast<CXmlParser&>(feed) : list;
        const int status = kind == "feed" ? feed.Parse(bytes) : list.Parse(file);
        if (kind == "themelist")
            for (CVornResource* item : list.TakePage()._resources)
                delete item;
        std::printf("%s\n", status ? "read" : static_cast<const char*>(parser.GetError().GetErrorMessage().utf8_str()));
    }
    else
        return 2;
    return 0;
}
