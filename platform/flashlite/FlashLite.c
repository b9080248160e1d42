/* A stand-in Flash Lite player. It speaks the interface of its version (FL_VERSION 11, 20, 21 or 315),
 * reads the SWF header and background colour, and on each play step draws the background, a marker
 * that moves the same way on every run, and one line of device text through the host. It does not
 * render real SWF content. */
#include "FlashLiteApi.h"
#include "SwfContent.h"

#include <stdio.h>
#include <string.h>

#ifdef FL_TEST_HOOKS
#include "TestHooks.h"
/* In a build with test hooks the statement runs as written. It may hold several statements split
   by semicolons, or a return that leaves the calling function, but a comma only inside
   parentheses, as the preprocessor would otherwise see a second argument. */
#define FLT_NOTE(statement)                                                                                  \
    do                                                                                                       \
    {                                                                                                        \
        statement;                                                                                           \
    } while (0)
#define FLT_DRAWS_TEXT flt_drawsText
#else
/* Without the hooks the argument disappears unevaluated. Nothing the player depends on may
   therefore stand inside a note, and parameters used only there need a cast to void to avoid
   warnings. */
#define FLT_NOTE(statement)                                                                                  \
    do                                                                                                       \
    {                                                                                                        \
    } while (0)
#define FLT_DRAWS_TEXT 1
#endif

#if FL_VERSION != 11 && FL_VERSION != 20 && FL_VERSION != 21 && FL_VERSION != 315
#error "FL_VERSION must be 11, 20, 21 or 315"
#endif

/* Keeps a function visible to the host even when the library is built with hidden symbols. Only
   the entry points carry it; the host reaches the other functions through the function tables. */
#define FL_EXPORT __attribute__((visibility("default")))

enum
{
    /* The first two are the results of Play; the text values are the font size given to the host
       and the distance in pixels from the left and bottom edges. */
    PLAY_RENDERED = 1,
    PLAY_FAILED = 2,
    TEXT_SIZE = 12,
    TEXT_MARGIN = 4
};

/* All state of one player. The public part must stay the first member: the host holds a pointer to
   it, and Self casts that pointer back to the whole Player. */
typedef struct Player
{
#if FL_VERSION == 11
    FlashPlayer pub;
    /* Null until FI_RegisterCallbacks succeeds, which is why the host calls of this version test
       it first. */
    const BI_Fncs* host;
#else
    MM_Object pub;
    /* FI_CreatePlayer refuses a null table, so the code of these versions tests only the tables
       inside it. */
    const SI_Fncs* host;
    /* Made by the host at the first text drawn, then reused until Destroy hands it back. */
    void* font;
#endif
    /* The host's own pixels, four bytes each. Null means that no frame is set, and Play then
       fails. */
    uint32_t* frame;
    uint16_t width;
    uint16_t height;
    /* Distance from one row to the next in pixels; at least the width, and larger when rows are
       padded. */
    uint16_t rowPixels;
    int loaded;
    /* Heap block held while content is loaded, handed back by UnloadContent. */
    void* workBlock;
    SwfContent content;
    /* Number of steps drawn since the last load. The marker's place and the frame number shown
       both follow from it alone. */
    uint32_t step;
} Player;

/* ---- Calls to the host ---------------------------------------------------------------------- */

#if FL_VERSION == 11
static void* HostMalloc(Player* p, uint16_t blocks)
{
    /* A host that is not registered yet, or offers no allocator, gives null, which LoadContent
       reports as out of memory. The size counts heap blocks, not bytes. */
    return p->host && p->host->BI_Malloc ? p->host->BI_Malloc(&p->pub, blocks) : NULL;
}

static void HostFree(Player* p, void* block)
{
    if (p->host && p->host->BI_Free)
        p->host->BI_Free(&p->pub, block);
}

static void HostNotifyError(Player* p, int16_t code)
{
    if (p->host && p->host->BI_NotifyError)
        p->host->BI_NotifyError(&p->pub, code);
}
#else
static void* HostMalloc(Player* p, uint16_t blocks)
{
    /* Both the control table and its entries are optional; a missing one acts like a failed
       allocation. */
    const SI_FlashPlayerControlFncs* control = p->host->flashPlayerControlFncs;
    return control && control->SI_Malloc ? control->SI_Malloc(&p->pub, blocks) : NULL;
}

