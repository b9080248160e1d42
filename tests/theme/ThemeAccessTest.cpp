// The theme object and its typed accessors: model queries, the contrast check, illumination, copies,
// clearing, and the checks of index and kind.
#include "ThemeTestSupport.h"
#include "foundation/TextIds.h"
#include "foundation/XmlElement.h"

namespace
{
using P = CTheme::CProperty;

class ThemeAccessTest : public ThemeTest
{
};

wxColour Grey(int level)
{
    return wxColour(level, level, level);
}

// Makes colour a check against the colour behind partner.
template <class T> void Link(P::CConColor& colour, T& partner)
{
    // The link runs one way: colour gets pointers to the partner's value and flag, while the
    // partner holds nothing about colour. Both pointers lead into the partner object, so it has to
    // keep its address as long as the check can run.
    colour.m_pConColor = &partner.m_color;
    colour.m_pConConflict = &partner.m_bConflict;
}
} // namespace

TEST_F(ThemeAccessTest, ModelQueries)
{
    // One trailing bar is removed and no more, so "a||" keeps its first bar. Text without a bar
    // and empty text stay as they are.
    for (const auto& [given, stored] : std::vector<std::pair<wxString, wxString>>{
             {"Sounds|*.mp3|", "Sounds|*.mp3"}, {"a||", "a|"}, {"a", "a"}, {"", ""}})
    {
        ThemeBuilder builder;
        builder.m_setup.m_soundFilter = given;
        EXPECT_EQ(builder.Build()->GetSoundFilter(), stored) << given;
    }

    ThemeBuilder builder;
    builder.Add<P::CColor>(CTheme::TYPE_COLOR);
    builder.Add<P::CColor>(CTheme::TYPE_COLOR);
    builder.m_setup.m_flags = 0x301;
    // Puts property 0 on the screen and leaves property 1 off it.
    builder.AddScreen(353, {0});
    const auto theme = builder.Build();
    EXPECT_EQ(theme->GetMaxScreenSize(), wxSize(100, 80)) << "no second size";
    EXPECT_EQ(theme->GetScreenSize(0), wxSize(100, 80));
    EXPECT_FALSE(theme->GetPropertyIsFromFamily(1)) << "no family properties";
    EXPECT_EQ(theme->GetNameAsFilename(), "Test phone");

    theme->OverrideVersion("4.5");
    // The later override replaces the earlier one, and null removes it altogether.
    theme->OverrideVersion("4.6");
    EXPECT_STREQ(theme->GetVersionOverride(), "4.6");
    theme->OverrideVersion(nullptr);
    EXPECT_EQ(theme->GetVersionOverride(), nullptr);

    const struct
    {
        // Several answers are read from one set of flags, and where bits compete one of them wins.
        // 0x301 holds 0x200, 0x100 and 0x1 and gives Flash value 0x100 and palette 1. 0x3 holds
        // both palette bits and gives 1. The platform comes from higher bits: 0x4000 and 0x18000
        // both give 2, and 0x20000 gives 3.
        unsigned int flags;
        int flash, palette, platform;
    } cases[] = {{0x301, 0x100, 1, 0}, {0x241, 0x40, 1, 0}, {0x1, 0, 1, 0},     {0x2, 0, 2, 0},
                 {0x3, 0, 1, 0},       {0x4000, 0, 0, 2},   {0x18000, 0, 0, 2}, {0x20000, 0, 0, 3}};
    for (const auto& c : cases)
    {
        ThemeBuilder flagged;
        flagged.m_setup.m_flags = c.flags;
        const auto t = flagged.Build();
        EXPECT_EQ(t->GetFlashPlayerVersion(), c.flash) << std::hex << c.flags;
        EXPECT_EQ(t->GetColorReductionPalette(), c.palette) << std::hex << c.flags;
        EXPECT_EQ(t->GetPlatform(), c.platform) << std::hex << c.flags;
    }
}

