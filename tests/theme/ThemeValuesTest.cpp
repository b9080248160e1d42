// The values of a new theme made from database records, and the links between them.
#include "ThemeTestSupport.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"

namespace
{
using P = CTheme::CProperty;
using Phones::Word;

// Values made and linked from records, as theme construction does.
class Values
{
public:
    // MakeProperties gets a bare pointer array without a length, so the null appended here marks
    // its end. The vector holds only pointers: the records themselves belong to the test body.
    explicit Values(std::vector<const Phones::CProperty*> records) : m_list(std::move(records))
    {
        m_list.push_back(nullptr);
        m_properties = MakeProperties(m_list.data());
    }

    // The cast is unchecked, so T must be the value type that the record at that index produces.
    // An index past the end throws from at(), but a property without data would be dereferenced as
    // null; Data() is the accessor for that case.
    template <class T> T& At(int i) { return *static_cast<T*>(m_properties.at(i).m_pData.get()); }
    CTheme::CData* Data(int i) { return m_properties.at(i).m_pData.get(); }

private:
    std::vector<const Phones::CProperty*> m_list;
    std::vector<CTheme::CProperty> m_properties;
};

bool Same(const tagwxRGBQUAD& q, int red, int green, int blue, int alpha)
{
    return q.red == red && q.green == green && q.blue == blue && q.alpha == alpha;
}
} // namespace

TEST(ThemeValues, StartFromTheirRecords)
{
    // The first number of a record selects the type of value made from it, here 3 for a CColor.
    // Colour words keep red in the lowest byte and alpha in the highest: 0xff112233 becomes red
    // 0x33, green 0x22, blue 0x11, alpha 0xff.
    const Phones::CProperty colour{3, 0, 0, {L"Back", 0xff112233u}};
    const Phones::CProperty blend{2, 0, 0, {L"Shade", 0x80332211u, L"", L"", 1u, 3u, L""}};
    // A pair names its halves by text id: 396 gives "Text" and 270 gives "Outline". The scheme and
    // system records below carry no such ids, so the names of their halves come from the type
    // alone.
    const Phones::CProperty pair{4, 0, 0, {396u, L"TA", 270u, L"TB", 0xff0000ffu, 0xff00ff00u}};
    const Phones::CProperty scheme{5, 0, 0, {L"Scheme", 1u, 2u}};
    const Phones::CProperty system{24, 0, 0, {L"System", 1u, 2u}};
    // The last entry points at another record, not at a value. Construction turns it into the
    // index of that record in the list, which is 0 for colour; the null pointer in the wallpaper
    // record becomes -1.
    const Phones::CProperty image{11, 0, 0, {10u, 8u, L"Standby_image", 1u, 0x4u, 3u, &colour}};
    const Phones::CProperty icon{10, 0, 0, {24u, 24u, L"Icon", L"Messaging", 1u, 0x1u}};
    const Phones::CProperty patch{
        16, 0, 0, {30u, 20u, L"Background", L"Dialog", 2u, 1u, 0x701u, 1u, 2u, 3u, 4u, 0x67u, 2u, 30u}};
    const Phones::CProperty transparent{
        30, 0, 0, {30u, 20u, L"Clear", L"Dialog", 1u, 1u, 0u, 0u, 0u, 0u, 0u, L"", 0u, 0u}};
    const Phones::CProperty shortcut{19, 0, 0, {16u, 16u, L"Ball.png", 0x10004u}};
    const Phones::CProperty wallpaper{
        26, 0, 0, {10u, 8u, L"Wall", 0u, 0x1u, static_cast<const Phones::CProperty*>(nullptr)}};
    const Phones::CProperty mbm{14, 0, 0, {0u, 0u, L"MenuSkin.mbm", L"a", L"b", L"", L"", L"", 2u}};
    const Phones::CProperty none{27, 0, 0, {}};
    // The order of this list fixes the indexes used in all the checks below, so a new record
    // belongs at the end.
    Values v({&colour, &blend, &pair, &scheme, &system, &image, &icon, &patch, &transparent, &shortcut,
              &wallpaper, &mbm, &none});

    EXPECT_TRUE(Same(v.At<P::CColor>(0).m_color, 0x33, 0x22, 0x11, 0xff));
    const auto& shade = v.At<P::CBlendColor>(1);
    EXPECT_TRUE(Same(shade.m_color, 0x11, 0x22, 0x33, 0x80)) << "alpha kept";
    EXPECT_TRUE(shade.m_bConflict);
    EXPECT_EQ(shade.m_nConMode, 3);
    const auto& colours = v.At<P::CColorPair>(2);
    EXPECT_EQ(colours.m_nameA, "Text");
    EXPECT_EQ(colours.m_nameB, "Outline");
    EXPECT_TRUE(Same(colours.m_colorA, 0xff, 0, 0, 0xff));
    EXPECT_EQ(v.At<P::CColorScheme>(3).m_nameA, "Background");
    EXPECT_EQ(v.At<P::CColorScheme>(3).m_nameB, "Text");
    EXPECT_EQ(v.At<P::CSystemColor>(4).m_nameA, "Text");
    EXPECT_EQ(v.At<P::CSystemColor>(4).m_nameB, "Outline");

    const auto& standby = v.At<P::CImage>(5);
    EXPECT_EQ(standby.m_size, wxSize(10, 8));
    EXPECT_TRUE(standby.m_bCheckSize);
    EXPECT_TRUE(standby.m_bNotify) << "bit 0 of the word";
    EXPECT_EQ(standby.m_filter, CPhoneModels::GetFilterString(0x4));
    EXPECT_EQ(standby.m_nColorProperty, 0);
    EXPECT_EQ(standby.m_pFile, nullptr);
    EXPECT_FALSE(standby.m_colorizationColor.IsOk());
    EXPECT_EQ(v.At<P::CIcon>(6).m_nIconFlag, 1);
    EXPECT_FALSE(v.At<P::CIcon>(6).m_bCheckSize) << "icons are never checked";

    const auto& background = v.At<P::CPatch>(7);
    // 0x701 & 0xff is 1, the stretch mode; the higher bits must not reach m_drawMode.
    EXPECT_EQ(background.m_drawMode, PATCH_DRAW_STRETCH) << "the low byte of 0x701";
    EXPECT_EQ(background.m_grid.m_nColumns, 2);
    EXPECT_EQ(background.m_nBottomMargin, 4);
    EXPECT_EQ(background.m_nEnableParam, 2);
    // In this record a text stands where the patch record has its filter word 0x67, yet the value
    // gets the filter for 0x67, so a transparent patch does not take it from that place.
    EXPECT_EQ(v.At<P::CPatch>(8).m_filter, CPhoneModels::GetFilterString(0x67));
    EXPECT_EQ(v.At<P::CShortcut>(9).m_filter, CPhoneModels::GetFilterString(0x10004)) << "the whole word";
    EXPECT_EQ(v.At<P::CWallpaper>(10).m_nColorProperty, -1);
    EXPECT_EQ(v.At<P::CMbm>(11).m_fileName, "MenuSkin.mbm");
    // The record names bitmaps a and b, but the list has no bitmap records, so the index keeps its
    // unset value -1.
    EXPECT_EQ(v.At<P::CMbm>(11).m_nBitmapIndexes[0], -1);
    // Type 27 gives a property without data. It still takes its place in the result, so property
    // indexes keep matching record indexes.
    EXPECT_EQ(v.Data(12), nullptr);
}