static void HostFree(Player* p, void* block)
{
    const SI_FlashPlayerControlFncs* control = p->host->flashPlayerControlFncs;
    if (control && control->SI_Free)
        control->SI_Free(&p->pub, block);
}

static void HostNotifyError(Player* p, int16_t code)
{
    const SI_ErrorNotifyFncs* errors = p->host->errorNotifyFncs;
    if (errors && errors->SI_NotifyError)
        errors->SI_NotifyError(&p->pub, code);
}
#endif

/* Lets the SWF content code use the host's heap without knowing the Player: the context pointer in
   SwfHeap is the player, passed back on each call. */
static void* HeapAllocate(void* context, uint16_t blocks)
{
    return HostMalloc((Player*)context, blocks);
}

static void HeapRelease(void* context, void* block)
{
    HostFree((Player*)context, block);
}

/* ---- Content -------------------------------------------------------------------------------- */

static void UnloadContent(Player* p)
{
    /* Built on the stack for this call only, as in LoadContent; it carries no state beyond the
       player pointer. */
    const SwfHeap heap = {p, HeapAllocate, HeapRelease};
    /* Also reached before anything was loaded, with the content still zeroed by PlayerOnPool,
       because LoadContent always unloads first. */
    SwfContent_Release(&p->content, &heap);
    if (p->workBlock)
        HostFree(p, p->workBlock);
    /* Clearing the pointer keeps a second unload, such as Destroy after a failed load, from
       freeing the block twice. */
    p->workBlock = NULL;
    p->loaded = 0;
}

/* The player keeps the host's bytes without copying them; it works in one heap block of its own. */
static uint16_t LoadContent(Player* p, const uint8_t* data, unsigned long size)
{
    /* The former content goes first, so a load that fails leaves the player empty rather than
       still playing the old content. */
    UnloadContent(p);
    p->workBlock = HostMalloc(p, 1);
    if (!p->workBlock)
    {
        HostNotifyError(p, FI_ERROR_OUT_OF_MEMORY);
        return 0;
    }
    const SwfHeap heap = {p, HeapAllocate, HeapRelease};
    const SwfResult result = SwfContent_Load(&p->content, data, size, &heap);
    /* Whatever was taken from the heap is given back before the host hears of the error. Running
       out of memory keeps its own code; every other failure counts as corrupt content. */
    if (result != SWF_OK)
    {
        UnloadContent(p);
        HostNotifyError(p, result == SWF_OUT_OF_MEMORY ? FI_ERROR_OUT_OF_MEMORY : FI_ERROR_CORRUPT_CONTENT);
        return 0;
    }
    p->loaded = 1;
    /* Each load starts again at step 0, so the same content shows the same sequence of pictures. */
    p->step = 0;
    return 1;
}

/* ---- Drawing -------------------------------------------------------------------------------- */

static void FillRect(Player* p, unsigned left, unsigned top, unsigned right, unsigned bottom, uint32_t rgb)
{
    /* Right and bottom are exclusive, so equal edges draw nothing. There is no clipping: the
       caller must stay inside the frame. */
    for (unsigned y = top; y < bottom; ++y)
    {
        /* Rows are found by rowPixels, not by width: with a width of 240 and 256 pixels a row, row
           2 starts at pixel 512 and the padding stays untouched. */
        uint32_t* row = p->frame + (size_t)y * p->rowPixels;
        /* The top byte of each pixel is forced to 0xFF, whatever the colour passed in holds there. */
        for (unsigned x = left; x < right; ++x)
            row[x] = 0xFF000000u | rgb;
    }
}

/* Runs 0, 1, ... range, range - 1, ... 0 and again. */
static unsigned Bounce(uint32_t t, unsigned range)
{
    /* A marker that fills the whole side has no room to move; without this the remainder below
       would divide by zero. */
    if (range == 0)
        return 0;
    /* One round trip takes twice the range. For a range of 3, t = 0 to 6 gives 0, 1, 2, 3, 2, 1,
       0: phase 4 is past the turn and becomes 6 - 4 = 2. */
    const uint32_t phase = t % (2 * range);
    return phase < range ? phase : 2 * range - phase;
}

/* Black on light backgrounds, white on dark ones. */
static uint32_t ContrastColour(uint32_t background)
{
    /* The weights add up to 1000, so the result runs from 0 to 255. Pure red gives 255 * 299 /
       1000 = 76, which counts as dark and gets white ink. */
    const uint32_t luma =
        (((background >> 16) & 0xFF) * 299 + ((background >> 8) & 0xFF) * 587 + (background & 0xFF) * 114) /
        1000;
    return luma > 127 ? 0x000000 : 0xFFFFFF;
}

