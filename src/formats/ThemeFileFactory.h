#pragma once

#include <memory>

class CThemeFile;

namespace Phones
{
struct CFileType;
}

// The format object for a theme of a phone model of the given file type: CThmFile for ".thm", CTdfFile for
// ".tdf", CUtzFile for ".utz", CTskFile for ".tsk"; null for a file type whose format is not built in. The
// application's theme services answer CreateThemeFile with it.
std::unique_ptr<CThemeFile> CreateFormatThemeFile(const Phones::CFileType& type);
