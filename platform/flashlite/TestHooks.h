/* The state behind the test build's controls, as the player code reads and writes it. */
#pragma once

#include "FlashLiteTestHooks.h"

extern FLT_Record flt_record;
extern int flt_createFails;
extern int flt_registerLeavesTableEmpty;
extern int flt_drawsText;

/* The result the next play step returns, given the one it would return on its own. */
uint16_t FLT_NextPlayResult(uint16_t own);
void FLT_NotePlayer(void* player, const void* hostFunctions);
