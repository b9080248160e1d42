/*
 * Checks that, once the built-in formats are registered, asking for a phone file type yields an
 * object of the matching format class.
 */
#include "formats/ThemeFileFactory.h"
#include "formats/CabFile.h"
#include "formats/HmeFile.h"
#include "formats/TdfFile.h"
#include "formats/TskFile.h"
#include "formats/UtzFile.h"
#include "theme/PhoneDb.h"
#include "theme/ThemeFormats.h"

#include <gtest/gtest.h>

TEST(ThemeFileFactory, EachBuiltInFileTypeGetsItsOwnFormatObject)
{
    // Has to come first: the objects are created from what is registered here.
    RegisterThemeFileFormats();
    EXPECT_NE(dynamic_cast<CTdfFile*>(ThemeFormats::Create(Phones::file_tdf).get()), nullptr);
    const auto thm = ThemeFormats::Create(Phones::file_thm);
    EXPECT_NE(dynamic_cast<CThmFile*>(thm.get()), nullptr);
    // The two related types must stay apart, so the object for "thm" may not pass as a CTdfFile as
    // well.
    EXPECT_EQ(dynamic_cast<CTdfFile*>(thm.get()), nullptr);
    EXPECT_NE(dynamic_cast<CUtzFile*>(ThemeFormats::Create(Phones::file_utz).get()), nullptr);
    EXPECT_NE(dynamic_cast<CTskFile*>(ThemeFormats::Create(Phones::file_tsk).get()), nullptr);
    EXPECT_NE(dynamic_cast<CCabFile*>(ThemeFormats::Create(Phones::file_cab).get()), nullptr);
    // No phone model names the home-screen type, but its format is there for one that will.
    EXPECT_NE(dynamic_cast<CHmeFile*>(ThemeFormats::Create(Phones::file_hme).get()), nullptr);
}
