/*
 * Drives the players of versions 2.0, 2.1 and 3.1.5, whose function tables differ in layout and
 * argument lists, through one class. VisitCore turns the player's core table into the type that
 * belongs to m_playerIndex and passes it to a generic lambda, which makes the version's call. The
 * constructor creates the player on the base class's pool, the base DoPlay reaches it through
 * PlayStep, and the destructor destroys it while library and pool still exist. Without a player
 * the tables are null and the calls do nothing.
 */
#include "preview/flash/FlashLitePlayerSI.h"

#include "preview/flash/FlashLiteSICallbacks.h"

#include <type_traits>

namespace
{
constexpr unsigned long FLAGS_2_0 = 0x101;
constexpr unsigned long FLAGS_LATER = 0x511;
constexpr uint16_t NATIVE_CODE_PAGE = 1;
constexpr uint16_t PIXEL_BITS_EXTRA_3_1_5 = 8;
// 3.1.5: the player wants another step at once.
constexpr unsigned short PLAY_AGAIN = 0x10;

template <class Core> constexpr bool Is3_1_5 = std::is_same_v<Core, FI_CoreFncs_3_1_5>;
template <class Core> constexpr bool Is2_0 = std::is_same_v<Core, FI_CoreFncs_2_0>;
} // namespace

// m_siFncs() zeroes the table first, so an entry that InitHostTable does not set stays null.
SI_HostObject::SI_HostObject(const wxString& fileName, int playerIndex)
    : FlashLiteHostObject(fileName, playerIndex), m_siFncs()
{
    FlashLiteSICallbacks::InitHostTable(m_siFncs, playerIndex);
}

// The lambda is compiled for all three table types and must return the same type for each, since
// the return type here is deduced from all the returns. It is called even without a player, with a
// null core, so it has to test the pointer before using it.
template <class Visit> auto FlashLitePlayerSI::VisitCore(Visit visit) const
{
    const void* core = m_pPlayer && m_pPlayer->fncs ? m_pPlayer->fncs->core : nullptr;
    switch (m_playerIndex)
    {
    case INDEX_2_0:
        return visit(static_cast<const FI_CoreFncs_2_0*>(core));
    case INDEX_3_1_5:
        return visit(static_cast<const FI_CoreFncs_3_1_5*>(core));
    default:
        return visit(static_cast<const FI_CoreFncs_2_1*>(core));
    }
}

// Returns null without a player, and also when the player's own table entry is null, so callers
// test the table and then the function in it.
template <class Sub> const Sub* FlashLitePlayerSI::GetSubTable(const Sub* FI_Fncs::*member) const
{
    return m_pPlayer && m_pPlayer->fncs ? m_pPlayer->fncs->*member : nullptr;
}

FlashLitePlayerSI::FlashLitePlayerSI(const wxString& fileName, int playerIndex)
    : FlashLitePlayerImplCommon(std::make_unique<SI_HostObject>(fileName, playerIndex), playerIndex),
      m_playerIndex(playerIndex)
{
    if (HasLibrary())
        InitFlashLitePlayer();
}

// The destroy call belongs here: once the base destructor runs, a virtual DestroyPlayer no longer
// reaches this class.
FlashLitePlayerSI::~FlashLitePlayerSI()
{
    DestroyPlayer();
}

// A missing entry point or a failed creation leaves m_pPlayer null without a message, and later
// calls then do nothing. The frame buffer is not set here; the first DoPlay with an accepted size
// does that.
void FlashLitePlayerSI::InitFlashLitePlayer()
{
    auto create = reinterpret_cast<FI_CreatePlayer_t>(FindSymbol("FI_CreatePlayer"));
    if (!create)
        return;
    auto& host = static_cast<SI_HostObject&>(GetHostObject());
    // The flags must suit the version: 2.0 gets a set of its own, 2.1 and 3.1.5 share the other.
    m_pPlayer =
        create(GetStaticMemoryPool(), GetStaticMemoryPoolSize(), static_cast<FlashLiteHostObject*>(&host),
               &host.m_siFncs, m_playerIndex == INDEX_2_0 ? FLAGS_2_0 : FLAGS_LATER);
    if (!m_pPlayer)
        return;
    VisitCore(
        [this](const auto* core)
        {
            if (core && core->FI_SetNativeCodePage)
                core->FI_SetNativeCodePage(m_pPlayer, NATIVE_CODE_PAGE);
        });
    if (const FI_SoundFncs* sound = GetSubTable(&FI_Fncs::sound); sound && sound->FI_SetupDeviceSound)
        sound->FI_SetupDeviceSound(m_pPlayer, 0, nullptr, 0);
}