TEST(ThemeValues, LinksFollowTagsAndRecords)
{
    const Phones::CProperty back{3, 0, 0, {L"Back", 0xff000000u}};
    const Phones::CProperty text{6, 0, 0, {L"Text", 0xffffffffu, L"Title_B", 0u}};
    // The four partner tags come after the colours and flags in the order A1, B1, A2, B2. Here
    // half A gets "Text" as its first partner and "Shade" as its second.
    const Phones::CProperty title{
        9, 0, 0, {396u, L"Title_A", 270u, L"Title_B", 0u, 0u, 0u, 0u, L"Text", L"", L"Shade", L"", 0u, 2u}};
    const Phones::CProperty shade{2, 0, 0, {L"Shade", 0x80000000u, L"Text", L"Title_A", 0u, 0u, L"Back"}};
    // A slave colour names its master by record pointer rather than by tag. The three slaves cover
    // a pair as master, a single colour, and a record left out of the list.
    const Phones::CProperty followsPair{22, 0, 0, {L"S1", L"S2", 0u, &title}};
    const Phones::CProperty followsColour{22, 0, 0, {L"S3", L"S4", 0u, &back}};
    const Phones::CProperty stranger{3, 0, 0, {L"Stranger", 0u}};
    const Phones::CProperty followsStranger{22, 0, 0, {L"S5", L"S6", 0u, &stranger}};
    const Phones::CProperty mbm{14, 0, 0, {0u, 0u, L"Skin.mbm", L"first", L"second", L"", L"", L"", 2u}};
    // The bitmaps are listed in another order than the mbm names them, and "first" comes twice, so
    // the links can only come from comparing names and not from position.
    const Phones::CProperty second{15, 0, 0, {4u, 4u, L"second", 1u, 1u}};
    const Phones::CProperty first{15, 0, 0, {4u, 4u, L"first", 1u, 1u}};
    const Phones::CProperty firstAgain{15, 0, 0, {4u, 4u, L"first", 1u, 1u}};
    // The capture has to exist before Values, because the links are made, and failures logged,
    // inside its constructor.
    LogCapture log;
    Values v({&back, &text, &title, &shade, &followsPair, &followsColour, &followsStranger, &mbm, &second,
              &first, &firstAgain});
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list. The slave with the outside master adds no error either.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    auto& pair = v.At<P::CConConColorPair>(2);
    const auto& textColour = v.At<P::CConColor>(1);
    // "Title_B" is the tag of the pair's second half, so both the colour and the conflict flag
    // must point into that half. Linking the flag of the other half would mark the wrong colour.
    EXPECT_EQ(textColour.m_pConColor, &pair.m_colorB);
    EXPECT_EQ(textColour.m_pConConflict, &pair.m_bConflictB);
    // Links are addresses inside the data of other values, so the checks compare pointers, not
    // colours. They hold only as long as that data stays where it is.
    EXPECT_EQ(pair.m_pConColorA, &v.At<P::CConColor>(1).m_color);
    EXPECT_EQ(pair.m_pConColorA2, &v.At<P::CBlendColor>(3).m_color) << "blend colours are contrast partners";
    EXPECT_EQ(pair.m_pConColorB, nullptr);

    const auto& blend = v.At<P::CBlendColor>(3);
    EXPECT_EQ(blend.m_pBaseColor, &v.At<P::CColor>(0).m_color);
    EXPECT_EQ(blend.m_pConColor, &v.At<P::CConColor>(1).m_color);
    EXPECT_EQ(blend.m_pConColor2, &pair.m_colorA);

    EXPECT_EQ(v.At<P::CSlaveColor>(4).m_pMasterColor, &pair.m_colorB) << "a pair master gives its colour B";
    EXPECT_EQ(v.At<P::CSlaveColor>(5).m_pMasterColor, &v.At<P::CColor>(0).m_color);
    EXPECT_EQ(v.At<P::CSlaveColor>(6).m_pMasterColor, nullptr) << "a master outside the list";

    const auto& skin = v.At<P::CMbm>(7);
    // Of the two records named "first", at indexes 9 and 10, the one at 10 wins; "second" is found
    // at 8.
    EXPECT_EQ(skin.m_nBitmapIndexes[0], 10) << "a later bitmap of the same name replaces an earlier one";
    EXPECT_EQ(skin.m_nBitmapIndexes[1], 8);
    EXPECT_EQ(skin.m_nBitmapIndexes[2], -1);
    EXPECT_EQ(skin.m_bitmapProperties[1]->m_pData.get(), v.Data(8));
}

