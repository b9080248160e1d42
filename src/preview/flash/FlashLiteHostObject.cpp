/*
 * Serves a running player's requests for heap blocks and error messages, using the state of that
 * one player. Heap requests and releases go through the shared Malloc and Free, which keep
 * m_heapUsage current, and then tell the client handler, if one is set. A fatal error only sets
 * m_errorFlag; the player is destroyed later, by the next DoPlay, because the report can come from
 * inside a running player call.
 */
#include "preview/flash/FlashLiteHostObject.h"

#include "flashlite/FlashLiteApi.h"
#include "foundation/Events.h"
#include "foundation/Texts.h"
#include "preview/flash/FlashLiteErrors.h"
#include "preview/flash/FlashLitePlayer.h"
#include "preview/flash/FlashLitePlayerImplCommon.h"
#include "preview/flash/TextRenderer.h"

#include <wx/thread.h>

namespace
{
} // namespace

void FlashLiteHostObject::LibraryCloser::operator()(void* handle) const
{
    FlashLitePlayerImplCommon::FreeLibrary(handle);
}

FlashLiteHostObject::FlashLiteHostObject(const wxString& fileName, int playerIndex)
    : m_fileName(fileName), m_heapSize(FlashLitePlayer::HEAP_SIZE[playerIndex])
{
}

// Defined here because deleting m_textRenderer needs the complete TextRenderer type, which the
// header only declares.
FlashLiteHostObject::~FlashLiteHostObject() = default;

void* FlashLiteHostObject::RequestHeap(unsigned int blocks)
{
    const unsigned long size = static_cast<unsigned long>(blocks) * FI_HEAP_BLOCK_SIZE;
    void* block = nullptr;
    // A first test without the block header; Malloc repeats it with 8 bytes more, so a size that
    // just passes here can still be refused.
    if (m_heapUsage + size < m_heapSize)
        block = FlashLitePlayerImplCommon::Malloc(size, &m_heapUsage, m_heapSize);
    SendHeapUsageEvent();
    return block;
}

void FlashLiteHostObject::ReleaseHeap(void* block)
{
    FlashLitePlayerImplCommon::Free(block, &m_heapUsage);
    SendHeapUsageEvent();
}

void FlashLiteHostObject::ReportError(unsigned long textId, bool fatal)
{
    if (fatal)
        m_errorFlag = true;
    const wxString& text = GetTextString(textId);
    // This text also takes the budget in KiB, for example 2097152 / 1024 = 2048.
    if (textId == TEXT_TOO_MUCH_MEMORY)
        ShowFlashLiteError(wxString::Format(text, m_fileName, static_cast<int>(m_heapSize / 1024)));
    else
        ShowFlashLiteError(wxString::Format(text, m_fileName));
}

// On the main thread the event reaches its handler before the request returns to the player; a
// player driven by a worker thread queues it for the main thread instead, which owns the windows.
void FlashLiteHostObject::SendHeapUsageEvent() const
{
    if (!m_clientEventHandler)
        return;
    if (wxThread::IsMain())
    {
        DataNotifyEvent event(wxEVT_FLASH_PLAYER_HEAP_USAGE_CHANGED, m_clientData);
        m_clientEventHandler->ProcessEvent(event);
    }
    else
    {
        // wxQueueEvent takes ownership of the event, so it must be a heap object and is not
        // deleted here.
        wxQueueEvent(m_clientEventHandler,
                     new DataNotifyEvent(wxEVT_FLASH_PLAYER_HEAP_USAGE_CHANGED, m_clientData));
    }
}