/* Frame sizes reach 65,535 but the host's text coordinates are signed 16-bit. A size of 40,000
   becomes 32,767 instead of turning negative. */
static int16_t Clamp16(unsigned value)
{
    return (int16_t)(value > 0x7FFF ? 0x7FFF : value);
}

#if FL_VERSION == 11
static void DrawText(Player* p, const char* text, uint32_t rgb)
{
    const BI_Fncs* host = p->host;
    /* Only the text call itself is required. Without it the step is drawn with no text, while the
       begin and end calls are each made if present. */
    if (!host || !host->BI_DeviceTextOut)
        return;
    /* The values are positional and must follow the field order of FI_TextInfo_1_1. The text sits
       4 pixels above the bottom edge, at 316 for a height of 320, or at 0 in a frame too low for
       the margin. The text pointer is the caller's local buffer, good only during this draw. */
    FI_TextInfo_1_1 info = {text,
                            (uint16_t)strlen(text),
                            TEXT_SIZE,
                            TEXT_MARGIN,
                            Clamp16(p->height > TEXT_MARGIN ? p->height - TEXT_MARGIN : 0),
                            0,
                            Clamp16(p->width),
                            0,
                            Clamp16(p->height),
                            (uint8_t)(rgb >> 16),
                            (uint8_t)(rgb >> 8),
                            (uint8_t)rgb};
    if (host->BI_BeginTextDraw)
        host->BI_BeginTextDraw(&p->pub);
    host->BI_DeviceTextOut(&p->pub, &info);
    if (host->BI_EndTextDraw)
        host->BI_EndTextDraw(&p->pub);
}
#else
static void DrawText(Player* p, const char* text, uint32_t rgb)
{
    const SI_TextRenderingFncs* t = p->host->textRenderingFncs;
    if (!t || !t->deviceTextOut.SI_DeviceTextOut)
        return;
    /* Each byte is widened to one UTF-16 unit, which is right for the digits and slash that
       DrawStep passes. Text beyond 32 units is cut off, and no terminator is added, since the
       length travels along. */
    uint16_t units[32];
    uint32_t length = 0;
    while (text[length] && length < sizeof units / sizeof *units)
    {
        units[length] = (uint8_t)text[length];
        ++length;
    }
    const FI_Text string = {units, FI_TEXT_UTF16, length};
    /* Same placing as in the 1.1 version, but the text and its size are passed separately. These
       values are positional too. */
    const FI_TextInfo info = {TEXT_MARGIN,
                              Clamp16(p->height > TEXT_MARGIN ? p->height - TEXT_MARGIN : 0),
                              0,
                              Clamp16(p->width),
                              0,
                              Clamp16(p->height),
                              (uint8_t)(rgb >> 16),
                              (uint8_t)(rgb >> 8),
                              (uint8_t)rgb};
    if (t->SI_BeginTextDraw)
        t->SI_BeginTextDraw(&p->pub);
    /* Tried only while there is no font: a success is kept for later steps, and a failure is tried
       again at the next draw. It comes after the begin call, so that creating, selecting and
       drawing all fall within one text session. */
    if (!p->font && t->SI_CreateFont)
    {
        const FI_FontInfo font = {NULL, TEXT_SIZE, 0, 0};
        t->SI_CreateFont(&p->pub, &font, &p->font);
    }
    /* With no font the text is still sent, without a selection being made. */
    if (p->font && t->SI_SelectFont)
        t->SI_SelectFont(&p->pub, p->font);
#if FL_VERSION == 315
    t->deviceTextOut.SI_DeviceTextOut_3_1_5(&p->pub, TEXT_SIZE, &string, &info, NULL, NULL, NULL);
#else
    t->deviceTextOut.SI_DeviceTextOut(&p->pub, TEXT_SIZE, &string, &info);
#endif
    if (t->SI_EndTextDraw)
        t->SI_EndTextDraw(&p->pub);
}
#endif