TEST(ThemeValues, LinksThatFindNothingAreLogged)
{
    // Each partner tag in these records is different and matches no tag in the list, so a logged
    // line can be traced to the one field that caused it.
    const Phones::CProperty con{6, 30, 0, {L"Con", 0u, L"Nowhere", 0u}};
    const Phones::CProperty conCon{8, 30, 0, {L"ConCon", 0u, L"Nowhere1", L"Nowhere2", 0u, 0u}};
    const Phones::CProperty conPair{7, 30, 0, {0u, L"PA", 0u, L"PB", 0u, 0u, 0u, 0u, L"NoA", L"NoB"}};
    const Phones::CProperty conConPair{
        9, 30, 0, {0u, L"QA", 0u, L"QB", 0u, 0u, 0u, 0u, L"No11", L"No12", L"No13", L"No14", 0u, 0u}};
    const Phones::CProperty blend{2, 30, 0, {L"Shade", 0u, L"", L"", 0u, 0u, L"NoBase"}};
    LogCapture log;
    Values v({&con, &conCon, &conPair, &conConPair, &blend});

    // The last value of each line is the candidate tag compared last: colour B of the last pair walked,
    // or the blend colour's own tag behind it.
    const std::vector<wxString> expected = {
        "[conflict] ConColor 'Background ': Nowhere COULD NOT FIND Shade!",
        "[conflict] ConConColor1 'Background ': Nowhere1 COULD NOT FIND Shade!",
        "[conflict] ConConColor2 'Background ': Nowhere2 COULD NOT FIND Shade!",
        "[conflict] ConColorPairA 'Background ': NoA COULD NOT FIND Shade!",
        "[conflict] ConColorPairB 'Background ': NoB COULD NOT FIND Shade!",
        "[conflict] ConConColorPairB1 'Background ': No12 COULD NOT FIND Shade!",
        "[conflict] ConConColorPairA2 'Background ': No13 COULD NOT FIND Shade!",
        "[conflict] ConConColorPairB2 'Background ': No14 COULD NOT FIND Shade!",
        "[dep] BlendColor 'Background ': COULD NOT FIND TAG NoBase!",
    };
    // Comparing the whole vector checks order and count too: links are tried in record order, and
    // No11 must not turn up in any line.
    EXPECT_EQ(log.Errors(), expected) << "the first partner of a two-partner pair is not reported";
    // A link that finds nothing stays null, so code that follows these pointers has to test them
    // first.
    EXPECT_EQ(v.At<P::CConColor>(0).m_pConColor, nullptr);
    EXPECT_EQ(v.At<P::CBlendColor>(4).m_pBaseColor, nullptr);
}
