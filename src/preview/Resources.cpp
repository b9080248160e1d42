#include "preview/Resources.h"

#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace
{
const unsigned char NullColor[3] = {0, 0, 0};
const char LOAD_ERROR_CAPTION[] = "CResources::LoadImageResource";
// Where the resource compiler puts the files its resources name.
const char EMBEDDED_FOLDER[] = "memory:XRC_resource/";

bool LoadSheet(const wxString& name, wxImage& sheet)
{
    sheet = LoadEmbeddedImage(name);
    if (sheet.IsOk())
        return true;
    // Logged: every model's sheets are embedded in the program, so a missing one is a fault of the build,
    // which the tests over all models catch.
    wxLogError("%s: %s", LOAD_ERROR_CAPTION, name);
    return false;
}
} // namespace

CResources::MaskResource CResources::m_maskResource;
CResources::ImageResource CResources::m_imageResource;

wxImage LoadEmbeddedImage(const wxString& name)
{
    const wxXmlNode* node = wxXmlResource::Get()->GetResourceNode(name);
    if (!node || node->GetAttribute("class") != "wxBitmap")
        return wxImage();
    wxString path = node->GetNodeContent();
    path.Trim().Trim(false);
    if (path.empty())
        return wxImage();
    if (!path.Contains(":"))
        path = EMBEDDED_FOLDER + path;

    wxLogNull quiet; // a missing or broken picture is reported by the caller
    wxFileSystem files;
    std::unique_ptr<wxFSFile> file(files.OpenFile(path, wxFS_READ | wxFS_SEEKABLE));
    wxImage image;
    if (!file || !file->GetStream() || !image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY))
        return wxImage();
    return image;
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
    wxImage sheet;
    if (!LoadSheet(name, sheet))
        return;
    MaskResource& mask = m_maskResource;
    mask.image = sheet;
    mask.data = mask.image.GetData();
    mask.width = mask.image.GetWidth();
    mask.height = mask.image.GetHeight();
    mask.name = name;
}

void CResources::LoadImageResource(const wxString& name)
{
    wxImage sheet;
    if (!LoadSheet(name, sheet))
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
