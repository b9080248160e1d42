/*
 * Feeds XML answers to the list and details parsers and checks the page or item that comes out.
 * The text is wrapped as a memory file, Parse reads it and returns non-zero on success or 0 where
 * the XML breaks, and only then is the result taken from the parser. Items of a list arrive as raw
 * pointers that the test must free, while a details parser gives one owned item or null. Missing,
 * stray and nested elements are covered too, and at the end a run of damaged answers through
 * parsers of both kinds.
 */
#include "online/VornParsers.h"

#include "foundation/MemoryFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
// The length is passed along, so that a zero byte in a damaged answer does not end it early.
CMemoryFile Answer(const std::string& xml)
{
    return CMemoryFile(wxS("answer.xml"), reinterpret_cast<const unsigned char*>(xml.data()),
                       static_cast<unsigned long>(xml.size()));
}

// Takes the page even when parsing failed, since the items finished before the break are still in
// it. The parser ends here but the items do not: the caller must pass the page to a CPageItems, or
// they leak.
template <class Parser>
CVornResourcePage ParseList(const std::string& xml, int* status = nullptr)
{
    Parser parser;
    const int result = parser.Parse(Answer(xml));
    if (status)
        *status = result;
    return parser.TakePage();
}

// The result is null if the answer does not hold the kind of item the parser reads.
template <class Parser>
std::unique_ptr<CVornResource> ParseDetails(const std::string& xml, int* status = nullptr)
{
    Parser parser;
    const int result = parser.Parse(Answer(xml));
    if (status)
        *status = result;
    return parser.TakeResource();
}

// Frees the items a test took over from a list parser.
struct CPageItems
{
    // Copies the pointers and deletes the items at the end of the test, also when an assertion
    // leaves it early. Make one for each page and do not copy it, or the items are deleted twice.
    explicit CPageItems(const CVornResourcePage& page) : items(page._resources.begin(), page._resources.end()) {}
    ~CPageItems()
    {
        for (CVornResource* item : items)
            delete item;
    }
    std::vector<CVornResource*> items;
};

// The first item has all its child elements and the second none, so a value carried over from one
// item to the next can be told.
const char* const THEME_LIST = R"(<?xml version="1.0" encoding="UTF-8"?>
<theme-list page="2" start="21" end="40" total="57">
  <theme-ref name="Harbour Dusk" uri="https://svc.test/u/ana/themes/7" object-id="t7" width="240" height="320"
             theme-version="4.5" suffix="thm">
    <thumbnails>
      <thumbnail width="64" height="80" uri="https://svc.test/thumbs/t7s.png?size=64"/>
      <thumbnail width="128" height="160" uri="https://svc.test/thumbs/t7l.png"/>
    </thumbnails>
    <creator displayname="Ana Vel" username="ana"/>
    <license urn="urn:lic:by" uri="https://lic.test/by" name="Attribution"/>
  </theme-ref>
  <theme-ref name="Night &amp; Day" uri="https://svc.test/u/ana/themes/8" object-id="t8" width="480"
             height="800" theme-version="5.0" suffix="utz"/>
</theme-list>)";

TEST(VornListParsers, ReadThePageAndItsItemsInDocumentOrder)
{
    // Success is any value but 0, so the status starts at 0 and must change.
    int status = 0;
    const CVornResourcePage page = ParseList<CVornThemeListParser>(THEME_LIST, &status);
    CPageItems items(page);
    EXPECT_NE(status, 0);
    EXPECT_EQ(page._page, 2);
    EXPECT_EQ(page._start, 21);
    EXPECT_EQ(page._end, 40);
    EXPECT_EQ(page._total, 57);
    ASSERT_EQ(items.items.size(), 2u);
    const CVornResource& first = *items.items[0];
    EXPECT_EQ(first._type, CVornResource::TYPE_THEME);
    EXPECT_EQ(first._name, wxS("Harbour Dusk"));
    EXPECT_EQ(first._objectId, wxS("t7"));
    EXPECT_EQ(first._screenSize, wxSize(240, 320));
    EXPECT_EQ(first._themeVersion, wxS("4.5"));
    EXPECT_EQ(first._suffix, wxS("thm"));
    // The theme list gives no dates, and its items take today's.
    EXPECT_EQ(first._created, wxDateTime::Today());
    EXPECT_EQ(first._updated, wxDateTime::Today());
    // The list says nothing of sharing or origin; these are the values an item has without them.
    EXPECT_EQ(first._sharing, CVornResource::SHARING_PRIVATE);
    EXPECT_TRUE(first._original);
    EXPECT_EQ(first.GetThumbnailUri(wxSize(128, 160)), wxS("https://svc.test/thumbs/t7l.png"));
    // A thumbnail is found by the last segment of its address: "t7s.png" matches although the
    // address goes on with "?size=64".
    EXPECT_EQ(first.GetThumbnailSize(wxS("t7s.png")), wxSize(64, 80));
    EXPECT_EQ(first._authorDisplayName, wxS("Ana Vel"));
    EXPECT_EQ(first._authorUserName, wxS("ana"));
    EXPECT_EQ(first._licenseName, wxS("Attribution"));
    EXPECT_EQ(items.items[1]->_name, wxS("Night & Day"));
    EXPECT_EQ(items.items[1]->_screenSize, wxSize(480, 800));
}

