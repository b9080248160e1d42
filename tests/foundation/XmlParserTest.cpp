#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"

#include "XmlTestParser.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Runs the call and answers the exception of type E* it throws, owned; null when it throws none.
template <class E, class F> std::unique_ptr<E> Caught(F call)
{
    try
    {
        call();
    }
    catch (E* e)
    {
        return std::unique_ptr<E>(e);
    }
    return nullptr;
}

std::unique_ptr<CXmlException> TextParseError(CXmlParser& parser, const wxString& text)
{
    return Caught<CXmlException>([&] { parser.Parse(text, nullptr); });
}

// Twelve levels of ten references each: about 10^13 characters once expanded.
std::string BillionLaughs()
{
    std::string document = "<!DOCTYPE l [<!ENTITY l0 \"lollollollollollollollollol\">";
    for (int level = 1; level <= 12; ++level)
    {
        document += "<!ENTITY l" + std::to_string(level) + " \"";
        for (int k = 0; k < 10; ++k)
            document += "&l" + std::to_string(level - 1) + ";";
        document += "\">";
    }
    return document + "]><l>&l12;</l>";
}
} // namespace

TEST(XmlParser, FileParseSkipsBytesBeforeTheFirstTag)
{
    CTestXmlParser parser;
    EXPECT_NE(parser.Parse(MakeXmlFile("\xEF\xBB\xBFjunk\r\n<a x='1'><b/>t</a>")), 0);
    EXPECT_EQ(parser.log, "<a x=1><b></b>[t]</a>");
    EXPECT_EQ(parser.GetError().GetCode(), XML_ERROR_NONE);
}

TEST(XmlParser, BadFileIsReportedByStatusNotByException)
{
    const struct
    {
        std::string bytes;
        std::string log; // what the handlers saw before the error
        int code;
        int line;
        int column;
    } cases[] = {
        // Lines count from the start of the file, skipped lines included.
        {"\n\r\n<a>\n<b></a>", "<a>[\n]<b>", XML_ERROR_TAG_MISMATCH, 4, 5},
        {"no tag at all", "", XML_ERROR_NO_ELEMENTS, 1, 0},
        {"", "", XML_ERROR_NO_ELEMENTS, 1, 0},
        {"<a><b/>", "<a><b></b>", XML_ERROR_NO_ELEMENTS, 1, 7},
    };
    for (const auto& c : cases)
    {
        CTestXmlParser parser;
        EXPECT_EQ(parser.Parse(MakeXmlFile(c.bytes)), 0) << c.bytes;
        EXPECT_EQ(parser.log, c.log) << c.bytes;
        EXPECT_EQ(parser.GetError().GetCode(), c.code) << c.bytes;
        EXPECT_EQ(parser.GetError().GetLine(), c.line) << c.bytes;
        EXPECT_EQ(parser.GetError().GetColumn(), c.column) << c.bytes;
    }
}

TEST(XmlParser, TextParseThrowsXmlExceptionWithPosition)
{
    CTestXmlParser parser(CXmlParser::TEXT_MODE);
    const std::unique_ptr<CXmlException> e =
        TextParseError(parser, "<theme>\n  <a x=\"1\" x=\"2\"/>\n</theme>");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetCode(), XML_ERROR_DUPLICATE_ATTRIBUTE);
    EXPECT_EQ(e->GetLine(), 2);
    EXPECT_EQ(e->GetColumn(), 11);
    EXPECT_EQ(e->GetErrorMessage(), "Line 2, Column 11: duplicate attribute");
    EXPECT_EQ(parser.GetError().GetCode(), XML_ERROR_DUPLICATE_ATTRIBUTE);

    EXPECT_EQ(TextParseError(parser, "<theme/>"), nullptr);
    EXPECT_EQ(parser.GetError().GetCode(), XML_ERROR_NONE);
}

