/*
 * Runs the same tests on the bindings to four Flash Lite versions, each against its version's test
 * library. A test acts on a binding from above, as the program does, or through HostCalls from
 * below, as the player does, and then reads the library's record, the collected error messages and
 * the counted heap events. The parameter, 0 to 3, selects the version and indexes the expected
 * values. Folder and library settings have to be in place before a binding is created, because
 * creation already loads the library, makes the player and may report an error.
 */
#include "foundation/TextIds.h"
#include "preview/flash/FlashLitePlayerSI.h"
#include "support/FlashTestSupport.h"

#include "foundation/Texts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstring>
#include <thread>

namespace
{
const wxString FILE_NAME = "movie.swf";
const VL::Size FRAME{20, 10};

// Every binding runs against the test build of its version's library.
class FlashLiteBinding : public ::testing::TestWithParam<int>
{
protected:
    FlashLiteBinding() : m_folder(TestLibraryFolder()), m_library(GetParam())
    {
        m_library.SetDrawsText(false);
    }

    // Uses the library folder and library settings in force at the call, so a test that changes
    // them does so first.
    std::unique_ptr<FlashLitePlayer> Create() { return CreateBinding(GetParam(), FILE_NAME); }
    bool Is1_1() const { return GetParam() == 0; }
    bool Is3_1_5() const { return GetParam() == 3; }
    const FLT_Record& Record() const { return m_library.Record(); }
    unsigned long HeapSize() const { return FlashLitePlayer::HEAP_SIZE[GetParam()]; }

    ScopedLibraryFolder m_folder;
    TestLibrary m_library;
    ErrorCollector m_errors;
    // Players get this counter's address. They are locals of the tests and so are gone before the
    // fixture's members are destroyed.
    HeapEventCounter m_events;
};

// Google Test accepts only letters, digits and underscores in such names, so 3.1.5 becomes v3_1_5.
std::string VersionName(const ::testing::TestParamInfo<int>& info)
{
    wxString name = FlashLitePlayer::VERSION_NAME[info.param];
    name.Replace(".", "_");
    return "v" + name.ToStdString();
}

// Takes the array by reference, so its length comes from the table's declaration and a reserved
// block of another size is still checked in full.
template <class T, size_t N> bool AllNull(const T (&slots)[N])
{
    for (const T& slot : slots)
    {
        if (slot)
            return false;
    }
    return true;
}
} // namespace

TEST_P(FlashLiteBinding, CreatesThePlayerOnItsPoolWithTheVersionsArguments)
{
    {
        // The inner scope ends the player while the record can still be read, to show that it is
        // destroyed then and not earlier.
        auto player = Create();
        const unsigned long expectedArgument[] = {1, 0x101, 0x511, 0x511};
        EXPECT_EQ(Record().created, 1);
        EXPECT_EQ(Record().poolSize, FlashLitePlayer::MAX_FILE_SIZE[GetParam()]);
        EXPECT_EQ(Record().createArgument, expectedArgument[GetParam()]);
        // Version 1.1 registers its functions where the later ones set a code page; neither does
        // both.
        EXPECT_EQ(Record().registerCalls, Is1_1() ? 1 : 0);
        EXPECT_EQ(Record().codePageCalls, Is1_1() ? 0 : 1);
        EXPECT_EQ(Record().codePage, Is1_1() ? 0 : 1);
        EXPECT_EQ(Record().soundCalls, 1);
        EXPECT_EQ(Record().soundArgument, 0);
        EXPECT_EQ(Record().soundPointer, nullptr);
        EXPECT_EQ(Record().destroyed, 0);
        EXPECT_TRUE(m_errors.messages.empty());
    }
    EXPECT_EQ(Record().destroyed, 1);
}

