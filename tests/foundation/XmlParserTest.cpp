/*
 * Pins down how CXmlParser treats good, broken and hostile documents, using a subclass that logs
 * events and keeps the elements. Parsing a file returns zero on bad XML and leaves the details in
 * GetError, while parsing edited text throws a CXmlException pointer; Caught takes ownership of
 * such pointers. Exceptions raised by a handler leave both forms unchanged. Further tests cover
 * warnings, attribute lookup, control characters and encodings, and the last ones check that
 * declarations and size limits stop a parse before the handlers see the offending part.
 */
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"

#include "XmlTestParser.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <algorithm>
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
        // Only pointers convertible to E* arrive here; another exception passes through and fails
        // the test.
        return std::unique_ptr<E>(e);
    }
    return nullptr;
}

// A null result means the text parsed without an error.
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
        // Level 1 is ten times &l0; and level 2 ten times &l1;, so l12 stands for 10^12 copies of
        // l0 in a document of a few hundred bytes.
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
    // The byte order mark, the word and the line break come before the first tag and are dropped.
    // Left in place, the word would be text outside the root element, which XML forbids.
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
    // The thrown error also stays readable in the parser until the next parse, which resets it, as
    // the last check shows.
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
        // The pointer is stored before it is thrown, so the test can compare addresses and prove
        // that the very same object comes out, neither wrapped nor copied.
        if (std::string(name) == "bad")
            throw thrown = new CArchiveException(CArchiveException::FILE_NOT_FOUND);
    };

    // The file form reports bad XML by status, yet an exception from a handler still has to come
    // through it.
    const std::unique_ptr<CArchiveException> fromFile =
        Caught<CArchiveException>([&] { parser.Parse(MakeXmlFile("<a><bad/><c/></a>")); });
    EXPECT_EQ(fromFile.get(), thrown);
    // The handlers stopped at the throwing element.
    EXPECT_EQ(parser.log, "<a><bad>");

    wxArrayString warnings;
    const std::unique_ptr<CArchiveException> fromText =
        Caught<CArchiveException>([&] { parser.Parse("<a><bad/></a>", &warnings); });
    EXPECT_EQ(fromText.get(), thrown);

    // Two parses were cut short in the middle of an element. The third has to start from a clean
    // state, with no leftover error or open tag.
    EXPECT_NE(parser.Parse(MakeXmlFile("<a><c/></a>")), 0);
    EXPECT_EQ(parser.log, "<a><c></c></a>");
}

TEST(XmlParser, WarningsCarryTheLineAndOnlyGoToAGivenList)
{
    CTestXmlParser parser(CXmlParser::TEXT_MODE);
    parser.onStart = [](CTestXmlParser& p, const char* name, const char**)
    {
        // The %s must come out literally, which shows that message text is not used as a format
        // string.
        if (std::string(name) == "x")
            p.Warn(wxString::FromUTF8("odd \xE2\x98\x83 %s"));
        // Warns by number instead of by text. The message looked up for it keeps its %s places
        // unfilled.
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
    // Neither this parse nor the late warning after it may reach the list used first, so its size
    // stays at two.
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
        // A null-terminated list of permitted names. When it is null the single name is used,
        // which must give the same result as a list holding just that name.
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
        // Capturing the case by reference is fine here, since the parser is destroyed before the
        // loop moves on.
        parser.onStart = [&c](CTestXmlParser& p, const char* name, const char** attributes)
        {
            if (c.allowed)
                p.LookForInvalidAttributes(attributes, c.allowed, wxString::FromUTF8(name));
            else
                p.LookForInvalidAttributes(attributes, c.single, wxString::FromUTF8(name));
        };
        wxArrayString warnings;
        // Color and color differ only in case, so they are distinct names both for XML and for the
        // check. Warnings come in attribute order, and in archive mode none are collected although
        // a list is passed.
        parser.Parse("<clr Color=\"0x000000\" foo=\"1\" color=\"2\"/>", &warnings);
        EXPECT_EQ(std::vector<wxString>(warnings.begin(), warnings.end()), c.warnings);
    }
}

TEST(XmlParser, FindAttributeMatchesNamesExactly)
{
    // Source appears twice to show that the first value wins. The lookups below also try another
    // case, a shortened name and a null array.
    const char* attributes[] = {"Source", "a.png", "ID", "7", "Source", "b.png", nullptr};
    EXPECT_STREQ(CXmlParser::FindAttribute(attributes, "Source"), "a.png");
    EXPECT_STREQ(CXmlParser::FindAttribute(attributes, "ID"), "7");
    EXPECT_EQ(CXmlParser::FindAttribute(attributes, "source"), nullptr);
    EXPECT_EQ(CXmlParser::FindAttribute(attributes, "Sourc"), nullptr);
    EXPECT_EQ(CXmlParser::FindAttribute(nullptr, "ID"), nullptr);
}

