/*
 * Holds the state that a test shares with the player code: a record, three switches, a list of
 * play results and the last player noted. A test sets the switches and results through the
 * exported functions and reads back what the player code left. Everything is a plain global
 * without locking.
 */
#include "TestHooks.h"

#include <string.h>

#define FLT_EXPORT __attribute__((visibility("default")))

enum
{
    MAX_PLAY_RESULTS = 16
};

FLT_Record flt_record;
int flt_createFails;
int flt_registerLeavesTableEmpty;
int flt_drawsText = 1;

static uint16_t s_playResults[MAX_PLAY_RESULTS];
static int s_playResultCount;
static int s_nextPlayResult;
static void* s_lastPlayer;
static const void* s_lastHostFunctions;

/* With no list set, the caller's own result passes through. Otherwise the last entry repeats: a
   list of 5, 7 gives 5, 7, 7, 7. */
uint16_t FLT_NextPlayResult(uint16_t own)
{
    if (s_playResultCount == 0)
        return own;
    const uint16_t result = s_playResults[s_nextPlayResult];
    if (s_nextPlayResult + 1 < s_playResultCount)
        ++s_nextPlayResult;
    return result;
}

void FLT_NotePlayer(void* player, const void* hostFunctions)
{
    s_lastPlayer = player;
    s_lastHostFunctions = hostFunctions;
}

FLT_EXPORT void FLT_Reset(void)
{
    memset(&flt_record, 0, sizeof flt_record);
    flt_createFails = 0;
    flt_registerLeavesTableEmpty = 0;
    flt_drawsText = 1;
    s_playResultCount = 0;
    s_nextPlayResult = 0;
}

FLT_EXPORT const FLT_Record* FLT_GetRecord(void)
{
    return &flt_record;
}

FLT_EXPORT void FLT_SetPlayResults(const uint16_t* results, int count)
{
    /* A count of -1 becomes 0 and 20 becomes 16; at 0 results is not read and may be null. */
    s_playResultCount = count < 0 ? 0 : count > MAX_PLAY_RESULTS ? MAX_PLAY_RESULTS : count;
    if (s_playResultCount)
        memcpy(s_playResults, results, s_playResultCount * sizeof *results);
    s_nextPlayResult = 0;
}

FLT_EXPORT void FLT_SetCreateFails(int fails)
{
    flt_createFails = fails;
}

FLT_EXPORT void FLT_SetRegisterLeavesTableEmpty(int empty)
{
    flt_registerLeavesTableEmpty = empty;
}

FLT_EXPORT void FLT_SetDrawsText(int draws)
{
    flt_drawsText = draws;
}

FLT_EXPORT void* FLT_GetLastPlayer(void)
{
    return s_lastPlayer;
}

FLT_EXPORT const void* FLT_GetLastHostFunctions(void)
{
    return s_lastHostFunctions;
}
