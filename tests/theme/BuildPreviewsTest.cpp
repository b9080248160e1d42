// Preview screens built from preview lists: which screens there are, and what each item becomes.
#include "ThemeTestSupport.h"
#include "host/ProgressTracker.h"
#include "theme/DrawCriterion.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/PreviewElements.h"

namespace
{
using P = CTheme::CProperty;
using V = CTheme::CPreview;
using Item = Phones::CPreviewItem;

// A word without a value, for arguments left out. As c20b's criterion it must give a null pointer,
// and as both ties of c23c it must give no image.
const Phones::Word NONE;
// Wraps the list's address so that it can stand among an item's arguments; the tests expect the
// element to point at the first entry of that same list.
const Phones::Word Criterion(const DrawCriterion* list)
{
    return Phones::Word(list);
}
// Packs two numbers into one word, x in the high half and align in the low half: At(5, 1) is
// 0x00050001. Masking x keeps a negative one to 16 bits, so At(-7, 5) is 0xfff90005 and the
// builder has to extend the sign to get -7 back.
uint32_t At(int x, int align)
{
    return (static_cast<uint32_t>(x & 0xffff) << 16) | static_cast<uint32_t>(align);
}

// The properties previews draw from.
const Phones::CProperty colour{3, 0, 0, {L"Back", 0xff0000ffu}};
// Holds two colours, so the item's type shows in which one its element points to: illumination is
// expected to take colorB, the colorized icon colorA.
const Phones::CProperty pair{4, 0, 0, {396u, L"PairA", 270u, L"PairB", 0u, 0u}};
const Phones::CProperty image{11, 0, 0, {10u, 8u, L"Standby_image", 1u, 0x4u}};
const Phones::CProperty patch{
    16, 0, 0, {30u, 20u, L"Background", L"Dialog", 2u, 1u, 0u, 1u, 2u, 3u, 4u, 0x67u, 0u, 0u}};
const Phones::CProperty skin{20, 0, 0, {L"TextClear", L"Calendar", 0u, 0u, 0u, 2u, 0u}};
// The last word names the colour property above, and the blend's base colour is expected to point
// to that property's colour.
const Phones::CProperty blend{2, 0, 0, {L"Shade", 0x80000000u, L"", L"", 0u, 0u, L"Back"}};
const Phones::CProperty mask{15, 0, 0, {4u, 4u, L"mask_bmp", 1u, 1u}};
// Its 2s against the mask's 1s let a check on the grid tell whose grid the element took.
const Phones::CProperty body{15, 0, 0, {4u, 4u, L"body_bmp", 2u, 2u}};
const Phones::CProperty link{13, 0, 0, {}};
const Phones::CProperty scheme{5, 0, 0, {L"Scheme", 0u, 0u}};
const Phones::CProperty icon{10, 0, 0, {24u, 24u, L"Icon", L"Messaging", 0u, 0x1u}};
// Similar to the image but of another kind, to show which ties accept a wallpaper: c15 finds
// "Wall", while l7 must not.
const Phones::CProperty wallpaper{26, 0, 0, {10u, 8u, L"Wall", 1u, 0x4u}};
// Ends with a null pointer. Items refer to these properties by address, the tests by position.
const Phones::CProperty* const g_list[] = {&colour, &pair, &image,  &patch, &skin,      &blend, &mask,
                                           &body,   &link, &scheme, &icon,  &wallpaper, nullptr};
// Positions in g_list, and so in m_properties. Both must keep the same order: PATCH is 3 because
// &patch is the fourth entry. Value() casts without a check, so a shifted position would read a
// value as the wrong type.
enum
{
    COLOUR,
    PAIR,
    IMAGE,
    PATCH,
    SKIN,
    BLEND,
    MASK,
    BODY,
    LINK,
    SCHEME,
    ICON,
    WALLPAPER
};

// One item of every kind whose ties all find their property.
const Item g_all[] = {
    {1, L"c1", 0, 0, &colour, {L"Standby_image"}},
    {2, L"c2", 0, 0, &pair, {L"Background", L"Dialog"}},
    {3, L"c3", 0, 0, &pair, {}},
    {4, L"c4", At(1, 0), 1, &colour, {0x80000000u}},
    {5, L"c5", At(2, 0), 3, nullptr, {0x40102030u}},
    {7, L"c7", 0, 0, &blend, {L"Standby_image"}},
    {10, L"c10", 0, 0, &pair, {}},
    {12, L"c12", 0, 0, &pair, {}},
    {14, L"c14", At(5, 1), 20, &pair, {}},
    {15, L"c15", 0, 0, &pair, {L"Wall", L"Scheme"}},
    {16, L"c16", 0, 0, &pair, {L"Standby_image", L"Scheme"}},
    {17, L"c17", 0, 0, &skin, {L"c17_outline"}},
    {18, L"c18", 0, 0, &skin, {}},
    {19,
     L"c19",
     At(3, 0),
     4,
     &patch,
     {L"120", L"40", (2u << 16) | 1u, 0u, L"default_pic", 2u, 1u, 2u, 3u, 4u,
      Criterion(do_not_draw_swf_files), 0u}},
    {20,
     L"c20",
     At(-7, 5),
     9,
     &image,
     {L"known_pic", 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, Criterion(image_size_less_than_176x176),
      (20u << 16) | 10u}},
    {20, L"c20b", 0, 0, &wallpaper, {L"missing_pic", 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, NONE, 10u}},
    {21, L"c21", At(6, 8), 7, &link, {}},
    {22,
     L"c22",
     At(1, 0),
     2,
     &body,
     {L"mask_bmp", 0u, (1u << 16) | 1u, 0u, 0u, 0u, 0u, 0u, 0u, 0u,
      Criterion(image_size_larger_than_or_equal_to_176x176)}},
    {23, L"c23", 0, 0, nullptr, {L"Icon", L"Messaging", 0u, 14u}},
    {23, L"c23b", 0, 0, nullptr, {L"Background", L"Dialog", 0u, 15u}},
    {23, L"c23c", 0, 0, nullptr, {NONE, NONE, 0u, 15u}},
    {}};

// Items whose ties find nothing.
const Item g_lost[] = {{1, L"l1", 0, 0, &colour, {L"Background"}}, // a patch needs its skin id too
                       {7, L"l7", 0, 0, &blend, {L"Wall"}},        // only images
                       {16, L"l16", 0, 0, &pair, {L"Standby_image", L"NoScheme"}},
                       {22, L"l22", 0, 0, &body, {L"NoMask"}},
                       {23, L"l23", 0, 0, nullptr, {L"Icon", L"Nope"}},
                       {23, L"l23b", 0, 0, nullptr, {L"Nope"}},
                       {}};

const Item g_one[] = {{1, L"one", 0, 0, &colour, {}}, {}};
// A list that exists but holds only the terminator, which must give no screen.
const Item g_none[] = {{}};

// The null property ends the list, so two conditions are expected on the screen.
const Phones::CCondition g_conditions[] = {{&image, 0x4}, {&patch, 0x81}, {nullptr, 0}};
const Phones::CPreviewEntry g_plain[] = {{g_all, 0, g_conditions}, {}};
// Four entries of which two become screens: 692 has no items and 1234 is hidden. An entry with its
// own id replaces the record's, so 690 and 691 appear and 86 does not; the zero in g_plain leaves
// the record's 353 in place.
const Phones::CPreviewEntry g_variants[] = {
    {g_lost, 690, nullptr}, {g_one, 691, nullptr}, {g_none, 692, nullptr}, {g_one, 1234, nullptr}, {}};
const Phones::CPreviewEntry g_hiddenScreen[] = {{g_one, 0, nullptr}, {}};
const Phones::CPreviewEntry g_sizeless[] = {{g_one, 0, nullptr}, {}};
// The second number selects the screen size: 0 gives 100 x 80, 1 gives 50 x 40, and 7, which
// matches neither, gives 0 x 0. Record 678 is hidden as a whole and 28 has no preview list, so the
// screens that remain are 353, 690, 691 and 38.
const Phones::CScreen g_records[] = {{353, 0, nullptr, g_plain},        {86, 1, nullptr, g_variants},
                                     {678, 0, nullptr, g_hiddenScreen}, {28, 0, nullptr, nullptr},
                                     {38, 7, nullptr, g_sizeless},      {}};

// Keeps every progress step as its position and text in one string, so a test can compare the
// whole sequence at once.
class RecordingTracker : public CProgressTracker
{
public:
    bool UpdateProgress(int position, const wxString& text) override
    {
        m_steps.push_back(std::to_string(position) + " " + text.ToStdString());
        return true;
    }
    std::vector<std::string> m_steps;
};

// Builds the previews once per test from the tables above and keeps the results, the progress
// steps and the logged errors for the test bodies to examine.
class BuildPreviewsTest : public ThemeTest
{
protected:
    void SetUp() override
    {
        ThemeTest::SetUp();
        // The only picture name listed here. It decides which image elements get a default: c20
        // asks for this one, c20b for a name that is not listed.
        m_services->m_pictures = {"known_pic"};
        m_model.name = L"Test";
        m_model.maskSheet = L"test_masks";
        m_model.imageSheet = L"test_images";
        m_model.width = 100;
        m_model.height = 80;
        m_model.width2 = 50;
        m_model.height2 = 40;
        m_model.properties = g_list;
        m_properties = MakeProperties(g_list);
        // One hidden id belongs to a record and the other to a single entry, so hiding is
        // exercised at both levels.
        m_hidden.Add(678);
        m_hidden.Add(1234);
        // Starts just before the build and is read straight after it, so m_errors holds what the
        // build logged and nothing from the setup.
        LogCapture log;
        m_models.BuildPreviews(m_model, g_records, m_previews, m_properties, m_hidden, &m_tracker);
        m_errors = log.Errors();
    }

