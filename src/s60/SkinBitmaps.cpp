// The skin images as numbered bitmaps and masks, the wallpaper of the wallpaper model, and the
// multi-bitmap build.
#include "foundation/LittleEndian.h"
#include "foundation/Exception.h"
#include "foundation/ImageFile.h"
#include "foundation/PictureSize.h"
#include "preview/FrameGrabberUtils.h"
#include "s60/SisPackager.h"
#include "s60/ThemeDescription.h"

#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>

namespace
{
const wxString kBmconv = wxS("bmconv");
const wxString kCommandFile = wxS("command.clf");
const wxString kIdleScreen = wxS("qsn_bg_screen_idle");
const wxString kWallpaperElement = wxS("active_wallpaper");
// Where the default S60 skin images are registered at start-up, by element name and extension.
const wxString kDefaultImages = wxS("memory:XRC_resource/S60_5th_360x640.cpp$.._.._Resources_S60_5th_360x640_");

const unsigned kMaskHeader = 1078;

wxString NumberedFile(int number)
{
    return wxString::Format(wxS("bmp_%03d.bmp"), number);
}

// The size of the default image registered under the name; fallback when there is none.
wxSize DefaultImageSize(const wxString& name, const wxSize& fallback)
{
    wxFileSystem files;
    for (const wxString extension : {wxS(".png"), wxS(".bmp")})
    {
        const std::unique_ptr<wxFSFile> file(files.OpenFile(kDefaultImages + name + extension));
        if (!file)
            continue;
        wxInputStream* stream = file->GetStream();
        unsigned char header[64] = {};
        const size_t got = stream ? stream->Read(header, sizeof header).LastRead() : 0;
        wxSize size;
        if (ReadPictureSize(header, static_cast<unsigned long>(got), size))
            return size;
    }
    return fallback;
}

wxImage PlainImage(const wxSize& size, const wxColour& colour)
{
    wxImage image(size);
    const bool set = colour.IsOk();
    image.SetRGB(wxRect(size), set ? colour.Red() : 0, set ? colour.Green() : 0, set ? colour.Blue() : 0);
    return image;
}

// The bytes written to the stream, read in place: the bitmap of the largest picture is 48 MB.
const unsigned char* StreamBytes(const wxMemoryOutputStream& out)
{
    return static_cast<const unsigned char*>(out.GetOutputStreamBuffer()->GetBufferStart());
}

wxImage Decode(const CImageFile& file)
{
    return FrameGrabberUtils::DecodeImage(file);
}

// Whether the element can be cut from an image of that size: every slice at least one pixel.
bool FitsMargins(const SisPackager::TS60Element& element, const wxImage& image)
{
    if (!image.IsOk())
        return false;
    if (!element.m_bMasked || !(element.m_nFlags & (SisPackager::TS60Element::NINE_SLICE |
                                                    SisPackager::TS60Element::THREE_SLICE)))
        return true;
    const bool nine = element.m_nFlags & SisPackager::TS60Element::NINE_SLICE;
    return image.GetWidth() > element.m_nLeft + element.m_nRight &&
           (!nine || image.GetHeight() > element.m_nTop + element.m_nBottom);
}

// The rectangles of a picture of that size that the element is cut into, in writing order.
std::vector<wxRect> SliceRects(const SisPackager::TS60Element& element, const wxSize& size, bool nine)
{
    const int W = size.x, H = size.y;
    const int L = element.m_nLeft, R = element.m_nRight, T = element.m_nTop, B = element.m_nBottom;
    if (nine)
        return {{0, 0, L, T},         {W - R, 0, R, T},         {0, H - B, L, B},
                {W - R, H - B, R, B}, {L, 0, W - L - R, T},     {L, H - B, W - L - R, B},
                {0, T, L, H - T - B}, {W - R, T, R, H - T - B}, {L, T, W - L - R, H - T - B}};
    return {{0, 0, L, H}, {L, 0, W - L - R, H}, {W - R, 0, R, H}};
}

// The slices of the element's picture, each as a PNG image file; none when the picture does not decode.
// The picture is let go before the slices are written, so that it and a slice as large as it are not held
// with the bitmap of that slice.
std::vector<std::unique_ptr<CImageFile>> CutSlices(const SisPackager::TS60Element& element,
                                                   const CImageFile& image, bool nine)
{
    const wxImage picture = Decode(image);
    std::vector<std::unique_ptr<CImageFile>> slices;
    if (!picture.IsOk())
        return slices;
    for (const wxRect& rect : SliceRects(element, picture.GetSize(), nine))
        slices.push_back(SisPackager::ToImageFile(picture.GetSubImage(rect)));
    return slices;
}
} // namespace

