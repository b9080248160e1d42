// A picture that several properties of a theme hold is one member of the theme file, and a file opened and
// saved again holds the members it held: reading gives each element naming a member a copy of its own.
#include "ThmTestSupport.h"
#include "UtzTestSupport.h"

#include "formats/ThmFile.h"
#include "foundation/Zip.h"

namespace
{
// Moves on by one character after each match, so overlapping ones count too: "aa" is found twice
// in "aaa".
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class SharedThmPicture : public ThmTest
{
};

class SharedUtzPicture : public utz_test::UtzTest
{
};
} // namespace

TEST_F(SharedThmPicture, IsOneMemberAndAReopenedFileIsSavedWithTheSameMembers)
{
    const struct
    {
        const char* model;
        CTheme::types kind;
        const char* first;
        const char* second; // empty: the writer names the first's picture for the idle screen itself
    } cases[] = {
        {"Morvane Sobrint", CTheme::TYPE_ACTIVE_WALLPAPER, "active_wallpaper", ""},
        {"Morvane F300", CTheme::TYPE_IMAGE, "Standby_image", "General_background_image"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.model);
        auto theme = NewTheme(c.model);
        // The pointer is the theme's own picture. Setting the same pointer on the second property
        // is what makes the picture shared, where importing the bytes again would give another
        // one.
        const CImageFile* plasma = SetImage(*theme, FindProperty(*theme, c.kind, c.first), "plasma.png",
                                            PngBytes(60, 80, 200, 40, 90));
        // For the empty name no second property is set, and the description must still name the
        // picture twice.
        if (*c.second)
            theme->SetImageFile(FindProperty(*theme, CTheme::TYPE_IMAGE, c.second), plasma, false);
        const std::string saved = WriteTheme(*theme);
        const ArchiveMembers members = TarMembers(saved);
        EXPECT_EQ(TarNames(saved), (std::vector<wxString>{"Theme.xml", "plasma.png"}));
        // The description is the first member, as the list of names just compared shows.
        EXPECT_EQ(Count(members.front().second, "Source=\"plasma.png\""), 2) << "two elements name it";

        // A fresh theme of the same model, so nothing of the first one can leak into the second
        // file.
        auto reopened = NewTheme(c.model);
        ASSERT_EQ(ReadTheme(*reopened, saved), nullptr);
        const std::string again = WriteTheme(*reopened);
        EXPECT_EQ(DifferingMembers(members, TarMembers(again)), std::vector<std::string>());
        EXPECT_EQ(again.size(), saved.size());
        // The predicted size must allow for the sharing as well: counting the picture once per
        // element would make it too large.
        EXPECT_EQ(again.size(), Format(*reopened).GetThemeSize(*reopened));
    }
}

TEST_F(SharedUtzPicture, IsOneMemberAndAReopenedFileIsSavedWithTheSameMembers)
{
    auto theme = utz_test::SmallTheme(true);
    const CImageFile* wall = utz_test::SetPng(*theme, utz_test::STANDBY_WALLPAPER, "wall.png", 40);
    // Hands the same pointer to the second property, so both wallpapers hold one picture.
    theme->SetImageFile(utz_test::MENU_WALLPAPER, wall, false);
    const std::string saved = utz_test::WriteTheme(*theme);
    const ArchiveMembers members = MembersOf(*utz_test::ReadZip(saved));
    // The description and the one picture; a second copy would make three.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1].first, "wall.png");

    auto reopened = utz_test::SmallTheme(true);
    utz_test::ReadTheme(*reopened, saved);
    // Without this check a reader that dropped the menu wallpaper could go unnoticed until the
    // members are compared.
    ASSERT_NE(reopened->GetImageFile(utz_test::MENU_WALLPAPER), nullptr);
    EXPECT_EQ(DifferingMembers(members, MembersOf(*utz_test::ReadZip(utz_test::WriteTheme(*reopened)))),
              std::vector<std::string>());
}
