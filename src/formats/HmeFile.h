#pragma once

#include "theme/ThemeFile.h"

#include <wx/string.h>

#include <initializer_list>
#include <memory>
#include <string>

// The format object of ".hme" Windows Mobile home-screen themes: a cabinet of the provisioning document
// "_setup.xml" (CHmeWriter), the wallpaper as T.001 and the colour scheme (CHmeColorSchemeWriter) as T.002,
// T being the theme name. Reading takes the colours from the colour scheme and, when the theme's first
// image property is the home screen's "BgImage", the wallpaper into property 0.
class CHmeFile : public CThemeFile
{
public:
    // The vocabulary of the provisioning document beyond CTskFile's tags and attributes, and of the colour
    // scheme.
    static const char* const INSTALL_TRANSLATION;
    static const char* const INSTALL_TYPE;
    static const char* const INSTALL_PHASE_NAME;
    static const char* const APP_NAME_NAME;
    static const char* const APP_NAME_VALUE_PREFIX;
    static const char* const NUM_DIRS_NAME;
    static const char* const NUM_FILES_NAME;
    static const char* const NUM_REG_KEYS_NAME;
    static const char* const NUM_REG_VALS_NAME;
    static const char* const NUM_SHORTCUTS_NAME;
    static const char* const FILE_OPERATION_TYPE;
    static const char* const HOME_DIR_TYPE;
    static const char* const MAKE_DIR_TYPE;
    static const char* const EXTRACT_TYPE;
    static const char* const SOURCE_NAME;
    static const char* const SCHEME_XML_TYPE_SUFFIX;
    static const char* const REGISTRY_TYPE;
    static const char* const HOME_TYPE;
    static const char* const REG_KEY_TYPE;
    static const char* const HOME_DIR_PREFIX;
    static const char* const BG_IMAGE_NAME;
    static const char* const COLOR_SCHEME_NAME;

    // Reads the cabinet and finds its first ".xml" member (in any letter case) before the theme changes: a
    // stream that is no cabinet, or one without such a member (CArchiveException(1)), leaves the theme as
    // it was. Then the theme is cleared and the document read; a member it names that the cabinet lacks
    // throws CArchiveException(1), keeping what was read before it.
    void Read(wxInputStream& stream, CTheme& theme) override;
    // A default wallpaper that cannot be encoded throws CStreamException(4) with nothing written.
    void Write(wxOutputStream& stream, const CTheme& theme) const override;
    unsigned long GetThemeSize(const CTheme& theme) const override;
    // A home-screen theme has no XML view.
    wxString GetXmlCode(const CTheme* theme) const override;

    // A wallpaper of the size of image property 0 in one light blue (171, 228, 248), as JPEG named
    // "Wallpaper.jpg".
    std::unique_ptr<CMemoryFile> CreateDefaultWallpaperFile(const CTheme& theme) const;

    // Appends text to the 0-ended 8-bit string in buffer, whose room is size bytes, one byte per character
    // with every character beyond ASCII as "_" (the one rule for names of the Windows Mobile formats), up
    // to size - 1 bytes.
    static void AppendToStr(char* buffer, const wxString& text, int size);
    // The parts appended one after another by AppendToStr into an empty buffer of size bytes.
    static std::string ComposeValue(std::initializer_list<wxString> parts, int size);
};
