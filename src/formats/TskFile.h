#pragma once

#include "formats/MobileThemeFiles.h"
#include "theme/ThemeFile.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

class CCab;
class wxMemoryOutputStream;

// The format object of the ".tsk" Windows Mobile theme: a cabinet archive holding a Windows CE setup file,
// whose registry values carry the theme's colours, and the today-screen and start-screen wallpapers as
// JPEG pictures. A ".tsk" theme has colours and these two wallpapers only.
class CTskFile : public CThemeFile
{
public:
    // A registry value of the setup file: its name and its four value bytes as one number.
    struct RegistryValue
    {
        wxString name;
        uint32_t value;
    };

    // The element and attribute names of the provisioning documents (CTskWriter).
    static const char* const MAIN_TAG;
    static const char* const CHARACTERISTIC_TAG;
    static const char* const PARM_TAG;
    static const char* const TYPE_ATTR_NAME;
    static const char* const NAME_ATTR_NAME;
    static const char* const VALUE_ATTR_NAME;
    static const char* const DATATYPE_ATTR_NAME;
    static const char* const TRANSLATION_ATTR_NAME;

    // Reads the cabinet and the setup files in it before the theme changes: a stream that is no cabinet,
    // or a setup file whose value table does not lie within it, throws and leaves the theme as it was.
    // Then the theme and this object are cleared, and every member applied in cabinet order with the
    // previews' updates suspended; they are resumed however the reading ends.
    void Read(wxInputStream& stream, CTheme& theme) override;
    // Writes the setup file and the two wallpapers as a cabinet; a wallpaper read from a ".tsk" file and
    // left as it was keeps the bytes the file held. A wallpaper that cannot be encoded throws
    // CStreamException(4).
    void Write(wxOutputStream& stream, const CTheme& theme) const override;
    unsigned long GetThemeSize(const CTheme& theme) const override;
    // A ".tsk" theme has no XML text.
    wxString GetXmlCode(const CTheme* theme) const override;

    // The setup file of the theme, written to the stream; answers the bytes written.
    unsigned long CreateInfSimple(wxMemoryOutputStream& stream, const CTheme& theme) const;
    // The index of the first property whose colour tag, colour-pair tag A or B, or image tag equals tag
    // exactly; -1 when none does.
    int GetPropertyId(const wxString& tag, const CTheme& theme) const;
    // A colour as a registry value: red + green * 256 + blue * 65536; and back from the low three bytes.
    static uint32_t ConvertToUint32(const wxColour& colour);
    static wxColour ConvertToColor(uint32_t value);

    // The registry values of a setup file, in table order. A table or value that does not lie within the
    // bytes, a value length below 5 or a name without its terminating 0 throws CArchiveException(4).
    static std::vector<RegistryValue> ReadRegistryValues(const unsigned char* data, size_t size);
    // The cabinet member name of the setup file: the theme's file name made 8 characters long, ".000".
    static wxString GetSetupMemberName(const wxString& themeName);

private:
    // Sets the colour properties that the values name, then gives the today-screen highlight the
    // navigation-bar colours when the values have no "34".
    void ApplyRegistryValues(const std::vector<RegistryValue>& values, CTheme& theme) const;
    // Sets the wallpaper of the property with the tag from the member.
    void ApplyWallpaper(const CMemoryFile& member, const wxString& tag, CTheme& theme);
    // The member written for the wallpaper with the tag: the picture the file held when it is the one read
    // and fits, else the current frame of the property's image at the property's size, encoded. Null when
    // the theme has no image for it.
    std::unique_ptr<CMemoryFile> CreateWallpaper(const CTheme& theme, const wxString& tag,
                                                 const wxString& member) const;
    // The colour that the property with the tag holds under it; invalid when none does.
    wxColour GetTaggedColor(const wxString& tag, const CTheme& theme) const;
};
