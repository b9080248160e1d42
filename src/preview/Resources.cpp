#include "preview/Resources.h"

#include "host/UserMessages.h"

#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <png.h>

#include <algorithm>
#include <future>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace
{
const unsigned char NullColor[3] = {0, 0, 0};
const char LOAD_ERROR_CAPTION[] = "CResources::LoadImageResource";
// Where the resource compiler puts the files its resources name.
const char EMBEDDED_FOLDER[] = "memory:XRC_resource/";

// Reports a sheet that could not be had in a message box naming it: the previews of its model then show
// nothing, which the user must not take for a theme without colours.
bool CheckSheet(const wxString& name, const wxImage& sheet)
{
    if (sheet.IsOk())
        return true;
    Host::Ask(name, LOAD_ERROR_CAPTION, wxOK);
    return false;
}

// The file of an embedded bitmap resource; null when there is none. Resource lookups stay on the main
// thread.
std::unique_ptr<wxFSFile> OpenEmbeddedFile(const wxString& name)
{
    const wxXmlNode* node = wxXmlResource::Get()->GetResourceNode(name);
    if (!node || node->GetAttribute("class") != "wxBitmap")
        return nullptr;
    wxString path = node->GetNodeContent();
    path.Trim().Trim(false);
    if (path.empty())
        return nullptr;
    if (!path.Contains(":"))
        path = EMBEDDED_FOLDER + path;
    wxLogNull quiet; // reported by the caller
    wxFileSystem files;
    return std::unique_ptr<wxFSFile>(files.OpenFile(path, wxFS_READ | wxFS_SEEKABLE));
}

// Decodes the picture of an opened resource file, on any thread; invalid when it cannot.
wxImage DecodeEmbeddedFile(std::unique_ptr<wxFSFile> file)
{
    wxLogNull quiet; // a missing or broken picture is reported by the caller
    wxImage image;
    if (!file || !file->GetStream() || !image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY))
        return wxImage();
    return image;
}

// Decodes a mask sheet's PNG to its colour bytes, on any thread; invalid when it cannot. A mask reads
// only the red byte, so the alpha bytes are left out (the toolkit's reader takes three times as long
// over the sheets' mostly transparent pixels).
wxImage DecodeMaskSheet(std::unique_ptr<wxFSFile> file)
{
    wxInputStream* stream = file ? file->GetStream() : nullptr;
    if (!stream || stream->GetLength() <= 0)
        return wxImage();
    std::vector<unsigned char> bytes(static_cast<size_t>(stream->GetLength()));
    if (!stream->ReadAll(bytes.data(), bytes.size()))
        return wxImage();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return wxImage();
    png.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr))
        return wxImage();
    wxImage sheet(static_cast<int>(png.width), static_cast<int>(png.height), false);
    unsigned char* to = sheet.GetData();
    const unsigned char* from = rgba.data();
    const unsigned char* const end = from + rgba.size();
    for (; from != end; from += 4, to += 3)
        std::copy_n(from, 3, to);
    return sheet;
}

// A sheet being decoded on a thread of its own.
struct PendingSheet
{
    wxString name;
    std::future<wxImage> picture;
};

PendingSheet& PendingMasks()
{
    static PendingSheet pending;
    return pending;
}

PendingSheet& PendingImages()
{
    static PendingSheet pending;
    return pending;
}

// Starts decoding the named sheet unless it is current or on its way already.
void StartDecoding(const wxString& name, const wxString& current, PendingSheet& pending,
                   wxImage (*decode)(std::unique_ptr<wxFSFile>))
{
    if (name == current || name == pending.name)
        return;
    pending.name = name;
    pending.picture = std::async(std::launch::async, decode, OpenEmbeddedFile(name));
}

wxImage TakeDecoded(PendingSheet& pending)
{
    wxImage picture = pending.picture.get();
    pending = PendingSheet();
    return picture;
}
} // namespace

CResources::MaskResource CResources::m_maskResource;
CResources::ImageResource CResources::m_imageResource;

wxImage LoadEmbeddedImage(const wxString& name)
{
    return DecodeEmbeddedFile(OpenEmbeddedFile(name));
}

CResourceClip::CResourceClip(int sheetLeft, int sheetTop, int screenWidth, int screenHeight, int left,
                             int top, int width, int height)
    : m_left(left), m_top(top), m_width(width), m_height(height), m_sheetLeft(sheetLeft),
      m_sheetTop(sheetTop), m_screenWidth(screenWidth), m_screenHeight(screenHeight)
{
}

bool CResourceClip::SheetOffset(int x, int y, int sheetWidth, int sheetHeight, size_t& offset) const
{
    const long long dx = static_cast<long long>(x) - m_left;
    const long long dy = static_cast<long long>(y) - m_top;
    if (dx < 0 || dy < 0 || dx >= m_width || dy >= m_height)
        return false;
    const long long sx = m_sheetLeft + dx;
    const long long sy = m_sheetTop + dy;
    if (sx < 0 || sy < 0 || sx >= sheetWidth || sy >= sheetHeight)
        return false;
    offset = static_cast<size_t>(sx + sy * sheetWidth);
    return true;
}

bool CResourceMask::Unmasked(int x, int y) const
{
    const CResources::MaskResource& sheet = CResources::m_maskResource;
    size_t offset;
    if (!sheet.data || !SheetOffset(x, y, sheet.width, sheet.height, offset))
        return false;
    return sheet.data[3 * offset] != 0;
}