TEST_P(FlashLiteBinding, HostTablesHaveTheVersionsShape)
{
    auto player = Create();
    // Version 1.1 gets a host table of another type. The library returns it as an untyped pointer,
    // so the version has to be settled before the cast.
    if (Is1_1())
    {
        const auto* bi = static_cast<const BI_Fncs*>(m_library.LastHostFunctions());
        ASSERT_NE(bi, nullptr);
        EXPECT_EQ(bi->version, 1);
        EXPECT_EQ(bi->size, 288);
        EXPECT_TRUE(bi->BI_Malloc && bi->BI_Free && bi->BI_BeginTextDraw && bi->BI_DeviceTextOut &&
                    bi->BI_EndTextDraw && bi->BI_GetFontMetrics && bi->BI_GetTextWidth &&
                    bi->BI_NotifyError && bi->BI_UpdateFrameInterval && bi->BI_GetMaxAvailablePlayerMemory);
        // Empty reserved slots show that no function has slipped into a wrong place in the table.
        EXPECT_TRUE(AllNull(bi->reserved12) && AllNull(bi->reserved32) && AllNull(bi->reserved48) &&
                    AllNull(bi->reserved136) && AllNull(bi->reserved180));
        return;
    }
    const auto* si = static_cast<const SI_Fncs*>(m_library.LastHostFunctions());
    ASSERT_NE(si, nullptr);
    // The 0 only fills the place of version 1.1, which has returned above.
    const uint16_t sizes[] = {0, 68, 80, 112};
    EXPECT_EQ(si->version, 1);
    EXPECT_EQ(si->size, sizes[GetParam()]);
    EXPECT_TRUE(si->flashPlayerControlFncs && si->textRenderingFncs && si->errorNotifyFncs &&
                si->deviceControlFncs);
    EXPECT_TRUE(!si->reserved4 && AllNull(si->reserved12) && !si->reserved40 && AllNull(si->reserved52));
    // Version 2.0 has no such table; the two later ones must have it, with its own reserved slot
    // empty.
    if (GetParam() == 1)
    {
        EXPECT_EQ(si->mmiFncs, nullptr);
    }
    else
    {
        ASSERT_NE(si->mmiFncs, nullptr);
        EXPECT_TRUE(si->mmiFncs->SI_Get && si->mmiFncs->SI_GetVars && !si->mmiFncs->reserved4);
    }
    const SI_TextRenderingFncs& text = *si->textRenderingFncs;
    EXPECT_TRUE(text.SI_BeginTextDraw && text.SI_CreateFont && text.deviceTextOut.SI_DeviceTextOut &&
                text.SI_ComplexLineBreak && text.SI_DestroyFont && text.SI_EndTextDraw &&
                text.SI_GetFontMetrics && text.SI_GetTextWidth && text.SI_SelectFont &&
                AllNull(text.reserved24));
    EXPECT_TRUE(AllNull(si->deviceControlFncs->reserved0));
    EXPECT_EQ(si->deviceControlFncs->SI_GetDeviceCapabilities(nullptr), 16u);
}

TEST_P(FlashLiteBinding, HeapRequestsStayBelowTheBudgetAndAlwaysTellTheClient)
{
    auto player = Create();
    int tag = 0;
    player->SetClientEventHandler(&m_events, &tag);
    const HostCalls host(GetParam(), m_library);
    // The budget counted in blocks, the unit in which the player asks for memory.
    const auto budgetBlocks = static_cast<uint16_t>(HeapSize() / FI_HEAP_BLOCK_SIZE);
    EXPECT_EQ(host.GetMaxAvailablePlayerMemory(), HeapSize());

    // The whole budget in one request would reach it exactly: refused, and the client still hears of it.
    EXPECT_EQ(host.Malloc(budgetBlocks), nullptr);
    EXPECT_EQ(m_events.count, 1);
    EXPECT_EQ(m_events.lastData, &tag);
    EXPECT_EQ(player->GetHeapUsage(), 0);

    // One block less leaves room for the 8-byte header, so the request is granted.
    void* most = host.Malloc(budgetBlocks - 1);
    ASSERT_NE(most, nullptr);
    EXPECT_EQ(static_cast<unsigned long>(player->GetHeapUsage()), HeapSize() - FI_HEAP_BLOCK_SIZE + 8);
    // Another block with its header would bring the usage to 16 bytes over the budget.
    EXPECT_EQ(host.Malloc(1), nullptr);

    // Empty requests cost their 8-byte header; the last one that would reach the budget is refused.
    std::vector<void*> headers;
    // Fills the remaining gap 8 bytes at a time. With blocks of 32768 bytes that takes (32768 -
    // 16) / 8 = 4094 empty requests.
    while (static_cast<unsigned long>(player->GetHeapUsage()) < HeapSize() - 8)
    {
        headers.push_back(host.Malloc(0));
        ASSERT_NE(headers.back(), nullptr);
    }
    EXPECT_EQ(static_cast<unsigned long>(player->GetHeapUsage()), HeapSize() - 8);
    // These 8 bytes would make the usage equal to the budget; the limit itself is never reached.
    EXPECT_EQ(host.Malloc(0), nullptr);

    const int events = m_events.count;
    // Freeing null changes no usage, but the client is told all the same.
    host.Free(nullptr);
    EXPECT_EQ(m_events.count, events + 1);
    EXPECT_EQ(static_cast<unsigned long>(player->GetHeapUsage()), HeapSize() - 8);
    for (void* block : headers)
        host.Free(block);
    host.Free(most);
    EXPECT_EQ(player->GetHeapUsage(), 0);
}

