/*
 * Chooses one frame source at construction and hands it to the forwarding base class through
 * Target. MakeSource looks in the player registry first, so a registered player wins even over the
 * built-in GIF source.
 */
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
    // Created on the first call, so a registration during static initialisation already finds the
    // map constructed.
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
        // A player that returns null leads to the empty source; the GIF and still-image sources
        // are not tried for its type.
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
        // The first match wins: 0xC0 holds both 0x40 and 0x80 and gives 2.
        if (flags & player.flag)
            return player.version;
    }
    return 0;
}

AutoFrameGrabber::AutoFrameGrabber(const CImageFile* file, const CFrameSourceTheme* theme)
    : ForwardingFrameGrabber(file), m_pInner(MakeSource(file, theme))
{
}

FrameGrabber& AutoFrameGrabber::Target() const
{
    // Never null, since each path through MakeSource returns a source or throws.
    return *m_pInner;
}
