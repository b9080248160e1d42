/* The interface between the program and its Flash Lite player libraries: the library exports, the
 * tables of functions that the two sides hand each other and the structures passed through them.
 *
 * Every table is a run of pointer-sized slots. The comments give each entry's byte offset in the
 * table's original 4-byte-slot layout; FL_SLOT() turns such an offset into the offset on this machine.
 * Tables that begin with a version and a size keep both 16-bit values in their first slot, and the
 * size they announce is the original layout's byte count, which tells the table's generation. */
#pragma once
/* Laid out by hand: the offset comments line up with the entries. */
/* clang-format off */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FL_SLOT(offset) ((offset) / 4 * sizeof(void*))

/* Versions and announced sizes of the tables. */
#define BI_FNCS_VERSION 1
#define BI_FNCS_SIZE 288
#define FI_FNCS_1_1_VERSION 1
#define FI_FNCS_1_1_SIZE 204
#define SI_FNCS_VERSION 1
#define SI_FNCS_SIZE_2_0 68
#define SI_FNCS_SIZE_2_1 80
#define SI_FNCS_SIZE_3_1_5 112

/* Error codes the players report to the host. */
#define FI_ERROR_OUT_OF_MEMORY 1
#define FI_ERROR_CORRUPT_CONTENT 3
#define FI_ERROR_PLAYBACK_1_1 13 /* 1.1 only */
#define FI_ERROR_PLAYBACK 8      /* 2.0, 2.1, 3.1.5 */

/* Mouse event codes. */
#define FI_MOUSE_DOWN 32
#define FI_MOUSE_UP 33
#define FI_MOUSE_MOVE 34

/* Size of one heap block the player asks the host for. */
#define FI_HEAP_BLOCK_SIZE 32768

/* ---------------------------------------------------------------------------------------------
 * Flash Lite 1.1
 * ------------------------------------------------------------------------------------------- */

/* The 1.1 player. Its first field belongs to the host, which stores its own object there; the rest
 * is the library's. */
typedef struct FlashPlayer
{
    void* hostObject;
} FlashPlayer;

/* A text the 1.1 player asks the host to draw. */
typedef struct FI_TextInfo_1_1
{
    const char* text; /* UTF-8 */
    uint16_t length;  /* in bytes */
    uint16_t size;    /* font size in pixels */
    int16_t x;        /* left edge */
    int16_t y;        /* baseline */
    int16_t clipLeft;
    int16_t clipRight;
    int16_t clipTop;
    int16_t clipBottom;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
} FI_TextInfo_1_1;

/* Host functions offered to the 1.1 player. */
typedef struct BI_Fncs
{
    uint16_t version; /* 0 */
    uint16_t size;    /* 2 */
    void* (*BI_Malloc)(FlashPlayer* player, uint16_t blocks);         /* 4 */
    void (*BI_Free)(FlashPlayer* player, void* block);                /* 8 */
    const void* reserved12[2];                                        /* 12 */
    void (*BI_BeginTextDraw)(FlashPlayer* player);                    /* 20 */
    int (*BI_DeviceTextOut)(FlashPlayer* player, const FI_TextInfo_1_1* info); /* 24 */
    void (*BI_EndTextDraw)(FlashPlayer* player);                      /* 28 */
    const void* reserved32[2];                                        /* 32 */
    int (*BI_GetFontMetrics)(FlashPlayer* player, uint16_t size, int* ascent, int* descent,
                             int* width); /* 40 */
    int (*BI_GetTextWidth)(FlashPlayer* player, uint16_t size, const char* text, uint16_t length,
                           int* width); /* 44 */
    const void* reserved48[20];                                       /* 48 */
    void (*BI_NotifyError)(FlashPlayer* player, int16_t code);        /* 128 */
    void (*BI_UpdateFrameInterval)(FlashPlayer* player, uint32_t interval); /* 132 */
    const void* reserved136[10];                                      /* 136 */
    uint32_t (*BI_GetMaxAvailablePlayerMemory)(FlashPlayer* player);  /* 176 */
    const void* reserved180[27];                                      /* 180 */
} BI_Fncs;

