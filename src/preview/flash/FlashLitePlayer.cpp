/*
 * Holds the per-version limits and names; the three arrays must keep the same version order.
 */
#include "preview/flash/FlashLitePlayer.h"

const wchar_t* const FlashLitePlayer::VERSION_NAME[4] = {L"1.1", L"2.0", L"2.1", L"3.1.5"};
const uint32_t FlashLitePlayer::MAX_FILE_SIZE[4] = {131072, 262144, 262144, 262144};
const uint32_t FlashLitePlayer::HEAP_SIZE[4] = {1048576, 2097152, 2097152, 2097152};
