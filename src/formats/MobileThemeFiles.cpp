// Helpers of the Windows Mobile theme formats.
#include "formats/MobileThemeFiles.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/PictureDecoding.h"
#include "foundation/PictureSize.h"
#include "theme/Theme.h"
#include "theme/ThemeFrameSources.h"

#include <wx/mstream.h>

namespace MobileThemeFiles
{
bool IsColorKind(int kind)
{
    return kind == CTheme::TYPE_COLOR || kind == CTheme::TYPE_CON_COLOR || kind == CTheme::TYPE_CON_CON_COLOR;
}

bool IsPairKind(int kind)
{
    return kind == CTheme::TYPE_COLOR_PAIR || kind == CTheme::TYPE_CON_COLOR_PAIR ||
           kind == CTheme::TYPE_CON_CON_COLOR_PAIR;
}

void ForEachWrittenColor(const CTheme& theme,
                         const std::function<void(const wxString&, const wxColour&)>& write)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        switch (theme.GetPropertyType(i))
        {
        case CTheme::TYPE_COLOR:
            write(theme.GetColorTag(i), theme.GetColor(i));
            break;
        case CTheme::TYPE_COLOR_PAIR:
            write(theme.GetColorTagA(i), theme.GetColorA(i));
            write(theme.GetColorTagB(i), theme.GetColorB(i));
            break;
        case CTheme::TYPE_COLOR_COPY:
            write(theme.GetSkinTag(i), theme.GetOriginalColor(i));
            break;
        default:
            break;
        }
    }
}

int FindTaggedProperty(const wxString& tag, const CTheme& theme)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        const CTheme::types kind = theme.GetPropertyType(i);
        if ((IsColorKind(kind) && theme.GetColorTag(i) == tag) ||
            (IsPairKind(kind) && (theme.GetColorTagA(i) == tag || theme.GetColorTagB(i) == tag)) ||
            (kind == CTheme::TYPE_IMAGE && theme.GetImageTag(i) == tag))
            return i;
    }
    return -1;
}

namespace
{
// The current frame of the image file of property index, at the property's nominal size.
wxImage GetPropertyFrame(const CTheme& theme, int index, const CImageFile& file)
{
    const wxSize size = theme.GetImageSize(index);
    CThemeFrameSources& sources = theme.GetFrameSources();
    sources.ForceImageSize(&file, size);
    wxImage frame = sources.GetImage(&file);
    if (frame.IsOk() && size.x > 0 && size.y > 0 && frame.GetSize() != size)
        frame.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    return frame;
}

// Whether the picture of property index is stored as the theme file it was read from held it: a JPEG that
// fits as it is, and a still picture that does not show whole, whose frame would be what little of it decodes
// (SVG and Flash content shows through its player). A picture the user replaced or recoloured is another
// file, which no reader marked.
bool KeepsReadBytes(const CTheme& theme, int index, const CImageFile& file)
{
    const CImageFile::ImageType type = file.GetImageType();
    if (!file.m_bReadFromTheme || type == CImageFile::IMAGE_SVG || type == CImageFile::IMAGE_FLASH)
        return false;
    wxSize declared;
    if (type == CImageFile::IMAGE_JPEG && ReadPictureSize(file.GetData(), file.GetSize(), declared) &&
        declared == theme.GetImageSize(index))
        return true;
    return !DecodeCheckedPicture(file.GetName(), file.GetData(), file.GetSize()).problem.empty();
}
} // namespace

std::unique_ptr<CMemoryFile> CreateJpegMember(const CTheme& theme, int index, const wxString& name)
{
    const CImageFile* file = index < 0 ? nullptr : theme.GetImageFile(index);
    if (!file)
        return nullptr;
    if (KeepsReadBytes(theme, index, *file))
    {
        auto member = std::make_unique<CMemoryFile>(*file);
        member->SetPathName(name);
        return member;
    }
    return ConvertImageToMemoryFile(GetPropertyFrame(theme, index, *file), name, wxBITMAP_TYPE_JPEG);
}

wxString ExtensionOf(const wxString& name)
{
    const int point = name.Find('.', true);
    return point == wxNOT_FOUND ? wxString() : name.Mid(point + 1);
}

std::unique_ptr<CMemoryFile> FileOf(const wxString& name, const wxMemoryOutputStream& written)
{
    CMemoryFile::Buffer bytes(static_cast<size_t>(written.GetLength()));
    written.CopyTo(bytes.data(), bytes.size());
    auto file = std::make_unique<CMemoryFile>();
    file->SetPathName(name);
    file->SetData(std::move(bytes));
    return file;
}

std::string ToAsciiName(const wxString& text)
{
    std::string ascii;
    ascii.reserve(text.length());
    for (const wxUniChar c : text)
        ascii += c.GetValue() < 128 ? static_cast<char>(c.GetValue()) : '_';
    return ascii;
}

wxString AsciiName(const wxString& text)
{
    return wxString::FromAscii(ToAsciiName(text).c_str());
}
} // namespace MobileThemeFiles

std::unique_ptr<CMemoryFile> ConvertImageToMemoryFile(const wxImage& image, const wxString& name,
                                                      wxBitmapType type)
{
    wxMemoryOutputStream encoded;
    if (!image.IsOk() || !image.SaveFile(encoded, type) || encoded.GetLength() == 0)
        throw new CStreamException(CStreamException::EMPTY);
    return MobileThemeFiles::FileOf(name, encoded);
}