/* The 1.1 player's functions; the host zeroes the table and FI_RegisterCallbacks fills it. */
typedef struct FI_Fncs_1_1
{
    uint16_t version; /* 0 */
    uint16_t size;    /* 2 */
    const void* reserved4[2];                                         /* 4 */
    void (*FI_DestroyPlayer)(FlashPlayer* player);                    /* 12 */
    const void* reserved16[5];                                        /* 16 */
    int (*FI_SetFrameBuffer)(FlashPlayer* player, void* buffer, uint16_t width, uint16_t height); /* 36 */
    const void* reserved40[3];                                        /* 40 */
    uint16_t (*FI_SetSWFDataBuffer)(FlashPlayer* player, const uint8_t* data, unsigned long size,
                                    uint16_t flag, uint16_t one); /* 52 */
    uint16_t (*FI_DoPlay)(FlashPlayer* player, uint16_t mode);        /* 56 */
    const void* reserved60[4];                                        /* 60 */
    void (*FI_SetupDeviceSound)(FlashPlayer* player, uint16_t zero, void* none); /* 76 */
    const void* reserved80[10];                                       /* 80 */
    void (*FI_OfferKeyPressEvent)(FlashPlayer* player, uint16_t key); /* 120 */
    const void* reserved124[11];                                      /* 124 */
    void (*FI_OfferMouseEvent)(FlashPlayer* player, uint16_t x, uint16_t y, uint16_t code); /* 168 */
    const void* reserved172[8];                                       /* 172 */
} FI_Fncs_1_1;

/* Exports of the 1.1 library. */
typedef FlashPlayer* (*FI_CreatePlayer_1_1_t)(void* pool, unsigned long poolSize, unsigned long one);
typedef uint16_t (*FI_RegisterCallbacks_t)(FlashPlayer* player, const BI_Fncs* hostFunctions,
                                           FI_Fncs_1_1* playerFunctions);

/* ---------------------------------------------------------------------------------------------
 * Flash Lite 2.0, 2.1 and 3.1.5
 * ------------------------------------------------------------------------------------------- */

typedef struct FI_Fncs FI_Fncs;

/* The player: its function table, then the host object handed to FI_CreatePlayer; the rest is the
 * library's. */
typedef struct MM_Object
{
    const FI_Fncs* fncs;
    void* hostObject;
} MM_Object;

#define FI_TEXT_UTF8 1
#define FI_TEXT_UTF16 2

typedef struct FI_Text
{
    const void* chars;
    uint16_t encoding; /* FI_TEXT_UTF8 or FI_TEXT_UTF16 */
    uint32_t length;   /* in code units */
} FI_Text;

typedef struct FI_TextInfo
{
    int16_t x; /* left edge */
    int16_t y; /* baseline */
    int16_t clipLeft;
    int16_t clipRight;
    int16_t clipTop;
    int16_t clipBottom;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
} FI_TextInfo;

typedef struct FI_FontInfo
{
    const FI_Text* name;
    uint16_t size;
    uint8_t bold;   /* non-zero: set */
    uint8_t italic; /* non-zero: set */
} FI_FontInfo;

/* How a host function returns a string: it hands a zero-terminated UTF-16 string to store(). */
typedef struct FI_ReturnString FI_ReturnString;
struct FI_ReturnString
{
    void* context;
    void (*store)(FI_ReturnString* self, const uint16_t* text);
};

typedef struct FI_KeyId
{
    uint32_t reserved; /* zero */
    uint16_t key;
    uint16_t reserved2; /* zero */
} FI_KeyId;

/* Host sub-tables. */
typedef struct SI_FlashPlayerControlFncs
{
    void (*SI_Free)(MM_Object* player, void* block);                  /* 0 */
    uint32_t (*SI_GetMaxAvailablePlayerMemory)(MM_Object* player);     /* 4 */
    void* (*SI_Malloc)(MM_Object* player, uint16_t blocks);           /* 8 */
    void (*SI_UpdateFrameInterval)(MM_Object* player, uint32_t interval); /* 12 */
} SI_FlashPlayerControlFncs;

typedef int (*SI_DeviceTextOut_t)(MM_Object* player, uint16_t size, const FI_Text* text,
                                  const FI_TextInfo* info);
