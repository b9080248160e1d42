#include "support/FlashTestSupport.h"

#include "foundation/Events.h"
#include "preview/flash/FlashLitePlayer_1_1.h"
#include "preview/flash/FlashLitePlayer_2_0.h"
#include "preview/flash/FlashLitePlayer_2_1.h"
#include "preview/flash/FlashLitePlayer_3_1_5.h"

#include <wx/mstream.h>
#include <wx/zstream.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace
{
std::string BuildFolder()
{
    // Drops the file name and then one folder: /b/bin/tests gives /b/bin, then /b. The test
    // executable therefore has to sit exactly one folder below the build root.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string();
}

template <class F> F Resolve(void* handle, const char* name)
{
    void* symbol = dlsym(handle, name);
    if (!symbol)
        throw std::runtime_error(std::string("test library lacks ") + name);
    return reinterpret_cast<F>(symbol);
}

void PutLE16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// The low half goes first, so 0x00000016 becomes 16 00 00 00 whatever the byte order of the
// machine.
void PutLE32(std::string& out, uint32_t value)
{
    PutLE16(out, value & 0xFFFF);
    PutLE16(out, value >> 16);
}
} // namespace

std::string ReleaseLibraryFolder()
{
    return BuildFolder() + "/lib/vellumo";
}

std::string TestLibraryFolder()
{
    return BuildFolder() + "/lib/vellumo-test";
}

ScopedLibraryFolder::ScopedLibraryFolder(const std::string& folder)
{
    const char* old = std::getenv("VELLUMO_LIB_DIR");
    // Tells a variable that was unset from one set to "", so that the destructor can restore
    // either state. The value is copied before setenv, which may invalidate the pointer getenv
    // returned. Nested scopes must end in reverse order.
    m_hadOld = old != nullptr;
    m_old = old ? old : "";
    setenv("VELLUMO_LIB_DIR", folder.c_str(), 1);
}

ScopedLibraryFolder::~ScopedLibraryFolder()
{
    if (m_hadOld)
        setenv("VELLUMO_LIB_DIR", m_old.c_str(), 1);
    else
        unsetenv("VELLUMO_LIB_DIR");
}

ErrorCollector::ErrorCollector()
{
    // The handler writes to messages through this, so the collector must stay where it was built.
    // The host is declared after messages and thus destroyed before it.
    m_host.AnswerMessagesWith(
        [this](const CScriptedHost::ShownMessage& shown)
        {
            messages.push_back(shown.text);
            return EMessageAnswer::Ok;
        });
}

HeapEventCounter::HeapEventCounter()
{
    Bind(wxEVT_FLASH_PLAYER_HEAP_USAGE_CHANGED,
         [this](DataNotifyEvent& event)
         {
             ++count;
             lastData = event.GetData();
             // The handler records its own thread, which is the one that processed the event and
             // not necessarily the one that queued it.
             lastThread = std::this_thread::get_id();
         });
}

TestLibrary::TestLibrary(int playerIndex)
{
    const std::string path = TestLibraryFolder() + "/libFlashLite-" +
                             wxString(FlashLitePlayer::VERSION_NAME[playerIndex]).ToStdString() + ".so";
    // Opening a file the process has already loaded yields the same library and raises its
    // reference count, so hooks and binding share one set of globals.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw std::runtime_error("cannot open " + path);
    m_getRecord = Resolve<FLT_GetRecord_t>(m_handle, "FLT_GetRecord");
    m_setPlayResults = Resolve<FLT_SetPlayResults_t>(m_handle, "FLT_SetPlayResults");
    m_setCreateFails = Resolve<FLT_SetCreateFails_t>(m_handle, "FLT_SetCreateFails");
    m_setRegisterLeavesTableEmpty =
        Resolve<FLT_SetRegisterLeavesTableEmpty_t>(m_handle, "FLT_SetRegisterLeavesTableEmpty");
    m_setDrawsText = Resolve<FLT_SetDrawsText_t>(m_handle, "FLT_SetDrawsText");
    m_getLastPlayer = Resolve<FLT_GetLastPlayer_t>(m_handle, "FLT_GetLastPlayer");
    m_getLastHostFunctions = Resolve<FLT_GetLastHostFunctions_t>(m_handle, "FLT_GetLastHostFunctions");
    // Runs last in the constructor, so a test makes its settings after construction.
    Resolve<FLT_Reset_t>(m_handle, "FLT_Reset")();
}

TestLibrary::~TestLibrary()
{
    // Gives up this reference only; a binding that still holds the library keeps it loaded.
    dlclose(m_handle);
}

