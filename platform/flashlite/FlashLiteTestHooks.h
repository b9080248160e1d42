/* Controls of the test build of the stand-in player libraries. Tests reach them with dlsym on the
 * library that the binding under test has loaded; the release build exports none of them. */
#pragma once
/* Laid out by hand: the offset comments line up with the entries. */
/* clang-format off */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What the host has asked of the library since the last FLT_Reset. */
typedef struct FLT_Record
{
    int created;               /* players created */
    int destroyed;             /* players destroyed */
    unsigned long poolSize;    /* of the last creation */
    unsigned long createArgument; /* 1.1: the third argument of FI_CreatePlayer; others: the flags */
    int registerCalls;         /* 1.1: FI_RegisterCallbacks */

    int swfCalls;
    int urlGiven; /* 2.0, 2.1, 3.1.5: the call carried a URL */
    char url[128];
    const void* swfData;
    unsigned long swfSize;
    uint16_t swfFlag;
    uint16_t swfExtra[2]; /* the arguments after the flag: 1.1 one, 2.1 one, 3.1.5 two */

    int frameBufferCalls;
    void* frameBuffer;
    uint16_t frameWidth;
    uint16_t frameHeight;
    uint16_t bytesPerRow;      /* 2.0, 2.1, 3.1.5 */
    uint16_t frameBufferExtra; /* 3.1.5 */

    int playCalls;
    uint16_t playMode;

    int codePageCalls;
    uint16_t codePage;
    int soundCalls;
    uint16_t soundArgument;
    const void* soundPointer;

    int keyCalls;
    uint16_t key;
    uint8_t keyId[8]; /* 2.0, 2.1, 3.1.5: the FI_KeyId as it arrived */

    int mouseCalls;
    uint16_t mouseX;
    uint16_t mouseY;
    uint16_t mouseCode;
} FLT_Record;

/* Clears the record and every setting below. */
typedef void (*FLT_Reset_t)(void);
typedef const FLT_Record* (*FLT_GetRecord_t)(void);
/* The play results FI_DoPlay returns from now on, in order; the last one then repeats. */
typedef void (*FLT_SetPlayResults_t)(const uint16_t* results, int count);
/* Makes FI_CreatePlayer fail. */
typedef void (*FLT_SetCreateFails_t)(int fails);
/* 1.1: FI_RegisterCallbacks leaves the player's table as the host handed it. */
typedef void (*FLT_SetRegisterLeavesTableEmpty_t)(int empty);
/* Whether a play step draws its text through the host (on unless switched off). */
typedef void (*FLT_SetDrawsText_t)(int draws);
/* The last player created, and the host functions it was given (BI_Fncs or SI_Fncs). */
typedef void* (*FLT_GetLastPlayer_t)(void);
typedef const void* (*FLT_GetLastHostFunctions_t)(void);

#ifdef __cplusplus
}
#endif

/* clang-format on */