/* 3.1.5 passes three more arguments, which the host does not use. */
typedef int (*SI_DeviceTextOut_3_1_5_t)(MM_Object* player, uint16_t size, const FI_Text* text,
                                        const FI_TextInfo* info, const void* extra1, const void* extra2,
                                        const void* extra3);

typedef struct SI_TextRenderingFncs
{
    void (*SI_BeginTextDraw)(MM_Object* player);                                  /* 0 */
    int (*SI_CreateFont)(MM_Object* player, const FI_FontInfo* info, void** handle); /* 4 */
    union
    {
        SI_DeviceTextOut_t SI_DeviceTextOut;
        SI_DeviceTextOut_3_1_5_t SI_DeviceTextOut_3_1_5;
    } deviceTextOut; /* 8 */
    int (*SI_ComplexLineBreak)(MM_Object* player, uint16_t size, const FI_Text* text,
                               const void* deviceTextInfo); /* 12 */
    int (*SI_DestroyFont)(MM_Object* player, void* handle); /* 16 */
    void (*SI_EndTextDraw)(MM_Object* player);              /* 20 */
    const void* reserved24[2];                              /* 24 */
    int (*SI_GetFontMetrics)(MM_Object* player, uint16_t size, int* ascent, int* descent,
                             int* width); /* 32 */
    int (*SI_GetTextWidth)(MM_Object* player, uint16_t size, const FI_Text* text, int* width); /* 36 */
    int (*SI_SelectFont)(MM_Object* player, void* handle);  /* 40 */
} SI_TextRenderingFncs;

typedef struct SI_ErrorNotifyFncs
{
    void (*SI_NotifyError)(MM_Object* player, int16_t code); /* 0 */
} SI_ErrorNotifyFncs;

typedef struct SI_DeviceControlFncs
{
    const void* reserved0[7];                               /* 0 */
    uint32_t (*SI_GetDeviceCapabilities)(MM_Object* player); /* 28 */
} SI_DeviceControlFncs;

typedef int (*SI_GetVariables_t)(MM_Object* player, uint16_t count, const FI_Text* const* names,
                                 FI_ReturnString* result);

typedef struct SI_MmiFncs
{
    SI_GetVariables_t SI_Get;     /* 0 */
    const void* reserved4;        /* 4 */
    SI_GetVariables_t SI_GetVars; /* 8 */
} SI_MmiFncs;

/* Host functions offered to the 2.0, 2.1 and 3.1.5 players. */
typedef struct SI_Fncs
{
    uint16_t version; /* 0 */
    uint16_t size;    /* 2 */
    const void* reserved4;                                      /* 4 */
    const SI_FlashPlayerControlFncs* flashPlayerControlFncs;    /* 8 */
    const void* reserved12[5];                                  /* 12 */
    const SI_TextRenderingFncs* textRenderingFncs;              /* 32 */
    const SI_ErrorNotifyFncs* errorNotifyFncs;                  /* 36 */
    const void* reserved40;                                     /* 40 */
    const SI_DeviceControlFncs* deviceControlFncs;              /* 44 */
    const SI_MmiFncs* mmiFncs;                                  /* 48; none in 2.0 */
    const void* reserved52[15];                                 /* 52 */
} SI_Fncs;

/* Player sub-tables. The core table's layout and some of its signatures differ by version. */
typedef struct FI_CoreFncs_2_0
{
    const void* reserved0[4];                                           /* 0 */
    void (*FI_DestroyPlayer)(MM_Object* player);                        /* 16 */
    const void* reserved20;                                             /* 20 */
    uint16_t (*FI_SetSWFDataBuffer)(MM_Object* player, const char* url, const uint8_t* data,
                                    unsigned long size, uint16_t flag); /* 24 */
    const void* reserved28[2];                                          /* 28 */
    int (*FI_SetFrameBuffer)(MM_Object* player, void* buffer, uint16_t width, uint16_t height,
                             uint16_t bytesPerRow); /* 36 */
    const void* reserved40[2];                                          /* 40 */
    uint16_t (*FI_DoPlay)(MM_Object* player, uint16_t mode);            /* 48 */
    const void* reserved52[17];                                         /* 52 */
    void (*FI_SetNativeCodePage)(MM_Object* player, uint16_t codePage); /* 120 */
} FI_CoreFncs_2_0;