static void DrawStep(Player* p)
{
    const uint32_t background = p->content.background;
    /* The whole frame is repainted on each step, which also wipes out the marker and text of the
       step before. */
    FillRect(p, 0, 0, p->width, p->height, background);

    /* About an eighth of the shorter side: a 240 x 320 frame gets a marker of 240 / 8 + 2 = 32
       pixels. */
    const unsigned side = (p->width < p->height ? p->width : p->height) / 8 + 2;
    /* The added 2 can exceed a frame one pixel wide or high. The marker is then dropped, as the
       unsigned subtractions below would otherwise wrap round to huge ranges. */
    const unsigned markerSide = side > p->width || side > p->height ? 0 : side;
    /* The ranges leave room for the marker, since FillRect does not clip. At 240 x 320 they are
       208 and 288: step 70 puts x at 416 - 210 = 206, already on the way back, and y at 140. */
    const unsigned x = Bounce(p->step * 3, p->width - markerSide);
    const unsigned y = Bounce(p->step * 2, p->height - markerSide);
    const uint32_t ink = ContrastColour(background);
    FillRect(p, x, y, x + markerSide, y + markerSide, ink);

    if (FLT_DRAWS_TEXT)
    {
        char text[32];
        const unsigned frames = p->content.frameCount;
        /* Frames are shown counting from 1 and wrap round: step 12 of 10 frames reads "3/10".
           Content with no frames reads "1/0", which avoids a remainder by zero. */
        snprintf(text, sizeof text, "%u/%u", frames ? p->step % frames + 1 : 1, frames);
        DrawText(p, text, ink);
    }
}

static uint16_t Play(Player* p, uint16_t mode)
{
    FLT_NOTE(++flt_record.playCalls; flt_record.playMode = mode);
    (void)mode;
    uint16_t result = PLAY_FAILED;
    /* Needs both content and a frame, set in either order. If one is missing the call fails,
       nothing is drawn and the step does not advance. */
    if (p->loaded && p->frame)
    {
        DrawStep(p);
        /* Counted after drawing, so the first play after a load shows step 0. */
        ++p->step;
        result = PLAY_RENDERED;
    }
    /* A test can replace the result here, after the step has really been drawn and counted. */
    FLT_NOTE(result = FLT_NextPlayResult(result));
    return result;
}

static int SetFrame(Player* p, void* buffer, uint16_t width, uint16_t height, unsigned rowPixels)
{
    /* A row shorter than the width would make rows overlap. The call is refused and the frame set
       before stays in use. */
    if (rowPixels < width)
        return 0;
    /* Only the pointer is kept, so the buffer has to remain valid until it is replaced or the
       player is destroyed. A null buffer detaches the frame, and Play then fails until a new one
       is set. */
    p->frame = (uint32_t*)buffer;
    p->width = buffer ? width : 0;
    p->height = buffer ? height : 0;
    /* The narrowing loses nothing: callers pass either a 16-bit width or a 16-bit byte count
       divided by 4. */
    p->rowPixels = (uint16_t)rowPixels;
    return 1;
}

static void Destroy(Player* p)
{
    FLT_NOTE(++flt_record.destroyed);
#if FL_VERSION != 11
    const SI_TextRenderingFncs* t = p->host->textRenderingFncs;
    /* The font belongs to the host, so it can only be given back through the host's table, and
       only if that table offers the call. */
    if (p->font && t && t->SI_DestroyFont)
        t->SI_DestroyFont(&p->pub, p->font);
    p->font = NULL;
#endif
    /* Gives back what came from the host's heap. The Player itself is not freed, because it lies
       in the host's pool. */
    UnloadContent(p);
    p->frame = NULL;
}

/* The player lives on the host's memory pool. */
static Player* PlayerOnPool(void* pool, unsigned long poolSize)
{
    /* A pool that is missing, too small or not aligned for a Player is refused before anything is
       written to it. */
    if (!pool || poolSize < sizeof(Player) || (uintptr_t)pool % _Alignof(Player) != 0)
        return NULL;
    Player* p = (Player*)pool;
    /* The zeroes are the starting state the other functions rely on: no frame, no font, nothing
       loaded and no work block to free. */
    memset(p, 0, sizeof *p);
    return p;
}

#if FL_VERSION == 11
/* ---- Flash Lite 1.1 ------------------------------------------------------------------------- */

static Player* Self(FlashPlayer* player)
{
    /* Valid only because pub is the first member of Player, so both have the same address. */
    return (Player*)player;
}

static void FI_DestroyPlayer(FlashPlayer* player)
{
    Destroy(Self(player));
}