    // Gives the live value inside the property, not a copy, so tests can compare addresses and
    // change what an element sees. T must be the property's own value type.
    template <class T> T& Value(int property)
    {
        return *static_cast<T*>(m_properties[property].m_pData.get());
    }
    // Indexes with at(), so a missing screen or element throws instead of reading past the end.
    // The type number is compared first, which names the element in the failure message.
    template <class T> const T& Element(int screen, int element, int type)
    {
        const auto& e = m_previews.at(screen).m_elements.at(element);
        EXPECT_EQ(e.m_nType, type) << "element " << element;
        return *dynamic_cast<const T*>(e.m_pObject.get());
    }

    CPhoneModels m_models;
    Phones::CModel m_model{};
    std::vector<CTheme::CProperty> m_properties;
    ArrayTextId m_hidden;
    // Elements point into the values of m_properties. Being declared later, the previews are
    // destroyed before those values.
    std::vector<CTheme::CPreviewScreen> m_previews;
    RecordingTracker m_tracker;
    std::vector<wxString> m_errors;
};
} // namespace

TEST_F(BuildPreviewsTest, OneScreenPerShownEntryWithItems)
{
    // Has to be an ASSERT, as the loop below indexes four screens.
    ASSERT_EQ(m_previews.size(), 4u);
    // The count made in advance must agree with the screens really built, with the same hidden
    // ids.
    EXPECT_EQ(static_cast<int>(m_previews.size()), CPhoneModels::CountPreviewScreens(g_records, m_hidden));
    const int ids[] = {353, 690, 691, 38};
    const wxSize sizes[] = {{100, 80}, {50, 40}, {50, 40}, {0, 0}};
    for (int p = 0; p < 4; ++p)
    {
        EXPECT_EQ(m_previews[p].m_nTextId, ids[p]);
        EXPECT_EQ(m_previews[p].m_size, sizes[p]);
    }
    // All 21 items of g_all and, on the next screen, all six of g_lost: an item whose tie finds
    // nothing still gives an element.
    EXPECT_EQ(m_previews[0].m_elements.size(), 21u);
    EXPECT_EQ(m_previews[1].m_elements.size(), 6u);

    ASSERT_EQ(m_previews[0].m_conditions.size(), 2u);
    EXPECT_EQ(m_previews[0].m_conditions[1].m_nProperty, PATCH);
    EXPECT_EQ(m_previews[0].m_conditions[1].m_nImageTypes, 0x81u);
    EXPECT_TRUE(m_previews[1].m_conditions.empty());

    // One step for each screen built, numbered from 1; hidden and empty entries do not advance the
    // position.
    EXPECT_EQ(m_tracker.m_steps,
              (std::vector<std::string>{"1 Loading resources...", "2 Loading resources...",
                                        "3 Loading resources...", "4 Loading resources..."}));
    // The mask and image sheets are asked for before anything else is logged.
    EXPECT_EQ(Log().front(), "sheets test_masks test_images");
}