TEST_F(ThemeAccessTest, ContrastThreshold)
{
    const struct
    {
        // Largest difference from the black partner that still counts as too similar. With 20, a
        // grey of 20 on all three channels conflicts, while 21 on a single channel ends the
        // conflict. With 0, just the identical colour conflicts.
        unsigned char threshold;
        wxColour colour;
        bool conflict;
    } cases[] = {{20, Grey(20), true},
                 {20, wxColour(21, 20, 20), false},
                 {20, wxColour(0, 0, 0), true},
                 {0, wxColour(1, 0, 0), false},
                 {0, wxColour(0, 0, 0), true}};
    for (const auto& c : cases)
    {
        ThemeBuilder builder;
        builder.m_setup.m_conThreshold = c.threshold;
        auto& own = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR);
        auto& partner = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR);
        Link(own, partner);
        const auto theme = builder.Build();
        theme->SetColor(0, c.colour);
        EXPECT_EQ(theme->GetConflict(0), c.conflict) << int(c.threshold) << " " << c.colour.GetAsString();
        // The partner was not set itself. Its flag changes through the pointer that Link stored.
        EXPECT_EQ(theme->GetConflict(1), c.conflict) << "the partner's flag follows";
    }
}

TEST_F(ThemeAccessTest, SettingAColourReportsWhetherItsConflictChanged)
{
    ThemeBuilder builder;
    auto& own = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR);
    auto& partner = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR);
    builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR); // no partner at all
    auto& blend = builder.Add<P::CBlendColor>(CTheme::TYPE_BLEND_COLOR);
    Link(own, partner);
    Link(blend, partner);
    blend.m_bConflict = true;
    const auto theme = builder.Build();

    // SetColor answers true when the colour's own conflict flag is the same as before and false
    // when it flips. Black against the black partner sets the flag, so the first call gives false
    // and the repeat gives true. White clears it and gives false, and white again gives true.
    EXPECT_FALSE(theme->SetColor(0, Grey(0))) << "it starts conflicting";
    EXPECT_TRUE(theme->SetColor(0, Grey(0)));
    EXPECT_FALSE(theme->SetColor(0, *wxWHITE));
    EXPECT_FALSE(theme->GetConflict(0));
    EXPECT_FALSE(theme->GetConflict(1));
    EXPECT_TRUE(theme->SetColor(0, *wxWHITE));
    EXPECT_TRUE(theme->SetColor(2, Grey(0))) << "a colour without partners";

    EXPECT_TRUE(theme->SetColor(3, Grey(0))) << "a translucent colour runs no check";
    EXPECT_EQ(theme->GetColor(3), Grey(0));
    // The answer true alone would prove little, because the translucent colour starts with its
    // flag set and black would keep it set. A check would also have flagged the black partner, so
    // its clear flag shows that none ran.
    EXPECT_FALSE(theme->GetConflict(1));
}

// Against one colour the answer is about the colour's own flag: its partner's may change beside it.
TEST_F(ThemeAccessTest, AgainstOneColourOnlyItsOwnFlagCounts)
{
    ThemeBuilder builder;
    auto& own = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR, "Own");
    auto& partner = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR, "Partner");
    auto& other = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR, "Other");
    Link(own, partner);
    // This colour points at own, which holds no pointer back. Setting own therefore has to look
    // for colours that link to it as well as follow its own link.
    other.m_pConColor = &own.m_color;
    other.m_pConConflict = &own.m_bConflict;
    const auto theme = builder.Build();
    theme->SetColor(1, *wxWHITE);
    theme->SetColor(2, *wxBLACK);
    // Set last, so that the starting state is own and partner both white and in conflict, with the
    // black third colour apart.
    theme->SetColor(0, *wxWHITE);
    ASSERT_TRUE(theme->GetConflict(0) && theme->GetConflict(1) && !theme->GetConflict(2));

    // Black: no longer like its partner, now like the other colour, which links to it.
    EXPECT_TRUE(theme->SetColor(0, *wxBLACK)) << "its own flag stays set";
    EXPECT_TRUE(theme->GetConflict(0));
    EXPECT_FALSE(theme->GetConflict(1)) << "the partner's flag is cleared all the same";
    EXPECT_TRUE(theme->GetConflict(2));
}

