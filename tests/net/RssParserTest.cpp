/*
 * Checks how an RSS body becomes a document's items: which fields are filled, how a description's
 * HTML turns into plain text, where long fields are cut and how a parse ends early. Feed wraps
 * item markup in a channel and Parsed runs a fresh parser over the body, so the tests share no
 * state. The stop tests drive a parser themselves, because the check has to be set before Parse
 * runs. The entity table goes straight to HtmlDecode, with no XML layer in between.
 */
#include "net/RssParser.h"

#include <gtest/gtest.h>
#include <wx/stopwatch.h>

namespace
{
// The parser fills the document through the pointer it was built with, so the items finished
// before a failure are still returned. Pass status where the result of Parse matters.
CRssDocument Parsed(const std::string& body, int* status = nullptr)
{
    CRssDocument document;
    CRssParser parser(&document);
    const int result = parser.Parse(body);
    if (status)
        *status = result;
    return document;
}

// The channel has a title, link and description of its own, so a field that an item lacks shows up
// as wrong if the channel's text leaks into it. The items go in unescaped and must be well-formed
// XML.
std::string Feed(const std::string& items)
{
    return "<?xml version='1.0' encoding='UTF-8'?><rss version='2.0'><channel><title>Channel</title>"
           "<link>http://site/</link><description>About</description>" +
           items + "</channel></rss>";
}
} // namespace

TEST(RssParser, ReadsEveryItemsFieldsInOrderAndLeavesMissingOnesEmpty)
{
    const CRssDocument document =
        Parsed(Feed("<item><title>First</title><link>http://site/1</link><description>One</description>"
                    "<pubDate>today</pubDate></item>"
                    "<item><guid>g2</guid><title>Zo\xc3\xab</title><link>http://site/2</link></item>"));
    ASSERT_EQ(document.Items().size(), 2u);
    const CRssItem& first = document.Items()[0];
    EXPECT_EQ(first.guid, wxS(""));
    EXPECT_EQ(first.title, wxS("First"));
    EXPECT_EQ(first.link, wxS("http://site/1"));
    EXPECT_EQ(first.description, wxS("One"));
    EXPECT_EQ(document.Items()[1].guid, wxS("g2"));
    EXPECT_EQ(document.Items()[1].title, wxString::FromUTF8("Zo\xc3\xab"));
    EXPECT_EQ(document.Items()[1].description, wxS(""));
}

TEST(RssParser, OtherElementsAndPrefixedNamesChangeNoField)
{
    // The prefixed title comes after the plain one: a parser that dropped the prefix would replace
    // or lengthen "Kept".
    const CRssDocument document = Parsed(Feed(
        "<item xmlns:dc='http://purl.org/dc/elements/1.1/'><title>Kept</title><dc:title>Prefixed</dc:title>"
        "<author>someone</author><link>http://site/k</link></item>"));
    ASSERT_EQ(document.Items().size(), 1u);
    EXPECT_EQ(document.Items()[0].title, wxS("Kept"));
    EXPECT_EQ(document.Items()[0].link, wxS("http://site/k"));
}