TEST(VornListParsers, ImageAndSoundItemsCarryTheirDatesAndNothingOfOtherKinds)
{
    // The stray thumbnail stands before the first item, where there is nothing to attach it to.
    // The second item has no dates.
    const CVornResourcePage images = ParseList<CVornImageListParser>(
        R"(<image-list page="1" start="1" end="2" total="2">
             <thumbnail width="10" height="10" uri="stray.png"/>
             <image-ref name="Sunset" uri="u1" object-id="i1" created="2009-05-12T10:20:30Z" updated="2009-05-13"/>
             <image-ref name="Undated" uri="u2" object-id="i2"/>
           </image-list>)");
    CPageItems imageItems(images);
    ASSERT_EQ(imageItems.items.size(), 2u);
    EXPECT_EQ(imageItems.items[0]->_type, CVornResource::TYPE_IMAGE);
    // The "Z" marks UTC: 10:20:30 on 12 May 2009 is 1242123630 seconds after the start of 1970,
    // whatever the time zone of the machine.
    EXPECT_EQ(imageItems.items[0]->_created.GetTicks(), 1242123630);
    // Both sides stay at -1, which marks a size the list did not give.
    EXPECT_EQ(imageItems.items[0]->_dimension, wxSize(-1, -1));
    EXPECT_TRUE(imageItems.items[0]->_thumbnails.empty()) << "a thumbnail before any item belongs to none";
    // An image without a date keeps an invalid one, unlike a theme in a list, which gets today's.
    EXPECT_FALSE(imageItems.items[1]->_created.IsValid());

    const CVornResourcePage sounds =
        ParseList<CVornSoundListParser>(R"(<sound-list page="1" start="1" end="1" total="1">
             <sound-ref name="Chime" uri="u3" object-id="s1" updated="2010-01-02T03:04:05"/></sound-list>)");
    CPageItems soundItems(sounds);
    ASSERT_EQ(soundItems.items.size(), 1u);
    EXPECT_EQ(soundItems.items[0]->_type, CVornResource::TYPE_SOUND);
    // Without a "Z" the time is taken as local, which is also how this wxDateTime constructor
    // reads its numbers.
    EXPECT_EQ(soundItems.items[0]->_updated, wxDateTime(2, wxDateTime::Jan, 2010, 3, 4, 5));
}

TEST(VornListParsers, NestedOrUnclosedItemsAddNoExtraItems)
{
    // Starts at 1, so that the 0 expected below can only come from the parser.
    int status = 1;
    // The creator follows the end of the inner reference. That end must not close the outer item,
    // or the creator would be lost or go to the wrong one.
    const CVornResourcePage nested = ParseList<CVornThemeListParser>(
        R"(<theme-list page="1" start="1" end="1" total="1"><theme-ref name="outer">
             <theme-ref name="inner"/><creator displayname="Still outer"/></theme-ref></theme-list>)");
    CPageItems nestedItems(nested);
    ASSERT_EQ(nestedItems.items.size(), 1u);
    EXPECT_EQ(nestedItems.items[0]->_name, wxS("outer"));
    EXPECT_EQ(nestedItems.items[0]->_authorDisplayName, wxS("Still outer"));

    // The text ends inside the second item. An item joins the page only when its element closes,
    // so "whole" is kept and "cut" is not.
    const CVornResourcePage cut = ParseList<CVornThemeListParser>(
        R"(<theme-list page="1" start="1" end="2" total="2"><theme-ref name="whole"/><theme-ref name="cut">)",
        &status);
    CPageItems cutItems(cut);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(cutItems.items.size(), 1u) << "what was read before the break stays; the open item does not";
    EXPECT_EQ(cutItems.items[0]->_name, wxS("whole"));
}

