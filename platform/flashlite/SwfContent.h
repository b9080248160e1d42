/* What the stand-in player reads of an SWF file: the movie header and the background colour. */
#pragma once

#include <stdint.h>

/* Where the player takes its memory from: the host's heap, in blocks of FI_HEAP_BLOCK_SIZE bytes. */
typedef struct SwfHeap
{
    void* context;
    void* (*allocate)(void* context, uint16_t blocks);
    void (*release)(void* context, void* block);
} SwfHeap;

typedef struct SwfContent
{
    uint8_t* inflated;   /* the inflated body of a compressed file, in host blocks; else null */
    uint32_t background; /* 0x00RRGGBB; white unless the file sets it before its first frame */
    uint16_t frameCount;
} SwfContent;

typedef enum SwfResult
{
    SWF_OK,
    SWF_CORRUPT,
    SWF_OUT_OF_MEMORY
} SwfResult;

/* Reads an uncompressed ("FWS") or zlib-compressed ("CWS") file held in memory. A compressed body is
 * inflated into host memory, never beyond the length the header declares. Whatever the result, the
 * caller releases the content with SwfContent_Release. */
SwfResult SwfContent_Load(SwfContent* content, const uint8_t* data, unsigned long size, const SwfHeap* heap);
void SwfContent_Release(SwfContent* content, const SwfHeap* heap);