static int FI_SetFrameBuffer(FlashPlayer* player, void* buffer, uint16_t width, uint16_t height)
{
    FLT_NOTE(++flt_record.frameBufferCalls; flt_record.frameBuffer = buffer; flt_record.frameWidth = width;
             flt_record.frameHeight = height);
    /* This version passes no row length, so rows are taken to follow each other without padding
       and the width serves for both. */
    return SetFrame(Self(player), buffer, width, height, width);
}

static uint16_t FI_SetSWFDataBuffer(FlashPlayer* player, const uint8_t* data, unsigned long size,
                                    uint16_t flag, uint16_t one)
{
    /* The flag and the last argument are recorded for tests and have no effect on loading. */
    FLT_NOTE(++flt_record.swfCalls; flt_record.swfData = data; flt_record.swfSize = size;
             flt_record.swfFlag = flag; flt_record.swfExtra[0] = one);
    (void)flag;
    (void)one;
    return LoadContent(Self(player), data, size);
}

static uint16_t FI_DoPlay(FlashPlayer* player, uint16_t mode)
{
    return Play(Self(player), mode);
}

/* Sound, key and mouse calls are accepted so that the host can make them, but they change nothing
   in the player or its picture. */
static void FI_SetupDeviceSound(FlashPlayer* player, uint16_t zero, void* none)
{
    FLT_NOTE(++flt_record.soundCalls; flt_record.soundArgument = zero; flt_record.soundPointer = none);
    (void)player;
    (void)zero;
    (void)none;
}

static void FI_OfferKeyPressEvent(FlashPlayer* player, uint16_t key)
{
    FLT_NOTE(++flt_record.keyCalls; flt_record.key = key);
    (void)player;
    (void)key;
}

static void FI_OfferMouseEvent(FlashPlayer* player, uint16_t x, uint16_t y, uint16_t code)
{
    FLT_NOTE(++flt_record.mouseCalls; flt_record.mouseX = x; flt_record.mouseY = y;
             flt_record.mouseCode = code);
    (void)player;
    (void)x;
    (void)y;
    (void)code;
}

/* First of two steps in this version: the player is placed on the pool here, but has no host
   functions until FI_RegisterCallbacks is called. Null means that the pool was refused. */
FL_EXPORT FlashPlayer* FI_CreatePlayer(void* pool, unsigned long poolSize, unsigned long one)
{
    FLT_NOTE(flt_record.poolSize = poolSize; flt_record.createArgument = one);
    (void)one;
    /* The return inside the note leaves FI_CreatePlayer itself, before the pool is touched. */
    FLT_NOTE(if (flt_createFails) return NULL);
    Player* p = PlayerOnPool(pool, poolSize);
    if (!p)
        return NULL;
    FLT_NOTE(++flt_record.created; FLT_NotePlayer(&p->pub, NULL));
    return &p->pub;
}

/* Exchanges the function tables: the player keeps the host's and fills in its own. A return of 0
   means neither was changed. */
FL_EXPORT uint16_t FI_RegisterCallbacks(FlashPlayer* player, const BI_Fncs* host, FI_Fncs_1_1* table)
{
    FLT_NOTE(++flt_record.registerCalls; FLT_NotePlayer(player, host));
    /* The caller must set the version and size of its empty table beforehand. Versions have to
       match exactly, while a size may be larger than needed but not smaller, since entries past
       the end would otherwise be used. */
    if (!player || !host || !table || host->version != BI_FNCS_VERSION || host->size < BI_FNCS_SIZE ||
        table->version != FI_FNCS_1_1_VERSION || table->size < FI_FNCS_1_1_SIZE)
        return 0;
    /* The table is not copied, so the host must keep it alive as long as the player. */
    Self(player)->host = host;
    /* Lets a test see a registration that reports success yet leaves the table's functions unset. */
    FLT_NOTE(if (flt_registerLeavesTableEmpty) return 1);
    table->FI_DestroyPlayer = FI_DestroyPlayer;
    table->FI_SetFrameBuffer = FI_SetFrameBuffer;
    table->FI_SetSWFDataBuffer = FI_SetSWFDataBuffer;
    table->FI_DoPlay = FI_DoPlay;
    table->FI_SetupDeviceSound = FI_SetupDeviceSound;
    table->FI_OfferKeyPressEvent = FI_OfferKeyPressEvent;
    table->FI_OfferMouseEvent = FI_OfferMouseEvent;
    return 1;
}

#else
/* ---- Flash Lite 2.0, 2.1 and 3.1.5 ---------------------------------------------------------- */

