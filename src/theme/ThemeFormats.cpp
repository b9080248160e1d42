/*
 * Keeps one program-wide map from file extension to format creator; keys are stored and looked up
 * in lower case, so ".THM" and ".thm" share an entry.
 */
#include "theme/ThemeFormats.h"

#include "theme/PhoneDb.h"
#include "theme/ThemeFile.h"

#include <map>

namespace
{
std::map<wxString, ThemeFormats::Creator>& Formats()
{
    // Built on the first call, so a registration made during static initialisation already finds
    // the map ready.
    static std::map<wxString, ThemeFormats::Creator> formats;
    return formats;
}
} // namespace

void ThemeFormats::Register(const wxString& extension, Creator creator)
{
    if (creator)
        Formats()[extension.Lower()] = std::move(creator);
    else
        Formats().erase(extension.Lower());
}

bool ThemeFormats::IsRegistered(const wxString& extension)
{
    return Formats().count(extension.Lower()) != 0;
}

std::unique_ptr<CThemeFile> ThemeFormats::Create(const Phones::CFileType& type)
{
    const auto format = Formats().find(wxString(type.extension).Lower());
    return format == Formats().end() ? nullptr : format->second();
}
