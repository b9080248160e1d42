#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class CThemeFile;

namespace Phones
{
struct CFileType;
}

// The registry of theme-file formats: each format module registers the extension of its files (".thm")
// with the creator of its format object at start-up, and a new theme asks the registry for the object of
// its model's file type. A new format plugs in here without a change to the theme model.
namespace ThemeFormats
{
using Creator = std::function<std::unique_ptr<CThemeFile>()>;

// Registers the format of the extension, compared without regard to case; a later registration of the
// same extension replaces the earlier one, an empty creator takes it back. Main thread, at start-up.
void Register(const wxString& extension, Creator creator);
bool IsRegistered(const wxString& extension);
// A new format object for files of the type; null when no format is registered for its extension.
std::unique_ptr<CThemeFile> Create(const Phones::CFileType& type);
} // namespace ThemeFormats
