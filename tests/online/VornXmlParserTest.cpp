/*
 * Pins down how strictly the parser's static helpers turn text into values. A missing or malformed
 * attribute gives a fallback value instead of an error, and a date that is not complete and real
 * gives an invalid wxDateTime.
 */
#include "online/VornXmlParser.h"

#include <gtest/gtest.h>

namespace
{
TEST(VornXmlParser, ReadsAttributesExactly)
{
    // Names and values alternate, and the nullptr ends the search for a name that is missing.
    const char* attributes[] = {"size", "12kB", "width", "640", "big", "99999999999", "share", "Public",
                                "flag", "TRUE", "yes", "true", "name", "Zo\xC3\xAB", nullptr};
    // The whole value has to be a number, so "12kB" gives 0 and not 12. 99999999999 does not fit a
    // 32-bit int and gives 0 too.
    EXPECT_EQ(CVornXmlParser::GetAttributeIntValue(attributes, "size"), 0);
    EXPECT_EQ(CVornXmlParser::GetAttributeIntValue(attributes, "width"), 640);
    EXPECT_EQ(CVornXmlParser::GetAttributeIntValue(attributes, "big"), 0);
    EXPECT_EQ(CVornXmlParser::GetAttributeIntValue(attributes, "missing"), 0);
    EXPECT_EQ(CVornXmlParser::GetAttributeShareValue(attributes, "share"), 1);
    EXPECT_EQ(CVornXmlParser::GetAttributeShareValue(attributes, "missing"), 1);
    // Only the exact lower-case "true" counts, so "TRUE" is false.
    EXPECT_FALSE(CVornXmlParser::GetAttributeBoolValue(attributes, "flag"));
    EXPECT_TRUE(CVornXmlParser::GetAttributeBoolValue(attributes, "yes"));
    EXPECT_EQ(CVornXmlParser::GetAttributeValue(attributes, "name"), wxString::FromUTF8("Zo\xC3\xAB"));
    EXPECT_EQ(CVornXmlParser::GetAttributeValue(attributes, "missing"), wxString());
}

TEST(VornXmlParser, ReadsIsoDatesWholeWithUtcOnZ)
{
    // 2009-05-12 10:20:30 UTC.
    const time_t moment = 1242123630;
    EXPECT_EQ(CVornXmlParser::ParseDate(wxS("2009-05-12T10:20:30Z")).GetTicks(), moment);
    EXPECT_EQ(CVornXmlParser::ParseDate(wxS("2009-05-12T10:20:30.250Z")).GetTicks(), moment);
    // 12:20:30 at two hours ahead of UTC is 10:20:30 UTC, the same moment as above.
    EXPECT_EQ(CVornXmlParser::ParseDate(wxS("2009-05-12T12:20:30+02:00")).GetTicks(), moment);
    // Without a zone the time is taken as local, as the wxDateTime constructor does.
    EXPECT_EQ(CVornXmlParser::ParseDate(wxS("2009-05-12T10:20:30")), wxDateTime(12, wxDateTime::May, 2009, 10, 20, 30));
    EXPECT_EQ(CVornXmlParser::ParseDate(wxS("2009-05-12T10:20")), wxDateTime(12, wxDateTime::May, 2009, 10, 20));
    EXPECT_EQ(CVornXmlParser::ParseDate(wxS("2009-05-12")), wxDateTime(12, wxDateTime::May, 2009));
    EXPECT_EQ(CVornXmlParser::ParseDate(wxS("2012-02-29")), wxDateTime(29, wxDateTime::Feb, 2012));

    // Each entry breaks one rule, such as a month of 13, an hour of 24, or February 29 in 2011,
    // which is no leap year.
    for (const wxString bad : {wxS(""), wxS("2009"), wxS("2009-5-12"), wxS("2009-05-12T"), wxS("2009-05-12Z1"),
                               wxS("2009-13-01"), wxS("2009-04-31"), wxS("2011-02-29"), wxS("2009-05-12T24:00"),
                               wxS("2009-05-12T10:20:30+2"), wxS("2009-05-12 junk"), wxS("12/05/2009")})
        EXPECT_FALSE(CVornXmlParser::ParseDate(bad).IsValid()) << bad;
}
} // namespace
