/*
 * Feeds randomly damaged theme documents to the parser and requires each parse to end in one of
 * two ways: success or a reported error. Mutate makes the damage, then the same bytes go through
 * the file form, which reports by status, and the edited-text form, which throws. Whatever a
 * successful parse kept is written by CXmlWriter and parsed once more, so element and writer code
 * meet the odd input as well. The random generator is shared by all rounds, so what a round tests
 * depends on the rounds before it.
 */
#include "foundation/Exception.h"
#include "foundation/XmlWriter.h"

#include "XmlTestParser.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace
{
// Declares ISO-8859-1 but holds UTF-8 bytes and a byte order mark. The parsers are given a fixed
// encoding, so the declaration does not decide how the bytes are read. The text also brings in a
// document type, a comment, a CDATA section, a processing instruction and references for the edits
// to break.
const std::string THEME =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
    "<!DOCTYPE theme SYSTEM \"theme.dtd\">\r\n"
    "<!-- Created with Morvane Vellumo -->\r\n"
    "<theme title=\"Zo\xC3\xAB &amp; co\" version=\"3.0\" author=\"A &lt;B&gt;\">\r\n"
    "  <preview file=\"p.png\"><previewText>Hello &#9731;</previewText></preview>\r\n"
    "  <colors id=\"FcStandby\"><textColor id=\"1\" text=\"#ff0000\" outline=\"#00ff00\"/>"
    "</colors>\r\n"
    "  <condensedColorScheme><darkColor background=\"#000000\" text=\"#ffffff\"/>"
    "</condensedColorScheme>\r\n"
    "  <skins><skin id=\"Idle\"><patch id=\"bg\" file=\"+AOk-.png\">"
    "<drawProperties drawMode=\"Tile\" leftMargin=\"3\"/></patch>"
    "<skinText id=\"clock\" style=\"Shadow\" textColor=\"#123456\"/></skin></skins>\r\n"
    "  <![CDATA[ raw <data> ]]><?pi target?>\r\n"
    "</theme>\r\n";

const char* const FRAGMENTS[] = {
    "<",    ">",    "&",    "&#0;", "&#x110000;", "&amp",  "]]>", "<!ENTITY e \"x\">", "\"", "'", "</theme>",
    "<a/>", "\xFF", "\xC3", "\x01", "=",          "<?xml", "&e;"};

std::string Mutate(std::string text, std::mt19937& random)
{
    // Gives one to four edits. The loop also ends when an erase has emptied the text, since taking
    // a remainder by a size of zero is undefined.
    const int edits = 1 + random() % 4;
    for (int i = 0; i < edits && !text.empty(); ++i)
    {
        const size_t at = random() % text.size();
        switch (random() % 4)
        {
        case 0:
            text[at] = static_cast<char>(random() % 256);
            break;
        case 1:
            text.erase(at, 1 + random() % 8);
            break;
        case 2:
            text.insert(at, FRAGMENTS[random() % (sizeof FRAGMENTS / sizeof *FRAGMENTS)]);
            break;
        default:
            // Copies 0 to 63 characters from one place to another, which can double tags or
            // attributes. substr returns a separate string, so inserting into its own source is
            // fine.
            text.insert(at, text.substr(random() % text.size(), random() % 64));
            break;
        }
    }
    return text;
}

// What a successful parse kept, written back, must read again: the element and writer code sees the
// damaged input too.
void ExpectWrittenBackReadsAgain(const CTestXmlParser& parser, XmlEncoding encoding, int round)
{
    // The header names the same encoding that the second parser is fixed to.
    CXmlWriter writer("Theme.xml", XmlEncodingName(encoding), nullptr);
    parser.Root().Write(&writer);
    CTestXmlParser again(CXmlParser::ARCHIVE_MODE, encoding);
    EXPECT_NE(again.Parse(MakeXmlFile(writer.GetText())), 0) << round << ": " << writer.GetText();
}
} // namespace

// Damaged theme documents end in success or a clean failure, in both parse forms and encodings.
TEST(XmlMutation, DamagedThemeDocumentsFailCleanly)
{
    // The fixed seed repeats the same damage on the next run, so the round number in a failure
    // message is enough to find the input.
    std::mt19937 random(20240611);
    for (int round = 0; round < 5000; ++round)
    {
        const std::string bytes = Mutate(THEME, random);
        const XmlEncoding encoding = round % 2 ? XmlEncoding::ISO88591 : XmlEncoding::UTF8;

        CTestXmlParser file(CXmlParser::ARCHIVE_MODE, encoding);
        file.SetReplaceControlCharacters(round % 3 == 0);
        const int status = file.Parse(MakeXmlFile(bytes));
        // Status and error code have to agree: zero exactly when an error is recorded.
        EXPECT_EQ(status == 0, file.GetError().GetCode() != XML_ERROR_NONE) << round;
        if (status != 0)
            ExpectWrittenBackReadsAgain(file, encoding, round);

        CTestXmlParser text(CXmlParser::TEXT_MODE, encoding);
        text.onStart = [](CTestXmlParser& p, const char* name, const char** attributes)
        { p.LookForInvalidAttributes(attributes, "id", wxString::FromUTF8(name)); };
        wxArrayString warnings;
        try
        {
            // Reaching this line's check means nothing was thrown, so the status must be nonzero.
            // The failing outcome is the catch branch.
            EXPECT_NE(text.Parse(DecodeXmlText(bytes.data(), bytes.size(), encoding), &warnings), 0) << round;
            ExpectWrittenBackReadsAgain(text, encoding, round);
        }
        catch (CXmlException* e)
        {
            // The exception is thrown as a pointer, so the catcher has to delete it.
            std::unique_ptr<CXmlException> owned(e);
            EXPECT_NE(e->GetCode(), XML_ERROR_NONE) << round;
            EXPECT_FALSE(e->GetErrorMessage().empty()) << round;
        }
    }
}