std::unique_ptr<CImageFile> SisPackager::ToImageFile(wxImage image)
{
    wxMemoryOutputStream out;
    // The files live only until the multi-bitmap build: speed matters more than their size. An image handed
    // over as a temporary takes the option without a copy of its pixels.
    if (image.IsOk())
        image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 1);
    if (!image.IsOk() || !image.SaveFile(out, wxBITMAP_TYPE_PNG) || out.GetLength() == 0)
        throw new CStreamException(CStreamException::EMPTY);
    auto file = std::make_unique<CImageFile>();
    file->Load(CMemoryFile(wxString(), StreamBytes(out), static_cast<unsigned long>(out.GetLength())),
               wxDefaultSize, 0);
    return file;
}

int SisPackager::WriteBmp(const CImageFile& image, int number)
{
    if (image.GetSize() >= 2 && image.GetData()[0] == 'B' && image.GetData()[1] == 'M')
    {
        WriteWorkFile(NumberedFile(number), image.GetData(), image.GetSize());
        return number + 1;
    }
    return WritePictureBmp(Decode(image), number);
}

int SisPackager::WritePictureBmp(const wxImage& picture, int number)
{
    wxMemoryOutputStream out;
    if (!picture.IsOk() || !picture.SaveFile(out, wxBITMAP_TYPE_BMP) || out.GetLength() == 0)
        throw new CStreamException(CStreamException::EMPTY);
    WriteWorkFile(NumberedFile(number), StreamBytes(out), static_cast<size_t>(out.GetLength()));
    return number + 1;
}

int SisPackager::WriteMask(const CImageFile& image, int number)
{
    const wxImage decoded = Decode(image);
    return decoded.IsOk() ? WritePictureMask(decoded, number) : number;
}

int SisPackager::WritePictureMask(const wxImage& decoded, int number)
{
    const uint32_t width = static_cast<uint32_t>(decoded.GetWidth());
    const uint32_t height = static_cast<uint32_t>(decoded.GetHeight());
    const uint32_t row = (width + 3) / 4 * 4;
    const unsigned char* alpha = decoded.HasAlpha() ? decoded.GetAlpha() : nullptr;

    m_nBmpSignature = 0x4D42;
    std::vector<unsigned char> mask;
    mask.reserve(kMaskHeader + static_cast<size_t>(row) * height);
    AppendLittleEndian16(mask, m_nBmpSignature);
    AppendLittleEndian32(mask, kMaskHeader + row * height);
    AppendLittleEndian16(mask, 0);
    AppendLittleEndian16(mask, 0);
    AppendLittleEndian32(mask, kMaskHeader);
    AppendLittleEndian32(mask, 40);
    AppendLittleEndian32(mask, width);
    AppendLittleEndian32(mask, height);
    AppendLittleEndian16(mask, 1);
    AppendLittleEndian16(mask, 8);
    for (uint32_t value : {0u, row * height, 0u, 0u, 0u, 256u})
        AppendLittleEndian32(mask, value);
    for (unsigned i = 0; i < 256; ++i)
        for (unsigned char byte : {static_cast<unsigned char>(i), static_cast<unsigned char>(i),
                                   static_cast<unsigned char>(i), static_cast<unsigned char>(255)})
            mask.push_back(byte);
    for (uint32_t y = height; y-- > 0;)
    {
        for (uint32_t x = 0; x < width; ++x)
            mask.push_back(alpha ? alpha[static_cast<size_t>(y) * width + x] : 255);
        mask.insert(mask.end(), row - width, 0);
    }
    WriteWorkFile(NumberedFile(number), mask.data(), mask.size());
    return number + 1;
}

int SisPackager::WriteSlices(const TS60Element& element, const CImageFile& image, int number, bool nine)
{
    const bool cornersOnly = nine && (element.m_nFlags & TS60Element::CORNER_MASKS_ONLY);
    const std::vector<std::unique_ptr<CImageFile>> slices = CutSlices(element, image, nine);
    for (size_t i = 0; i < slices.size(); ++i)
    {
        // The bitmap and the mask are made from one decoding of the slice's file.
        const wxImage slice = Decode(*slices[i]);
        number = WritePictureBmp(slice, number);
        if (!cornersOnly || i < 4)
            number = WritePictureMask(slice, number);
    }
    return number;
}

