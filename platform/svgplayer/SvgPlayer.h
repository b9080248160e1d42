#pragma once

/* The SVG player: parses an SVG document and draws it into a display buffer. The program drives it
 * through the ZP functions below and hands it a table of host functions through which the player
 * takes memory and reads every file it loads. Drawing is done by librsvg, in a drawing program of its
 * own for each drawing (SvgHelper.h), under a cap on its memory and a deadline; librsvg renders still
 * SVG only: animations have length 0 and show the document as it stands without its animation. */

#include <stddef.h>

#ifdef __cplusplus
#define ZP_API extern "C"
#else
#define ZP_API
#endif

typedef int ZPResult;

/* Results: 0 for success, negative for failure. */
enum
{
    ZP_OK = 0,
    ZP_ERR_ARGUMENT = -2,
    ZP_ERR_NO_MEMORY = -3,
    ZP_ERR_END_OF_DATA = -4,
    ZP_ERR_BAD_DATA = -5,
    ZP_ERR_TOO_LARGE = -6,
    ZP_ERR_RENDER = -7,
    ZP_ERR_STREAM_WRITE = -8
};

/* The player's codes for media types. */
enum
{
    ZP_CONTENT_UNKNOWN = 0,
    ZP_CONTENT_SVG = 1,
    ZP_CONTENT_PNG = 2,
    ZP_CONTENT_JPEG = 3,
    ZP_CONTENT_GIF = 4
};

/* Pixel format 5: per pixel red, green, blue and a transparency byte (0 opaque, 255 transparent). */
enum
{
    ZP_PIXEL_FORMAT_RGBT = 5
};

/* Room for a media type read from a data reference, its terminating zero included. */
enum
{
    ZP_MEDIA_TYPE_SIZE = 128
};

/* A document is read up to this many bytes; one that reaches it is refused. */
enum
{
    ZP_MAX_DOCUMENT_BYTES = 32 * 1024 * 1024
};

/* What a document may hold and cost before librsvg reads it; one that goes beyond is refused and
 * ZPGetRefusal says why. Work is counted in units of about the time librsvg takes to draw one simple
 * element on a phone screen of 240 x 320 pixels; it grows with the screen. */
enum
{
    /* Elements of a document, each of its embedded SVG pictures on its own. */
    ZP_MAX_ELEMENTS = 100000,
    /* Levels of elements, counting the levels that references (use, clip paths, masks, filters,
     * markers) add where they draw the elements they name. */
    ZP_MAX_DEPTH = 256,
    /* Work units of drawing one frame: every element as often as references draw it, path segments,
     * runs of text, filter effects, embedded SVG pictures at their own size; with what reading the
     * document costs once: its style sheets matched to its elements, the fonts of its texts chosen, its
     * embedded pictures decoded (each scan of a JPEG a pass over the picture). */
    ZP_MAX_FRAME_WORK = 200000,
    /* Pixels of the pictures a document embeds, together: each picture once, an SVG picture at the
     * size it is drawn at before it is placed. librsvg holds each twice as it draws (decoded and as a
     * surface), within the drawing program's memory (SvgHelper.h); a picture that did not fit there would
     * be left out without a word. */
    ZP_MAX_PICTURE_PIXELS = 3000 * 3000,
    /* SVG pictures inside SVG pictures. */
    ZP_MAX_NESTED_DOCUMENTS = 4
};