TEST_F(ThemeAccessTest, TwoPartnerModes)
{
    const wxColour near = Grey(10);
    const wxColour far = *wxWHITE;
    const struct
    {
        // Mode 0 reports a conflict if both partners are too close. In mode 1 the first partner
        // decides alone and both flags follow it. In mode 2 either partner is enough, and each
        // gets its own result. Mode 3 also compares the partners with each other: with a white
        // colour and partners of grey 0 and grey 5, the partners are flagged and the colour is
        // not.
        int mode;
        wxColour colour, first, second;
        bool own, first_, second_;
    } cases[] = {
        {0, near, near, near, true, true, true},       {0, near, near, far, false, false, false},
        {1, near, near, far, true, true, true},        {1, near, far, near, false, false, false},
        {2, near, far, near, true, false, true},       {2, near, near, far, true, true, false},
        {3, far, Grey(0), Grey(5), false, true, true}, {3, near, near, far, true, true, false},
    };
    for (const auto& c : cases)
    {
        ThemeBuilder builder;
        auto& own = builder.Add<P::CConConColor>(CTheme::TYPE_CON_CON_COLOR);
        auto& first = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR);
        auto& second = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR);
        own.m_nConMode = static_cast<unsigned char>(c.mode);
        Link(own, first);
        own.m_pConColor2 = &second.m_color;
        own.m_pConConflict2 = &second.m_bConflict;
        const auto theme = builder.Build();
        theme->SetColor(1, c.first);
        theme->SetColor(2, c.second);
        // Set last, so that the flags are read when all three colours hold the values of the case.
        theme->SetColor(0, c.colour);
        EXPECT_EQ(theme->GetConflict(0), c.own) << "mode " << c.mode;
        EXPECT_EQ(theme->GetConflict(1), c.first_) << "mode " << c.mode;
        EXPECT_EQ(theme->GetConflict(2), c.second_) << "mode " << c.mode;
    }

    ThemeBuilder builder;
    auto& own = builder.Add<P::CConConColor>(CTheme::TYPE_CON_CON_COLOR);
    auto& first = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR);
    own.m_nConMode = 4;
    // Set by hand to make a check visible: white against the black partner would clear the flag,
    // so finding it still set shows that nothing was compared.
    own.m_bConflict = true;
    Link(own, first);
    own.m_pConColor2 = &first.m_color;
    own.m_pConConflict2 = &first.m_bConflict;
    const auto theme = builder.Build();
    EXPECT_TRUE(theme->SetColor(0, *wxWHITE)) << "a mode above 3 checks nothing";
    EXPECT_TRUE(theme->GetConflict(0));
}

TEST_F(ThemeAccessTest, AColourStillConflictingWithAnotherKeepsItsFlag)
{
    ThemeBuilder builder;
    // Both A and C link to colour A of the pair, which has one flag for the two conflicts. The
    // flag may be cleared only when neither of them is too close any more.
    auto& a = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR, "A");
    auto& shared = builder.Add<P::CConColorPair>(CTheme::TYPE_CON_COLOR_PAIR, "Pair");
    shared.m_nameA = "Text";
    auto& c = builder.Add<P::CConColor>(CTheme::TYPE_CON_COLOR, "C");
    a.m_pConColor = &shared.m_colorA;
    a.m_pConConflict = &shared.m_bConflictA;
    c.m_pConColor = &shared.m_colorA;
    c.m_pConConflict = &shared.m_bConflictA;
    const auto theme = builder.Build();
    theme->SetColorA(1, Grey(0));
    theme->SetColor(0, Grey(0));
    theme->SetColor(2, Grey(0));
    ASSERT_TRUE(theme->GetConflict(0) && theme->GetConflictA(1) && theme->GetConflict(2));

    // False because the flag of property 0 flips from set to clear. The answer says nothing about
    // the pair or C.
    EXPECT_FALSE(theme->SetColor(0, *wxWHITE));
    EXPECT_FALSE(theme->GetConflict(0));
    EXPECT_TRUE(theme->GetConflictA(1)) << "colour A still conflicts with C";
    EXPECT_TRUE(theme->GetConflict(2));
    // The text is a heading followed by one line for each conflicting colour in property order.
    // Half of a pair is shown as the property's name, a space and the name of that half, hence
    // "Pair Text".
    EXPECT_EQ(theme->GetConInfo(), GetTextString(TextId::COLORS_TOO_SIMILAR) + "\nPair Text\nC")
        << theme->GetConInfo();

    // Blue ends the last conflict with the pair, so its flag is cleared and the text becomes
    // empty, without even the heading.
    theme->SetColor(2, *wxBLUE);
    EXPECT_FALSE(theme->GetConflictA(1));
    EXPECT_EQ(theme->GetConInfo(), "");
}