TEST(VornListParsers, AnAnswerListingMoreItemsThanAPageHoldsGivesTheFirstOnes)
{
    // Each item costs some kilobytes: an answer of some megabytes listing a million took more than a gigabyte.
    std::string xml = "<image-list page=\"1\" start=\"1\" end=\"9\" total=\"9\">";
    // Five items more than fit, each named by its index, so the name of the last one kept tells
    // which were dropped.
    for (size_t i = 0; i < CVornListParser::MAX_PAGE_ITEMS + 5; ++i)
        xml += "<image-ref name=\"" + std::to_string(i) + "\"/>";
    xml += "</image-list>";
    int status = 0;
    const CVornResourcePage page = ParseList<CVornImageListParser>(xml, &status);
    CPageItems items(page);
    // Too many items are not an error: the rest is passed over and the answer counts as well read.
    EXPECT_NE(status, 0);
    ASSERT_EQ(items.items.size(), CVornListParser::MAX_PAGE_ITEMS);
    EXPECT_EQ(items.items.back()->_name, wxString::Format("%zu", CVornListParser::MAX_PAGE_ITEMS - 1));
}

// Holds traps for the parser: tags with blanks around them, a tag of blanks alone, and a theme
// reference outside the attribution that comes before the real one.
const char* const THEME_DETAILS = R"(<theme created="2009-05-12T10:20:30Z" updated="2009-06-01T08:00:00"
    name="Harbour Dusk" description="Blue and grey" content-type="application/x-theme" sharing="community"
    original="true" size="48213" object-id="t7" uri="https://svc.test/u/ana/themes/7"
    file="https://svc.test/files/download?f=IMG%2Fharbour.thm%3Fv%3D2" width="240" height="320"
    theme-version="4.5" suffix="thm" resolution="QVGA" community-editable="true">
  <tags>
    <tag>sea</tag>
    <tag>  dusk  </tag><tag>blue</tag><tag>   </tag>
  </tags>
  <thumbnails><thumbnail width="64" height="80" uri="https://svc.test/thumbs/t7s.png"/></thumbnails>
  <creator displayname="Ana Vel" username="ana"/>
  <license urn="urn:lic:by" uri="https://lic.test/by" name="Attribution"/>
  <theme-ref uri="https://svc.test/not/attribution" creator="nobody"/>
  <attribution><theme-ref uri="https://svc.test/u/ben/themes/3" creator="ben"/></attribution>
</theme>)";

TEST(VornDetailsParsers, ReadEveryAttributeTagsOnceTrimmedAndTheAttribution)
{
    int status = 0;
    const std::unique_ptr<CVornResource> theme = ParseDetails<CVornThemeParser>(THEME_DETAILS, &status);
    EXPECT_NE(status, 0);
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->_type, CVornResource::TYPE_THEME);
    EXPECT_EQ(theme->_created.GetTicks(), 1242123630);
    EXPECT_EQ(theme->_updated, wxDateTime(1, wxDateTime::Jun, 2009, 8, 0, 0));
    EXPECT_EQ(theme->_description, wxS("Blue and grey"));
    EXPECT_EQ(theme->_contentType, wxS("application/x-theme"));
    EXPECT_EQ(theme->_sharing, CVornResource::SHARING_COMMUNITY);
    EXPECT_TRUE(theme->_original);
    EXPECT_TRUE(theme->_communityEditable);
    EXPECT_EQ(theme->_size, 48213);
    // The name comes from the "file" address as the cache would name it: the parameter decodes to
    // "IMG/harbour.thm?v=2", which leaves "harbour.thm".
    EXPECT_EQ(theme->_cachedFileName, wxS("harbour.thm"));
    EXPECT_EQ(theme->_screenSize, wxSize(240, 320));
    EXPECT_EQ(theme->_resolution, wxS("QVGA"));
    // Four tag elements give three words: each is trimmed, the blank one is dropped, and the rest
    // are joined by single spaces in document order.
    EXPECT_EQ(theme->_tags, wxS("sea dusk blue"));
    EXPECT_EQ(theme->GetThumbnailUri(wxSize(64, 80)), wxS("https://svc.test/thumbs/t7s.png"));
    EXPECT_EQ(theme->_authorUserName, wxS("ana"));
    EXPECT_EQ(theme->_licenseUri, wxS("https://lic.test/by"));
    // Only the reference inside the attribution counts; the earlier one, by "nobody", must not get
    // here.
    EXPECT_EQ(theme->_attributionUri, wxS("https://svc.test/u/ben/themes/3"));
    EXPECT_EQ(theme->_attributionAuthor, wxS("ben"));
}

