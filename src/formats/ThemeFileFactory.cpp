#include "formats/ThemeFileFactory.h"

#include "formats/TdfFile.h"
#include "formats/TskFile.h"
#include "formats/UtzFile.h"
#include "theme/PhoneDb.h"

std::unique_ptr<CThemeFile> CreateFormatThemeFile(const Phones::CFileType& type)
{
    if (&type == &Phones::file_thm)
        return std::make_unique<CThmFile>();
    if (&type == &Phones::file_tdf)
        return std::make_unique<CTdfFile>();
    if (&type == &Phones::file_utz)
        return std::make_unique<CUtzFile>();
    if (&type == &Phones::file_tsk)
        return std::make_unique<CTskFile>();
    return nullptr;
}
