/*
 * Checks the exact bytes CXmlWriter produces: the header, indentation, escaping and the encoding
 * of characters. The constructor writes the header at once, so later tests compare only what
 * follows it or the end of the text. Two families of calls matter: the raw ones copy attribute
 * values as given, and the escaping ones replace markup characters and encode for the chosen
 * output. AddData with a length argument also escapes in these tests. The finished text is then
 * turned into a memory file, and the last test reads such a file back through the parser.
 */
#include "foundation/XmlWriter.h"
#include "foundation/MemoryFile.h"

#include "XmlTestParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Has no line break of its own; the writer adds CR LF after it.
const char* const DOCTYPE = "<!DOCTYPE theme SYSTEM \"theme.dtd\">";

// "Zoë ☃": one character in Latin-1, one beyond it.
const wxString ZOE_SNOWMAN = wxString::FromUTF8("Zo\xC3\xAB \xE2\x98\x83");
} // namespace

TEST(XmlWriter, HeaderVariants)
{
    const struct
    {
        const char* encoding;
        const char* docType;
        std::string header;
        // With no encoding given, the header declares none and the writer uses UTF-8, which is
        // also what XML assumes by default.
        XmlEncoding writerEncoding;
    } cases[] = {
        {nullptr, nullptr, "<?xml version=\"1.0\"?>\r\n", XmlEncoding::UTF8},
        {"ISO-8859-1", nullptr, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n", XmlEncoding::ISO88591},
        {nullptr, DOCTYPE, "<?xml version=\"1.0\"?>\r\n<!DOCTYPE theme SYSTEM \"theme.dtd\">\r\n",
         XmlEncoding::UTF8},
        {"UTF-8", DOCTYPE,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE theme SYSTEM \"theme.dtd\">\r\n",
         XmlEncoding::UTF8},
    };
    for (const auto& c : cases)
    {
        const CXmlWriter writer("Theme.xml", c.encoding, c.docType);
        EXPECT_EQ(writer.GetText(), c.header);
        EXPECT_EQ(writer.GetEncoding(), c.writerEncoding);
    }
}

TEST(XmlWriter, IndentsTwoBlanksPerOpenTagAndEndsLinesWithCrLf)
{
    CXmlWriter w("Theme.xml", nullptr, nullptr);
    w.AddComment("Created with Morvane Vellumo");
    w.NewLine();
    // Names and values alternate and a null pointer ends the list. Forgetting it would make the
    // call read past its arguments.
    w.OpenTag("theme", "version", "3.0", "title", "T", nullptr);
    w.NewLine();
    w.OpenTag("skins", nullptr);
    w.NewLine();
    w.AddTag("skinText", "id", "a", "style", "Normal", nullptr);
    w.NewLine();
    w.OpenTag("patch", "id", "p", nullptr);
    w.NewLine();
    w.AddComment("margins");
    w.NewLine();
    w.AddTag("drawProperties", "drawMode", "Tile", nullptr);
    w.NewLine();
    w.CloseTag();
    w.NewLine();
    w.CloseTag();
    w.NewLine();
    w.OpenTag("previewText", nullptr);
    // No NewLine is called around the data, so the end tag follows directly and no blanks are
    // added to the text.
    w.AddData("hi");
    w.CloseTag();
    w.NewLine();
    // Builds one start tag in three steps. The tag stays unfinished until EndOpenTag writes the
    // closing bracket, and the name given to AddTagContent is not written: only its attributes
    // are.
    w.StartOpenTag("colors", "id", "Fc", nullptr);
    w.AddTagContent("ignored", "a", "1", nullptr);
    w.EndOpenTag("colors", "b", "2", nullptr);
    w.CloseTag();
    w.NewLine();
    // A null in the place of a value writes the bare name and ends the list as well, so the
    // arguments after it are not read.
    w.AddTag("input", "name", "x", "checked", nullptr, "never", "written", nullptr);
    w.NewLine();
    w.CloseTag();
    w.NewLine();

    EXPECT_EQ(w.GetText(), "<?xml version=\"1.0\"?>\r\n"
                           "<!-- Created with Morvane Vellumo -->\r\n"
                           "<theme version=\"3.0\" title=\"T\">\r\n"
                           "  <skins>\r\n"
                           "    <skinText id=\"a\" style=\"Normal\"/>\r\n"
                           "    <patch id=\"p\">\r\n"
                           "      <!-- margins -->\r\n"
                           "      <drawProperties drawMode=\"Tile\"/>\r\n"
                           "    </patch>\r\n"
                           "  </skins>\r\n"
                           "  <previewText>hi</previewText>\r\n"
                           "  <colors id=\"Fc\" a=\"1\" b=\"2\"></colors>\r\n"
                           "  <input name=\"x\" checked/>\r\n"
                           "</theme>\r\n");
}

TEST(XmlWriter, RawTagsWriteValuesUnchangedAndEmptyDataWritesNothing)
{
    CXmlWriter w("x", nullptr, nullptr);
    w.OpenTag("a", nullptr);
    // Neither form of empty data may write anything: the b tag has to follow the a tag directly.
    w.AddData("");
    w.AddData(wxString(), 0);
    // The raw call trusts its caller to have escaped the value. Escaping here would turn &lt; into
    // &amp;lt;.
    w.AddTag("b", "v", "&lt;", nullptr);
    w.CloseTag();
    EXPECT_EQ(w.GetText(), "<?xml version=\"1.0\"?>\r\n<a><b v=\"&lt;\"/></a>");
}

TEST(XmlWriter, ReplacesTheFiveSpecialCharactersAmpersandFirst)
{
    // The order shows in the result. If the ampersand were replaced last, the < would first become
    // &lt; and then &amp;lt;. The reference already in the input is plain text, so its ampersand
    // is escaped too.
    wxString text("a&b<c>d\"e'f&lt;");
    CXmlWriter::ReplaceSpecialChars(text);
    EXPECT_EQ(text, "a&amp;b&lt;c&gt;d&quot;e&#39;f&amp;lt;");
}

TEST(XmlWriter, StringToAsciiEscapesAndEncodes)
{
    const struct
    {
        wxString text;
        const char* iso; // null: not representable
        const char* utf8;
    } cases[] = {
        {wxString::FromUTF8("Zo\xC3\xAB <&>"), "Zo\xEB &lt;&amp;&gt;", "Zo\xC3\xAB &lt;&amp;&gt;"},
        {ZOE_SNOWMAN, nullptr, "Zo\xC3\xAB \xE2\x98\x83"},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        // Gives null when a single character does not fit Latin-1, so the caller must check before
        // using the text. This differs from Escape, which writes a reference instead.
        const std::unique_ptr<char[]> iso = CXmlWriter::StringToAsciiISO88591(c.text);
        if (c.iso)
            EXPECT_STREQ(iso.get(), c.iso);
        else
            EXPECT_EQ(iso, nullptr);
        EXPECT_STREQ(CXmlWriter::StringToAsciiUTF8(c.text).get(), c.utf8);
    }
}

TEST(XmlWriter, DataAndEscapedAttributesFollowTheWritersEncoding)
{
    const struct
    {
        const char* encoding;
        std::string body;
    } cases[] = {
        {"UTF-8", "<t a=\"Zo\xC3\xAB \xE2\x98\x83 &amp;\"/>Zo\xC3\xAB \xE2\x98\x83 &lt;&#39;"},
        {"ISO-8859-1", "<t a=\"Zo\xEB &#9731; &amp;\"/>Zo\xEB &#9731; &lt;&#39;"},
    };
    for (const auto& c : cases)
    {
        CXmlWriter w("x", c.encoding, nullptr);
        // The header's length depends on the encoding name, so it is measured rather than assumed.
        const std::string header = w.GetText();
        w.AddTagEscaped("t", {{"a", ZOE_SNOWMAN + " &"}});
        w.AddData(ZOE_SNOWMAN + " <'", 0);
        EXPECT_EQ(w.GetText().substr(header.size()), c.body) << c.encoding;
        // Skips the six characters of <t a=" and stops before the closing quote, which leaves the
        // attribute value. Escape must give the same bytes as AddTagEscaped.
        EXPECT_EQ(w.Escape(ZOE_SNOWMAN + " &"),
                  w.GetText().substr(header.size() + 6, c.body.find("\"/>") - 6))
            << c.encoding;
    }
}

TEST(XmlWriter, GetCodeDecodesTheWritersEncoding)
{
    const struct
    {
        const char* encoding;
        wxString code; // what the text shows after the header
    } cases[] = {
        {"UTF-8", ZOE_SNOWMAN},
        // The character beyond Latin-1 stays a reference: GetCode is XML text, read back by the same reader.
        {"ISO-8859-1", wxString::FromUTF8("Zo\xC3\xAB &#9731;")},
    };
    for (const auto& c : cases)
    {
        CXmlWriter w("x", c.encoding, nullptr);
        w.AddData(ZOE_SNOWMAN, 0);
        EXPECT_TRUE(w.GetCode().EndsWith("?>\r\n" + c.code)) << c.encoding;
    }

    // A stray byte spoils one character, not the whole text.
    CXmlWriter w("x", nullptr, nullptr);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape. FF cannot occur in UTF-8, so it is decoded as the replacement character U+FFFD while
    // its neighbours stay.
    w.AddData("a\xFF"
              "b");
    EXPECT_TRUE(w.GetCode().EndsWith(wxString::FromUTF8("a\xEF\xBF\xBD"
                                                        "b")));

    // A document that declares no encoding but whose format stores Latin-1.
    CXmlWriter latin("x", nullptr, nullptr);
    // The header was written in the constructor and stays without an encoding; only the text added
    // from here on is affected.
    latin.SetEncoding(XmlEncoding::ISO88591);
    latin.AddData(ZOE_SNOWMAN, 0);
    const std::string tail = "\r\nZo\xEB &#9731;";
    EXPECT_EQ(latin.GetText().substr(latin.GetText().size() - tail.size()), tail);
}

TEST(XmlWriter, ConvertsToANewMemoryFileNamedLikeTheWriter)
{
    CXmlWriter w("Theme.xml", nullptr, nullptr);
    w.AddTag("a", nullptr);
    // The name is changed after content was written, and the file must carry the new one.
    w.SetName("Other.xml");
    // The conversion allocates a new file that the caller owns. The writer keeps its text, as the
    // comparison below shows.
    const std::unique_ptr<CMemoryFile> file(static_cast<CMemoryFile*>(w));
    EXPECT_EQ(file->GetName(), "Other.xml");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file->GetData()), file->GetSize()), w.GetText());
}