// Elements hold addresses inside the property values rather than copies. For images this is the
// address of the file pointer, so a file put in its place later is seen too. Element numbers
// follow the order of g_all, where c20b counts as well: c1 is 0 and c23c is 20.
TEST_F(BuildPreviewsTest, ColourElementsPointIntoTheirSourcesValues)
{
    const auto& linked = m_previews[0].m_elements[0];
    EXPECT_EQ(linked.m_clipName, "c1");
    EXPECT_EQ(linked.m_pProperty, &m_properties[COLOUR]);
    EXPECT_EQ(m_previews[0].m_elements[4].m_pProperty, nullptr) << "a shadow without a source";

    const auto& c1 = Element<V::CColor>(0, 0, V::ELEMENT_COLOR);
    EXPECT_EQ(c1.m_pColor, &Value<P::CColor>(COLOUR).m_color);
    EXPECT_EQ(c1.m_ppImageFile, &Value<P::CImage>(IMAGE).m_pFile);
    EXPECT_EQ(Element<V::CColor>(0, 1, V::ELEMENT_COLOR).m_pColor, &Value<P::CColorPair>(PAIR).m_colorA);
    EXPECT_EQ(Element<V::CColor>(0, 1, V::ELEMENT_COLOR).m_ppImageFile, &Value<P::CPatch>(PATCH).m_pFile);
    EXPECT_EQ(Element<V::CColor>(0, 2, V::ELEMENT_COLOR).m_ppImageFile, nullptr);

    // From c4: 0x80000000 gives alpha 0x80, and At(1, 0) followed by 1 gives the offsets 1 and 1.
    const auto& shadow = Element<V::CBlendShadow>(0, 3, V::ELEMENT_BLEND_SHADOW);
    EXPECT_EQ(shadow.m_pColor, &Value<P::CColor>(COLOUR).m_color);
    EXPECT_EQ(shadow.m_color.alpha, 0x80);
    EXPECT_EQ(shadow.m_nOffsetX, 1);
    EXPECT_EQ(shadow.m_nOffsetY, 1);
    // From c5, which has no property and so uses its own colour. The word holds alpha, blue, green
    // and red from the top byte down: 0x40102030 has alpha 0x40, blue 0x10 and red 0x30.
    const auto& own = Element<V::CBlendShadow>(0, 4, V::ELEMENT_BLEND_SHADOW);
    EXPECT_EQ(own.m_pColor, nullptr);
    EXPECT_EQ(own.m_color.red, 0x30);
    EXPECT_EQ(own.m_color.blue, 0x10);
    EXPECT_EQ(own.m_color.alpha, 0x40);

    // Two steps lead to the colour: the element points to the blend's base pointer, and that
    // points to the colour named "Back".
    const auto& blended = Element<V::CBlendColor>(0, 5, V::ELEMENT_BLEND_COLOR);
    EXPECT_EQ(blended.m_ppBaseColor, &Value<P::CBlendColor>(BLEND).m_pBaseColor);
    EXPECT_EQ(*blended.m_ppBaseColor, &Value<P::CColor>(COLOUR).m_color);
    EXPECT_EQ(Element<V::CIllumination>(0, 6, V::ELEMENT_ILLUMINATION).m_pColor,
              &Value<P::CColorPair>(PAIR).m_colorB);
    EXPECT_EQ(Element<V::CColorizedIcon>(0, 7, V::ELEMENT_COLORIZED_ICON).m_pColor,
              &Value<P::CColorPair>(PAIR).m_colorA);
    // From c14: At(5, 1) carries the start 5 and the direction 1, and the number after it is the
    // end, 20.
    const auto& fade = Element<V::CFadeColor>(0, 8, V::ELEMENT_FADE_COLOR);
    EXPECT_EQ(fade.m_nVertical, 1);
    EXPECT_EQ(fade.m_nFadeStart, 5);
    EXPECT_EQ(fade.m_nFadeEnd, 20);

    // This type needs two ties, an image and a colour scheme, and takes the scheme's second colour
    // as its reference.
    const auto& text = Element<V::CSymbianOutline>(0, 9, V::ELEMENT_SYMBIAN_TEXT);
    EXPECT_EQ(text.m_ppImageFile, &Value<P::CWallpaper>(WALLPAPER).m_pFile);
    EXPECT_EQ(text.m_pReferenceColor, &Value<P::CColorScheme>(SCHEME).m_colorB);
    EXPECT_EQ(Element<V::CSymbianOutline>(0, 10, V::ELEMENT_SYMBIAN_OUTLINE).m_ppImageFile,
              &Value<P::CImage>(IMAGE).m_pFile);
    const auto& skinText = Element<V::CSkinText>(0, 11, V::ELEMENT_SKIN_TEXT);
    EXPECT_EQ(skinText.m_outlineMask, "c17_outline");
    EXPECT_EQ(skinText.m_pTextStyle, &Value<P::CSkinText>(SKIN).m_nTextStyle);
    EXPECT_EQ(Element<V::CSkinColor>(0, 12, V::ELEMENT_SKIN_COLOR).m_pColor,
              &Value<P::CSkinText>(SKIN).m_textColor);

    // A colour changed in the theme's value is what the element sees.
    Value<P::CColor>(COLOUR).m_color.green = 0x77;
    EXPECT_EQ(c1.m_pColor->green, 0x77);
}

