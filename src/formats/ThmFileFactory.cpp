/*
 * Picks the format object by the address of the file type, so an equal copy yields null.
 */
#include "formats/ThmFileFactory.h"

#include "formats/TdfFile.h"
#include "theme/PhoneDb.h"

std::unique_ptr<CThemeFile> CreateThmThemeFile(const Phones::CFileType& type)
{
    if (&type == &Phones::file_thm)
        return std::make_unique<CThmFile>();
    if (&type == &Phones::file_tdf)
        return std::make_unique<CTdfFile>();
    return nullptr;
}