TEST_F(ThemeAccessTest, PairSettersEnableSingleSettersDoNot)
{
    ThemeBuilder builder;
    builder.Add<P::CColorPair>(CTheme::TYPE_COLOR_PAIR);
    builder.Add<P::CColor>(CTheme::TYPE_COLOR);
    // Disabled in the setup, before Build, so that any change of the flag comes from the setters
    // under test.
    builder.m_setup.m_properties[0].m_bEnabled = false;
    builder.m_setup.m_properties[1].m_bEnabled = false;
    const auto theme = builder.Build();
    // Setting one half of a pair also enables the property, while setting a single colour further
    // down leaves it disabled until SetPropertyEnabled is called.
    EXPECT_TRUE(theme->SetColorB(0, *wxRED));
    EXPECT_TRUE(theme->GetPropertyIsEnabled(0));
    EXPECT_EQ(theme->GetColorB(0), *wxRED);
    theme->SetColor(1, *wxRED);
    EXPECT_FALSE(theme->GetPropertyIsEnabled(1));
    theme->SetPropertyEnabled(true, 1);
    EXPECT_TRUE(theme->GetPropertyIsEnabled(1));
}

TEST_F(ThemeAccessTest, IlluminationIsInPercent)
{
    ThemeBuilder builder;
    // The reference still leads to the live property after Build, which lets the test read the
    // stored bytes next to the percentages.
    auto& stored = builder.Add<P::CColor>(CTheme::TYPE_ILLUMINATION_COLOR);
    const auto theme = builder.Build();
    theme->SetIlluminationColor(0, wxColour(100, 50, 0));
    EXPECT_EQ(stored.m_color.red, 255);
    // 50 percent of 255 is 127.5 and is cut to 127. Reading it back gives 50 again although 127 is
    // just 49.8 percent, so the way back must not cut in the same manner.
    EXPECT_EQ(stored.m_color.green, 127);
    EXPECT_EQ(stored.m_color.blue, 0);
    EXPECT_EQ(theme->GetIlluminationColor(0), wxColour(100, 50, 0));
    theme->SetIlluminationColor(0, wxColour(101, 255, 1));
    EXPECT_EQ(stored.m_color.red, 255) << "above 100 counts as 100";
    EXPECT_EQ(stored.m_color.green, 255);
    // 1 percent is 2.55 and is cut to 2.
    EXPECT_EQ(stored.m_color.blue, 2);
}

TEST_F(ThemeAccessTest, SlaveColourFollowsItsMaster)
{
    ThemeBuilder builder;
    auto& master = builder.Add<P::CColorPair>(CTheme::TYPE_COLOR_PAIR);
    // Points straight at colour B of the pair, so a change of the master shows at once without any
    // step to update the slave.
    builder.Add<P::CSlaveColor>(CTheme::TYPE_SLAVE_COLOR).m_pMasterColor = &master.m_colorB;
    builder.Add<P::CSlaveColor>(CTheme::TYPE_SLAVE_COLOR);
    const auto theme = builder.Build();
    theme->SetColorB(0, *wxGREEN);
    EXPECT_EQ(theme->GetColorS(1), *wxGREEN);
    EXPECT_FALSE(theme->GetColorS(2).IsOk()) << "no master";
}

