#include "preview/AutoFrameGrabber.h"

#include "preview/AnimGifFrameGrabber.h"
#include "preview/EmptyFrameGrabber.h"
#include "preview/WxImageFrameGrabber.h"
#include "theme/FrameSourceTheme.h"

#include <map>

namespace
{
std::map<CImageFile::ImageType, AutoFrameGrabber::PlayerFactory>& Players()
{
    static std::map<CImageFile::ImageType, AutoFrameGrabber::PlayerFactory> players;
    return players;
}

std::unique_ptr<FrameGrabber> MakeSource(const CImageFile* file, const CFrameSourceTheme* theme)
{
    const CImageFile::ImageType type = file ? file->GetImageType() : CImageFile::IMAGE_NONE;
    const auto player = Players().find(type);
    if (player != Players().end())
    {
        const int version =
            theme ? AutoFrameGrabber::PlayerVersionFromFlags(theme->GetFlashPlayerVersion()) : 0;
        if (auto source = player->second(file, version))
            return source;
        return std::make_unique<EmptyFrameGrabber>();
    }
    if (type == CImageFile::IMAGE_ANIMATED_GIF)
        return std::make_unique<AnimGifFrameGrabber>(file);
    auto still = std::make_unique<WxImageFrameGrabber>(file);
    if (still->GetFrameSize() == VL::Size{})
        return std::make_unique<EmptyFrameGrabber>();
    return still;
}
} // namespace

void AutoFrameGrabber::RegisterPlayer(CImageFile::ImageType type, PlayerFactory factory)
{
    if (factory)
        Players()[type] = std::move(factory);
    else
        Players().erase(type);
}

int AutoFrameGrabber::PlayerVersionFromFlags(int flags)
{
    static const struct
    {
        int flag;
        int version;
    } players[] = {{0x20, 1}, {0x40, 2}, {0x80, 4}, {0x100, 8}};
    for (const auto& player : players)
    {
        if (flags & player.flag)
            return player.version;
    }
    return 0;
}

AutoFrameGrabber::AutoFrameGrabber(const CImageFile* file, const CFrameSourceTheme* theme)
    : FrameGrabber(file), m_pInner(MakeSource(file, theme))
{
}

const CImageFile* AutoFrameGrabber::GetImageFile() const
{
    return m_pInner->GetImageFile();
}

wxImage AutoFrameGrabber::GetImage()
{
    return m_pInner->GetImage();
}

wxBitmap AutoFrameGrabber::GetBitmap()
{
    return m_pInner->GetBitmap();
}

VL::Size AutoFrameGrabber::GetFrameSize()
{
    return m_pInner->GetFrameSize();
}

int AutoFrameGrabber::GetFrameWidth()
{
    return m_pInner->GetFrameWidth();
}

int AutoFrameGrabber::GetFrameHeight()
{
    return m_pInner->GetFrameHeight();
}

wxBitmap AutoFrameGrabber::GetBitmapWithTranspGrid()
{
    return m_pInner->GetBitmapWithTranspGrid();
}

wxImage AutoFrameGrabber::GetImageWithTranspGrid()
{
    return m_pInner->GetImageWithTranspGrid();
}

void AutoFrameGrabber::ForceImageSize(VL::Size size)
{
    m_pInner->ForceImageSize(size);
}

bool AutoFrameGrabber::NaturalSizeDiffer() const
{
    return m_pInner->NaturalSizeDiffer();
}

void AutoFrameGrabber::UpdateTime(long ms)
{
    m_pInner->UpdateTime(ms);
}

bool AutoFrameGrabber::OfferKeyEvent(int key) const
{
    return m_pInner->OfferKeyEvent(key);
}

bool AutoFrameGrabber::OfferMouseEvent(const wxMouseEvent& event) const
{
    return m_pInner->OfferMouseEvent(event);
}

int AutoFrameGrabber::GetHeapUsage() const
{
    return m_pInner->GetHeapUsage();
}