TEST(XmlParser, HandlerExceptionsPassThroughAndTheParserCanBeUsedAgain)
{
    CTestXmlParser parser(CXmlParser::TEXT_MODE);
    CArchiveException* thrown = nullptr;
    parser.onStart = [&thrown](CTestXmlParser&, const char* name, const char**)
    {
        if (std::string(name) == "bad")
            throw thrown = new CArchiveException(CArchiveException::FILE_NOT_FOUND);
    };

    const std::unique_ptr<CArchiveException> fromFile =
        Caught<CArchiveException>([&] { parser.Parse(MakeXmlFile("<a><bad/><c/></a>")); });
    EXPECT_EQ(fromFile.get(), thrown);
    // The handlers stopped at the throwing element.
    EXPECT_EQ(parser.log, "<a><bad>");

    wxArrayString warnings;
    const std::unique_ptr<CArchiveException> fromText =
        Caught<CArchiveException>([&] { parser.Parse("<a><bad/></a>", &warnings); });
    EXPECT_EQ(fromText.get(), thrown);

    EXPECT_NE(parser.Parse(MakeXmlFile("<a><c/></a>")), 0);
    EXPECT_EQ(parser.log, "<a><c></c></a>");
}

TEST(XmlParser, WarningsCarryTheLineAndOnlyGoToAGivenList)
{
    CTestXmlParser parser(CXmlParser::TEXT_MODE);
    parser.onStart = [](CTestXmlParser& p, const char* name, const char**)
    {
        if (std::string(name) == "x")
            p.Warn(wxString::FromUTF8("odd \xE2\x98\x83 %s"));
        if (std::string(name) == "y")
            p.Warn(728ul);
    };
    const wxString text("<theme>\n<x/>\n\n<y/></theme>");

    wxArrayString warnings;
    EXPECT_NE(parser.Parse(text, &warnings), 0);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], wxString::FromUTF8("Warning (2): odd \xE2\x98\x83 %s"));
    EXPECT_EQ(warnings[1], "Warning (4): Invalid attribute '%s' found in tag '%s'");

    // Without a list nothing is collected, and the last list is not kept past its parse.
    EXPECT_NE(parser.Parse(text, nullptr), 0);
    EXPECT_NE(parser.Parse(MakeXmlFile(text.ToStdString())), 0);
    parser.Warn("late");
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(XmlParser, InvalidAttributesAreReportedInTextModeOnly)
{
    const char* const colorOnly[] = {"Color", nullptr};
    const char* const idAndSource[] = {"ID", "Source", nullptr};
    const struct
    {
        int mode;
        const char* const* allowed;
        const char* single; // used when allowed is null
        std::vector<wxString> warnings;
    } cases[] = {
        {CXmlParser::TEXT_MODE,
         colorOnly,
         nullptr,
         {"Warning (1): Invalid attribute 'foo' found in tag 'clr'",
          "Warning (1): Invalid attribute 'color' found in tag 'clr'"}},
        {CXmlParser::TEXT_MODE,
         nullptr,
         "Color",
         {"Warning (1): Invalid attribute 'foo' found in tag 'clr'",
          "Warning (1): Invalid attribute 'color' found in tag 'clr'"}},
        {CXmlParser::TEXT_MODE,
         idAndSource,
         nullptr,
         {"Warning (1): Invalid attribute 'Color' found in tag 'clr'",
          "Warning (1): Invalid attribute 'foo' found in tag 'clr'",
          "Warning (1): Invalid attribute 'color' found in tag 'clr'"}},
        {CXmlParser::ARCHIVE_MODE, colorOnly, nullptr, {}},
    };
    for (const auto& c : cases)
    {
        CTestXmlParser parser(c.mode);
        parser.onStart = [&c](CTestXmlParser& p, const char* name, const char** attributes)
        {
            if (c.allowed)
                p.LookForInvalidAttributes(attributes, c.allowed, wxString::FromUTF8(name));
            else
                p.LookForInvalidAttributes(attributes, c.single, wxString::FromUTF8(name));
        };
        wxArrayString warnings;
        parser.Parse("<clr Color=\"0x000000\" foo=\"1\" color=\"2\"/>", &warnings);
        EXPECT_EQ(std::vector<wxString>(warnings.begin(), warnings.end()), c.warnings);
    }
}

