#include "net/RssParser.h"

#include <gtest/gtest.h>

namespace
{
CRssDocument Parsed(const std::string& body, int* status = nullptr)
{
    CRssDocument document;
    CRssParser parser(&document);
    const int result = parser.Parse(body);
    if (status)
        *status = result;
    return document;
}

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
    const CRssDocument document = Parsed(Feed(
        "<item xmlns:dc='http://purl.org/dc/elements/1.1/'><title>Kept</title><dc:title>Prefixed</dc:title>"
        "<author>someone</author><link>http://site/k</link></item>"));
    ASSERT_EQ(document.Items().size(), 1u);
    EXPECT_EQ(document.Items()[0].title, wxS("Kept"));
    EXPECT_EQ(document.Items()[0].link, wxS("http://site/k"));
}

TEST(RssParser, ABodyCutInsideAnItemKeepsTheItemsBeforeIt)
{
    int status = 1;
    const std::string whole = Feed("<item><title>Whole</title></item><item><title>Cut</title></item>");
    const CRssDocument document = Parsed(whole.substr(0, whole.find("</title></item></channel>")), &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(document.Items().size(), 1u);
    EXPECT_EQ(document.Items()[0].title, wxS("Whole"));
    EXPECT_TRUE(Parsed("this is no feed <").IsEmpty());
}

TEST(RssParser, DescriptionsAreDecodedAndPutOnOneLine)
{
    const CRssDocument document = Parsed(
        Feed("<item><description>&amp;lt;b&amp;gt; &amp;#65;&amp;amp;B&amp;nbsp;&amp;quot;q&amp;quot;\n"
             "second line</description><title>&amp;lt;kept&amp;gt;</title></item>"));
    ASSERT_EQ(document.Items().size(), 1u);
    EXPECT_EQ(document.Items()[0].description, wxS("<b> A&B \"q\" second line"));
    EXPECT_EQ(document.Items()[0].title, wxS("&lt;kept&gt;"));
}

TEST(RssParser, TheEntityTable)
{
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

TEST(RssParser, CopiesOfADocumentShareNoText)
{
    CRssDocument original;
    original.Add({wxS("g"), wxS("title"), wxS("link"), wxS("text")});
    const CRssDocument copy(original);
    ASSERT_EQ(copy.Items().size(), 1u);
    EXPECT_EQ(copy.Items()[0].title, wxS("title"));
    EXPECT_NE(copy.Items()[0].title.wx_str(), original.Items()[0].title.wx_str());
}