bool CResourceMask::GetLineRows(int n, int& top, int& bottom) const
{
    std::vector<std::pair<int, int>> lines;
    bool open = false;
    for (int y = GetTop(); y < GetTop() + GetHeight(); ++y)
    {
        bool held = false;
        for (int x = GetLeft(); x < GetLeft() + GetWidth() && !held; ++x)
            held = Unmasked(x, y);
        if (held && !open)
            lines.emplace_back(y, y + 1);
        else if (held)
            lines.back().second = y + 1;
        open = held;
    }
    if (n < 1 || static_cast<size_t>(n) > lines.size())
        return false;
    const size_t i = static_cast<size_t>(n - 1);
    top = i == 0 ? std::numeric_limits<int>::min() : (lines[i - 1].second + lines[i].first) / 2;
    bottom = i + 1 == lines.size() ? std::numeric_limits<int>::max() : (lines[i].second + lines[i + 1].first) / 2;
    return true;
}

CResourceMask CResourceMask::Rows(int top, int bottom) const
{
    top = std::max(top, GetTop());
    bottom = std::max(top, std::min(bottom, GetTop() + GetHeight()));
    const int sheetTop = GetSheetTop() < 0 ? -1 : GetSheetTop() + top - GetTop();
    return CResourceMask(GetSheetLeft(), sheetTop, GetScreenWidth(), GetScreenHeight(), GetLeft(), top,
                         GetWidth(), bottom - top);
}

const unsigned char* CResourceImage::GetPixel(int x, int y) const
{
    const CResources::ImageResource& sheet = CResources::m_imageResource;
    size_t offset;
    if (!sheet.data || !SheetOffset(x, y, sheet.width, sheet.height, offset))
        return NullColor;
    return sheet.data + 3 * offset;
}

unsigned char CResourceImage::GetAlpha(int x, int y) const
{
    const CResources::ImageResource& sheet = CResources::m_imageResource;
    size_t offset;
    if (!sheet.data || !SheetOffset(x, y, sheet.width, sheet.height, offset))
        return 0;
    if (sheet.alpha)
        return sheet.alpha[offset];
    if (sheet.hasMask)
    {
        const unsigned char* pixel = sheet.data + 3 * offset;
        if (pixel[0] == sheet.maskRed && pixel[1] == sheet.maskGreen && pixel[2] == sheet.maskBlue)
            return 0;
    }
    return 255;
}

std::unordered_map<wxString, std::unique_ptr<CResourceClip>, wxStringHash>& CResources::Clips()
{
    static std::unordered_map<wxString, std::unique_ptr<CResourceClip>, wxStringHash> clips;
    return clips;
}

void CResources::AddClip(const wxString& name, int sheetLeft, int sheetTop, int screenWidth, int screenHeight,
                         int left, int top, int width, int height, int kind, const wxString&)
{
    std::unique_ptr<CResourceClip> clip;
    if (kind == MASK_CLIP)
        clip = std::make_unique<CResourceMask>(sheetLeft, sheetTop, screenWidth, screenHeight, left, top,
                                               width, height);
    else if (kind == IMAGE_CLIP)
        clip = std::make_unique<CResourceImage>(sheetLeft, sheetTop, screenWidth, screenHeight, left, top,
                                                width, height);
    else
        return;
    Clips()[name] = std::move(clip);
}

const CResourceMask* CResources::GetMask(const wxString& name)
{
    const auto found = Clips().find(name);
    return found == Clips().end() ? nullptr : dynamic_cast<const CResourceMask*>(found->second.get());
}

const CResourceImage* CResources::GetImage(const wxString& name)
{
    const auto found = Clips().find(name);
    return found == Clips().end() ? nullptr : dynamic_cast<const CResourceImage*>(found->second.get());
}

void CResources::LoadMaskResource(const wxString& name)
{
    SetMaskSheet(name, DecodeMaskSheet(OpenEmbeddedFile(name)));
}

void CResources::LoadImageResource(const wxString& name)
{
    SetImageSheet(name, LoadEmbeddedImage(name));
}

void CResources::LoadSheets(const wxString& masks, const wxString& images)
{
    const bool newMasks = masks != m_maskResource.name;
    const bool newImages = images != m_imageResource.name;
    PrefetchSheets(masks, images);
    if (newMasks)
        SetMaskSheet(masks, TakeDecoded(PendingMasks()));
    if (newImages)
        SetImageSheet(images, TakeDecoded(PendingImages()));
}

void CResources::PrefetchSheets(const wxString& masks, const wxString& images)
{
    StartDecoding(masks, m_maskResource.name, PendingMasks(), DecodeMaskSheet);
    StartDecoding(images, m_imageResource.name, PendingImages(), DecodeEmbeddedFile);
}

void CResources::SetMaskSheet(const wxString& name, const wxImage& sheet)
{
    if (!CheckSheet(name, sheet))
        return;
    MaskResource& mask = m_maskResource;
    mask.image = sheet;
    mask.data = mask.image.GetData();
    mask.width = mask.image.GetWidth();
    mask.height = mask.image.GetHeight();
    mask.name = name;
}

void CResources::SetImageSheet(const wxString& name, const wxImage& sheet)
{
    if (!CheckSheet(name, sheet))
        return;
    ImageResource& image = m_imageResource;
    image.image = sheet;
    image.data = image.image.GetData();
    image.alpha = image.image.HasAlpha() ? image.image.GetAlpha() : nullptr;
    image.hasMask = !image.alpha && image.image.HasMask();
    image.maskRed = image.hasMask ? image.image.GetMaskRed() : 0;
    image.maskGreen = image.hasMask ? image.image.GetMaskGreen() : 0;
    image.maskBlue = image.hasMask ? image.image.GetMaskBlue() : 0;
    image.width = image.image.GetWidth();
    image.height = image.image.GetHeight();
    image.name = name;
}