/* Why the last ZPLoadAnimation or ZPPreLoadData refused its document. */
enum
{
    ZP_REFUSED_NONE = 0,
    /* Not well-formed XML, or a reference to an entity it does not declare. */
    ZP_REFUSED_MALFORMED = 1,
    /* More than ZP_MAX_ELEMENTS elements: value is the limit. */
    ZP_REFUSED_ELEMENTS = 2,
    /* Deeper than ZP_MAX_DEPTH: value is the depth reached. */
    ZP_REFUSED_DEPTH = 3,
    /* A frame would take more than ZP_MAX_FRAME_WORK units: value is the work counted. */
    ZP_REFUSED_WORK = 4,
    /* An element that draws itself through its references. */
    ZP_REFUSED_REFERENCE_LOOP = 5,
    /* An element the player does not draw, named in name: a pattern (whose tiles librsvg makes as large
     * as transforms scale them) or a convolution filter (which librsvg cannot always take). */
    ZP_REFUSED_FEATURE = 6,
    /* A data reference other than a base64 PNG, JPEG, GIF or SVG picture of an image element. */
    ZP_REFUSED_DATA = 7,
    /* An embedded picture that the host does not decode (too large for it, or damaged). */
    ZP_REFUSED_PICTURE = 8,
    /* An embedded picture larger than ZP_MAX_PICTURE_PIXELS: width and height are its size. */
    ZP_REFUSED_PICTURE_SIZE = 9,
    /* Embedded pictures of more than ZP_MAX_PICTURE_PIXELS together: value is their pixels. */
    ZP_REFUSED_PICTURES = 10,
    /* SVG pictures nested more than ZP_MAX_NESTED_DOCUMENTS deep. */
    ZP_REFUSED_NESTING = 11,
    /* A declaration of an entity: librsvg would expand it unchecked, or read it from elsewhere. */
    ZP_REFUSED_ENTITY = 12,
    /* A document of ZP_MAX_DOCUMENT_BYTES or more: limit is that many bytes. */
    ZP_REFUSED_DOCUMENT_SIZE = 13,
    /* Measuring or drawing it took longer than the drawing program's deadline: limit is the deadline in
     * milliseconds. */
    ZP_REFUSED_TIME = 14,
    /* Drawing it needed more memory than the drawing program has, or ended the program: limit is its
     * memory in bytes. */
    ZP_REFUSED_MEMORY = 15,
    /* The drawing program could not be started or gave no answer that can be read. */
    ZP_REFUSED_DRAWING = 16
};

typedef struct ZPRefusal
{
    int reason;
    long long value;
    long long limit;
    int width;
    int height;
    char name[32];
} ZPRefusal;

typedef char ZPChar8;
typedef int ZPBool;
typedef unsigned long ZPTime; /* milliseconds */

/* What the program lends the player. Every function gets the context given to ZPCreatePlayer first.
 * Streams and decoding sessions are opaque handles of the host's. */
typedef struct ZPHostCallbacks
{
    /* size bytes of memory, *granted = size; null with *granted = 0 when there are none. */
    void* (*Malloc)(void* context, size_t size, size_t* granted);
    void (*Free)(void* context, void* memory);
    /* Opens the file at location (a location the program gave the player, or a reference text met
     * inside a document). Success with no stream means the location is not to be read. */
    ZPResult (*OpenStream)(void* context, void* reserved, const void* location, int* contentType,
                           void** stream);
    /* Up to size bytes into buffer, *count = bytes read; ZP_ERR_END_OF_DATA when none are left. */
    ZPResult (*ReadStream)(void* context, void* stream, void* buffer, size_t size, size_t* count);
    void (*CloseStream)(void* context, void* stream);
    /* Decodes the stream's picture; the session answers for its size and its pixels. */
    ZPResult (*OpenDecodeImageSession)(void* context, void* stream, void* reserved, void** session);
    ZPResult (*GetImageSize)(void* context, void* session, int* width, int* height);
    /* Red, green and blue of each pixel, rows from the top, ZPNativeColor_ByteSize(5) bytes apart. */
    ZPResult (*DecodeImage)(void* context, void* session, void* pixels);
    void (*CloseDecodeImageSession)(void* context, void* session);
    /* Unused; null. */
    void (*Reserved[3])(void);
} ZPHostCallbacks;

typedef struct ZPPlayer ZPPlayer;

typedef struct ZPDisplayBuffer
{
    unsigned char* pixels;
    int width;
    int height;
    int bytesPerPixel;
    int bytesPerRow;
    int format;
} ZPDisplayBuffer;

typedef struct ZPRenderTarget
{
    ZPDisplayBuffer* buffer;
    int width;
    int height;
} ZPRenderTarget;

/* A new player that calls the host with context; null when none can be made. */
ZP_API ZPPlayer* ZPCreatePlayer(const ZPHostCallbacks* host, void* context);
ZP_API void ZPDeletePlayer(ZPPlayer* player);