// Can run twice, from DoPlay after a fatal error and again from the destructor; the cleared
// pointer makes the second call do nothing.
void FlashLitePlayerSI::DestroyPlayer()
{
    if (!m_pPlayer)
        return;
    VisitCore(
        [this](const auto* core)
        {
            if (core && core->FI_DestroyPlayer)
                core->FI_DestroyPlayer(m_pPlayer);
        });
    m_pPlayer = nullptr;
}

void FlashLitePlayerSI::SetPlayerFrameBuffer()
{
    const FlashLiteHostObject& host = GetHostObject();
    void* buffer = host.m_frameBuffer.get();
    const auto width = static_cast<uint16_t>(host.m_frameWidth);
    const auto height = static_cast<uint16_t>(host.m_frameHeight);
    // Four bytes per pixel. MAX_FRAME_SIDE bounds this to 16384, so the 16-bit value cannot
    // overflow.
    const auto bytesPerRow = static_cast<uint16_t>(host.m_frameWidth * 4);
    VisitCore(
        [&](const auto* core)
        {
            if (!core || !core->FI_SetFrameBuffer)
                return;
            // Has to be if constexpr: with a plain if, both calls would be compiled for each table
            // type, and one would have the wrong number of arguments.
            if constexpr (Is3_1_5<std::remove_cv_t<std::remove_pointer_t<decltype(core)>>>)
                core->FI_SetFrameBuffer(m_pPlayer, buffer, width, height, bytesPerRow,
                                        PIXEL_BITS_EXTRA_3_1_5);
            else
                core->FI_SetFrameBuffer(m_pPlayer, buffer, width, height, bytesPerRow);
        });
}

unsigned short FlashLitePlayerSI::CallDoPlay(unsigned short mode)
{
    return VisitCore([&](const auto* core) -> unsigned short
                     { return core && core->FI_DoPlay ? core->FI_DoPlay(m_pPlayer, mode) : 0; });
}

unsigned short FlashLitePlayerSI::PlayStep(unsigned short mode)
{
    unsigned short result = CallDoPlay(mode);
    if (m_playerIndex != INDEX_3_1_5)
        return result;
    // Repeats the step while the player asks for it, with the first call counted in the limit, so
    // content that keeps asking cannot hold the caller forever. Results 0x11 and then 0x01 mean
    // two calls and a return value of 0x01.
    for (int calls = 1; (result & PLAY_AGAIN) && calls < MAX_PLAY_CALLS; ++calls)
        result = CallDoPlay(mode);
    return result;
}

bool FlashLitePlayerSI::LastRenderSuccessful() const
{
    if (m_playerIndex != INDEX_3_1_5)
        return FlashLitePlayerImplCommon::LastRenderSuccessful();
    // The PLAY_AGAIN bit may still be set when the call limit ends the loop, so only the low four
    // bits are judged: 0x11 gives 1, a success, while 0x12 gives 2, a failure.
    const unsigned short result = GetLastRenderResult() & 0x0F;
    return !GetHostObject().m_errorFlag && (result == 0 || result == 1);
}

unsigned short FlashLitePlayerSI::SetSWFDataBuffer(const char* url, const unsigned char* data,
                                                   unsigned long size, unsigned short flag)
{
    // Returns 0, the value for a file not accepted, when there is no player or no such function.
    return VisitCore(
        [&](const auto* core) -> unsigned short
        {
            if (!core || !core->FI_SetSWFDataBuffer)
                return 0;
            using Core = std::remove_cv_t<std::remove_pointer_t<decltype(core)>>;
            if constexpr (Is2_0<Core>)
                return core->FI_SetSWFDataBuffer(m_pPlayer, url, data, size, flag);
            else if constexpr (Is3_1_5<Core>)
                return core->FI_SetSWFDataBuffer(m_pPlayer, url, data, size, flag, 1, 1);
            else
                return core->FI_SetSWFDataBuffer(m_pPlayer, url, data, size, flag, 1);
        });
}

void FlashLitePlayerSI::OfferKeyPressEvent(int key)
{
    const FI_KeyFncs* keys = GetSubTable(&FI_Fncs::keys);
    if (!keys || !keys->FI_OfferKeyPressEvent)
        return;
    // The braces zero the fields that are not set here. The key must already be a Flash code,
    // because an untranslated -1 would turn into 65535 in the cast.
    FI_KeyId id{};
    id.key = static_cast<uint16_t>(key);
    keys->FI_OfferKeyPressEvent(m_pPlayer, &id);
}

void FlashLitePlayerSI::OfferMouseEvent(unsigned short x, unsigned short y, unsigned short code)
{
    const FI_MouseFncs* mouse = GetSubTable(&FI_Fncs::mouse);
    if (mouse && mouse->FI_OfferMouseEvent)
        mouse->FI_OfferMouseEvent(m_pPlayer, x, y, code);
}
