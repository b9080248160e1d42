// Writing ".cab" theme files: the inner ".tsk" cabinet, the wallpapers and the coloured style pictures.
#include "formats/CabFile.h"

#include "formats/Cab.h"
#include "formats/MobileThemeFiles.h"
#include "formats/StyleImage.h"
#include "formats/TskWriter.h"
#include "foundation/ImageOps.h"
#include "foundation/MemoryFile.h"
#include "host/DelayedProgress.h"
#include "theme/DocumentSettings.h"
#include "theme/Theme.h"
#include "theme/ThemeServices.h"

#include <wx/mstream.h>

#include <map>
#include <tuple>

namespace
{
// The dot and three letters that GetStyleMemberName cuts off before it adds ".png".
const size_t PICTURE_EXTENSION_LENGTH = 4;
const wxString WRITING_PICTURES = wxS("Writing the theme's pictures...");

// The document's member, appended to the cabinet.
void AppendDocument(CCab& cabinet, const CTskWriter& document)
{
    // The cast runs the writer's own conversion to a memory file. Both callers pass a temporary
    // that is gone after their statement, so the file must not depend on it.
    cabinet.push_back(static_cast<CMemoryFile*>(document));
}
} // namespace

const wchar_t* const CCabFile::BACKGROUND_TAG = L"Background_image";
const wchar_t* const CCabFile::STANDBY_TAG = L"Standby_image";
// Used when the theme has no picture of its own for a tag: the inner pair goes into the ".tsk"
// cabinet, the outer pair beside it.
const wchar_t* const CCabFile::INNER_PORTRAIT_DEFAULT = L"brenn_stwater_240_400";
const wchar_t* const CCabFile::INNER_LANDSCAPE_DEFAULT = L"brenn_stwater_400_240";
const wchar_t* const CCabFile::OUTER_PORTRAIT_DEFAULT = L"brenn_stwater_480_800";
const wchar_t* const CCabFile::OUTER_LANDSCAPE_DEFAULT = L"brenn_stwater_800_480";
const wchar_t* const CCabFile::SHIPPED_STYLE_FILES[2] = {L"brenn_zorv.sets", L"brenn_simple.sets"};

int CCabFile::GetPropertyId(const wxString& tag, const CTheme& theme) const
{
    return MobileThemeFiles::FindTaggedProperty(tag, theme);
}

wxString CCabFile::GetFileFromName(const char* key)
{
    return wxString("vl_") + key + ".png";
}

wxString CCabFile::GetStyleMemberName(const CScalableTheme::CStyleImage& image)
{
    // A kept member goes back unchanged and so keeps its extension. Any other picture is encoded
    // as PNG by Write, so "menu.bmp" becomes "menu.png"; a name of four characters or fewer leaves
    // just ".png".
    const wxString& name = image.GetName();
    if (image.GetKeptMember())
        return MobileThemeFiles::AsciiName(name);
    const size_t kept =
        name.length() > PICTURE_EXTENSION_LENGTH ? name.length() - PICTURE_EXTENSION_LENGTH : 0;
    return MobileThemeFiles::AsciiName(name.Left(kept)) + ".png";
}

wxString CCabFile::GetTskMemberName(const CTheme& theme)
{
    return MobileThemeFiles::AsciiName(theme.GetSaveName()) + ".tsk";
}

std::vector<CCabFile::StyledProperty> CCabFile::GetStyledProperties(const CTheme& theme)
{
    std::vector<StyledProperty> styled;
    // Without a current style the result is empty, and Write then adds no pictures. The image
    // pointers in the result belong to this style and hold only as long as it does.
    const CScalableTheme* style = CDocumentSettings::m_pScalableTheme;
    if (!style)
        return styled;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != CTheme::TYPE_IMAGE)
            continue;
        const wxString& tag = theme.GetImageTag(i);
        // The two wallpapers are left out because Write adds them itself, as JPEG members.
        if (tag == BACKGROUND_TAG || tag == STANDBY_TAG)
            continue;
        if (const CScalableTheme::CStyleImage* image = style->GetImage(tag))
            styled.emplace_back(i, image);
    }
    return styled;
}

std::unique_ptr<CMemoryFile> CCabFile::CreateWallPaper(const CTheme& theme, const wxString& tag,
                                                       const wxString& defaultBitmap) const
{
    // The member's name depends on the source: "Background_image.jpg" for the theme's own picture,
    // "brenn_stwater_240_400.jpg" for an inner default. Write therefore takes the names for the
    // setup documents from the finished files.
    if (std::unique_ptr<CMemoryFile> own =
            MobileThemeFiles::CreateJpegMember(theme, GetPropertyId(tag, theme), tag + ".jpg"))
        return own;
    return ConvertImageToMemoryFile(GetThemeServices().LoadResourcePicture(defaultBitmap),
                                    defaultBitmap + ".jpg", wxBITMAP_TYPE_JPEG);
}

