// Writing: the images are prepared, then the format object writes the theme.
#include "foundation/Constants.h"
#include "foundation/Exception.h"
#include "foundation/ImageOps.h"
#include "foundation/Settings.h"
#include "foundation/Streams.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeKinds.h"
#include "theme/ThemeServices.h"

#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstring>

using namespace ThemeKinds;
using P = CTheme::CProperty;

namespace
{
const wxString TRANSPARENT_NAME = wxS("Transparent.png");
const wxString TRANSPARENT_NUMBERED_NAME = wxS("Transparent(%d).png");
const int TRANSPARENT_SIZE = 18;

void EnsurePngHandler()
{
    // The check keeps a second PNG handler from being registered on later calls; wxImage owns the
    // handler once it is added.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

// An 18 x 18 PNG, 8-bit RGBA, every pixel white and fully transparent.
const std::vector<unsigned char>& TransparentPicture()
{
    // Encoded once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const std::vector<unsigned char> bytes = []
    {
        EnsurePngHandler();
        // The false skips clearing the pixels, as the next call overwrites them all: 18 * 18 * 3 =
        // 972 bytes of colour, then 324 bytes of alpha.
        wxImage image(TRANSPARENT_SIZE, TRANSPARENT_SIZE, false);
        std::memset(image.GetData(), 255, TRANSPARENT_SIZE * TRANSPARENT_SIZE * 3);
        // Must precede GetAlpha, which gives null while the image has no alpha channel.
        image.InitAlpha();
        std::memset(image.GetAlpha(), 0, TRANSPARENT_SIZE * TRANSPARENT_SIZE);
        wxMemoryOutputStream out;
        image.SaveFile(out, wxBITMAP_TYPE_PNG);
        std::vector<unsigned char> png(out.GetSize());
        out.CopyTo(png.data(), png.size());
        return png;
    }();
    return bytes;
}

CImageFile::Palette_t Palette(int palette)
{
    return static_cast<CImageFile::Palette_t>(palette);
}
} // namespace

// Recolouring comes first, so that the reduction and the format object see the recoloured files.
// The transparent picture is added last and only for the duration of the write: it is removed
// after success and after an exception alike.
void CTheme::Write(wxOutputStream& stream)
{
    // A theme without a format object cannot be stored: never let that pass for a save.
    if (!m_pThemeFile)
        throw new CStreamException(CStreamException::WRITE_ERROR);

    ColorizeImages();
    const int palette = GetColorReductionPalette();
    // Palette 0 means that there is nothing to reduce to, and the setting can switch the reduction
    // off.
    if (palette && GetThemeServices().GetSettings().ReadBool(COLOR_REDUCTION_SETTING))
        m_pThemeFile->PerformColorReduction(Palette(palette), false);

    // Added after the reduction, which therefore does not touch this picture.
    const CImageFile* transparent = HandleTransparentPatches();
    try
    {
        m_pThemeFile->Write(stream, *this);
    }
    catch (...)
    {
        RemoveImageFile(transparent);
        throw;
    }
    RemoveImageFile(transparent);
}

void CTheme::ColorizeImages()
{
    for (int i = 0; i < GetMaxProperty(); ++i)
    {
        const CProperty& property = m_properties[i];
        // The kind is tested before the cast below, which is valid only for values derived from
        // CFileImage.
        if (!property.m_pData || !In(property.m_type, Set(TYPE_IMAGE, TYPE_PATCH, TYPE_ACTIVE_WALLPAPER)))
            continue;
        const auto* value = static_cast<const P::CFileImage*>(property.m_pData.get());
        if (value->m_bColorize && value->m_pFile)
            ColorizeImage(i);
    }
}

// Recolours one image: the decoded picture is blended with the colour, encoded as PNG, imported
// into the format object and put in place of the old file. Each failure returns null before the
// value is changed, so the old file stays in use.
const CImageFile* CTheme::ColorizeImage(int index)
{
    auto* value = static_cast<P::CFileImage*>(m_properties[index].m_pData.get());
    const CImageFile* old = value->m_pFile;
    // The flag stays set whenever the recoloured image cannot be made, so the next write tries again.
    wxImage image = m_pFrameSources->GetImage(old);
    if (!image.IsOk() || !m_pThemeFile)
        return nullptr;
    ImageOps::ApplyOverlayBlending(image, value->m_colorizationColor);

    EnsurePngHandler();
    wxMemoryOutputStream png;
    if (!image.SaveFile(png, wxBITMAP_TYPE_PNG))
        return nullptr;
    // An active wallpaper keeps the name of its old file; the other kinds get a new unique name.
    const wxString name =
        m_properties[index].m_type == TYPE_ACTIVE_WALLPAPER ? old->GetName() : GetNextUniqueFileName(index);
    if (name.empty())
        return nullptr;

    wxMemoryInputStream bytes(png);
    CInputStream stream(bytes);
    const CImageFile* made = m_pThemeFile->ImportImageFile(stream, wxFileName(name), wxDefaultSize, 0);
    if (!made)
        return nullptr;
    value->m_pFile = made;
    // Cleared once the colour is part of the pixels; otherwise the next write would blend it in a
    // second time.
    value->m_bColorize = false;
    CThemeEventHandler::NotifyPropertyChanged(index, nullptr);
    // Must follow the switch to the new file, since until then this property itself still refers
    // to the old one.
    RemoveImageFileIfNotReferenced(old);
    return made;
}

// Tries Transparent.png, then Transparent(2).png, Transparent(3).png and so on until a name is
// free. Needs a format object, which HandleTransparentPatches checks before calling.
wxString CTheme::FreeTransparentName() const
{
    // Also never the name of an image the format object holds, so the archive has no two members of one name.
    const auto taken = [this](const wxString& name)
    {
        const CThemeFile::ImageList& images = m_pThemeFile->GetImageList();
        return IsImageFileUsed(name) ||
               std::any_of(images.begin(), images.end(),
                           [&name](const CImageFile* image) { return image->GetName() == name; });
    };
    wxString name = TRANSPARENT_NAME;
    for (int n = 2; taken(name); ++n)
        name = wxString::Format(TRANSPARENT_NUMBERED_NAME, n);
    return name;
}

// Points every transparent patch that has a value at one shared picture and returns it for Write
// to remove later. The result is null when the theme has no such patch.
const CImageFile* CTheme::HandleTransparentPatches()
{
    if (!m_pThemeFile)
        return nullptr;
    const CImageFile* transparent = nullptr;
    for (CProperty& property : m_properties)
    {
        if (property.m_type != TYPE_TRANSPARENT_PATCH || !property.m_pData)
            continue;
        // Made at the first patch found, so a theme without transparent patches gains no extra
        // picture.
        if (!transparent)
        {
            const std::vector<unsigned char>& png = TransparentPicture();
            CImageFile picture;
            picture.Load(CMemoryFile(FreeTransparentName(), png.data(), png.size()), wxDefaultSize, 0);
            transparent = m_pThemeFile->AddImageFile(picture);
        }
        auto* patch = static_cast<P::CPatch*>(property.m_pData.get());
        patch->m_pFile = transparent;
        patch->m_bColorize = false;
    }
    return transparent;
}

// Runs whatever the colour reduction setting says, unlike the reduction in Write.
void CTheme::PerformColorReduction(bool apply)
{
    if (m_pThemeFile)
        m_pThemeFile->PerformColorReduction(Palette(GetColorReductionPalette()), apply);
}

// Answers under the same conditions as the reduction in Write, so the text is empty whenever a
// save would not reduce colours.
wxString CTheme::GetFilteredSizeInfo() const
{
    const int palette = GetColorReductionPalette();
    if (!palette || !m_pThemeFile || !GetThemeServices().GetSettings().ReadBool(COLOR_REDUCTION_SETTING))
        return wxString();
    return m_pThemeFile->GetSizeInfoString(Palette(palette));
}
