#include "foundation/OutsideText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const wxString R(1, wxUniChar(OutsideText::REPLACEMENT));

// Every character of the text as its code point, for a message.
std::string CodePoints(const wxString& text)
{
    std::string out;
    for (const wxUniChar c : text)
        out += wxString::Format(wxS("%X "), c.GetValue()).ToStdString();
    return out;
}
} // namespace

TEST(OutsideText, OnlyWellFormedUtf8IsTextAndEachIllFormedStretchIsReplacedOnce)
{
    const struct
    {
        std::string bytes;
        bool utf8;
        wxString readable;
    } cases[] = {
        {"", true, wxS("")},
        {"plain", true, wxS("plain")},
        {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", true,
         wxString::FromUTF8("Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF")},
        {std::string("a\0b", 3), true, wxString(wxS("a")) + wxUniChar(0) + wxS("b")},
        // Past U+10FFFF: F4 takes no continuation above 8F, so each byte stands alone.
        {"a\xF4\x92\x9E\x98z", false, wxS("a") + R + R + R + R + wxS("z")},
        {"#\xF4\xB1\x98\x9F", false, wxS("#") + R + R + R + R},
        {"\xF5\x80\x80\x80", false, R + R + R + R},
        {"\xF8\x88\x80\x80\x80", false, R + R + R + R + R},
        // Surrogates, and overlong forms of "/" and of U+20AC.
        {"\xED\xA0\x80", false, R + R + R},
        {"\xC0\xAF", false, R + R},
        {"\xE0\x80\xAF", false, R + R + R},
        {"\xF0\x82\x82\xAC", false, R + R + R + R},
        // A character cut short is one stretch; a lone continuation byte is another.
        {"\xE2\x82 x", false, R + wxS(" x")},
        {"\xF0\x9F\x98", false, R},
        {"\x80x\xBF", false, R + wxS("x") + R},
        {"\xFF\xFE", false, R + R},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(OutsideText::IsUtf8(c.bytes), c.utf8) << CodePoints(c.readable);
        const wxString readable = OutsideText::Readable(c.bytes);
        EXPECT_EQ(readable, c.readable) << CodePoints(readable);
        EXPECT_TRUE(OutsideText::IsEncodable(readable)) << CodePoints(readable);
        wxString exact = wxS("untouched");
        EXPECT_EQ(OutsideText::Exact(c.bytes, exact), c.utf8) << CodePoints(c.readable);
        EXPECT_EQ(exact, c.utf8 ? c.readable : wxString(wxS("untouched")));
    }
}

// The toolkit's own decoder lets characters in that no UTF-8 can hold; they are found in the text it made.
TEST(OutsideText, TextThatUtf8CannotHoldIsFound)
{
    EXPECT_FALSE(OutsideText::IsEncodable(wxString::FromUTF8("\xF4\x92\x9E\x98")));
    EXPECT_FALSE(OutsideText::IsEncodable(wxString::FromUTF8("#\xF4\xB1\x98\x9F")));
    EXPECT_FALSE(OutsideText::IsEncodable(wxString(wxS("a")) + wxUniChar(0xDC00)));
    EXPECT_TRUE(OutsideText::IsEncodable(wxString::FromUTF8("Zo\xC3\xAB \xF0\x9F\x98\x80")));
    EXPECT_TRUE(OutsideText::IsEncodable(wxString()));
}