TEST_P(FlashLiteBinding, ErrorCodesFollowTheVersionsTableAndAFatalOneEndsThePlayer)
{
    // The two memory messages differ only in the number, which depends on the version.
    const wxString memory1_1 =
        wxString::Format(GetTextString(TextId::FLASH_TOO_MUCH_MEMORY), FILE_NAME, 1024);
    const wxString memory = wxString::Format(GetTextString(TextId::FLASH_TOO_MUCH_MEMORY), FILE_NAME, 2048);
    const wxString corrupt = wxString::Format(GetTextString(TextId::FLASH_CORRUPT), FILE_NAME);
    const wxString playback = wxString::Format(GetTextString(TextId::FLASH_PLAYBACK_FAILED), FILE_NAME);
    // One row holds a code and the message expected from 1.1 and from the later versions. A code
    // with a message is fatal for that version; one without leaves the player running.
    struct Case
    {
        int16_t code;
        wxString for1_1;
        wxString forLater;
    };
    // The versions disagree on some codes: 8 is a playback failure for the later ones and nothing
    // to 1.1, while 13 is the reverse.
    const Case cases[] = {
        {0, "", ""},
        {1, memory1_1, memory},
        {2, memory1_1, memory},
        {3, corrupt, corrupt},
        {4, "", ""},
        {8, "", playback},
        {9, "", ""},
        {10, "", corrupt},
        {11, "", ""},
        {13, playback, ""},
        {-1, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        m_errors.messages.clear();
        // Every code needs its own player, since a fatal one leaves the player of its case
        // unusable.
        auto player = Create();
        const HostCalls host(GetParam(), m_library);
        host.NotifyError(c.code);

        const wxString& expected = Is1_1() ? c.for1_1 : c.forLater;
        const bool fatal = !expected.empty();
        ASSERT_EQ(m_errors.messages.size(), fatal ? 1u : 0u);
        if (fatal)
        {
            EXPECT_EQ(m_errors.messages[0], expected);
        }
        // The error counts at once, before anything is played again.
        EXPECT_EQ(player->LastRenderSuccessful(), !fatal);

        // Read after the error was raised: the player is not destroyed inside its own callback but
        // by the next DoPlay(), which then raises this count by one and plays nothing. The record
        // runs on through all cases, so only differences are compared.
        const int destroyed = Record().destroyed;
        const int plays = Record().playCalls;
        player->DoPlay(1, FRAME);
        EXPECT_EQ(Record().destroyed, destroyed + (fatal ? 1 : 0));
        EXPECT_EQ(Record().playCalls, plays + (fatal ? 0 : 1));
        EXPECT_EQ(player->GetFrameBuffer() == nullptr, fatal);
        if (!fatal)
            continue;
        // Once the player is gone, further play and key calls end in the binding.
        player->DoPlay(1, FRAME);
        player->OfferKeyPressEvent('a');
        EXPECT_EQ(Record().playCalls, plays);
        EXPECT_EQ(Record().keyCalls, 0);
        EXPECT_FALSE(player->LastRenderSuccessful());
        EXPECT_EQ(player->GetFrameBuffer(), nullptr);
    }
}

TEST_P(FlashLiteBinding, MissingLibraryIsReportedOnceAndLeavesTheBindingInert)
{
    TempDir empty;
    // Hides the fixture's folder before the binding looks for its library.
    ScopedLibraryFolder folder(empty.Path());
    auto player = Create();
    const wxString path = empty.Path() + "/libFlashLite-" + FlashLitePlayer::VERSION_NAME[GetParam()] + ".so";
    ASSERT_EQ(m_errors.messages.size(), 1u);
    EXPECT_EQ(m_errors.messages[0], wxString::Format(GetTextString(TextId::LIBRARY_NOT_LOADED), path));

    const std::string swf = MakeSwf(0xFF0000, 1);
    // Every call on the binding returns 0 or does nothing, and none of them repeats the message.
    EXPECT_EQ(player->SetSWFDataBuffer("u", Bytes(swf), swf.size(), 1), 0);
    EXPECT_EQ(player->DoPlay(1, FRAME), 0);
    EXPECT_EQ(player->DoPlay(1, FRAME), 0);
    player->OfferKeyPressEvent('a');
    player->OfferMouseEvent(1, 1, FI_MOUSE_DOWN);
    // Stays true because no rendering has failed. A caller therefore has to check the frame buffer
    // for null as well before it uses a picture.
    EXPECT_TRUE(player->LastRenderSuccessful());
    EXPECT_EQ(player->GetFrameBuffer(), nullptr);
    EXPECT_EQ(player->GetHeapUsage(), 0);
    EXPECT_EQ(m_errors.messages.size(), 1u);
    EXPECT_EQ(Record().created, 0);
}

TEST_P(FlashLiteBinding, PlayerThatCannotBeMadeLeavesTheBindingInertWithoutAMessage)
{
    // The library itself loads, but its create call gives no player. Unlike a missing library,
    // this goes unreported.
    m_library.SetCreateFails(true);
    auto player = Create();
    EXPECT_TRUE(m_errors.messages.empty());
    // Registration and sound setup follow the creation and are skipped when it fails.
    EXPECT_EQ(Record().registerCalls, 0);
    EXPECT_EQ(Record().soundCalls, 0);
    EXPECT_EQ(player->DoPlay(1, FRAME), 0);
    EXPECT_EQ(Record().playCalls, 0);
    EXPECT_TRUE(player->LastRenderSuccessful());
    EXPECT_EQ(player->GetFrameBuffer(), nullptr);
}

TEST_P(FlashLiteBinding, ContentIsHandedOverWithTheVersionsArguments)
{
    auto player = Create();
    const std::string swf = MakeSwf(0x336699, 3);
    EXPECT_EQ(player->SetSWFDataBuffer("http://example.invalid/bogus.swf", Bytes(swf), swf.size(), 1), 1);
    EXPECT_EQ(Record().swfCalls, 1);
    EXPECT_EQ(Record().swfData, swf.data()); // not copied
    EXPECT_EQ(Record().swfSize, swf.size());
    EXPECT_EQ(Record().swfFlag, 1);
    // Only the later versions take the address; 1.1 records that none was given.
    EXPECT_EQ(Record().urlGiven, Is1_1() ? 0 : 1);
    EXPECT_STREQ(Record().url, Is1_1() ? "" : "http://example.invalid/bogus.swf");
    // Both tables are indexed by version and hold what the load call is given besides data, size,
    // flag and address.
    const uint16_t extra0[] = {1, 0, 1, 1};
    const uint16_t extra1[] = {0, 0, 0, 1};
    EXPECT_EQ(Record().swfExtra[0], extra0[GetParam()]);
    EXPECT_EQ(Record().swfExtra[1], extra1[GetParam()]);
    // The test build takes its one working block from the host heap.
    EXPECT_EQ(player->GetHeapUsage(), FI_HEAP_BLOCK_SIZE + 8);
    EXPECT_TRUE(m_errors.messages.empty());

    // The length is given because of the zero bytes: from the literal alone the string would end
    // after five characters.
    const std::string broken("FWS\x06\x04\0\0\0", 8); // declares no body
    EXPECT_EQ(player->SetSWFDataBuffer("u", Bytes(broken), broken.size(), 1), 0);
    ASSERT_EQ(m_errors.messages.size(), 1u);
    EXPECT_EQ(m_errors.messages[0], wxString::Format(GetTextString(TextId::FLASH_CORRUPT), FILE_NAME));
    // The refused content leaves no memory behind: usage falls from one block and its header to 0.
    EXPECT_EQ(player->GetHeapUsage(), 0);
}

TEST_P(FlashLiteBinding, FrameBufferFollowsTheRequestedSize)
{
    auto player = Create();
    // The first play call creates the buffer and hands it to the player before anything is drawn.
    player->DoPlay(7, FRAME);
    EXPECT_EQ(Record().frameBufferCalls, 1);
    EXPECT_EQ(Record().frameWidth, 20);
    EXPECT_EQ(Record().frameHeight, 10);
    // Four bytes for each of the 20 pixels make 80; version 1.1 is not told a row length.
    EXPECT_EQ(Record().bytesPerRow, Is1_1() ? 0 : 80);
    EXPECT_EQ(Record().frameBufferExtra, Is3_1_5() ? 8 : 0);
    EXPECT_EQ(Record().playMode, 7);
    const uint32_t* buffer = player->GetFrameBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(Record().frameBuffer, buffer);

    // An unchanged size keeps the same buffer, and the player is not told about it again.
    player->DoPlay(1, FRAME);
    EXPECT_EQ(Record().frameBufferCalls, 1);
    EXPECT_EQ(player->GetFrameBuffer(), buffer);
    EXPECT_EQ(Record().playCalls, 2);

    // 30 by 5 has fewer pixels than 20 by 10, yet the player has to be told again: both dimensions
    // count, not the total.
    player->DoPlay(1, VL::Size{30, 5});
    EXPECT_EQ(Record().frameBufferCalls, 2);
    EXPECT_EQ(Record().frameWidth, 30);
    EXPECT_EQ(Record().frameHeight, 5);
    EXPECT_EQ(Record().frameBuffer, player->GetFrameBuffer());

    // Sizes no phone screen has are refused before the player is involved.
    for (VL::Size bad : {VL::Size{0, 10}, VL::Size{10, -1}, VL::Size{5000, 10}, VL::Size{10, 70000}})
    {
        m_library.SetPlayResults({1});
        // A good rendering comes first in each round, so the failure below is due to the bad size
        // and not left over from the round before.
        player->DoPlay(1, FRAME);
        ASSERT_TRUE(player->LastRenderSuccessful());
        player->DoPlay(1, bad);
        EXPECT_FALSE(player->LastRenderSuccessful()); // the buffer is not of the size asked for
    }
    // The first round's return to 20 by 10 sets the third buffer, and the refused sizes do not
    // replace it, so later rounds set none. Three play calls from before and one good call in each
    // of four rounds make 7.
    EXPECT_EQ(Record().frameBufferCalls, 3);
    EXPECT_EQ(Record().playCalls, 7);
}

TEST_P(FlashLiteBinding, RenderResultsAreJudgedByVersion)
{
    // A row holds the results the player gives in turn, how many calls 3.1.5 makes of them, and
    // how each side judges the outcome. The other versions always make a single call.
    struct Case
    {
        std::vector<uint16_t> results;
        int callsIn3_1_5;
        bool successIn3_1_5;
        bool successElsewhere;
    };
    // Version 3.1.5 takes 0x11 and 0x10 as a wish to be called again, so 0x11 followed by 0x01
    // succeeds after two calls. The other versions stop at 0x11 and count it as a failure. A
    // player that never stops asking is cut off at MAX_PLAY_CALLS, and that still counts as
    // success.
    const Case cases[] = {
        {{0x00}, 1, true, true},
        {{0x01}, 1, true, true},
        {{0x02}, 1, false, false},
        {{0x11, 0x01}, 2, true, false},
        {{0x11, 0x02}, 2, false, false},
        {{0x21}, 1, true, false},
        {{0x10}, FlashLitePlayerSI::MAX_PLAY_CALLS, true, false}, // asks again forever
    };
    // One player serves all rows: a failed rendering, unlike a fatal error, does not end it.
    auto player = Create();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.results.front());
        m_library.SetPlayResults(c.results);
        const int before = Record().playCalls;
        const unsigned short result = player->DoPlay(1, FRAME);
        const int calls = Is3_1_5() ? c.callsIn3_1_5 : 1;
        EXPECT_EQ(Record().playCalls - before, calls);
        // DoPlay() returns the result of its last call. For 0x11, 0x02 that is 0x02 in 3.1.5 and
        // 0x11 elsewhere; when there are more calls than results, the last result stands.
        EXPECT_EQ(result, c.results[std::min<size_t>(calls, c.results.size()) - 1]);
        EXPECT_EQ(player->LastRenderSuccessful(), Is3_1_5() ? c.successIn3_1_5 : c.successElsewhere);
    }
}