TEST(RssParser, ABodyCutInsideAnItemKeepsTheItemsBeforeIt)
{
    // Starts at 1 so that the 0 expected below can only come from Parse.
    int status = 1;
    const std::string whole = Feed("<item><title>Whole</title></item><item><title>Cut</title></item>");
    // The text searched for occurs once: the first item's closing tags are followed by another
    // item, not by the channel's end. The body therefore stops right after "Cut", with the second
    // item still open.
    const CRssDocument document = Parsed(whole.substr(0, whole.find("</title></item></channel>")), &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(document.Items().size(), 1u);
    EXPECT_EQ(document.Items()[0].title, wxS("Whole"));
    EXPECT_TRUE(Parsed("this is no feed <").IsEmpty());
}

TEST(RssParser, DescriptionsAreDecodedAndPutOnOneLine)
{
    // Two layers of escaping: XML turns "&amp;lt;" into "&lt;", and the description's HTML
    // decoding turns that into "<". The title goes through the first layer alone and keeps
    // "&lt;kept&gt;".
    const CRssDocument document = Parsed(
        Feed("<item><description>&amp;lt;b&amp;gt; &amp;#65;&amp;amp;B&amp;nbsp;&amp;quot;q&amp;quot;\n"
             "second line</description><title>&amp;lt;kept&amp;gt;</title></item>"));
    ASSERT_EQ(document.Items().size(), 1u);
    EXPECT_EQ(document.Items()[0].description, wxS("<b> A&B \"q\" second line"));
    EXPECT_EQ(document.Items()[0].title, wxS("&lt;kept&gt;"));
}

TEST(RssParser, TheEntityTable)
{
    // What is not recognised stays as written: hexadecimal and upper-case forms, an empty name,
    // and numbers that are no character, such as 0, 55296 (0xD800, a surrogate) or one too large.
    // In "&&lt;" the first ampersand must not swallow the entity after it.
    const struct
    {
        const wchar_t* text;
        const wchar_t* decoded;
    } cases[] = {
        {L"&nbsp;&lt;&gt;&amp;&quot;", L" <>&\""},
        {L"&#65;&#233;", L"A\u00e9"},
        {L"&#x41; &copy; &NBSP; &; &#;", L"&#x41; &copy; &NBSP; &; &#;"},
        {L"R&D and more words; end", L"R&D and more words; end"},
        {L"lone at the end &", L"lone at the end &"},
        {L"&#-5; &#0; &#55296; &#99999999999;", L"&#-5; &#0; &#55296; &#99999999999;"},
        {L"&&lt;", L"&<"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRssParser::HtmlDecode(c.text), wxString(c.decoded)) << wxString(c.text);
}

// The description is HTML: its markup is left out and its entities decoded, so that the ticker shows text.
TEST(RssParser, MarkupInADescriptionIsLeftOutAndItsBlanksCollapse)
{
    // Paragraph and line-break tags leave a blank, while bold and link tags leave nothing; blanks
    // at the ends collapse to one but are not trimmed. A "<" before a space, or one never closed,
    // is text. Tags go before entities are decoded, so an escaped "&lt;b&gt;" survives as "<b>".
    const struct
    {
        const char* xml; // the description element's content as the feed has it
        const wchar_t* text;
    } cases[] = {
        {"&lt;b&gt;bold&lt;/b&gt; text", L"bold text"},
        {"<![CDATA[<p>First</p><p>Second<br/>line</p>]]>", L" First Second line "},
        {"&lt;a href=&quot;http://x/?a=1&amp;amp;b=2&quot;&gt;the link&lt;/a&gt; R&amp;amp;D",
         L"the link R&D"},
        {"&lt;!-- a note --&gt;kept", L"kept"},
        {"a &lt; b and c&gt;d, x &lt;b unclosed", L"a < b and c>d, x <b unclosed"},
        {"&amp;lt;b&amp;gt; stays text", L"<b> stays text"},
        {"tab\tand   blanks\nand lines", L"tab and blanks and lines"},
    };
    for (const auto& c : cases)
    {
        const CRssDocument document =
            Parsed(Feed(std::string("<item><description>") + c.xml + "</description></item>"));
        ASSERT_EQ(document.Items().size(), 1u) << c.xml;
        EXPECT_EQ(document.Items()[0].description, wxString(c.text)) << c.xml;
    }
}

// A hostile feed costs work in proportion to its size: "&" without an entity is decoded in one pass, and a
// long text followed by many elements is read once, each field keeping its first 16 KB.
TEST(RssParser, ALargeFeedOfAmpersandsAndElementsIsReadInOnePass)
{
    std::string ampersands(1 << 20, '&');
    // Five ampersands give way to one entity of the same length, so decoding shortens the text by
    // exactly 4.
    ampersands.replace(0, 5, "&amp;");
    std::string description;
    for (char c : ampersands)
        description += c == '&' ? "&amp;" : std::string(1, c);
    // The empty elements sit inside the title: going over the gathered megabyte again at each of
    // the 50000 would be some 50 billion steps.
    std::string elements(1 << 20, 'x');
    for (int i = 0; i < 50000; ++i)
        elements += "<e/>";
    const std::string feed = Feed("<item><description>" + description + ";</description></item>" +
                                  "<item><title>" + elements + "</title><link>l</link></item>");
    // Started after the feed is built, so that only the parser's work is timed.
    wxStopWatch watch;
    const CRssDocument document = Parsed(feed);
    ASSERT_EQ(document.Items().size(), 2u);
    // The cut comes before the decoding: of the first 16384 characters, the leading "&amp;"
    // becomes one, which leaves 16380.
    EXPECT_EQ(document.Items()[0].description, wxString(16 * 1024 - 4, '&'));
    EXPECT_EQ(document.Items()[1].title, wxString(16 * 1024, 'x'));
    EXPECT_EQ(CRssParser::HtmlToText(wxString(ampersands)).length(), ampersands.length() - 4);
    // A quadratic reading takes hours here; a linear one well under a second.
    EXPECT_LT(watch.Time(), 30000);
}

// A field of megabytes would freeze the window that shows it: its first 16 KB are kept, cut before a
// character that does not fit whole.
TEST(RssParser, AFieldKeepsItsFirstSixteenKilobytesOfWholeCharacters)
{
    // The bound counts UTF-8 bytes: 8192 two-byte characters fill it exactly, while 5461
    // three-byte ones take 16383 bytes and the one left over holds no further character.
    const struct
    {
        std::string character; // UTF-8
        size_t repeated;
        size_t kept; // characters
    } cases[] = {
        {"a", 16 * 1024, 16 * 1024},
        {"a", 16 * 1024 + 1, 16 * 1024},
        {"\xC3\xA9", 20000, 8 * 1024},
        {"\xE2\x82\xAC", 20000, 16 * 1024 / 3},
    };
    for (const auto& c : cases)
    {
        std::string title;
        for (size_t i = 0; i < c.repeated; ++i)
            title += c.character;
        const CRssDocument document = Parsed(Feed("<item><title>" + title + "</title><link>" + title +
                                                  "</link><description>" + title + "</description></item>"));
        ASSERT_EQ(document.Items().size(), 1u);
        const CRssItem& item = document.Items()[0];
        EXPECT_EQ(item.title, wxString::FromUTF8(title).Left(c.kept)) << c.repeated;
        EXPECT_EQ(item.link, item.title);
        EXPECT_EQ(item.description, item.title);
    }
}

// A parse asked to stop ends at once, keeping only the items finished before.
TEST(RssParser, AStopCheckThatSaysStopEndsTheParse)
{
    std::string items;
    for (int i = 0; i < 10000; ++i)
        items += "<item><title>t</title></item>";
    CRssDocument document;
    CRssParser parser(&document);
    int asked = 0;
    // Says stop at the first question; the count of 1 below shows that the parser does not ask
    // again after that.
    parser.SetStopCheck([&asked] { return ++asked >= 1; });
    EXPECT_EQ(parser.Parse(Feed(items)), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_LT(document.Items().size(), 1000u);
}

// One long description is few parser calls but much work to turn into text: a stop asked for meanwhile ends
// it too, and its item is not kept.
TEST(RssParser, AStopCheckEndsTheWorkOnALongDescription)
{
    // CDATA lets the ampersands reach the parser as they are, without escaping; the second text
    // has nothing to decode, yet must be stoppable too.
    for (const std::string& description :
         {"<![CDATA[" + std::string(2 << 20, '&') + "]]>", std::string(2 << 20, 'x')})
    {
        CRssDocument document;
        CRssParser parser(&document);
        int asked = 0;
        parser.SetStopCheck([&asked] { return ++asked >= 1; });
        EXPECT_EQ(parser.Parse(Feed("<item><description>" + description + "</description></item>")), 0);
        EXPECT_GE(asked, 1);
        EXPECT_TRUE(document.Items().empty());
    }
}

TEST(RssParser, CopiesOfADocumentShareNoText)
{
    CRssDocument original;
    original.Add({wxS("g"), wxS("title"), wxS("link"), wxS("text")});
    const CRssDocument copy(original);
    ASSERT_EQ(copy.Items().size(), 1u);
    EXPECT_EQ(copy.Items()[0].title, wxS("title"));
    // Both documents are still alive here, so different addresses mean different buffers.
    EXPECT_NE(copy.Items()[0].title.wx_str(), original.Items()[0].title.wx_str());
}
