#pragma once

#include "flashlite/FlashLiteApi.h"
#include "flashlite/FlashLiteTestHooks.h"
#include "preview/flash/FlashLitePlayer.h"
#include "support/ScriptedHost.h"

#include <wx/event.h>
#include <wx/string.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

// The folders of the stand-in player libraries in the build tree, found from the test executable.
std::string ReleaseLibraryFolder();
std::string TestLibraryFolder();

// Points the bindings at a library folder while it lives.
class ScopedLibraryFolder
{
public:
    explicit ScopedLibraryFolder(const std::string& folder);
    ~ScopedLibraryFolder();

private:
    std::string m_old;
    bool m_hadOld;
};

// Collects the messages the bindings show, in place of the application's error box.
class ErrorCollector
{
public:
    ErrorCollector();
    std::vector<wxString> messages;

private:
    CScriptedHost m_host;
};

// Counts heap-usage events and remembers the data of the last one and the thread it arrived on.
class HeapEventCounter : public wxEvtHandler
{
public:
    HeapEventCounter();
    int count = 0;
    const void* lastData = nullptr;
    std::thread::id lastThread;
};

// The test build of one version's library, opened beside the binding under test so that both see
// the same library state. Reset on opening.
class TestLibrary
{
public:
    explicit TestLibrary(int playerIndex);
    ~TestLibrary();

    const FLT_Record& Record() const { return *m_getRecord(); }
    void SetPlayResults(const std::vector<uint16_t>& results);
    void SetCreateFails(bool fails) { m_setCreateFails(fails); }
    void SetRegisterLeavesTableEmpty(bool empty) { m_setRegisterLeavesTableEmpty(empty); }
    void SetDrawsText(bool draws) { m_setDrawsText(draws); }
    void* LastPlayer() const { return m_getLastPlayer(); }
    const void* LastHostFunctions() const { return m_getLastHostFunctions(); }

private:
    void* m_handle;
    FLT_GetRecord_t m_getRecord;
    FLT_SetPlayResults_t m_setPlayResults;
    FLT_SetCreateFails_t m_setCreateFails;
    FLT_SetRegisterLeavesTableEmpty_t m_setRegisterLeavesTableEmpty;
    FLT_SetDrawsText_t m_setDrawsText;
    FLT_GetLastPlayer_t m_getLastPlayer;
    FLT_GetLastHostFunctions_t m_getLastHostFunctions;
};

// A new binding of a player index (0 to 3).
std::unique_ptr<FlashLitePlayer> CreateBinding(int playerIndex, const wxString& fileName);

// The host functions a player was given, called the same way whatever its version.
class HostCalls
{
public:
    HostCalls(int playerIndex, const TestLibrary& library);

    void* Malloc(uint16_t blocks) const;
    void Free(void* block) const;
    void NotifyError(int16_t code) const;
    uint32_t GetMaxAvailablePlayerMemory() const;

    int m_playerIndex;
    void* m_player;
    const BI_Fncs* m_bi = nullptr;
    const SI_Fncs* m_si = nullptr;
};

// A small SWF file: one frame, the given background colour and frame count.
std::string MakeSwf(uint32_t backgroundRgb, uint16_t frames);
// The same movie with its body compressed ("CWS").
std::string CompressSwf(const std::string& uncompressed);
// Bytes of a string as the player takes them.
inline const unsigned char* Bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}
