#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>

class TextRenderer;
class wxEvtHandler;

// The program's state for one player, shared by every version: what the host functions the player
// calls work on. Each version's host object adds the function tables it hands its library.
class FlashLiteHostObject
{
public:
    FlashLiteHostObject(const wxString& fileName, int playerIndex);
    virtual ~FlashLiteHostObject();
    FlashLiteHostObject(const FlashLiteHostObject&) = delete;
    FlashLiteHostObject& operator=(const FlashLiteHostObject&) = delete;

    // A request for blocks of FI_HEAP_BLOCK_SIZE bytes: granted while the usage stays below the heap
    // budget (reaching it exactly is refused). Sends the heap-usage event, granted or not.
    void* RequestHeap(unsigned int blocks);
    // Gives back a block of RequestHeap (null: nothing) and sends the heap-usage event.
    void ReleaseHeap(void* block);

    // Shows one of the player's error messages (texts 686, 687, 688) with this file's name; a fatal
    // error marks the player for destruction at its next step.
    void ReportError(unsigned long textId, bool fatal);

    unsigned long GetHeapSize() const { return m_heapSize; }

    // Closed last: every other resource of the player may still call into the library.
    struct LibraryCloser
    {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, LibraryCloser> m_library;

    bool m_errorFlag = false;
    std::unique_ptr<uint32_t[]> m_frameBuffer;
    int m_frameWidth = -1;
    int m_frameHeight = -1;
    wxString m_fileName;
    unsigned long m_heapUsage = 0;
    std::unique_ptr<TextRenderer> m_textRenderer;
    wxEvtHandler* m_clientEventHandler = nullptr;
    const void* m_clientData = nullptr;

private:
    void SendHeapUsageEvent() const;

    const unsigned long m_heapSize;
};