#if FL_VERSION == 20
#define OWN_SI_FNCS_SIZE SI_FNCS_SIZE_2_0
#elif FL_VERSION == 21
/* The least size FI_CreatePlayer accepts for the host's table; it differs by version, so each
   build checks against its own. */
#define OWN_SI_FNCS_SIZE SI_FNCS_SIZE_2_1
#else
#define OWN_SI_FNCS_SIZE SI_FNCS_SIZE_3_1_5
#endif

static Player* Self(MM_Object* player)
{
    return (Player*)player;
}

static void FI_DestroyPlayer(MM_Object* player)
{
    Destroy(Self(player));
}

/* Common part of the three later versions. Their FI_ functions differ only in trailing arguments,
   which they record and drop before calling this. The content is read from the data alone; the URL
   is just noted. */
static uint16_t SetSWFDataBuffer(MM_Object* player, const char* url, const uint8_t* data, unsigned long size,
                                 uint16_t flag)
{
    FLT_NOTE(++flt_record.swfCalls; flt_record.urlGiven = url != NULL;
             snprintf(flt_record.url, sizeof flt_record.url, "%s", url ? url : ""); flt_record.swfData = data;
             flt_record.swfSize = size; flt_record.swfFlag = flag);
    (void)url;
    (void)flag;
    return LoadContent(Self(player), data, size);
}

static int SetFrameBuffer(MM_Object* player, void* buffer, uint16_t width, uint16_t height,
                          uint16_t bytesPerRow)
{
    FLT_NOTE(++flt_record.frameBufferCalls; flt_record.frameBuffer = buffer; flt_record.frameWidth = width;
             flt_record.frameHeight = height; flt_record.bytesPerRow = bytesPerRow);
    /* Rows arrive in bytes here, at four bytes a pixel: 960 becomes 240. For a width of 240, 956
       bytes give 239 and SetFrame refuses them. */
    return SetFrame(Self(player), buffer, width, height, bytesPerRow / 4u);
}

static uint16_t FI_DoPlay(MM_Object* player, uint16_t mode)
{
    return Play(Self(player), mode);
}

static void FI_SetNativeCodePage(MM_Object* player, uint16_t codePage)
{
    FLT_NOTE(++flt_record.codePageCalls; flt_record.codePage = codePage);
    (void)player;
    (void)codePage;
}

#if FL_VERSION == 20
/* The signature has to match this version's table entry exactly, as the host calls it through that
   pointer; hence one wrapper for each version around the shared function. */
static uint16_t FI_SetSWFDataBuffer(MM_Object* player, const char* url, const uint8_t* data,
                                    unsigned long size, uint16_t flag)
{
    return SetSWFDataBuffer(player, url, data, size, flag);
}

static int FI_SetFrameBuffer(MM_Object* player, void* buffer, uint16_t width, uint16_t height,
                             uint16_t bytesPerRow)
{
    return SetFrameBuffer(player, buffer, width, height, bytesPerRow);
}

/* Entries are set by name, so any field of the table not listed here is null. */
static const FI_CoreFncs_2_0 s_core = {.FI_DestroyPlayer = FI_DestroyPlayer,
                                       .FI_SetSWFDataBuffer = FI_SetSWFDataBuffer,
                                       .FI_SetFrameBuffer = FI_SetFrameBuffer,
                                       .FI_DoPlay = FI_DoPlay,
                                       .FI_SetNativeCodePage = FI_SetNativeCodePage};
#elif FL_VERSION == 21
static uint16_t FI_SetSWFDataBuffer(MM_Object* player, const char* url, const uint8_t* data,
                                    unsigned long size, uint16_t flag, uint16_t extra1)
{
    FLT_NOTE(flt_record.swfExtra[0] = extra1);
    (void)extra1;
    return SetSWFDataBuffer(player, url, data, size, flag);
}

static int FI_SetFrameBuffer(MM_Object* player, void* buffer, uint16_t width, uint16_t height,
                             uint16_t bytesPerRow)
{
    return SetFrameBuffer(player, buffer, width, height, bytesPerRow);
}

static const FI_CoreFncs_2_1 s_core = {.FI_DestroyPlayer = FI_DestroyPlayer,
                                       .FI_SetSWFDataBuffer = FI_SetSWFDataBuffer,
                                       .FI_SetFrameBuffer = FI_SetFrameBuffer,
                                       .FI_DoPlay = FI_DoPlay,
                                       .FI_SetNativeCodePage = FI_SetNativeCodePage};