TEST_F(BuildPreviewsTest, ImageElementsCarryPlacementCriteriaAndDefaults)
{
    // From c19: the area arrives as the texts "120" and "40" and is turned into numbers. The grid
    // cell is packed with the row in the high half, so (2 << 16) | 1 is column 1, row 2.
    const auto& patchElement = Element<V::CPatch>(0, 13, V::ELEMENT_PATCH);
    EXPECT_EQ(patchElement.m_ppImageFile, &Value<P::CPatch>(PATCH).m_pFile);
    EXPECT_EQ(patchElement.m_pGrid, &Value<P::CPatch>(PATCH).m_grid);
    EXPECT_EQ(patchElement.m_nAreaWidth, 120u);
    EXPECT_EQ(patchElement.m_nAreaHeight, 40u);
    EXPECT_EQ(patchElement.m_position, wxPoint(3, 4));
    EXPECT_EQ(patchElement.m_nColumn, 1);
    EXPECT_EQ(patchElement.m_nRow, 2);
    EXPECT_EQ(patchElement.m_pCriterion, &do_not_draw_swf_files[0]);
    // The default picture's name is not in m_pictures, so the image is not valid, yet the patch
    // still counts as having a default. The image elements below differ: for them a picture that
    // fails to load means no default.
    EXPECT_TRUE(patchElement.m_bHasDefault) << "a patch takes its default as loaded";
    EXPECT_FALSE(patchElement.m_defaultImage.IsOk());
    EXPECT_EQ(patchElement.m_nDefaultDrawMode, 2);
    EXPECT_EQ(patchElement.m_nDefaultBottomMargin, 4);

    // From c20: the x of -7 shows that the packed half is read as signed. The draw size has its
    // height in the high half, so (20 << 16) | 10 is 10 wide and 20 high.
    const auto& sized = Element<V::CImage>(0, 14, V::ELEMENT_IMAGE);
    EXPECT_EQ(sized.m_nAlign, 5);
    EXPECT_EQ(sized.m_position, wxPoint(-7, 9));
    EXPECT_TRUE(sized.m_bDrawSize);
    EXPECT_EQ(sized.m_drawSize, wxSize(10, 20));
    EXPECT_TRUE(sized.m_bHasDefault);
    EXPECT_EQ(sized.m_pCheckSize, &Value<P::CImage>(IMAGE).m_bCheckSize);
    EXPECT_EQ(sized.m_pCriterion, &image_size_less_than_176x176[0]);
    const auto& unsized = Element<V::CImage>(0, 15, V::ELEMENT_IMAGE);
    EXPECT_FALSE(unsized.m_bDrawSize) << "one half of the draw size is 0";
    EXPECT_FALSE(unsized.m_bHasDefault) << "a picture that does not load";
    EXPECT_EQ(unsized.m_pCheckSize, &Value<P::CWallpaper>(WALLPAPER).m_bCheckSize);
    EXPECT_EQ(unsized.m_pCriterion, nullptr);

    const auto& linkElement = Element<V::CImageLink>(0, 16, V::ELEMENT_IMAGE_LINK);
    EXPECT_EQ(linkElement.m_ppLinked, &Value<P::CImageLink>(LINK).m_pLinked);
    EXPECT_EQ(linkElement.m_nAlign, 8);
    // From c22: the file comes from the item's own property, the mask from another property found
    // by its tag.
    const auto& bitmap = Element<V::CMbmbmp>(0, 17, V::ELEMENT_MBMBMP);
    EXPECT_EQ(bitmap.m_ppImageFile, &Value<P::CMbmbmp>(BODY).m_pFile);
    EXPECT_EQ(bitmap.m_ppMaskFile, &Value<P::CMbmbmp>(MASK).m_pFile);
    EXPECT_EQ(bitmap.m_pGrid->m_nRows, 2);

    const auto& iconDecor = Element<V::CDecor>(0, 18, V::ELEMENT_DECOR);
    EXPECT_EQ(iconDecor.m_ppImageFile, &Value<P::CIcon>(ICON).m_pFile);
    EXPECT_EQ(iconDecor.m_pUseColorIfNoImage, nullptr);
    EXPECT_EQ(iconDecor.m_nIconPosition, 14);
    const auto& patchDecor = Element<V::CDecor>(0, 19, V::ELEMENT_DECOR);
    EXPECT_EQ(patchDecor.m_pColorIfNoImage, &Value<P::CPatch>(PATCH).m_colorIfNoImage);
    // Two empty words mean that no tie was asked for, so the image stays null without an error
    // being logged; the icon position is still read.
    const auto& bare = Element<V::CDecor>(0, 20, V::ELEMENT_DECOR);
    EXPECT_EQ(bare.m_ppImageFile, nullptr);
    EXPECT_EQ(bare.m_nIconPosition, 15);
}