// Titles and authors with markup characters must come back unchanged through a reader, in both encodings,
// whether written by the escaping tag operations or by the raw ones with Escape.
TEST(XmlWriter, EscapedValuesRoundTripThroughTheParser)
{
    // Contains the five characters with a special meaning in markup and one beyond Latin-1, so
    // both escaping and references are needed.
    const wxString title = wxString::FromUTF8("Tom's <b>&\"x\" \xE2\x98\x83");
    const wxString author = wxString::FromUTF8("A&B <c> 'd' Zo\xC3\xAB");
    for (const char* encoding : {"UTF-8", "ISO-8859-1"})
    {
        CXmlWriter w("Theme.xml", encoding, nullptr);
        w.OpenTagEscaped("theme", {{"title", title}, {"author", author}});
        // A raw call needs Escape first. The temporary string lives until the end of this
        // statement, so the pointer is valid during the call.
        w.AddTag("raw", "title", w.Escape(title).c_str(), nullptr);
        w.AddData(author, 0);
        w.CloseTag();

        CTestXmlParser parser(CXmlParser::ARCHIVE_MODE, w.GetEncoding());
        const std::unique_ptr<CMemoryFile> file(static_cast<CMemoryFile*>(w));
        // Has to stop the test on failure, because Root reads the front of a list that could be
        // empty.
        ASSERT_NE(parser.Parse(*file), 0) << encoding << ": " << parser.GetError().GetErrorMessage();
        const VL::XmlElement& root = parser.Root();
        EXPECT_EQ(root.GetValue("title"), title) << encoding;
        EXPECT_EQ(root.GetValue("author"), author) << encoding;
        // The raw tag and the text node. No line breaks were written between them, so no extra
        // text nodes appear.
        ASSERT_EQ(root.GetChildren().size(), 2u);
        EXPECT_EQ(root.GetChildren()[0]->GetValue("title"), title) << encoding;
        EXPECT_EQ(root.GetChildren()[1]->GetText(), author) << encoding;
    }
}
