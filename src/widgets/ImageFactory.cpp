#include "widgets/ImageFactory.h"

#include "foundation/DisplayBitmap.h"
#include "foundation/ToolkitExit.h"
#include "resources/EmbeddedFiles.h"

#include <wx/log.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
// Skins decoded so far: the embedded pictures never change, and a new editor asks for the same skins
// hundreds of times. Bitmaps share their pixels until drawn on, so a caller that draws on its copy
// leaves the others alone.
std::unordered_map<wxString, wxBitmap, wxStringHash>& LoadedSkins()
{
    static std::unordered_map<wxString, wxBitmap, wxStringHash> skins;
    return skins;
}

// The nine-slice stretches still held by a window, with what they were made from.
struct Stretch
{
    wxBitmap source;
    wxSize size;
    VK::Rect margins;
    wxRect part;
    wxBitmap result;
};

std::vector<Stretch>& HeldStretches()
{
    static std::vector<Stretch> stretches;
    return stretches;
}

// The bitmaps must go before the toolkit shuts down, not with the program's static data.
const bool g_skinsReleased = ReleaseAtToolkitExit([] {
    LoadedSkins().clear();
    HeldStretches().clear();
});
} // namespace

wxBitmap ImageFactory::LoadSkin(const wxString& skinName)
{
    if (skinName.empty())
        return wxNullBitmap;
    const auto loaded = LoadedSkins().find(skinName);
    if (loaded != LoadedSkins().end())
        return loaded->second;
    wxLogNull quiet; // an unknown name is an ordinary answer here, not an error to show
    const wxBitmap skin = LoadResourceBitmap(skinName);
    // A name not found is asked again next time: resources may be added later.
    if (skin.IsOk())
        LoadedSkins()[skinName] = skin;
    return skin;
}

wxBitmap ImageFactory::CreateNineSlice(const wxBitmap& source, const wxSize& size, const VK::Rect& margins)
{
    return CreateNineSlice(source, size, margins, wxRect(size));
}

wxBitmap ImageFactory::CreateNineSlice(const wxBitmap& source, const wxSize& size, const VK::Rect& margins,
                                       const wxRect& part)
{
    if (!source.IsOk())
        return wxNullBitmap;
    // Panels of one size on one skin (the editors' tabbed areas) ask for the same large stretch. A stretch
    // only this list still holds is not asked for any more: it goes, so that the list keeps no picture a
    // window has let go.
    std::vector<Stretch>& stretches = HeldStretches();
    stretches.erase(std::remove_if(stretches.begin(), stretches.end(),
                                   [](const Stretch& held)
                                   { return held.result.GetRefData()->GetRefCount() == 1; }),
                    stretches.end());
    for (const Stretch& held : stretches)
        if (held.source.IsSameAs(source) && held.size == size && held.margins == margins && held.part == part)
            return held.result;
    const wxBitmap result = DisplayBitmap(CreateNineSlice(source.ConvertToImage(), size, margins, part));
    if (result.IsOk())
        stretches.push_back({source, size, margins, part, result});
    return result;
}

wxBitmap ImageFactory::CreateNineSlice(const wxString& skinName, const wxSize& size, const VK::Rect& margins)
{
    return CreateNineSlice(LoadSkin(skinName), size, margins);
}

wxBitmap ImageFactory::CopyBitmapAndMakeOpaque(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return wxNullBitmap;
    wxImage image = bitmap.ConvertToImage();
    if (image.HasAlpha())
        std::fill_n(image.GetAlpha(), image.GetWidth() * image.GetHeight(), 255);
    return wxBitmap(image);
}

wxBitmap ImageFactory::CreateFullyTransparentBitmap(const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return wxNullBitmap;
    wxImage image(size, true);
    image.SetAlpha();
    std::fill_n(image.GetAlpha(), size.x * size.y, 0);
    return wxBitmap(image);
}

wxBitmap ImageFactory::BlurAndColorize(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return wxNullBitmap;
    wxImage image = bitmap.ConvertToImage().Blur(5);
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const int tint[3] = {91, 175, 3};
    if (!image.HasAlpha())
        image.InitAlpha();
    unsigned char* p = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x, p += 3)
        {
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<unsigned char>(p[k] * tint[k] / 255);
            if (!IsInsideRoundedRect(x, y, w, h, 10))
                alpha[y * w + x] = 0;
        }
    }
    return wxBitmap(image);
}

wxBitmap ImageFactory::CreateChamferBitmap(const wxRect& rect, int radius)
{
    if (rect.width <= 0 || rect.height <= 0)
        return wxNullBitmap;
    wxImage image(rect.GetSize(), false);
    unsigned char* p = image.GetData();
    for (int y = 0; y < rect.height; ++y)
    {
        for (int x = 0; x < rect.width; ++x, p += 3)
        {
            const unsigned char v = IsInsideRoundedRect(x, y, rect.width, rect.height, radius) ? 0 : 255;
            std::fill_n(p, 3, v);
        }
    }
    return wxBitmap(image);
}