// The messages come in the order of g_lost. As the whole list is compared, it also proves that no
// item of g_all or g_one logged an error. The two type 23 items differ in wording: with a second
// word the message names id and tag, without it the tag alone.
TEST_F(BuildPreviewsTest, TiesThatFindNothingAreLoggedAndLeaveTheElement)
{
    const std::vector<wxString> expected = {
        "[dep] Property with tag Background was not found\n",
        "[dep] Image with tag Wall was not found\n",
        "[dep] Image with tag Standby_image or colorscheme with tag NoScheme were not found\n",
        "[dep] Image with tag NoMask was not found\n",
        "[dep] Property with id Nope and tag Icon was not found\n",
        "[dep] Property with tag Nope was not found\n",
    };
    EXPECT_EQ(m_errors, expected);
    EXPECT_EQ(Element<V::CColor>(1, 0, V::ELEMENT_COLOR).m_ppImageFile, nullptr);
    // Index 2 is l16, whose image exists and whose scheme does not.
    const auto& outline = Element<V::CSymbianOutline>(1, 2, V::ELEMENT_SYMBIAN_OUTLINE);
    EXPECT_EQ(outline.m_ppImageFile, &Value<P::CImage>(IMAGE).m_pFile) << "the half that was found stays";
    EXPECT_EQ(outline.m_pReferenceColor, nullptr);
}