/* Reads the data at location (fonts). librsvg draws text with the system's fonts, so the data is
 * only read and checked, as a document is. */
ZP_API ZPResult ZPPreLoadData(ZPPlayer* player, const void* location);
/* Reads and parses the SVG document at location, replacing any loaded one. The document has no base
 * address: references outside it (files, addresses) are never fetched; data references are drawn. The
 * document is checked against the limits above first: each embedded PNG, JPEG or GIF picture is opened
 * through the host and must decode in a session of its own. It is then drawn once, fitted into a phone's
 * screen, and must be measured and drawn within the drawing program's deadline and memory.
 * ZP_ERR_BAD_DATA or ZP_ERR_TOO_LARGE when it is refused. */
ZP_API ZPResult ZPLoadAnimation(ZPPlayer* player, const void* location);
ZP_API void ZPUnloadAnimation(ZPPlayer* player);
/* Why the last document was refused, or why its last frame was not drawn (ZP_REFUSED_TIME,
 * ZP_REFUSED_MEMORY, ZP_REFUSED_DRAWING: it is drawn no more); reason ZP_REFUSED_NONE when it was not, or was
 * refused for another cause (no memory, a stream that fails, bytes librsvg does not take). */
ZP_API ZPResult ZPGetRefusal(ZPPlayer* player, ZPRefusal* refusal);
/* Anti-aliasing levels for shapes and text. librsvg anti-aliases as each element's rendering hints
 * ask, so the levels are checked (0 to 3) and change nothing. */
ZP_API ZPResult ZPSetAntiAlias(ZPPlayer* player, int shapes, int text);
/* The animation's length in milliseconds: always 0. */
ZP_API ZPTime ZPGetAnimationLength(ZPPlayer* player);
/* Reduces *width x *height to the size at which the document fits into it with its own aspect
 * ratio; a document without a size of its own fills the whole area. */
ZP_API ZPResult ZPGetClippedWidthHeightAt(ZPPlayer* player, ZPTime time, int* width, int* height);
ZP_API ZPResult ZPDisplayBuffer_Initialize(ZPDisplayBuffer* buffer, int width, int height, int bytesPerPixel,
                                           int bytesPerRow, void* pixels, int format);
/* Draws the document fitted into the target's width x height at the top left of its buffer; a size drawn
 * before is not drawn again. ZP_ERR_RENDER when it is not drawn: ZPGetRefusal tells whether the deadline or
 * the memory stopped it. */
ZP_API ZPResult ZPRenderFrameAt(ZPPlayer* player, const ZPRenderTarget* target, ZPTime time);

/* Splits "data:[<media type>][;<parameter>]*[;base64],<payload>", after any leading white space.
 * usable is true only for a base64 reference whose media type fits ZP_MEDIA_TYPE_SIZE; mediaType
 * gets the media type in lower case (empty when none is named); payload points into href.
 * ZP_ERR_BAD_DATA when href is no data reference. */
ZP_API ZPResult ZPHrefUtil_ParseDataHRef(const ZPChar8* href, ZPChar8 mediaType[ZP_MEDIA_TYPE_SIZE],
                                         ZPBool* usable, const ZPChar8** payload);
/* The player's code for a media type, letter case ignored. */
ZP_API int ZPHrefUtil_GetZPMIMEContentType(const ZPChar8* mediaType);
/* The media type of a file name's extension, letter case ignored; null when there is none. */
ZP_API const ZPChar8* ZPHrefUtil_GetMimetypeFromFileExtension(const ZPChar8* fileName);
ZP_API size_t ZPChar8Util_Length(const ZPChar8* text);
/* Decodes base64 text into out, which needs room for as many bytes as the text has; white space is
 * skipped. ZP_ERR_BAD_DATA for any other character outside the alphabet or a misplaced '='. */
ZP_API ZPResult ZPHrefUtil_DecodeBase64(const ZPChar8* text, size_t* length, unsigned char* out);
/* Bytes per pixel of a pixel format; 0 for an unknown format. */
ZP_API int ZPNativeColor_ByteSize(int format);