TEST_P(FlashLiteBinding, KeysAndMouseReachThePlayer)
{
    auto player = Create();
    player->OfferKeyPressEvent(0x12345); // 16 bits pass
    EXPECT_EQ(Record().keyCalls, 1);
    EXPECT_EQ(Record().key, 0x2345);
    if (!Is1_1())
    {
        // The later versions also get the key as eight bytes, with the 16 bits in the fifth and
        // sixth, low byte first: 0x2345 is stored as 0x45, 0x23.
        const uint8_t keyId[8] = {0, 0, 0, 0, 0x45, 0x23, 0, 0};
        EXPECT_EQ(std::memcmp(Record().keyId, keyId, 8), 0);
    }
    player->OfferMouseEvent(12, 34, FI_MOUSE_MOVE);
    EXPECT_EQ(Record().mouseCalls, 1);
    EXPECT_EQ(Record().mouseX, 12);
    EXPECT_EQ(Record().mouseY, 34);
    EXPECT_EQ(Record().mouseCode, FI_MOUSE_MOVE);
}

TEST_P(FlashLiteBinding, EventsAndErrorsFromAWorkerThreadReachTheMainThread)
{
    auto player = Create();
    int tag = 0;
    player->SetClientEventHandler(&m_events, &tag);
    const HostCalls host(GetParam(), m_library);
    void* block = nullptr;
    // Calls the host functions from a second thread. The memory is granted there and then, while
    // the event and the message have to wait for the main thread.
    std::thread worker(
        [&]
        {
            block = host.Malloc(1);
            host.NotifyError(3);
        });
    worker.join();
    EXPECT_NE(block, nullptr);
    // Nothing has been delivered, because this thread has not yet handled its pending events.
    EXPECT_EQ(m_events.count, 0);
    EXPECT_TRUE(m_errors.messages.empty());
    EXPECT_FALSE(player->LastRenderSuccessful()); // the error counts at once

    // Delivers what the worker left behind, here on the main thread, as the recorded thread id
    // confirms.
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    EXPECT_EQ(m_events.count, 1);
    EXPECT_EQ(m_events.lastData, &tag);
    EXPECT_EQ(m_events.lastThread, std::this_thread::get_id());
    ASSERT_EQ(m_errors.messages.size(), 1u);
    EXPECT_EQ(m_errors.messages[0], wxString::Format(GetTextString(TextId::FLASH_CORRUPT), FILE_NAME));
    host.Free(block);
}