// Fills three screens from the records and returns how many records it went through. Without
// skipping, these are the first three. With skipping, hidden 678 is passed over but still counted,
// so reaching 28 takes four. The ids are the records' own, so 86 appears here and not the 690 or
// 691 of its entries.
TEST_F(BuildPreviewsTest, EditorScreensSkipHiddenRecordsOnlyWhenAsked)
{
    const struct
    {
        bool skip;
        std::vector<int> ids;
        int walked;
    } cases[] = {{false, {353, 86, 678}, 3}, {true, {353, 86, 28}, 4}};
    for (const auto& c : cases)
    {
        std::vector<CTheme::CScreen> screens(3);
        EXPECT_EQ(m_models.BuildScreens(m_model, g_records, screens, 3, m_properties, m_hidden, c.skip),
                  c.walked);
        for (size_t s = 0; s < 3; ++s)
        {
            EXPECT_EQ(screens[s].m_nTextId, c.ids[s]) << c.skip;
            EXPECT_TRUE(screens[s].m_properties.empty());
            // One preview, marked empty, is there even for record 28, which has no preview list.
            ASSERT_EQ(screens[s].m_previews.size(), 1u);
            EXPECT_TRUE(screens[s].m_bPreviewEmpty);
        }
        EXPECT_EQ(screens[1].m_previews[0].m_size, wxSize(50, 40)) << "the second screen size";
    }
}

// A record whose only entries are hidden counts as having no previews, just like one without a
// list. The null tracker shows that progress reporting is optional.
TEST_F(BuildPreviewsTest, AModelWithoutPreviewsLoadsNoSheets)
{
    // The newest models have no preview sheets at all: asking for them would report a missing resource.
    const Phones::CScreen withoutPreviews[] = {{28, 0, nullptr, nullptr}, {678, 0, nullptr, g_hiddenScreen}, {}};
    // SetUp has already run a build that logged its sheets, so the log must be emptied first. The
    // four screens of that build are still in m_previews, and the call is expected to clear them.
    Log().clear();
    m_models.BuildPreviews(m_model, withoutPreviews, m_previews, m_properties, m_hidden, nullptr);
    EXPECT_TRUE(m_previews.empty());
    EXPECT_TRUE(Log().empty());
}