typedef struct FI_CoreFncs_2_1
{
    const void* reserved0[4];                                           /* 0 */
    void (*FI_DestroyPlayer)(MM_Object* player);                        /* 16 */
    const void* reserved20;                                             /* 20 */
    uint16_t (*FI_SetSWFDataBuffer)(MM_Object* player, const char* url, const uint8_t* data,
                                    unsigned long size, uint16_t flag, uint16_t extra1); /* 24 */
    const void* reserved28[2];                                          /* 28 */
    int (*FI_SetFrameBuffer)(MM_Object* player, void* buffer, uint16_t width, uint16_t height,
                             uint16_t bytesPerRow); /* 36 */
    const void* reserved40[2];                                          /* 40 */
    uint16_t (*FI_DoPlay)(MM_Object* player, uint16_t mode);            /* 48 */
    const void* reserved52[22];                                         /* 52 */
    void (*FI_SetNativeCodePage)(MM_Object* player, uint16_t codePage); /* 140 */
} FI_CoreFncs_2_1;

typedef struct FI_CoreFncs_3_1_5
{
    const void* reserved0[3];                                           /* 0 */
    uint16_t (*FI_GetDisplayFormat)(MM_Object* player);                 /* 12 */
    void (*FI_DestroyPlayer)(MM_Object* player);                        /* 16 */
    const void* reserved20;                                             /* 20 */
    uint16_t (*FI_SetSWFDataBuffer)(MM_Object* player, const char* url, const uint8_t* data,
                                    unsigned long size, uint16_t flag, uint16_t extra1,
                                    uint16_t extra2); /* 24 */
    const void* reserved28[2];                                          /* 28 */
    int (*FI_SetFrameBuffer)(MM_Object* player, void* buffer, uint16_t width, uint16_t height,
                             uint16_t bytesPerRow, uint16_t extra); /* 36 */
    const void* reserved40[2];                                          /* 40 */
    uint16_t (*FI_DoPlay)(MM_Object* player, uint16_t mode);            /* 48 */
    const void* reserved52[22];                                         /* 52 */
    void (*FI_SetNativeCodePage)(MM_Object* player, uint16_t codePage); /* 140 */
} FI_CoreFncs_3_1_5;

typedef struct FI_KeyFncs
{
    const void* reserved0[2];                                                 /* 0 */
    void (*FI_OfferKeyPressEvent)(MM_Object* player, const FI_KeyId* key);    /* 8 */
} FI_KeyFncs;

typedef struct FI_MouseFncs
{
    void (*FI_OfferMouseEvent)(MM_Object* player, uint16_t x, uint16_t y, uint16_t code); /* 0 */
} FI_MouseFncs;

typedef struct FI_SoundFncs
{
    void (*FI_SetupDeviceSound)(MM_Object* player, uint16_t zero, void* none, uint16_t zero2); /* 0 */
} FI_SoundFncs;

/* The player's table of sub-tables. */
struct FI_Fncs
{
    uint16_t version;          /* 0 */
    uint16_t size;             /* 2 */
    const void* reserved4;     /* 4 */
    const void* core;          /* 8: FI_CoreFncs_2_0, _2_1 or _3_1_5 by the library's version */
    const void* reserved12[2]; /* 12 */
    const FI_KeyFncs* keys;    /* 20 */
    const FI_MouseFncs* mouse; /* 24 */
    const FI_SoundFncs* sound; /* 28 */
};

/* Export of the 2.0, 2.1 and 3.1.5 libraries. */
typedef MM_Object* (*FI_CreatePlayer_t)(void* pool, unsigned long poolSize, void* hostObject,
                                        const SI_Fncs* hostFunctions, unsigned long flags);

#ifdef __cplusplus
}
#define FL_STATIC_ASSERT static_assert
#else
#define FL_STATIC_ASSERT _Static_assert
#endif

