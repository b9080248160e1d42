/*
 * Checks the HTML that CThemeFrame builds for its information pages and the texts of the about
 * box. The Append functions each add their mark-up to the end of one string, so a page is made by
 * calling them in document order, header first and footer last. The hints page is checked for its
 * start, its end and the order of its parts, which leaves the wording between them free to change.
 */
#include "app/CommandLine.h"
#include "app/frame/ThemeFrame.h"

#include <gtest/gtest.h>

namespace
{
struct ParagraphCase
{
    const char* text;
    const char* html;
};

class HtmlParagraph : public ::testing::TestWithParam<ParagraphCase>
{
};

TEST_P(HtmlParagraph, LinksFromTheFirstWebAddressToTheEnd)
{
    wxString html;
    CThemeFrame::AppendHtmlParagraph(html, wxString::FromUTF8(GetParam().text));
    EXPECT_EQ(html, wxString::FromUTF8(GetParam().html));
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, HtmlParagraph,
    ::testing::Values(
        ParagraphCase{"No address here.", "    <p>No address here.</p>\n"},
        ParagraphCase{
            "See http://a.example/x for more",
            "    <p>See <a href =\"http://a.example/x for more\">http://a.example/x for more</a></p>\n"},
        ParagraphCase{
            "visit https://dev.example/ now",
            "    <p>visit <a href =\"https://dev.example/ now\">https://dev.example/ now</a></p>\n"},
        ParagraphCase{
            "http://first.example then http://second.example",
            "    <p><a href =\"http://first.example then http://second.example\">http://first.example then "
            "http://second.example</a></p>\n"},
        // Texts go in unchanged.
        ParagraphCase{"a <b> & c", "    <p>a <b> & c</p>\n"}));

TEST(InformationPages, TheBlocksAppendTheirMarkUp)
{
    wxString html;
    CThemeFrame::AppendHtmlHeader(html, wxS("T"));
    CThemeFrame::AppendHtmlSubTitle(html, wxS("S"));
    CThemeFrame::AppendHtmlBullet(html, wxS("B"));
    CThemeFrame::AppendHtmlFooter(html);
    // The title goes in twice, as the document's title and as the heading. The comparison is
    // exact, so indentation and line ends count too.
    EXPECT_EQ(html,
              "<html>\n  <head>\n    <title>T</title>\n  </head>\n  <body>\n    <h1><strong>T</strong></h1>\n"
              "    <h2>S</h2>\n    <ul>\n      <li>B</li>\n    </ul>\n  </body>\n</html>\n");
}

TEST(InformationPages, TheHintsPageIsACompleteDocumentInItsOrder)
{
    const wxString page = CThemeFrame::BuildHintsPage();
    EXPECT_TRUE(page.StartsWith(wxS("<html>\n  <head>\n    <title>Vellumo Hints</title>"))) << page;
    EXPECT_TRUE(page.EndsWith(wxS("  </body>\n</html>\n"))) << page;
    const char* const order[] = {"<h1><strong>Vellumo Hints</strong></h1>",
                                 "<p>Vellumo is designed",
                                 "<h2>Themes</h2>",
                                 "<li>You can open existing THM and UTZ files",
                                 "<h2>Images</h2>",
                                 "<h2>Sounds</h2>",
                                 "<h2>Short cuts</h2>",
                                 "<h2>Morvane Developer World</h2>",
                                 "For the latest Vellumo tool",
                                 "<a href =\""};
    size_t at = 0;
    for (const char* part : order)
    {
        // Each search starts where the previous part was found, so a part that exists only earlier
        // in the page fails. The assertion stops the test there, because a search from npos would
        // make the later parts fail as well.
        const size_t found = page.find(wxString::FromUTF8(part), at);
        ASSERT_NE(found, wxString::npos) << part << " after " << at << " in\n" << page;
        at = found;
    }
}

TEST(InformationPages, TheAboutBoxIsTitledWithoutItsAmpersand)
{
    // In the toolkit's menu labels an ampersand marks the mnemonic letter; a window title would
    // show it as a plain character.
    EXPECT_EQ(CThemeFrame::GetAboutTitle(), "About...");
    EXPECT_EQ(AboutText(), "Morvane Vellumo Version 4.16.2.6\n\nCopyright (c) Morvane Mobile "
                                           "Communications AB. All rights reserved.");
}
} // namespace