int SisPackager::WriteThreeSlice(const TS60Element& element, const CImageFile& image, int number)
{
    return WriteSlices(element, image, number, false);
}

int SisPackager::WriteNineSlice(const TS60Element& element, const CImageFile& image, int number)
{
    return WriteSlices(element, image, number, true);
}

void SisPackager::NoteUnreadablePicture(const wxString& name)
{
    if (std::find(m_unreadablePictures.begin(), m_unreadablePictures.end(), name) == m_unreadablePictures.end())
        m_unreadablePictures.push_back(name);
}

std::unique_ptr<CImageFile> SisPackager::ElementImage(const ThemeDescription& theme, wxXmlNode* first,
                                                      const TS60Element& element)
{
    const wxString source = GetSource(first, element.m_pszName);
    if (!source.empty())
    {
        // The theme's own image, at its own size; one that is missing, does not decode or is too small to
        // cut is written as the plain rectangle below, so that the numbering stays whole. One that does not
        // decode is remembered, so that the user is told which picture the package shows plain.
        if (const CMemoryFile* member = theme.FindMemberNoCase(DecodeSource(source)))
        {
            auto image = std::make_unique<CImageFile>();
            const wxImage decoded = image->Load(*member, wxDefaultSize, 0) ? Decode(*image) : wxImage();
            if (FitsMargins(element, decoded))
                return image;
            if (!decoded.IsOk())
                NoteUnreadablePicture(member->GetName());
        }
    }
    // Without a registered default, the smallest size the margins allow.
    const wxSize fallback(element.m_nLeft + element.m_nRight + 1, element.m_nTop + element.m_nBottom + 1);
    const wxColour colour = GetColor(first, wxString(element.m_pszName) + wxS("_color"));
    return ToImageFile(PlainImage(DefaultImageSize(element.m_pszName, fallback), colour));
}

int SisPackager::WriteElement(const TS60Element& element, const CImageFile& image, int number)
{
    if (!element.m_bMasked)
        return WriteBmp(image, number);
    if (element.m_nFlags & TS60Element::NINE_SLICE)
        return WriteNineSlice(element, image, number);
    if (element.m_nFlags & TS60Element::THREE_SLICE)
        return WriteThreeSlice(element, image, number);
    return WriteMask(image, WriteBmp(image, number));
}

void SisPackager::WriteWallpaper(const ThemeDescription& theme, wxXmlNode* first)
{
    const wxString base = ToPlainName(BaseName(m_strThemeFile));
    const wxString source = GetSource(first, kWallpaperElement);
    const wxString name = DecodeSource(source);
    const CMemoryFile* member = source.empty() ? nullptr : theme.FindMemberNoCase(name);
    if (member)
    {
        m_strWallpaperFile = base + wxS(".") + FilterExtension(ExtensionOf(name));
        WriteWorkFile(m_strWallpaperFile, member->GetData(), member->GetSize());
        return;
    }
    // Without a wallpaper of its own, also when the source names no member, the theme gets a plain one:
    // the package always installs the file it names.
    const wxSize screen = DefaultImageSize(kIdleScreen, wxSize(360, 640));
    const std::unique_ptr<CImageFile> wallpaper =
        ToImageFile(PlainImage(screen, GetColor(first, kIdleScreen + wxS("_color"))));
    m_strWallpaperFile = base + wxS(".png");
    WriteWorkFile(m_strWallpaperFile, wallpaper->GetData(), wallpaper->GetSize());
}

bool SisPackager::WriteThemePackageMBM()
{
    // bmconv reads the command file itself; one it could not read is said here, with the reason.
    ReadToolFile(kCommandFile);
    ThemeDescription theme;
    if (!theme.Open(m_strThemeFile))
        return false;
    wxXmlNode* first = theme.GetFirstNode();
    if (m_strPhoneName == WALLPAPER_PHONE)
        WriteWallpaper(theme, first);

    int number = 1;
    try
    {
        for (const TS60Element& element : m_elements)
            number = WriteElement(element, *ElementImage(theme, first, element), number);
    }
    catch (CException*)
    {
        for (int i = 1; i < number; ++i)
            wxRemoveFile(WorkPath(NumberedFile(i)));
        throw;
    }
    const bool built = RunTool(kBmconv, {m_strToolFolder + kCommandFile}, wxString(), wxString());
    for (int i = 1; i < number; ++i)
        wxRemoveFile(WorkPath(NumberedFile(i)));
    return built;
}
