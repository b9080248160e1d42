#include "formats/TdfFile.h"
#include "formats/ThemeFileFactory.h"
#include "formats/TskFile.h"
#include "formats/UtzFile.h"
#include "theme/PhoneDb.h"
#include "theme/ThemeFormats.h"

#include <gtest/gtest.h>

TEST(ThemeFileFactory, EachBuiltInFileTypeGetsItsOwnFormatObject)
{
    RegisterThemeFileFormats();
    EXPECT_NE(dynamic_cast<CTdfFile*>(ThemeFormats::Create(Phones::file_tdf).get()), nullptr);
    const auto thm = ThemeFormats::Create(Phones::file_thm);
    EXPECT_NE(dynamic_cast<CThmFile*>(thm.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CTdfFile*>(thm.get()), nullptr);
    EXPECT_NE(dynamic_cast<CUtzFile*>(ThemeFormats::Create(Phones::file_utz).get()), nullptr);
    EXPECT_NE(dynamic_cast<CTskFile*>(ThemeFormats::Create(Phones::file_tsk).get()), nullptr);
    for (const Phones::CFileType* other : {&Phones::file_hme, &Phones::file_cab})
        EXPECT_EQ(ThemeFormats::Create(*other), nullptr);
}