TEST(VornDetailsParsers, ImagesAndSoundsReadTheirOwnElements)
{
    // Sharing and flags are matched by exact case, so "Public" falls back to private and "TRUE" to
    // false. A size that is not wholly a number, such as "12kB", gives 0 and not 12. The
    // attribution is left unread, as it belongs to themes.
    const std::unique_ptr<CVornResource> image = ParseDetails<CVornImageParser>(
        R"(<image name="Sunset" width="640" height="480" size="12kB" sharing="Public"
                  community-editable="TRUE"><tag>sky</tag>
             <attribution><theme-ref uri="x" creator="y"/></attribution></image>)");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->_type, CVornResource::TYPE_IMAGE);
    EXPECT_EQ(image->_dimension, wxSize(640, 480));
    EXPECT_EQ(image->_size, 0);
    EXPECT_EQ(image->_sharing, CVornResource::SHARING_PRIVATE);
    EXPECT_FALSE(image->_communityEditable);
    EXPECT_EQ(image->_tags, wxS("sky"));
    EXPECT_TRUE(image->_attributionUri.empty());

    const std::unique_ptr<CVornResource> sound =
        ParseDetails<CVornSoundParser>(R"(<sound name="Chime" sharing="public" file="https://s.test/a/chime.mp3"/>)");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->_type, CVornResource::TYPE_SOUND);
    EXPECT_EQ(sound->_sharing, CVornResource::SHARING_PUBLIC);
    EXPECT_EQ(sound->_cachedFileName, wxS("chime.mp3"));

    // A sound parser given an image makes no item at all, rather than an empty sound.
    EXPECT_FALSE(ParseDetails<CVornSoundParser>(R"(<image name="not a sound"/>)"));
}

TEST(VornDetailsParsers, ControlCharactersAndLeadingBytesAreReadAsTheServiceMeantThem)
{
    // The literal is split after the control character because "b" is a hex digit and would be
    // read as part of the escape. What stands before the first "<", a byte order mark and some
    // text, is skipped, and the control character, which XML does not allow, is read as ".".
    const std::unique_ptr<CVornResource> image =
        ParseDetails<CVornImageParser>(std::string("\xEF\xBB\xBFjunk<image name=\"a\x01") + "b\"/>");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->_name, wxS("a.b"));
}

// Damaged answers: cut, with bytes changed, with elements in unexpected places. Each gives a status and no
// crash; a broken one reports where it broke.
TEST(VornParsers, DamagedAnswersGiveAClearErrorAndNeverCrash)
{
    CVornThemeParser broken;
    // The inner tag is still open when its parent closes, which makes the XML malformed though
    // nothing is cut off.
    EXPECT_EQ(broken.Parse(Answer("<theme name=\"x\"><tags><tag>a</tags></theme>")), 0);
    EXPECT_NE(broken.GetError().GetCode(), 0);
    EXPECT_FALSE(broken.GetError().GetErrorMessage().empty());

    const std::string samples[] = {THEME_LIST, THEME_DETAILS};
    // With a fixed seed the engine gives the same numbers on each run, so an answer that breaks a
    // parser comes up again in the same round.
    std::mt19937 random(35);
    for (int round = 0; round < 400; ++round)
    {
        // Even rounds damage the list and odd rounds the details.
        std::string xml = samples[round % 2];
        if (round % 3 == 0)
            xml.resize(random() % xml.size());
        for (int change = 0; change < 4; ++change)
            xml[random() % xml.size()] = static_cast<char>(random() % 256);
        CVornThemeListParser themes;
        CVornImageListParser images;
        CVornThemeParser theme;
        CVornSoundParser sound;
        // Each answer goes to parsers of the wrong kind too. The list's type is spelled out
        // because the pointers differ in type and none could be deduced. The statuses are not
        // checked, since a changed byte may leave the XML well formed.
        for (CXmlParser* parser : std::initializer_list<CXmlParser*>{&themes, &images, &theme, &sound})
            parser->Parse(Answer(xml));
    }
}
} // namespace