TEST(XmlParser, FindAttributeMatchesNamesExactly)
{
    const char* attributes[] = {"Source", "a.png", "ID", "7", "Source", "b.png", nullptr};
    EXPECT_STREQ(CXmlParser::FindAttribute(attributes, "Source"), "a.png");
    EXPECT_STREQ(CXmlParser::FindAttribute(attributes, "ID"), "7");
    EXPECT_EQ(CXmlParser::FindAttribute(attributes, "source"), nullptr);
    EXPECT_EQ(CXmlParser::FindAttribute(attributes, "Sourc"), nullptr);
    EXPECT_EQ(CXmlParser::FindAttribute(nullptr, "ID"), nullptr);
}

TEST(XmlParser, ControlCharacterOptionTurnsThemIntoDots)
{
    const std::string bytes = "<a v=\"x\x01y\">1\x02\t2\r\n3\x1F</a>";
    CTestXmlParser off;
    EXPECT_FALSE(off.GetReplaceControlCharacters());
    EXPECT_EQ(off.Parse(MakeXmlFile(bytes)), 0);
    EXPECT_EQ(off.GetError().GetCode(), XML_ERROR_INVALID_TOKEN);

    CTestXmlParser on;
    on.SetReplaceControlCharacters(true);
    EXPECT_NE(on.Parse(MakeXmlFile(bytes)), 0);
    // Tab, carriage return and line feed stay (expat turns CR LF into LF).
    EXPECT_EQ(on.log, "<a v=x.y>[1.\t2\n3.]</a>");
}

TEST(XmlParser, TheFixedInputEncodingOverridesTheDeclaration)
{
    const std::string zoe = "Zo\xC3\xAB";
    CTestXmlParser utf8(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8);
    EXPECT_NE(
        utf8.Parse(MakeXmlFile("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"" + zoe + "\"/>")), 0);
    EXPECT_EQ(utf8.log, "<a v=" + zoe + "></a>");

    CTestXmlParser iso(CXmlParser::ARCHIVE_MODE, XmlEncoding::ISO88591);
    EXPECT_NE(iso.Parse(MakeXmlFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a v=\"Zo\xEB\"/>")), 0);
    EXPECT_EQ(iso.log, "<a v=" + zoe + "></a>");
}

// Edited text keeps every character: encoded as UTF-8, or as Latin-1 with references beyond it.
TEST(XmlParser, TextParseEncodesInTheParsersEncoding)
{
    const wxString value = wxString::FromUTF8("Zo\xC3\xAB \xE2\x98\x83 \xF0\x9F\x8E\xA8");
    for (XmlEncoding encoding : {XmlEncoding::UTF8, XmlEncoding::ISO88591})
    {
        CTestXmlParser parser(CXmlParser::TEXT_MODE, encoding);
        EXPECT_NE(parser.Parse("<?xml version=\"1.0\"?><a v=\"" + value + "\">" + value + "</a>", nullptr),
                  0);
        EXPECT_EQ(parser.Root().GetValue("v"), value);
        EXPECT_EQ(parser.Root().GetChildren().at(0)->GetText(), value);
    }
}

TEST(XmlParser, HostileDocumentsFailOrFinish)
{
    // Entity amplification: expat's protection stops it early.
    CTestXmlParser amplified(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
    EXPECT_EQ(amplified.Parse(MakeXmlFile(BillionLaughs())), 0);
    EXPECT_EQ(amplified.GetError().GetCode(), XML_ERROR_AMPLIFICATION_LIMIT_BREACH);

    // An external entity is never fetched.
    CTestXmlParser external;
    external.Parse(MakeXmlFile("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><a>[&x;]</a>"));
    EXPECT_EQ(external.log, "<a>[[]]</a>");

    // Deep nesting and a huge attribute cost memory in proportion to their size, and finish.
    const int depth = 100000;
    std::string deep;
    for (int i = 0; i < depth; ++i)
        deep += "<d>";
    for (int i = 0; i < depth; ++i)
        deep += "</d>";
    CTestXmlParser nested(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
    EXPECT_NE(nested.Parse(MakeXmlFile(deep)), 0);

    CTestXmlParser wide(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
    EXPECT_NE(wide.Parse(MakeXmlFile("<a v=\"" + std::string(4 << 20, 'x') + "\"/>")), 0);
    EXPECT_EQ(wide.Root().GetValue("v").length(), size_t(4 << 20));
}