TEST(XmlParser, ControlCharacterOptionTurnsThemIntoDots)
{
    // Holds control characters in an attribute value and in text. XML 1.0 does not allow them, so
    // the parse fails unless the option replaces them first.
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
    // If the declaration were followed, the two bytes of the last letter would be read as two
    // Latin-1 characters and the log would differ.
    EXPECT_NE(
        utf8.Parse(MakeXmlFile("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"" + zoe + "\"/>")), 0);
    EXPECT_EQ(utf8.log, "<a v=" + zoe + "></a>");

    CTestXmlParser iso(CXmlParser::ARCHIVE_MODE, XmlEncoding::ISO88591);
    // The reverse case: a lone EB byte before a quote is not valid UTF-8, so this reads only
    // because Latin-1 is fixed. The log is UTF-8, hence the same expected text.
    EXPECT_NE(iso.Parse(MakeXmlFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a v=\"Zo\xEB\"/>")), 0);
    EXPECT_EQ(iso.log, "<a v=" + zoe + "></a>");
}

// Edited text keeps every character: encoded as UTF-8, or as Latin-1 with references beyond it.
TEST(XmlParser, TextParseEncodesInTheParsersEncoding)
{
    // One character within Latin-1, one beyond it and one beyond the 16-bit range, which takes
    // four bytes in UTF-8. For the Latin-1 parser the last two have to travel as references.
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
    // Entity amplification and an external entity: the first declaration ends the parse, before any
    // element, in the file and in edited text alike.
    const struct
    {
        const char* name;
        std::string document;
        int code;
        int line;
    } declared[] = {
        {"nested entities", BillionLaughs(), CXmlException::ENTITY_DECLARED, 1},
        {"external entity", "<!DOCTYPE a [\n<!ENTITY x SYSTEM \"file:///etc/hostname\">]><a>[&x;]</a>",
         CXmlException::ENTITY_DECLARED, 2},
        {"parameter entity", "<!DOCTYPE a [<!ENTITY % p \"<!ENTITY x 'y'>\"> %p;]><a>&x;</a>",
         CXmlException::ENTITY_DECLARED, 1},
        {"attribute default", "<!DOCTYPE a [<!ATTLIST a v CDATA \"&#65;&#65;\">]><a/>",
         CXmlException::ATTRIBUTE_DEFAULT_DECLARED, 1},
    };
    for (const auto& c : declared)
    {
        CTestXmlParser file(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
        EXPECT_EQ(file.Parse(MakeXmlFile(c.document)), 0) << c.name;
        EXPECT_EQ(file.GetError().GetCode(), c.code) << c.name;
        EXPECT_EQ(file.GetError().GetLine(), c.line) << c.name;
        // An empty log proves that no start tag was handled before the parse ended.
        EXPECT_EQ(file.log, "") << c.name;
        CTestXmlParser text(CXmlParser::TEXT_MODE, XmlEncoding::UTF8, false);
        const std::unique_ptr<CXmlException> error = TextParseError(text, wxString::FromUTF8(c.document));
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->GetCode(), c.code) << c.name;
    }
    // A document type that only names an external one, and a list of attributes without defaults, read.
    CTestXmlParser named;
    // The external document type is only named and declares nothing here, so it is accepted. The
    // predefined &amp; and the numeric reference &#65; still work and give &A.
    EXPECT_NE(named.Parse(MakeXmlFile("<?xml version=\"1.0\"?>\r\n<!DOCTYPE theme SYSTEM \"theme.dtd\">\r\n"
                                      "<!-- made by the writer -->\r\n<theme a=\"&amp;&#65;\"/>")),
              0);
    EXPECT_EQ(named.log, "<theme a=&A></theme>");
    CTestXmlParser required;
    // The contrast to the attribute default above: #IMPLIED supplies no value, so this declaration
    // does not end the parse.
    EXPECT_NE(required.Parse(MakeXmlFile("<!DOCTYPE a [<!ATTLIST a v CDATA #IMPLIED>]><a/>")), 0);
    EXPECT_EQ(required.log, "<a></a>");

    // A huge attribute costs memory in proportion to its size, and finishes.
    CTestXmlParser wide(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
    // The value is 4 << 20, or 4194304, characters long and must arrive whole, although expat may
    // receive the document in pieces.
    EXPECT_NE(wide.Parse(MakeXmlFile("<a v=\"" + std::string(4 << 20, 'x') + "\"/>")), 0);
    EXPECT_EQ(wide.Root().GetValue("v").length(), size_t(4 << 20));
}

namespace
{
// Nested(2) gives <d><d></d></d>: three bytes for each start tag, which the expected error column
// below relies on.
std::string Nested(int depth)
{
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += "<d>";
    for (int i = 0; i < depth; ++i)
        xml += "</d>";
    return xml;
}
} // namespace

TEST(XmlParser, ElementsNestedBeyondTheLimitEndTheParseBeforeAHandlerSeesThem)
{
    // Exactly MAX_DEPTH levels still parse, so the limit itself is allowed.
    CTestXmlParser limit(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
    EXPECT_NE(limit.Parse(MakeXmlFile(Nested(CXmlParser::MAX_DEPTH))), 0);

    for (int depth : {CXmlParser::MAX_DEPTH + 1, 1000000})
    {
        SCOPED_TRACE(depth);
        int deepest = 0;
        CTestXmlParser nested(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
        // The log gets its start tag before this hook runs, and no end tag has come yet, so the
        // number of < characters equals the current depth.
        nested.onStart = [&deepest](CTestXmlParser& parser, const char*, const char**)
        { deepest = std::max(deepest, static_cast<int>(std::count(parser.log.begin(), parser.log.end(), '<'))); };
        EXPECT_EQ(nested.Parse(MakeXmlFile(Nested(depth))), 0);
        EXPECT_EQ(nested.GetError().GetCode(), CXmlException::NESTED_TOO_DEEPLY);
        EXPECT_EQ(deepest, CXmlParser::MAX_DEPTH);
        // The 257th start tag is the first one refused. With three bytes each, 257 tags end at
        // column 771, and both depths stop there however much input follows.
        EXPECT_EQ(nested.GetError().GetErrorMessage(), "Line 1, Column 771: elements nested more than 256 deep");
        int thrown = 0;
        try
        {
            // The same limit holds for edited text, where it arrives as a thrown exception.
            nested.Parse(wxString::FromUTF8(Nested(depth)), nullptr);
        }
        catch (CXmlException* raised)
        {
            std::unique_ptr<CXmlException> owned(raised);
            thrown = raised->GetCode();
        }
        EXPECT_EQ(thrown, CXmlException::NESTED_TOO_DEEPLY) << "edited text";
    }
}

TEST(XmlParser, MoreElementsAndAttributesThanTheLimitEndTheParse)
{
    // The root counts as one of the elements, so the loop starts at 1: document(3, "") is
    // <r><a/><a/></r>.
    const auto document = [](size_t elements, const std::string& rootAttributes)
    {
        std::string xml = "<r" + rootAttributes + ">";
        for (size_t i = 1; i < elements; ++i)
            xml += "<a/>";
        return xml + "</r>";
    };
    std::string many;
    // Distinct names, because a repeated one would fail as a duplicate attribute. With the root
    // element itself these make one node more than the limit.
    for (size_t i = 0; i < CXmlParser::MAX_NODES; ++i)
        many += " a" + std::to_string(i) + "=\"\"";
    const struct
    {
        const char* what;
        std::string xml;
        int code;
        // Elements and attributes share one limit. With a single attribute on the root, the limit
        // is passed at the last element, so MAX_NODES - 1 start tags get through. When the root
        // alone has too many attributes, none does.
        size_t starts; // the element that breaks the limit reaches no handler
    } cases[] = {
        {"as many elements as the limit", document(CXmlParser::MAX_NODES, ""), XML_ERROR_NONE, CXmlParser::MAX_NODES},
        {"one attribute more", document(CXmlParser::MAX_NODES, " x=\"1\""), CXmlException::TOO_MANY_NODES,
         CXmlParser::MAX_NODES - 1},
        {"attributes alone", document(1, many), CXmlException::TOO_MANY_NODES, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        size_t starts = 0;
        CTestXmlParser parser(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
        parser.onStart = [&starts](CTestXmlParser&, const char*, const char**) { ++starts; };
        parser.Parse(MakeXmlFile(c.xml));
        EXPECT_EQ(parser.GetError().GetCode(), c.code);
        EXPECT_EQ(starts, c.starts);
    }
}

TEST(XmlParser, ADocumentLargerThanTheReadersLimitIsRefusedUnread)
{
    int starts = 0;
    CTestXmlParser parser(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
    parser.onStart = [&starts](CTestXmlParser&, const char*, const char**) { ++starts; };
    // The document is 11 bytes long, so a limit of 10 refuses it by one byte, and the hook count
    // stays at zero.
    parser.SetMaxBytes(10);
    EXPECT_EQ(parser.Parse(MakeXmlFile("<a><b/></a>")), 0);
    EXPECT_EQ(parser.GetError().GetCode(), CXmlException::TOO_LARGE);
    EXPECT_EQ(parser.GetError().GetErrorMessage(), "Line 1, Column 0: document too large");
    EXPECT_EQ(starts, 0);
    // A document exactly as long as the limit is accepted. The two starts are a and b, both from
    // this second parse.
    parser.SetMaxBytes(11);
    EXPECT_NE(parser.ParseBytes("<a><b/></a>", 11), 0);
    EXPECT_EQ(starts, 2);
}