TEST_F(ThemeAccessTest, CopiesFindTheirOriginals)
{
    ThemeBuilder builder;
    // The order of the Add calls fixes the indices used below: text 0 and its copy 1, wallpaper 2
    // and its copy 3, transparent patch 4 and the patch copy 5, colour pair 6, colour copies 7 and
    // 8.
    auto& text = builder.Add<P::CSkinText>(CTheme::TYPE_SKIN_TEXT);
    text.m_tag = "TextClear";
    text.m_skinID = "Calendar";
    auto& textCopy = builder.Add<P::CSkinTextCopy>(CTheme::TYPE_SKIN_TEXT_COPY);
    // A skin copy names its original by tag and skin id together, while the wallpaper copy further
    // down gives a tag alone.
    textCopy.m_originalTag = "TextClear";
    textCopy.m_originalSkinID = "Calendar";
    builder.Add<P::CWallpaper>(CTheme::TYPE_WALLPAPER).m_tag = "Standby";
    builder.Add<P::CWallpaperCopy>(CTheme::TYPE_WALLPAPER_COPY).m_originalTag = "Standby";
    auto& transparent = builder.Add<P::CPatch>(CTheme::TYPE_TRANSPARENT_PATCH);
    transparent.m_tag = "Clear";
    transparent.m_skinID = "Dialog";
    auto& patchCopy = builder.Add<P::CPatchCopy>(CTheme::TYPE_PATCH_COPY);
    patchCopy.m_originalTag = "Clear";
    patchCopy.m_originalSkinID = "Dialog";
    auto& pair = builder.Add<P::CColorPair>(CTheme::TYPE_COLOR_PAIR);
    pair.m_tagA = "Title_text";
    pair.m_tagB = "Title_shadow";
    // The tag belongs to the second half of the pair, so this copy has to answer with colour B,
    // which is set to red after the build.
    builder.Add<P::CColorCopy>(CTheme::TYPE_COLOR_COPY).m_originalTag = "Title_shadow";
    builder.Add<P::CColorCopy>(CTheme::TYPE_COLOR_COPY).m_originalTag = "Nothing";
    const auto theme = builder.Build();
    theme->SetColorB(6, *wxRED);

    EXPECT_EQ(theme->GetOriginalProperty(1), 0);
    EXPECT_EQ(theme->GetOriginalProperty(3), 2);
    EXPECT_EQ(theme->GetOriginalProperty(5), -1) << "the original is only a transparent patch";
    EXPECT_EQ(theme->GetOriginalProperty(0), -1) << "not a copy";
    EXPECT_EQ(theme->GetOriginalColor(7), *wxRED);
    // No property carries the tag of this copy, which gives an invalid colour instead of some
    // default.
    EXPECT_FALSE(theme->GetOriginalColor(8).IsOk());
    EXPECT_EQ(theme->GetOriginalSkinTag(5), "Clear");
    EXPECT_EQ(theme->GetOriginalSkinID(5), "Dialog");
    EXPECT_EQ(theme->GetOriginalSkinID(7), "") << "a colour copy names no skin";
}

TEST_F(ThemeAccessTest, ClearEmptiesWhatEachKindHolds)
{
    ThemeBuilder builder;
    builder.Add<P::CAuthor>(CTheme::TYPE_AUTHOR);
    builder.Add<P::CIcon>(CTheme::TYPE_ICON);
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
    builder.Add<P::CMbmbmp>(CTheme::TYPE_MBM_BMP);
    builder.Add<P::CPatch>(CTheme::TYPE_PATCH);
    builder.Add<P::CScreenSaver>(CTheme::TYPE_SCREEN_SAVER);
    builder.Add<P::CShortcut>(CTheme::TYPE_SHORTCUT);
    builder.Add<P::CUtzPreview>(CTheme::TYPE_UTZ_PREVIEW);
    builder.Add<P::CWallpaper>(CTheme::TYPE_WALLPAPER);
    builder.Add<P::CActiveWallpaper>(CTheme::TYPE_ACTIVE_WALLPAPER);
    auto& link = builder.Add<P::CImageLink>(CTheme::TYPE_IMAGE_LINK);
    // Links the property to itself simply to have a pointer that is not null and that clearing
    // must reset.
    link.m_pLinked = &link;
    builder.Add<P::CMbm>(CTheme::TYPE_MBM);
    builder.Add<P::CSound>(CTheme::TYPE_SOUND);
    builder.Add<P::CPatch>(CTheme::TYPE_TRANSPARENT_PATCH);
    builder.Add<P::CColor>(CTheme::TYPE_COLOR);
    // A property at index 15 without a data object; clearing has to pass over it without reading
    // one.
    builder.m_setup.m_properties.emplace_back(CTheme::TYPE_NONE, "", nullptr, 1);
    const auto theme = builder.Build();

    const CImageFile* picture = AddPng(*theme, "a.png");
    const CMemoryFile* sound = theme->ImportSoundFile(new CMemoryFile());
    theme->SetAuthorValue(0, "Ann");
    // Indices 1 to 9 are the kinds that hold an image. 13 is the transparent patch, which gets one
    // too so that the test can see it survive.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13})
        theme->SetImageFile(i, picture, false);
    theme->SetPreviewText(7, "Hello");
    theme->SetMbmFile(11, sound);
    theme->SetSoundFile(12, sound);
    theme->SetColor(14, *wxRED);
    theme->ReplaceUnmappedElements({new VL::XmlElement("kept", nullptr)});
    // Drops the events of the setup, so that what follows is the work of clear alone.
    Log().clear();

    theme->clear();
    EXPECT_EQ(theme->GetAuthorValue(0), "");
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(theme->GetImageFile(i), nullptr) << i;
    EXPECT_EQ(theme->GetPreviewText(7), "");
    EXPECT_EQ(link.m_pLinked, nullptr);
    EXPECT_EQ(theme->GetMbmFile(11), nullptr);
    EXPECT_EQ(theme->GetSoundFile(12), nullptr);
    EXPECT_EQ(theme->GetImageFile(13), picture) << "a transparent patch holds nothing to clear";
    EXPECT_EQ(theme->GetColor(14), *wxRED);
    EXPECT_FALSE(theme->GetPropertyIsEnabled(15)) << "enabled flags stay";
    EXPECT_TRUE(theme->GetUnmappedElements().empty());
    EXPECT_EQ(theme->GetFormatFile()->GetImageList().size(), 1u) << "the files stay with the format object";

    // Each property is announced once in index order, even those with nothing to clear, and the
    // previews are refreshed once at the end. The 16 properties thus give 17 events.
    EventLog expected;
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
        expected.push_back("changed " + std::to_string(i));
    expected.push_back("previews");
    EXPECT_EQ(Log(), expected);

    Log().clear();
    // With no properties there is nothing to announce, but the preview event is still sent and the
    // unmapped elements are still dropped.
    const auto empty = ThemeBuilder().Build();
    empty->ReplaceUnmappedElements({new VL::XmlElement("kept", nullptr)});
    empty->clear();
    EXPECT_EQ(Log(), EventLog{"previews"});
    EXPECT_TRUE(empty->GetUnmappedElements().empty());
}

