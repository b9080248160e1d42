#pragma once

#include "preview/flash/FlashLitePlayer.h"

#include <wx/string.h>

#include <memory>

class FlashLiteHostObject;

// What the four player bindings share: loading their library, the player's heap, the phone's label
// texts, and the life of a binding (construction, frame rendering, error state, destruction), into
// which each version puts its own calls.
class FlashLitePlayerImplCommon : public FlashLitePlayer
{
public:
    // Label ids that menu content asks the device to draw, with the text drawn in their place; the
    // last pair is empty on both sides.
    static const wchar_t* const DesktopTextPairs[13][2];

    // Opens a library by absolute path only (a bare name would let the loader search for it);
    // null when it cannot be opened.
    static void* LoadLibrary(const wxString& path);
    static void FreeLibrary(void* handle);
    // The folder of the player libraries: VELLUMO_LIB_DIR when set, else lib/vellumo beside the folder
    // of the executable.
    static wxString GetLibraryFolder();
    // The absolute path of the library of a player index (0 to 3).
    static wxString GetLibraryPath(int playerIndex);

    // A block of size bytes under a budget: granted when *used + size + 8 stays below budget. The 8
    // bytes are the block's header, which records its total; *used grows by that total.
    static void* Malloc(unsigned long size, unsigned long* used, unsigned long budget);
    // Releases a block of Malloc and takes its total off *used; a null block does nothing.
    static void Free(void* block, unsigned long* used);
    // The text drawn for a label id, or the text itself when it is no label id.
    static wxString GetPhoneTextLabelText(const wxString& text);

    unsigned short DoPlay(unsigned short mode, VL::Size size) override;
    bool LastRenderSuccessful() const override;
    const uint32_t* GetFrameBuffer() const override;
    void SetClientEventHandler(wxEvtHandler* handler, const void* data) override;
    int GetHeapUsage() override;

    // The largest frame side a binding renders: larger requests, like empty ones, render nothing and
    // count as failed.
    static constexpr int MAX_FRAME_SIDE = 4096;

protected:
    // Takes the version's host object and loads the version's library; a library that does not load
    // is reported once (text 689) and leaves the binding without a player.
    FlashLitePlayerImplCommon(std::unique_ptr<FlashLiteHostObject> hostObject, int playerIndex);
    ~FlashLitePlayerImplCommon() override;

    bool HasLibrary() const;
    // A symbol of the library, or null.
    void* FindSymbol(const char* name) const;
    // The memory the player is made on, of the version's pool size; owned by the binding.
    void* GetStaticMemoryPool() const { return m_staticMemoryPool.get(); }
    unsigned long GetStaticMemoryPoolSize() const { return m_staticMemoryPoolSize; }
    FlashLiteHostObject& GetHostObject() const { return *m_pHostObject; }
    unsigned short GetLastRenderResult() const { return m_lastRenderResult; }

    // The version's calls. Each binding's destructor calls DestroyPlayer itself, while the library
    // and the host object still exist.
    virtual bool HasPlayer() const = 0;
    virtual void DestroyPlayer() = 0;
    // Hands the player the host object's frame buffer and size.
    virtual void SetPlayerFrameBuffer() = 0;
    // One step of the player; 0 when it has no render function.
    virtual unsigned short PlayStep(unsigned short mode) = 0;

private:
    void EnsureFrameBufferSize(int width, int height);

    unsigned short m_lastRenderResult = 0;
    std::unique_ptr<FlashLiteHostObject> m_pHostObject;
    std::unique_ptr<unsigned char[]> m_staticMemoryPool;
    unsigned long m_staticMemoryPoolSize;
};