// The end of the range is excluded, so the versions are 0 to 3.
INSTANTIATE_TEST_SUITE_P(AllVersions, FlashLiteBinding, ::testing::Range(0, 4), VersionName);

TEST(FlashLiteBinding_1_1, PlayerWithAnEmptyFunctionTableDoesNothing)
{
    ScopedLibraryFolder folder(TestLibraryFolder());
    TestLibrary library(0);
    // Has to be set before the binding is created, since that is when the table is filled. Only
    // version 1.1 gets its functions this way.
    library.SetRegisterLeavesTableEmpty(true);
    ErrorCollector errors;
    auto player = CreateBinding(0, FILE_NAME);
    EXPECT_EQ(library.Record().registerCalls, 1);
    const std::string swf = MakeSwf(0, 1);
    EXPECT_EQ(player->SetSWFDataBuffer("u", Bytes(swf), swf.size(), 1), 0);
    EXPECT_EQ(player->DoPlay(1, FRAME), 0);
    player->OfferKeyPressEvent('a');
    player->OfferMouseEvent(1, 2, FI_MOUSE_UP);
    const FLT_Record& record = library.Record();
    // Counts cannot be negative, so a sum of 0 means that none of these calls got through.
    EXPECT_EQ(record.soundCalls + record.swfCalls + record.playCalls + record.frameBufferCalls +
                  record.keyCalls + record.mouseCalls,
              0);
    EXPECT_TRUE(player->LastRenderSuccessful());
    player.reset();
    // Even the end of the binding reaches no player here, whereas with a filled table it destroys
    // one.
    EXPECT_EQ(library.Record().destroyed, 0);
    EXPECT_TRUE(errors.messages.empty());
}