/* The layout checks: each named entry sits in its slot, and each table has its announced length. */
#define FL_CHECK_SLOT(type, member, offset)                                                                \
    FL_STATIC_ASSERT(offsetof(type, member) == FL_SLOT(offset), #type "::" #member " is out of place")

FL_CHECK_SLOT(BI_Fncs, BI_Malloc, 4);
FL_CHECK_SLOT(BI_Fncs, BI_BeginTextDraw, 20);
FL_CHECK_SLOT(BI_Fncs, BI_GetFontMetrics, 40);
FL_CHECK_SLOT(BI_Fncs, BI_NotifyError, 128);
FL_CHECK_SLOT(BI_Fncs, BI_GetMaxAvailablePlayerMemory, 176);
FL_CHECK_SLOT(BI_Fncs, reserved180, 180);
FL_CHECK_SLOT(FI_Fncs_1_1, FI_DestroyPlayer, 12);
FL_CHECK_SLOT(FI_Fncs_1_1, FI_SetFrameBuffer, 36);
FL_CHECK_SLOT(FI_Fncs_1_1, FI_SetSWFDataBuffer, 52);
FL_CHECK_SLOT(FI_Fncs_1_1, FI_SetupDeviceSound, 76);
FL_CHECK_SLOT(FI_Fncs_1_1, FI_OfferKeyPressEvent, 120);
FL_CHECK_SLOT(FI_Fncs_1_1, FI_OfferMouseEvent, 168);
FL_CHECK_SLOT(SI_Fncs, flashPlayerControlFncs, 8);
FL_CHECK_SLOT(SI_Fncs, textRenderingFncs, 32);
FL_CHECK_SLOT(SI_Fncs, deviceControlFncs, 44);
FL_CHECK_SLOT(SI_Fncs, mmiFncs, 48);
FL_CHECK_SLOT(SI_TextRenderingFncs, deviceTextOut, 8);
FL_CHECK_SLOT(SI_TextRenderingFncs, SI_GetFontMetrics, 32);
FL_CHECK_SLOT(SI_TextRenderingFncs, SI_SelectFont, 40);
FL_CHECK_SLOT(SI_DeviceControlFncs, SI_GetDeviceCapabilities, 28);
FL_CHECK_SLOT(SI_MmiFncs, SI_GetVars, 8);
FL_CHECK_SLOT(FI_CoreFncs_2_0, FI_DestroyPlayer, 16);
FL_CHECK_SLOT(FI_CoreFncs_2_0, FI_SetSWFDataBuffer, 24);
FL_CHECK_SLOT(FI_CoreFncs_2_0, FI_SetFrameBuffer, 36);
FL_CHECK_SLOT(FI_CoreFncs_2_0, FI_DoPlay, 48);
FL_CHECK_SLOT(FI_CoreFncs_2_0, FI_SetNativeCodePage, 120);
FL_CHECK_SLOT(FI_CoreFncs_2_1, FI_SetNativeCodePage, 140);
FL_CHECK_SLOT(FI_CoreFncs_3_1_5, FI_GetDisplayFormat, 12);
FL_CHECK_SLOT(FI_CoreFncs_3_1_5, FI_DoPlay, 48);
FL_CHECK_SLOT(FI_CoreFncs_3_1_5, FI_SetNativeCodePage, 140);
FL_CHECK_SLOT(FI_KeyFncs, FI_OfferKeyPressEvent, 8);
FL_CHECK_SLOT(FI_Fncs, core, 8);
FL_CHECK_SLOT(FI_Fncs, keys, 20);
FL_CHECK_SLOT(FI_Fncs, sound, 28);

FL_STATIC_ASSERT(sizeof(BI_Fncs) == FL_SLOT(BI_FNCS_SIZE), "BI_Fncs has the wrong length");
FL_STATIC_ASSERT(sizeof(FI_Fncs_1_1) == FL_SLOT(FI_FNCS_1_1_SIZE), "FI_Fncs_1_1 has the wrong length");
FL_STATIC_ASSERT(sizeof(SI_Fncs) == FL_SLOT(SI_FNCS_SIZE_3_1_5), "SI_Fncs has the wrong length");

#undef FL_CHECK_SLOT
#undef FL_STATIC_ASSERT

/* clang-format on */
