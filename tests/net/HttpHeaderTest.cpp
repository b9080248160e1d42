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

TEST(HttpHeader, RefusesABlockOfMoreThanTheMostLinesWhole)
{
    const struct
    {
        size_t fillerLines;
        size_t keptLines;
        const char* location;
    } cases[] = {
        {CHttpHeader::MAX_LINES - 1, CHttpHeader::MAX_LINES, "http://a/b"},
        {CHttpHeader::MAX_LINES, 0, ""},
    };
    for (const auto& test : cases)
    {
        wxString block = wxS("Location: http://a/b\r\n");
        for (size_t i = 0; i < test.fillerLines; ++i)
            block += wxS("x\n\r\n");
        const CHttpHeader header(block);
        EXPECT_EQ(header.GetLines().size(), test.keptLines) << test.fillerLines;
        EXPECT_EQ(header.GetHeader(wxS("Location")), wxString(test.location)) << test.fillerLines;
    }
}