void TestLibrary::SetPlayResults(const std::vector<uint16_t>& results)
{
    m_setPlayResults(results.data(), static_cast<int>(results.size()));
}

std::unique_ptr<FlashLitePlayer> CreateBinding(int playerIndex, const wxString& fileName)
{
    switch (playerIndex)
    {
    case 0:
        return std::make_unique<FlashLitePlayer_1_1>(fileName);
    case 1:
        return std::make_unique<FlashLitePlayer_2_0>(fileName);
    case 2:
        return std::make_unique<FlashLitePlayer_2_1>(fileName);
    // Every index other than 0, 1 and 2 lands here, an out-of-range one included.
    default:
        return std::make_unique<FlashLitePlayer_3_1_5>(fileName);
    }
}

HostCalls::HostCalls(int playerIndex, const TestLibrary& library)
    : m_playerIndex(playerIndex), m_player(library.LastPlayer())
{
    // The table arrives as an untyped pointer, so playerIndex must belong to the version of this
    // library: 0 has the flat BI table, the others the SI table with its nested groups.
    if (playerIndex == 0)
        m_bi = static_cast<const BI_Fncs*>(library.LastHostFunctions());
    else
        m_si = static_cast<const SI_Fncs*>(library.LastHostFunctions());
    // From here on exactly one of m_bi and m_si is set, which is why the calls below test m_bi
    // alone.
    if (!m_player || (!m_bi && !m_si))
        throw std::runtime_error("no player was created");
}

void* HostCalls::Malloc(uint16_t blocks) const
{
    return m_bi ? m_bi->BI_Malloc(static_cast<FlashPlayer*>(m_player), blocks)
                : m_si->flashPlayerControlFncs->SI_Malloc(static_cast<MM_Object*>(m_player), blocks);
}

void HostCalls::Free(void* block) const
{
    if (m_bi)
        m_bi->BI_Free(static_cast<FlashPlayer*>(m_player), block);
    else
        m_si->flashPlayerControlFncs->SI_Free(static_cast<MM_Object*>(m_player), block);
}

void HostCalls::NotifyError(int16_t code) const
{
    if (m_bi)
        m_bi->BI_NotifyError(static_cast<FlashPlayer*>(m_player), code);
    else
        m_si->errorNotifyFncs->SI_NotifyError(static_cast<MM_Object*>(m_player), code);
}

uint32_t HostCalls::GetMaxAvailablePlayerMemory() const
{
    return m_bi ? m_bi->BI_GetMaxAvailablePlayerMemory(static_cast<FlashPlayer*>(m_player))
                : m_si->flashPlayerControlFncs->SI_GetMaxAvailablePlayerMemory(
                      static_cast<MM_Object*>(m_player));
}

std::string MakeSwf(uint32_t backgroundRgb, uint16_t frames)
{
    std::string body;
    body += '\0';           // an empty frame rectangle: 5 bits of 0
    PutLE16(body, 12 << 8); // 12 frames a second
    PutLE16(body, frames);
    // A tag header holds the tag code above a 6-bit length: 9 << 6 | 3 is 0x0243, written 43 02,
    // and announces the three colour bytes. One ShowFrame follows, whatever frames says.
    PutLE16(body, 9 << 6 | 3); // SetBackgroundColor
    body += static_cast<char>((backgroundRgb >> 16) & 0xFF);
    body += static_cast<char>((backgroundRgb >> 8) & 0xFF);
    body += static_cast<char>(backgroundRgb & 0xFF);
    PutLE16(body, 1 << 6); // ShowFrame
    PutLE16(body, 0);      // End

    std::string file = "FWS";
    file += static_cast<char>(6);
    // The length counts the 8 header bytes too: the body is 14 bytes, so the field says 22.
    PutLE32(file, static_cast<uint32_t>(body.size() + 8));
    return file + body;
}

std::string CompressSwf(const std::string& uncompressed)
{
    wxMemoryOutputStream memory;
    {
        // Compression starts after the 8 header bytes, so the input must have at least that many.
        // The inner scope ends the zlib stream, which flushes its last bytes into memory before
        // they are copied out.
        wxZlibOutputStream zlib(memory, wxZ_BEST_COMPRESSION, wxZLIB_ZLIB);
        zlib.Write(uncompressed.data() + 8, uncompressed.size() - 8);
    }
    std::string compressed(memory.GetSize(), '\0');
    memory.CopyTo(compressed.data(), compressed.size());
    // Version and length are kept as they were, since the length field of a CWS file gives the
    // uncompressed size.
    return "CWS" + uncompressed.substr(3, 5) + compressed;
}
