// XML documents from outside the program reach the toolkit's tree only when expat found them within the limits.
#include "foundation/XmlDocumentLoader.h"
#include "foundation/XmlParser.h"

#include <expat.h>
#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include <string>

namespace
{
// Passing the size along with the pointer lets documents contain NUL bytes, as UTF-16 ones do. A
// null result means refusal, with the reason in error.
std::unique_ptr<wxXmlDocument> Load(const std::string& bytes, CXmlException& error, size_t maxBytes = 1 << 20)
{
    return LoadXmlDocument(bytes.data(), bytes.size(), maxBytes, error);
}
} // namespace

TEST(XmlDocumentLoader, LoadsInTheEncodingTheDocumentDeclares)
{
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-8 by default", "<a v=\"\xC3\xA9\"/>"},
        {"UTF-8 with its byte order mark", "\xEF\xBB\xBF<a v=\"\xC3\xA9\"/>"},
        {"ISO-8859-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xE9\"/>"},
        {"UTF-16 with its byte order mark", std::string("\xFF\xFE<\0a\0 \0v\0=\0\"\0\xE9\0\"\0/\0>\0", 22)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starts at -1 because XML_ERROR_NONE is 0: the check below passes only if a successful
        // load writes the code itself.
        CXmlException error(-1, 0, 0);
        const std::unique_ptr<wxXmlDocument> document = Load(c.bytes, error);
        ASSERT_TRUE(document);
        EXPECT_EQ(error.GetCode(), XML_ERROR_NONE);
        // The four inputs spell the same character in different bytes, so one expected value
        // serves them all.
        EXPECT_EQ(document->GetRoot()->GetAttribute("v"), wxString::FromUTF8("\xC3\xA9"));
    }
}

TEST(XmlDocumentLoader, RefusesWhatBreaksALimitOrIsNoDocument)
{
    // Three and four bytes a million times make 7000000 bytes, below the 8388608 allowed for this
    // case, so the depth is what gets refused and not the size.
    std::string deep;
    for (int i = 0; i < 1000000; ++i)
        deep += "<a>";
    for (int i = 0; i < 1000000; ++i)
        deep += "</a>";
    // "<a>12345</a>" has 12 bytes, one more than its limit of 11. The other limits are wide enough
    // for their documents, so a different code has to come out.
    const struct
    {
        const char* what;
        std::string bytes;
        size_t maxBytes;
        int code;
    } cases[] = {
        {"nested a million deep", deep, 8 << 20, CXmlException::NESTED_TOO_DEEPLY},
        {"larger than the limit", "<a>12345</a>", 11, CXmlException::TOO_LARGE},
        {"not well-formed", "<a><b></a>", 100, XML_ERROR_TAG_MISMATCH},
        {"empty", "", 100, XML_ERROR_NO_ELEMENTS},
        {"an encoding expat does not know", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><a/>", 100,
         XML_ERROR_UNKNOWN_ENCODING},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starts at 0, the value for no error, so a refusal that forgot to set the code would fail
        // the comparison.
        CXmlException error(0, 0, 0);
        EXPECT_FALSE(Load(c.bytes, error, c.maxBytes));
        EXPECT_EQ(error.GetCode(), c.code);
    }
}
