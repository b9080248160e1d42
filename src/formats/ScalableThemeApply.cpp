// Applying a style set to a theme, removing it again, and telling whether a theme wears it.
#include "formats/ScalableTheme.h"

#include "formats/StyleImage.h"
#include "formats/StylePictureStore.h"
#include "foundation/ImageFile.h"
#include "foundation/ImageOps.h"
#include "foundation/MemoryFile.h"
#include "foundation/PngEncoding.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFrameSources.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <vector>

namespace
{
// The Windows Mobile 6.5 model (".cab" themes).
const unsigned int FLAG_WINDOWS_MOBILE = 0x8000;
// The S60 models (".tdf" themes); one of them also carries FLAG_S60_SECOND.
const unsigned int FLAG_S60 = 0x10000;
const unsigned int FLAG_S60_SECOND = 0x20000;

// On the Windows Mobile model this style's two full-size pictures are not recoloured.
const wxString UNCOLOURED_STYLE = wxS("brenn_zorv");
const wxString BACKGROUND_IMAGE = wxS("Background_image");
const wxString STANDBY_IMAGE = wxS("Standby_image");

// Tags of full-screen pictures, which the user's own pictures take precedence over.
bool IsBackgroundTag(const wxString& tag)
{
    static const wxString tags[] = {BACKGROUND_IMAGE,          STANDBY_IMAGE,
                                    wxS("Desktop_image"),      wxS("qsn_bg_screen"),
                                    wxS("qsn_bg_screen_idle"), wxS("active_wallpaper")};
    for (const wxString& background : tags)
        if (tag == background)
            return true;
    return false;
}

// The two full-screen tags that the Windows Mobile model draws at their real size.
bool IsFullSizeTag(const wxString& tag)
{
    return tag == BACKGROUND_IMAGE || tag == STANDBY_IMAGE;
}

bool IsStyledKind(CTheme::types kind)
{
    return kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_ACTIVE_WALLPAPER;
}

// Whether a style writes properties of that tag on this model at all: backgrounds only on the
// Windows Mobile and S60 models.
bool StyleWritesTag(unsigned int flags, const wxString& tag)
{
    return !IsBackgroundTag(tag) || (flags & (FLAG_WINDOWS_MOBILE | FLAG_S60 | FLAG_S60_SECOND)) != 0;
}

// The style picture made for a property of the size: at its own size on S60, nine-sliced on Windows
// Mobile (at twice the size for all but the two full-size tags, then halved), plainly scaled elsewhere.
// Invalid when no picture can be made.
wxImage MakePicture(unsigned int flags, const wxString& tag, const CScalableTheme::CStyleImage& style,
                    const wxSize& size)
{
    const wxImage& source = style.GetImage();
    if (!source.IsOk())
        return wxImage();
    if (flags & FLAG_S60)
        return source;
    if (size.x <= 0 || size.y <= 0)
        return wxImage();
    if (!(flags & FLAG_WINDOWS_MOBILE))
        return source.Scale(size.x, size.y);
    if (IsFullSizeTag(tag))
        return ImageOps::CreateNineSlice(source, size, style.GetMargins());
    // Drawn at twice the size and halved, so the corners end at half their pixel size.
    return ImageOps::CreateHalvedNineSlice(source, size, style.GetMargins());
}

// The picture as PNG; nothing for a picture that was not made. On the Windows Mobile model the theme's own
// copy of a style picture never leaves the program (a ".cab" theme holds the style's pictures themselves and
// JPEG wallpapers): it is packed for speed, where elsewhere it is written as it is made here.
std::vector<unsigned char> EncodePng(const wxImage& picture, unsigned int flags)
{
    if (!picture.IsOk())
        return {};
    if (std::vector<unsigned char> quick =
            flags & FLAG_WINDOWS_MOBILE ? EncodePngQuickly(picture) : std::vector<unsigned char>();
        !quick.empty())
        return quick;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryOutputStream out;
    if (!picture.SaveFile(out, wxBITMAP_TYPE_PNG))
        return {};
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Writes the style picture into property index of the theme; false leaves the property as it was.
bool WritePicture(CTheme& theme, int index, const wxString& tag, const CScalableTheme::CStyleImage& style,
                  bool colorize)
{
    const unsigned int flags = theme.GetFlags();
    const wxSize size = theme.GetImageSize(index);
    const VK::Rect& margins = style.GetMargins();
    // The tag counts only as far as it changes the making: properties of other tags that want the same
    // picture at the same size share it.
    const wxString how =
        wxString::Format("%s %ux%dx%d %d,%d,%d,%d", IsFullSizeTag(tag) ? "full" : "sliced", flags, size.x,
                         size.y, margins.left, margins.top, margins.right, margins.bottom);
    const std::vector<unsigned char> png = StylePictureStore::Encoded(
        style.GetImage(), how, [&] { return EncodePng(MakePicture(flags, tag, style, size), flags); });
    if (png.empty())
        return false;
    CImageFile* made =
        theme.ImportImageFile(CMemoryFile(tag + ".png", png.data(), png.size()), wxDefaultSize);
    if (!made)
        return false;
    made->m_bFromStyle = true;
    const CImageFile* previous = theme.GetImageFile(index);
    theme.SetImageFile(index, made, colorize);
    // The picture it replaces goes once nothing else holds it, so styles applied one after another
    // leave no orphaned pictures behind in the theme file.
    if (previous && previous != made)
        theme.RemoveImageFileIfNotReferenced(previous);
    return true;
}
} // namespace

void CScalableTheme::Apply(CTheme* theme) const
{
    if (!theme)
        return;
    CPreviewUpdateSuspension pause;
    const unsigned int flags = theme->GetFlags();
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
    {
        if (!IsStyledKind(theme->GetPropertyType(i)))
            continue;
        const wxString& tag = theme->GetImageTag(i);
        const CStyleImage* style = GetImage(tag);
        if (!style || !StyleWritesTag(flags, tag))
            continue;
        const CImageFile* held = theme->GetImageFile(i);
        // The user's own background stays; a background a style made may be replaced.
        if (IsBackgroundTag(tag) && held && !held->m_bFromStyle)
            continue;
        const bool colorize =
            !((flags & FLAG_WINDOWS_MOBILE) && m_strName == UNCOLOURED_STYLE && IsFullSizeTag(tag));
        if (WritePicture(*theme, i, tag, *style, colorize))
            CThemeEventHandler::NotifyPropertyChanged(i, nullptr);
    }
}

void CScalableTheme::Remove(CTheme* theme) const
{
    if (!theme)
        return;
    CPreviewUpdateSuspension pause;
    const unsigned int flags = theme->GetFlags();
    // On these models only the pictures a style made are cleared; the user's own stay.
    const bool protectsOwnPictures = (flags & (FLAG_WINDOWS_MOBILE | FLAG_S60)) != 0;
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
    {
        if (!IsStyledKind(theme->GetPropertyType(i)))
            continue;
        const wxString& tag = theme->GetImageTag(i);
        if (!GetImage(tag))
            continue;
        const CImageFile* held = theme->GetImageFile(i);
        // A property the style never writes on this model keeps whatever it holds.
        if (held && StyleWritesTag(flags, tag) && (!protectsOwnPictures || held->m_bFromStyle))
        {
            theme->SetImageFile(i, nullptr, false);
            theme->RemoveImageFileIfNotReferenced(held);
        }
        CThemeEventHandler::NotifyPropertyChanged(i, nullptr);
    }
}

bool CScalableTheme::IsWornBy(CTheme& theme) const
{
    const unsigned int flags = theme.GetFlags();
    bool wearsAny = false;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        // A property of a hidden feature is never written to the file, so a theme read again lacks it.
        if (!IsStyledKind(theme.GetPropertyType(i)) || !theme.GetPropertyIsEnabled(i))
            continue;
        const wxString& tag = theme.GetImageTag(i);
        const CStyleImage* style = GetImage(tag);
        if (!style || !StyleWritesTag(flags, tag) || IsBackgroundTag(tag))
            continue;
        const CImageFile* held = theme.GetImageFile(i);
        if (!held || !ImageOps::IsOverlayBlendOf(theme.GetFrameSources().GetImage(held),
                                                 MakePicture(flags, tag, *style, theme.GetImageSize(i))))
            return false;
        wearsAny = true;
    }
    return wearsAny;
}