void CCabFile::Write(wxOutputStream& stream, const CTheme& theme) const
{
    // The cabinets are built from the inside out, as the inner one must be complete before it can
    // become a member of the outer. In both, the setup document goes first and reads the
    // wallpapers' names, which has to happen before release() empties the pointers.
    std::unique_ptr<CMemoryFile> portrait = CreateWallPaper(theme, BACKGROUND_TAG, INNER_PORTRAIT_DEFAULT);
    std::unique_ptr<CMemoryFile> landscape = CreateWallPaper(theme, STANDBY_TAG, INNER_LANDSCAPE_DEFAULT);
    CCab inner;
    AppendDocument(inner, *CreateTskSetup(theme, {portrait->GetName(), landscape->GetName()}));
    inner.push_back(portrait.release());
    inner.push_back(landscape.release());
    wxMemoryOutputStream innerBytes;
    inner.Write(innerBytes, theme.GetSaveName());

    // Made again, since the inner cabinet has taken the first pair and the outer one has other
    // defaults.
    portrait = CreateWallPaper(theme, BACKGROUND_TAG, OUTER_PORTRAIT_DEFAULT);
    landscape = CreateWallPaper(theme, STANDBY_TAG, OUTER_LANDSCAPE_DEFAULT);
    CCab outer;
    AppendDocument(outer, *CreateCabSetup(theme, {portrait->GetName(), landscape->GetName()}));
    outer.push_back(portrait.release());
    outer.push_back(landscape.release());
    // Each picture is coloured with its property's colour, whether or not the property is coloured still (a
    // save colours the theme's own pictures first, which clears their flags), but for the pictures of a style
    // read back from a ".cab" theme: they hold their colours already, and saving again must not colour them
    // twice.
    const bool colour = !CDocumentSettings::m_pScalableTheme || !CDocumentSettings::m_pScalableTheme->IsColoured();
    const std::vector<StyledProperty> styled = GetStyledProperties(theme);
    // Every property gets its member, but pixels that serve several properties under one name in the same
    // colours are encoded once: their members share the bytes.
    std::map<std::tuple<const unsigned char*, wxString, wxUint32>, const CMemoryFile*> encoded;
    // One step is counted for each styled property, so every path through the loop, the early
    // continue included, must call Step once.
    CDelayedProgress progress(WRITING_PICTURES, static_cast<int>(styled.size()));
    for (const auto& [index, image] : styled)
    {
        // A picture that does not show whole goes back as the file held it.
        if (const CMemoryFile* kept = image->GetKeptMember())
        {
            auto member = std::make_unique<CMemoryFile>(*kept);
            // Renames the copy only; the style's own member keeps its name.
            member->SetPathName(GetStyleMemberName(*image));
            outer.push_back(member.release());
            progress.Step();
            continue;
        }
        const wxColour tint = colour ? theme.GetImageColorizationColor(index) : wxColour();
        const wxString name = GetStyleMemberName(*image);
        // A new key gives a null slot, which the else branch fills. The name is part of the key
        // because the member carries it: two properties with the same pixels and name, both tinted
        // red, are encoded once, but red and blue are encoded twice.
        const CMemoryFile*& member =
            encoded[{image->GetImage().GetData(), name, tint.IsOk() ? tint.GetRGBA() : 0}];
        if (member)
            outer.push_back(new CMemoryFile(*member));
        else
        {
            wxImage coloured = image->GetImage();
            if (tint.IsOk())
            {
                // Copying a wxImage shares its pixels, so the blending needs a deep copy;
                // otherwise it would colour the style's own picture, and the next save would
                // colour it again.
                coloured = coloured.Copy();
                ImageOps::ApplyOverlayBlending(coloured, tint);
            }
            outer.push_back(ConvertImageToMemoryFile(coloured, name, wxBITMAP_TYPE_PNG).release());
            // Borrowed from the outer cabinet, which holds the member for as long as the map is in
            // use.
            member = outer.back();
        }
        progress.Step();
    }
    outer.push_back(MobileThemeFiles::FileOf(GetTskMemberName(theme), innerBytes).release());
    outer.Write(stream, theme.GetSaveName());
}

unsigned long CCabFile::GetThemeSize(const CTheme& theme) const
{
    // The size is found by a complete write into memory, so asking for it costs as much as saving,
    // encoding and progress display included.
    wxMemoryOutputStream measured;
    Write(measured, theme);
    return static_cast<unsigned long>(measured.GetLength());
}

wxString CCabFile::GetXmlCode(const CTheme*) const
{
    return wxString();
}
