/*
 * Carries a player binding through its life, apart from the calls that differ by version. The
 * constructor loads the library and allocates the pool; the derived class then makes its player on
 * that pool. DoPlay checks the error flag and the size, fits the frame buffer to the size and lets
 * the derived PlayStep render into it, keeping the result for LastRenderSuccessful. The host
 * object holds the state that the player's host functions share with these methods. The static
 * helpers find the library, account for heap blocks and supply label texts.
 */
#include "preview/flash/FlashLitePlayerImplCommon.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "preview/flash/FlashLiteErrors.h"
#include "preview/flash/FlashLiteHostObject.h"
#include "preview/flash/TextRenderer.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace
{
// The total takes only 4 of these bytes; skipping 8 keeps the pointer handed out on an 8-byte
// boundary.
constexpr unsigned long BLOCK_HEADER_SIZE = 8;
// A render result that no version counts as success.
constexpr unsigned short RENDER_REFUSED = 2;
} // namespace

const wchar_t* const FlashLitePlayerImplCommon::DesktopTextPairs[13][2] = {
    {L"MENU_MEDIAPLAYER_TXT", L"Music player"},
    {L"MENU_ENTERTAINMENT_TXT", L"Entertainment"},
    {L"OLP_TITLE_TXT", L"Internet"},
    {L"DIL_PRE_PLAY_LINK_TXT", L"Tunvale\u2122"},
    {L"MENU_CAMI_TXT", L"Camera"},
    {L"MENU_MSG_MESSAGING_TXT", L"Messaging"},
    {L"MENU_FM_RADIO_TXT", L"FM Radio"},
    {L"MENU_PHONEBOOK_TXT", L"Contacts"},
    {L"DB_DATABROWSER_TXT", L"File manager"},
    {L"MENU_CALLS_TXT", L"Calls"},
    {L"MENU_ORGANIZER_TXT", L"Organizer"},
    {L"MENU_SETTINGS_TXT", L"Settings"},
    {L"", L""},
};

