#pragma once

#include "formats/ScalableTheme.h"
#include "theme/ThemeFile.h"

#include <wx/image.h>
#include <wx/string.h>

#include <memory>
#include <utility>
#include <vector>

class CTskWriter;

// The format object of the ".cab" Windows Mobile theme: a cabinet that the phone installs, holding the
// provisioning document "_setup.xml", the portrait and landscape wallpapers, one PNG per themed element of
// the user interface (the current style's picture for it, coloured with the property's colorization
// colour unless the style was read back from a ".cab" theme) and an inner ".tsk" cabinet with a provisioning
// document and two wallpapers of its own. The format carries images only; reading rebuilds a style from the
// pictures the document installs, each property taking back the member written for it, and makes it the
// current style (CDocumentSettings::m_pScalableTheme), so that a save right after writes the pictures it
// read; a wallpaper the document installs from a built-in picture reads as none of the theme's own, and one
// the file holds at the phone's size keeps the file's bytes, which a save writes unchanged. A picture that
// does not show whole (damaged, cut short, of a kind the program does not read) keeps its member as the file
// holds it, which a save writes back as it is until another style or wallpaper takes its place. A picture
// of one of the program's own styles for the model takes back that style's margins, so that the theme reopens
// looking as it did when it was saved; any other picture takes the margins of the image key tables.
class CCabFile : public CThemeFile
{
public:
    // The member names of the two wallpapers that a provisioning document installs.
    struct WallpaperNames
    {
        wxString portrait;
        wxString landscape;
    };
    // An image property that the current style serves, with the style's picture for it.
    using StyledProperty = std::pair<int, const CScalableTheme::CStyleImage*>;

    static const wchar_t* const BACKGROUND_TAG;
    static const wchar_t* const STANDBY_TAG;
    // The built-in wallpapers of a theme without its own: the inner cabinet's at the screen's size, the
    // outer cabinet's at the device's.
    static const wchar_t* const INNER_PORTRAIT_DEFAULT;
    static const wchar_t* const INNER_LANDSCAPE_DEFAULT;
    static const wchar_t* const OUTER_PORTRAIT_DEFAULT;
    static const wchar_t* const OUTER_LANDSCAPE_DEFAULT;
    // The style sets the program ships for the model, files of the data folder.
    static const wchar_t* const SHIPPED_STYLE_FILES[2];

    // Reads the cabinet and its provisioning document before the theme changes: a stream that is no
    // cabinet, or a document that is not XML or not a provisioning document, throws and leaves the theme
    // and the current style as they were. A cabinet without "_setup.xml" reads as a theme without images.
    void Read(wxInputStream& stream, CTheme& theme) override;
    // Every picture is made before anything is written: a wallpaper that cannot be encoded (a missing
    // default picture) throws CStreamException(4) with nothing written.
    void Write(wxOutputStream& stream, const CTheme& theme) const override;
    unsigned long GetThemeSize(const CTheme& theme) const override;
    // A ".cab" theme has no XML view.
    wxString GetXmlCode(const CTheme* theme) const override;
    // The members that the current style keeps as the file held them: the pictures of the file last read that
    // do not show whole, wallpapers among them, as long as that style is the current one.
    std::vector<const CMemoryFile*> GetPicturesAsRead() const override;

    // The provisioning document of the inner ".tsk" cabinet and of the outer cabinet, installing the
    // wallpapers under the given member names.
    std::unique_ptr<CTskWriter> CreateTskSetup(const CTheme& theme, const WallpaperNames& wallpapers) const;
    std::unique_ptr<CTskWriter> CreateCabSetup(const CTheme& theme, const WallpaperNames& wallpapers) const;
    // The device file of an image key: "vl_" + key + ".png".
    static wxString GetFileFromName(const char* key);

    // The JPEG member of the wallpaper with the tag: the property's picture, named after the tag (the bytes
    // the file held when it was read from a ".cab" theme and fits as it is, or does not show whole), or the
    // built-in picture defaultBitmap, named after it.
    std::unique_ptr<CMemoryFile> CreateWallPaper(const CTheme& theme, const wxString& tag,
                                                 const wxString& defaultBitmap) const;
    int GetPropertyId(const wxString& tag, const CTheme& theme) const;

    // The image properties other than the two wallpapers that the current style serves, in flat order.
    static std::vector<StyledProperty> GetStyledProperties(const CTheme& theme);
    // The member name of a style picture: its name with the last four characters replaced by ".png"; the name
    // it was read under for one whose member is kept as the file held it.
    static wxString GetStyleMemberName(const CScalableTheme::CStyleImage& image);
    // The name of the inner cabinet: the theme name and ".tsk".
    static wxString GetTskMemberName(const CTheme& theme);
};
