#pragma once

#include <memory>

class CThemeFile;

namespace Phones
{
struct CFileType;
}

// The format object for a theme of a phone model whose file type is ".thm" (CThmFile) or ".tdf" (CTdfFile);
// null for any other file type. The application's theme services answer CreateThemeFile with it.
std::unique_ptr<CThemeFile> CreateThmThemeFile(const Phones::CFileType& type);