void* FlashLitePlayerImplCommon::LoadLibrary(const wxString& path)
{
    if (!wxIsAbsolutePath(path))
        return nullptr;
    // RTLD_LOCAL keeps the library's symbols out of the global lookup, so libraries of different
    // versions can export the same names; FindSymbol asks through the handle.
    void* handle = dlopen(path.fn_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        wxLogDebug("Loading %s failed: %s", path, dlerror());
    return handle;
}

void FlashLitePlayerImplCommon::FreeLibrary(void* handle)
{
    if (handle)
        dlclose(handle);
}

wxString FlashLitePlayerImplCommon::GetLibraryFolder()
{
    wxString override;
    if (wxGetEnv("VELLUMO_LIB_DIR", &override) && !override.empty())
    {
        wxFileName folder = wxFileName::DirName(override);
        // LoadLibrary refuses relative paths, so a relative folder from the environment must be
        // made absolute here.
        folder.MakeAbsolute();
        return folder.GetPath();
    }
    // For an executable /opt/app/bin/tool this starts at /opt/app/bin, drops bin and ends at
    // /opt/app/lib/vellumo.
    wxFileName folder = wxFileName::DirName(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
    folder.RemoveLastDir();
    folder.AppendDir("lib");
    folder.AppendDir("vellumo");
    return folder.GetPath();
}

wxString FlashLitePlayerImplCommon::GetLibraryPath(int playerIndex)
{
    return GetLibraryFolder() + wxFILE_SEP_PATH + "libFlashLite-" + VERSION_NAME[playerIndex] + ".so";
}

void* FlashLitePlayerImplCommon::Malloc(unsigned long size, unsigned long* used, unsigned long budget)
{
    const unsigned long total = size + BLOCK_HEADER_SIZE;
    // The sum must stay below the budget. With 1048000 of 1048576 bytes used, a size of 567 makes
    // a total of 575 and is granted, while 568 makes 576, reaches the budget and is refused.
    if (*used + total >= budget)
        return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(total));
    if (!block)
        return nullptr;
    *used += total;
    const uint32_t header = static_cast<uint32_t>(total);
    std::memcpy(block, &header, sizeof header);
    return block + BLOCK_HEADER_SIZE;
}

void FlashLitePlayerImplCommon::Free(void* block, unsigned long* used)
{
    if (!block)
        return;
    // Steps back from the pointer the player holds to the start of the allocation. Only a pointer
    // from Malloc may come here, since the bytes in front of it are read as its total.
    unsigned char* start = static_cast<unsigned char*>(block) - BLOCK_HEADER_SIZE;
    uint32_t total;
    std::memcpy(&total, start, sizeof total);
    *used -= total;
    std::free(start);
}

wxString FlashLitePlayerImplCommon::GetPhoneTextLabelText(const wxString& text)
{
    // The comparison is exact and case-sensitive: MENU_CALLS_TXT gives Calls, menu_calls_txt comes
    // back unchanged.
    for (const auto& pair : DesktopTextPairs)
    {
        if (!*pair[0])
            break;
        if (text == pair[0])
            return pair[1];
    }
    return text;
}

FlashLitePlayerImplCommon::FlashLitePlayerImplCommon(std::unique_ptr<FlashLiteHostObject> hostObject,
                                                     int playerIndex)
    : m_pHostObject(std::move(hostObject)), m_staticMemoryPoolSize(MAX_FILE_SIZE[playerIndex])
{
    const wxString path = GetLibraryPath(playerIndex);
    m_pHostObject->m_library.reset(LoadLibrary(path));
    if (!HasLibrary())
    {
        ShowFlashLiteError(wxString::Format(GetTextString(TextId::LIBRARY_NOT_LOADED), path));
        return;
    }
    // The trailing parentheses zero the pool. It must outlive the player, which is made inside it.
    m_staticMemoryPool.reset(new unsigned char[m_staticMemoryPoolSize]());
}

// Releases the pool, the frame buffer and the text renderer, then closes the library with the host
// object. The binding's own destructor has destroyed the player by then.
FlashLitePlayerImplCommon::~FlashLitePlayerImplCommon() = default;

bool FlashLitePlayerImplCommon::HasLibrary() const
{
    return m_pHostObject->m_library != nullptr;
}

void* FlashLitePlayerImplCommon::FindSymbol(const char* name) const
{
    return HasLibrary() ? dlsym(m_pHostObject->m_library.get(), name) : nullptr;
}

unsigned short FlashLitePlayerImplCommon::DoPlay(unsigned short mode, VL::Size size)
{
    // After a fatal error the player is destroyed here, outside its own calls, and nothing is
    // rendered any more. The old result is returned, but LastRenderSuccessful reports failure
    // because the flag stays set.
    if (m_pHostObject->m_errorFlag)
    {
        if (HasPlayer())
            DestroyPlayer();
        return m_lastRenderResult;
    }
    // Checked before anything is allocated. The limit also keeps a row of 4096 * 4 = 16384 bytes
    // within the 16-bit row length that a binding passes to its player.
    if (size.width <= 0 || size.height <= 0 || size.width > MAX_FRAME_SIDE || size.height > MAX_FRAME_SIDE)
    {
        // Counts as a failed render: the buffer keeps its old size, which the caller did not ask for.
        wxLogDebug("Flash frame of %d x %d refused.", size.width, size.height);
        m_lastRenderResult = RENDER_REFUSED;
        return m_lastRenderResult;
    }
    // Must come before the step, so that the player and the text renderer work on a buffer of the
    // requested size.
    EnsureFrameBufferSize(size.width, size.height);
    m_lastRenderResult = PlayStep(mode);
    return m_lastRenderResult;
}

void FlashLitePlayerImplCommon::EnsureFrameBufferSize(int width, int height)
{
    FlashLiteHostObject& host = *m_pHostObject;
    // The stored size starts at -1 x -1, which no accepted size equals, so the first DoPlay always
    // allocates a buffer and hands it to an existing player.
    if (width == host.m_frameWidth && height == host.m_frameHeight)
        return;
    // Cleared rather than left as it comes: text is blended over what the buffer holds.
    host.m_frameBuffer.reset(new uint32_t[static_cast<size_t>(width) * height]());
    host.m_textRenderer = std::make_unique<TextRenderer>(width, height);
    host.m_frameWidth = width;
    host.m_frameHeight = height;
    // The player still has the address of the buffer freed above, so it must get the new one
    // before its next step.
    if (HasPlayer())
        SetPlayerFrameBuffer();
}

bool FlashLitePlayerImplCommon::LastRenderSuccessful() const
{
    // Results 0 and 1 count as success, so RENDER_REFUSED (2) fails.
    return !m_pHostObject->m_errorFlag && (m_lastRenderResult == 0 || m_lastRenderResult == 1);
}

const uint32_t* FlashLitePlayerImplCommon::GetFrameBuffer() const
{
    return HasPlayer() ? m_pHostObject->m_frameBuffer.get() : nullptr;
}

void FlashLitePlayerImplCommon::SetClientEventHandler(wxEvtHandler* handler, const void* data)
{
    m_pHostObject->m_clientEventHandler = handler;
    m_pHostObject->m_clientData = data;
}

int FlashLitePlayerImplCommon::GetHeapUsage()
{
    // The cast loses nothing, as Malloc keeps the usage below a budget of at most 2097152.
    return static_cast<int>(m_pHostObject->m_heapUsage);
}