#else
static uint16_t FI_GetDisplayFormat(MM_Object* player)
{
    (void)player;
    return 0;
}

static uint16_t FI_SetSWFDataBuffer(MM_Object* player, const char* url, const uint8_t* data,
                                    unsigned long size, uint16_t flag, uint16_t extra1, uint16_t extra2)
{
    FLT_NOTE(flt_record.swfExtra[0] = extra1; flt_record.swfExtra[1] = extra2);
    (void)extra1;
    (void)extra2;
    return SetSWFDataBuffer(player, url, data, size, flag);
}

static int FI_SetFrameBuffer(MM_Object* player, void* buffer, uint16_t width, uint16_t height,
                             uint16_t bytesPerRow, uint16_t extra)
{
    FLT_NOTE(flt_record.frameBufferExtra = extra);
    (void)extra;
    return SetFrameBuffer(player, buffer, width, height, bytesPerRow);
}

static const FI_CoreFncs_3_1_5 s_core = {.FI_GetDisplayFormat = FI_GetDisplayFormat,
                                         .FI_DestroyPlayer = FI_DestroyPlayer,
                                         .FI_SetSWFDataBuffer = FI_SetSWFDataBuffer,
                                         .FI_SetFrameBuffer = FI_SetFrameBuffer,
                                         .FI_DoPlay = FI_DoPlay,
                                         .FI_SetNativeCodePage = FI_SetNativeCodePage};
#endif

static void FI_OfferKeyPressEvent(MM_Object* player, const FI_KeyId* key)
{
    /* A null key still counts as a call, but then no key data is copied. */
    FLT_NOTE(++flt_record.keyCalls; if (key) {
        flt_record.key = key->key;
        memcpy(flt_record.keyId, key, sizeof flt_record.keyId);
    });
    (void)player;
    (void)key;
}

static void FI_OfferMouseEvent(MM_Object* player, uint16_t x, uint16_t y, uint16_t code)
{
    FLT_NOTE(++flt_record.mouseCalls; flt_record.mouseX = x; flt_record.mouseY = y;
             flt_record.mouseCode = code);
    (void)player;
    (void)x;
    (void)y;
    (void)code;
}

static void FI_SetupDeviceSound(MM_Object* player, uint16_t zero, void* none, uint16_t zero2)
{
    FLT_NOTE(++flt_record.soundCalls; flt_record.soundArgument = zero | zero2;
             flt_record.soundPointer = none);
    (void)player;
    (void)zero;
    (void)none;
    (void)zero2;
}

/* These tables are constant and shared by all players. What differs between players is found
   through the pointer that each function gets as its first argument. */
static const FI_KeyFncs s_keys = {.FI_OfferKeyPressEvent = FI_OfferKeyPressEvent};
static const FI_MouseFncs s_mouse = {.FI_OfferMouseEvent = FI_OfferMouseEvent};
static const FI_SoundFncs s_sound = {.FI_SetupDeviceSound = FI_SetupDeviceSound};
static const FI_Fncs s_fncs = {
    .version = 1, .size = 32, .core = &s_core, .keys = &s_keys, .mouse = &s_mouse, .sound = &s_sound};

/* Creation and registration are one step in these versions: the host passes its table in and finds
   the player's functions through the fncs pointer of the returned object. */
FL_EXPORT MM_Object* FI_CreatePlayer(void* pool, unsigned long poolSize, void* hostObject,
                                     const SI_Fncs* host, unsigned long flags)
{
    FLT_NOTE(flt_record.poolSize = poolSize; flt_record.createArgument = flags);
    (void)flags;
    FLT_NOTE(if (flt_createFails) return NULL);
    /* Checked before the pool is written to. Passing this test is what allows the rest of the code
       to use p->host without a null check. */
    if (!host || host->version != SI_FNCS_VERSION || host->size < OWN_SI_FNCS_SIZE)
        return NULL;
    Player* p = PlayerOnPool(pool, poolSize);
    if (!p)
        return NULL;
    p->pub.fncs = &s_fncs;
    p->pub.hostObject = hostObject;
    /* Kept by pointer, so the host's table has to outlive the player; Destroy still calls through
       it. */
    p->host = host;
    FLT_NOTE(++flt_record.created; FLT_NotePlayer(&p->pub, host));
    return &p->pub;
}
#endif
