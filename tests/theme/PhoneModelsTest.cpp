/*
 * Checks the phone model tables and the lookups that CPhoneModels offers on them, without building
 * a theme. Some tests compare a CPhoneModels object with the raw records in Phones::models. The
 * others call its static functions with literal input or with small record arrays made on the
 * spot, which end in a zeroed element like the real ones. No test leaves state behind for another,
 * so their order does not matter.
 */
#include "theme/PhoneModels.h"
#include "theme/PhoneDb.h"

#include <gtest/gtest.h>

TEST(PhoneModels, CachesNamesGroupsAndFileTypes)
{
    CPhoneModels models;
    // Valid model indices are 0 to 128. Other tests name models by fixed index, so a model
    // inserted in the middle of the table shifts their expectations.
    ASSERT_EQ(129, models.GetMaxModel());
    const wxArrayString names = CPhoneModels::GetPhoneNames();
    ASSERT_EQ(129u, names.size());
    for (int i = 0; i < models.GetMaxModel(); ++i)
    {
        EXPECT_EQ(names[i], models.GetName(i));
        EXPECT_EQ(Phones::models[i].group, models.GetGroup(i));
    }
    EXPECT_EQ(".thm", models.GetType(0));
    EXPECT_EQ(".hme", models.GetType(2));
    EXPECT_EQ(".tdf", models.GetType(5));
}

