#include "formats/ThemeFileFactory.h"

#include "formats/CabFile.h"
#include "formats/HmeFile.h"
#include "formats/TdfFile.h"
#include "formats/TskFile.h"
#include "formats/UtzFile.h"
#include "theme/PhoneDb.h"
#include "theme/ThemeFormats.h"

namespace
{
template <class Format> void RegisterFormat(const Phones::CFileType& type)
{
    ThemeFormats::Register(type.extension, [] { return std::make_unique<Format>(); });
}
} // namespace

void RegisterThemeFileFormats()
{
    RegisterFormat<CThmFile>(Phones::file_thm);
    RegisterFormat<CTdfFile>(Phones::file_tdf);
    RegisterFormat<CUtzFile>(Phones::file_utz);
    RegisterFormat<CTskFile>(Phones::file_tsk);
    RegisterFormat<CCabFile>(Phones::file_cab);
    // No phone model names the home-screen type yet; a model that does gets this format.
    RegisterFormat<CHmeFile>(Phones::file_hme);
}
