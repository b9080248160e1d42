#include "net/HttpHeader.h"

#include <gtest/gtest.h>

TEST(HttpHeader, SplitsAtCarriageReturnsAndLineFeedsDroppingEmptyLines)
{
    const struct
    {
        const char* block;
        std::vector<wxString> lines;
    } cases[] = {
        {"HTTP/1.1 302 Found\r\nLocation: http://a/b\r\n\r\n",
         {"HTTP/1.1 302 Found", "Location: http://a/b"}},
        {"HTTP/1.1 302 Found\nLocation: x\n\nLast", {"HTTP/1.1 302 Found", "Location: x", "Last"}},
        {"", {}},
        {"\r\n\r\n", {}},
    };
    for (const auto& test : cases)
    {
        const CHttpHeader header(test.block);
        EXPECT_EQ(std::vector<wxString>(header.GetLines().begin(), header.GetLines().end()), test.lines)
            << test.block;
    }
}

TEST(HttpHeader, FindsTheFirstLineWithTheNameAColonAndOneBlankCaseCounting)
{
    const struct
    {
        const char* block;
        const char* value;
    } cases[] = {
        {"HTTP/1.1 302 Found\r\nLocation: http://a/b \r\n\r\n", "http://a/b "},
        {"Location:http://a/b\r\n", ""},
        {"location: http://a/b\r\n", ""},
        {"Location: first\r\nLocation: second\r\n", "first"},
        {"Content-Type: text/html\r\n", ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(CHttpHeader(test.block).GetHeader(wxS("Location")), wxString(test.value)) << test.block;
}