TEST(PhoneModels, NamesKeepTheRulesOfTheTagMatch)
{
    const wxArrayString names = CPhoneModels::GetPhoneNames();
    for (size_t i = 0; i < names.size(); ++i)
    {
        EXPECT_TRUE(names[i].IsAscii()) << names[i];
        // The limit counts UTF-8 bytes. As the names are ASCII, that is the same as 31 characters.
        EXPECT_LE(names[i].ToUTF8().length(), 31u) << names[i];
        EXPECT_FALSE(names[i].Contains("/") || names[i].Contains("..")) << names[i];
        // The first model whose name contains a file's tag is picked, so no name holds a later one.
        for (size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(names[i].Lower().Contains(names[j].Lower())) << names[i] << " holds " << names[j];
    }
}

TEST(PhoneModels, FilterStrings)
{
    const struct
    {
        // A bit mask with one bit per format. The filter starts with a group of all chosen formats
        // and then adds one group for each: 0x5 is bit 0 for gif plus bit 2 for png, which gives
        // three groups. With no known bit, just the bare frame of the first group is left.
        unsigned int formats;
        const char* filter;
    } cases[] = {
        {0, "Image Files)||"},
        {0x10000, "Image Files (*.amr)|*.amr;|AMR Files (*.amr)|*.amr|"},
        {0x5, "Image Files (*.gif; *.png)|*.gif;*.png;|GIF Files (*.gif)|*.gif|PNG Files (*.png)|*.png|"},
        {0x67, "Image Files (*.gif; *.jpg; *.jpeg; *.png; *.bmp; *.tif; "
               "*.tiff)|*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff;|"
               "GIF Files (*.gif)|*.gif|JPEG Files (*.jpg; *.jpeg)|*.jpg;*.jpeg|PNG Files (*.png)|*.png|BMP "
               "Files (*.bmp)|*.bmp|"
               "TIFF Files (*.tif; *.tiff)|*.tif;*.tiff|"},
        {0x27, "Image Files (*.gif; *.jpg; *.jpeg; *.png; *.bmp)|*.gif;*.jpg;*.jpeg;*.png;*.bmp;|GIF Files "
               "(*.gif)|*.gif|"
               "JPEG Files (*.jpg; *.jpeg)|*.jpg;*.jpeg|PNG Files (*.png)|*.png|BMP Files (*.bmp)|*.bmp|"},
        {0xf0007, "Image Files (*.gif; *.jpg; *.jpeg; *.png; *.amr; *.mp3; *.aac; "
                  "*.m4a)|*.gif;*.jpg;*.jpeg;*.png;*.amr;*.mp3;*.aac;*.m4a;|"
                  "GIF Files (*.gif)|*.gif|JPEG Files (*.jpg; *.jpeg)|*.jpg;*.jpeg|PNG Files "
                  "(*.png)|*.png|AMR Files (*.amr)|*.amr|"
                  "MP3 Files (*.mp3)|*.mp3|AAC Files (*.aac)|*.aac|M4A Files (*.m4a)|*.m4a|"},
        // bits without a format are ignored
        {0x100 | 0x2, "Image Files (*.jpg; *.jpeg)|*.jpg;*.jpeg;|JPEG Files (*.jpg; *.jpeg)|*.jpg;*.jpeg|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.filter, CPhoneModels::GetFilterString(c.formats)) << std::hex << c.formats;
}

TEST(PhoneModels, SoundFileExtensions)
{
    // The extension is given without its dot and in any case.
    for (const char* yes : {"amr", "MP3", "aac", "M4a"})
        EXPECT_TRUE(CPhoneModels::IsSoundFile(yes)) << yes;
    // The whole extension has to match, so neither the shorter "mp" nor the longer "mp33" counts.
    for (const char* no : {".mp3", "wav", "mid", "", "mp33", "mp"})
        EXPECT_FALSE(CPhoneModels::IsSoundFile(no)) << no;
}

TEST(PhoneModels, NewestMatchingPhone)
{
    const struct
    {
        const char *format, *resolution, *version;
        // Expected model index, or -1 if no model fits. Format and resolution match in any case,
        // and an empty version accepts every version. All given parts have to fit the same model:
        // QVGA with 4.9 is found for thm but not for hme.
        int index;
    } cases[] = {
        {"thm", "qvga", "4.9", 128},         {"utz", "QVGA", "3.0", 98},
        {"thm", "QVGA", "5.0", -1},          {"THM", "101x80", "", 9},
        {"tdf", "S60 5th Edition", "", 126}, {"tsk", "WVGA", "window mobile 6.1", 108},
        {"cab", "WVGA", "6.5", 124},         {"thm", "QCIF", "3.1", 29},
        {"hme", "QVGA", "4.9", -1},          {"utz", "208x320", "", 26},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.index, CPhoneModels::GetNewestMatchingPhoneIndex(c.format, c.resolution, c.version))
            << c.format << " " << c.resolution << " " << c.version;
}

TEST(PhoneModels, PropertyIndexByIdentity)
{
    // The three records have equal contents, so nothing but their addresses can tell them apart.
    // The first stands in the list twice, and the lower index has to win.
    const Phones::CProperty a{}, b{}, c{};
    const Phones::CProperty* const list[] = {&a, &b, &a, nullptr};
    EXPECT_EQ(0, CPhoneModels::GetPropertyIndex(&a, list, 3));
    EXPECT_EQ(1, CPhoneModels::GetPropertyIndex(&b, list, 3));
    EXPECT_EQ(-1, CPhoneModels::GetPropertyIndex(&b, list, 1)); // beyond the count
    EXPECT_EQ(-1, CPhoneModels::GetPropertyIndex(&c, list, 3));
    // The null at the end of the list lies at index 3, outside the count, so a null record is not
    // found.
    EXPECT_EQ(-1, CPhoneModels::GetPropertyIndex(nullptr, list, 3));
    EXPECT_EQ(-1, CPhoneModels::GetPropertyIndex(&a, list, 0));
    EXPECT_EQ(-1, CPhoneModels::GetPropertyIndex(&a, list, -2));
}

TEST(PhoneModels, CountsPreviewScreensWithHiddenIds)
{
    using namespace Phones;
    const CPreviewItem items[] = {{1, L"clip", 0, 0, nullptr, {}}, {}};
    const CPreviewItem none[] = {{}};
    const CPreviewEntry plain[] = {{items, 0, nullptr}, {}};
    // Each variant has an id of its own and can be hidden separately from its screen.
    const CPreviewEntry variants[] = {{items, 690, nullptr}, {items, 691, nullptr}, {none, 692, nullptr}, {}};
    const CScreen screens[] = {{353, 0, nullptr, plain},
                               {86, 0, nullptr, variants},
                               {678, 0, nullptr, plain},
                               {28, 0, nullptr, nullptr},
                               {}};
    // Ids pile up from check to check. The screens give 1 + 2 + 1 + 0 = 4 at first. Hiding 678
    // removes a whole screen and leaves 3, 691 removes one variant and leaves 2, and 86 removes
    // the screen of the last variant and leaves 1.
    ArrayTextId hidden;
    EXPECT_EQ(4,
              CPhoneModels::CountPreviewScreens(screens, hidden)); // the variant without items is no screen
    hidden.Add(678);
    EXPECT_EQ(3, CPhoneModels::CountPreviewScreens(screens, hidden));
    hidden.Add(691);
    EXPECT_EQ(2, CPhoneModels::CountPreviewScreens(screens, hidden));
    hidden.Add(86);
    EXPECT_EQ(1, CPhoneModels::CountPreviewScreens(screens, hidden));
}

TEST(PhoneModels, ProgressStepsCountBuiltPreviewScreensAndPreparation)
{
    CPhoneModels models;
    for (int i = 0; i < models.GetMaxModel(); ++i)
    {
        const Phones::CModel& m = Phones::models[i];
        // The extra step is the preparation that is reported before the first preview.
        EXPECT_EQ(CPhoneModels::CountPreviewScreens(m.previews ? m.previews : m.screens, ArrayTextId()) + 1,
                  models.GetNbrProgressSteps(i, ArrayTextId()));
    }
}