TEST_F(ThemeAccessTest, AccessorsCheckIndexAndKind)
{
    ThemeBuilder builder;
    builder.Add<P::CColor>(CTheme::TYPE_COLOR).m_tag = "Back";
    builder.Add<P::CImage>(CTheme::TYPE_IMAGE);
    // An entry at index 2 that has no data object, so an accessor has to check the kind before it
    // reaches for one.
    builder.m_setup.m_properties.emplace_back(CTheme::TYPE_UNUSED, "", nullptr, 0);
    const auto theme = builder.Build();

    {
        // Each of the seven calls below trips exactly one assertion and then returns a neutral
        // value. Index 3 is the first past the end; the others are a negative index, a far one,
        // and accessors of the wrong kind. SetColor answers true even here, as no conflict flag
        // changed.
        AssertCounter asserts;
        EXPECT_FALSE(theme->GetColor(-1).IsOk());
        EXPECT_FALSE(theme->GetColor(3).IsOk());
        EXPECT_EQ(theme->GetAuthorTag(0), "");
        EXPECT_EQ(theme->GetImageSize(0), wxSize(0, 0));
        EXPECT_TRUE(theme->SetColor(1, *wxRED));
        theme->SetAuthorValue(2, "nobody");
        EXPECT_EQ(theme->GetPropertyType(7), CTheme::TYPE_NONE);
        EXPECT_EQ(AssertCounter::s_count, 7);
    }
    // A new counter starts at 0, so the seven assertions above do not carry over into this half.
    AssertCounter asserts;
    EXPECT_EQ(theme->GetColorTag(0), "Back");
    EXPECT_EQ(theme->GetImageFile(-1), nullptr);
    // One past the last index. GetImageFile treats a bad index as having no image, unlike GetColor
    // above, which asserts.
    EXPECT_EQ(theme->GetImageFile(theme->GetMaxProperty()), nullptr);
    EXPECT_EQ(theme->GetPreviewName(-1), "");
    EXPECT_EQ(theme->GetPreviewName(0), "");
    EXPECT_FALSE(theme->GetCheckImageSize(0)) << "kinds without the flag answer false";
    EXPECT_EQ(AssertCounter::s_count, 0) << "these are answers, not caller errors";
}
