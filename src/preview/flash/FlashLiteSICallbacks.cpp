/*
 * Implements the functions that the 2.0, 2.1 and 3.1.5 libraries call back, and fills the host
 * table that leads to them. The sub-tables are static and shared by the players of a version, so
 * they hold no player state: a callback finds its own host, renderer and frame buffer through the
 * player it is given. Text passes through GetStringFromTextObject before it is measured or drawn.
 * Fonts are first created, then selected, and drawing uses whatever font is current in the
 * renderer.
 */
#include "preview/flash/FlashLiteSICallbacks.h"

#include "foundation/OutsideText.h"
#include "preview/flash/FlashLiteHostObject.h"
#include "preview/flash/FlashLitePlayer.h"
#include "preview/flash/FlashLiteErrors.h"
#include "preview/flash/FlashLitePlayerImplCommon.h"
#include "preview/flash/FlashLitePlayerSI.h"
#include "preview/flash/TextRenderer.h"

#include <vector>

namespace
{
constexpr uint32_t DEVICE_CAPABILITIES = 16;
// Bits of FontRecord::style. TextRenderer's font key puts bold and italic the other way round, so
// a style is passed on as two flags and not merged into a key.
constexpr uint16_t FONT_BOLD = 1;
constexpr uint16_t FONT_ITALIC = 2;

// What a font handle of SI_CreateFont points at.
struct FontRecord
{
    uint16_t size;
    uint16_t style;
};

FlashLiteHostObject* HostOf(MM_Object* player)
{
    return player ? static_cast<FlashLiteHostObject*>(player->hostObject) : nullptr;
}

// One null result covers a missing player, host or renderer. The host keeps ownership.
TextRenderer* RendererOf(MM_Object* player)
{
    FlashLiteHostObject* host = HostOf(player);
    return host ? host->m_textRenderer.get() : nullptr;
}

// ---- Memory and frames ----------------------------------------------------------------------

void* SI_Malloc(MM_Object* player, uint16_t blocks)
{
    FlashLiteHostObject* host = HostOf(player);
    return host ? host->RequestHeap(blocks) : nullptr;
}

void SI_Free(MM_Object* player, void* block)
{
    if (FlashLiteHostObject* host = HostOf(player))
        host->ReleaseHeap(block);
}

uint32_t SI_GetMaxAvailablePlayerMemory(MM_Object* player)
{
    FlashLiteHostObject* host = HostOf(player);
    return host ? host->GetHeapSize() : FlashLitePlayer::HEAP_SIZE[FlashLitePlayerSI::INDEX_2_0];
}

void SI_UpdateFrameInterval(MM_Object*, uint32_t)
{
}

// ---- Fonts and text -------------------------------------------------------------------------

void SI_BeginTextDraw(MM_Object*)
{
}

void SI_EndTextDraw(MM_Object*)
{
}

// Only notes the request; the real font is looked up when it is selected. Each handle has its own
// record, which lives until SI_DestroyFont.
int SI_CreateFont(MM_Object*, const FI_FontInfo* info, void** handle)
{
    if (!info || !handle)
        return 0;
    const uint16_t style = (info->bold ? FONT_BOLD : 0) | (info->italic ? FONT_ITALIC : 0);
    *handle = new FontRecord{info->size, style};
    return 1;
}

int SI_SelectFont(MM_Object* player, void* handle)
{
    if (!handle)
        return 0;
    const auto* font = static_cast<const FontRecord*>(handle);
    // The renderer takes the values and not the record, so the handle may be destroyed while its
    // font stays in use.
    if (TextRenderer* renderer = RendererOf(player))
        renderer->SetFont(font->size, font->style & FONT_BOLD, font->style & FONT_ITALIC);
    return 1;
}

int SI_DestroyFont(MM_Object*, void* handle)
{
    if (!handle)
        return 0;
    // The handle must come from SI_CreateFont and is dead afterwards.
    delete static_cast<FontRecord*>(handle);
    return 1;
}

// Ascent and descent are taken from the renderer's current font, with size counting only as zero
// or not. GetCharWidth comes last and makes the plain font of a non-zero size current, so moving
// it up would change the other two figures.
int SI_GetFontMetrics(MM_Object* player, uint16_t size, int* ascent, int* descent, int* width)
{
    TextRenderer* renderer = RendererOf(player);
    if (descent)
        *descent = renderer ? renderer->GetFontDescent(size) : 0;
    if (ascent)
        *ascent = renderer ? renderer->GetFontAscent(size) : 0;
    if (width)
        *width = renderer ? renderer->GetCharWidth(L' ', size) : 0;
    return 1;
}

int SI_GetTextWidth(MM_Object* player, uint16_t size, const FI_Text* text, int* width)
{
    wxString string;
    if (!FlashLiteSICallbacks::GetStringFromTextObject(text, string))
        return 0;
    if (width)
    {
        // A non-zero size leaves the plain font of that size current; 0 measures in the one
        // already set.
        TextRenderer* renderer = RendererOf(player);
        *width = renderer ? renderer->GetTextExtent(string, size).GetWidth() : 0;
    }
    return 1;
}

// Drawn in the font selected last: the size is not used.
int SI_DeviceTextOut(MM_Object* player, uint16_t, const FI_Text* text, const FI_TextInfo* info)
{
    wxString string;
    if (!FlashLiteSICallbacks::GetStringFromTextObject(text, string) || !info)
        return 0;
    FlashLiteHostObject* host = HostOf(player);
    if (host && host->m_textRenderer)
    {
        VL::Rect clip{info->clipLeft, info->clipTop, info->clipRight, info->clipBottom};
        host->m_textRenderer->DrawText(string, info->x, info->y, VL::RGB(info->red, info->green, info->blue),
                                       clip, host->m_frameBuffer.get());
    }
    return 1;
}

// Has its own signature because the 3.1.5 library passes three more pointers, which are not used.
int SI_DeviceTextOut_3_1_5(MM_Object* player, uint16_t size, const FI_Text* text, const FI_TextInfo* info,
                           const void*, const void*, const void*)
{
    return SI_DeviceTextOut(player, size, text, info);
}

int SI_ComplexLineBreak(MM_Object*, uint16_t, const FI_Text*, const void*)
{
    return 0;
}

// ---- Errors and device ----------------------------------------------------------------------

void SI_NotifyError(MM_Object* player, int16_t code)
{
    FlashLiteHostObject* host = HostOf(player);
    if (!host)
        return;
    // Code 10 counts as corrupt content and 8 as a playback failure, which the 1.1 player reports
    // as 13; other codes are ignored.
    switch (code)
    {
    case 1:
    case 2:
        host->ReportError(TEXT_TOO_MUCH_MEMORY, true);
        break;
    case 3:
    case 10:
        host->ReportError(TEXT_CORRUPT, true);
        break;
    case 8:
        host->ReportError(TEXT_PLAYBACK_FAILED, true);
        break;
    default:
        break;
    }
}

uint32_t SI_GetDeviceCapabilities(MM_Object*)
{
    return DEVICE_CAPABILITIES;
}

// Whatever variable is asked for, the answer is the whole set of desktop variables.
int SI_GetVars(MM_Object*, uint16_t, const FI_Text* const* names, FI_ReturnString* result)
{
    wxString name;
    // Only the first name is looked at, and only to see that it can be decoded.
    if (!names || !names[0] || !FlashLiteSICallbacks::GetStringFromTextObject(names[0], name))
        return 0;
    if (!result || !result->store)
        return 0;
    const wxString variables = FlashLiteSICallbacks::GetDesktopVariables();
    std::vector<uint16_t> units;
    units.reserve(variables.length() + 1);
    // One unit per character, so the variables must stay within U+FFFF; the highest character in
    // use is U+2122.
    for (wxUniChar c : variables)
        units.push_back(static_cast<uint16_t>(c.GetValue()));
    // store gets no length, so the zero marks the end. units is freed on return: whatever store
    // needs it must take during the call.
    units.push_back(0);
    result->store(result, units.data());
    return 1;
}

int SI_Get(MM_Object* player, uint16_t count, const FI_Text* const* names, FI_ReturnString* result)
{
    return SI_GetVars(player, count, names, result);
}

// ---- The version's sub-tables, shared by every player of that version ------------------------

struct SubTables
{
    // Zeroed, so an entry that MakeSubTables does not assign stays null.
    SI_FlashPlayerControlFncs control{};
    SI_TextRenderingFncs text{};
    SI_ErrorNotifyFncs errors{};
    SI_DeviceControlFncs device{};
    SI_MmiFncs mmi{};
};

SubTables MakeSubTables(int playerIndex)
{
    SubTables t;
    t.control.SI_Free = SI_Free;
    t.control.SI_GetMaxAvailablePlayerMemory = SI_GetMaxAvailablePlayerMemory;
    t.control.SI_Malloc = SI_Malloc;
    t.control.SI_UpdateFrameInterval = SI_UpdateFrameInterval;

    t.text.SI_BeginTextDraw = SI_BeginTextDraw;
    t.text.SI_CreateFont = SI_CreateFont;
    // The two forms differ in their arguments, so a table carries the one that its library calls.
    if (playerIndex == FlashLitePlayerSI::INDEX_3_1_5)
        t.text.deviceTextOut.SI_DeviceTextOut_3_1_5 = SI_DeviceTextOut_3_1_5;
    else
        t.text.deviceTextOut.SI_DeviceTextOut = SI_DeviceTextOut;
    t.text.SI_ComplexLineBreak = SI_ComplexLineBreak;
    t.text.SI_DestroyFont = SI_DestroyFont;
    t.text.SI_EndTextDraw = SI_EndTextDraw;
    t.text.SI_GetFontMetrics = SI_GetFontMetrics;
    t.text.SI_GetTextWidth = SI_GetTextWidth;
    t.text.SI_SelectFont = SI_SelectFont;

    t.errors.SI_NotifyError = SI_NotifyError;
    t.device.SI_GetDeviceCapabilities = SI_GetDeviceCapabilities;
    t.mmi.SI_Get = SI_Get;
    t.mmi.SI_GetVars = SI_GetVars;
    return t;
}

// Built once, before first use, however many threads ask.
const SubTables& GetSubTables(int playerIndex)
{
    // Index 1 sits at position 0, so playerIndex must be 1, 2 or 3; it is not checked. Static
    // storage also keeps the addresses that InitHostTable gives out valid.
    static const SubTables tables[] = {MakeSubTables(1), MakeSubTables(2), MakeSubTables(3)};
    return tables[playerIndex - 1];
}

struct DesktopApplication
{
    const wchar_t* text;
    const char* icon;
};

// The position becomes the number in the variable names, so inserting an entry renumbers those
// after it. Texts go out unescaped and must not contain & or =.
const DesktopApplication DESKTOP_APPLICATIONS[] = {
    {L"Tunvale\u2122", "PREPLAY_DESKTOP_ICN"},
    {L"Internet", "DESKTOP_WAP_ICN"},
    {L"Entertainment", "DESKTOP_ENTERTAINMENT_ICN"},
    {L"Camera", "DESKTOP_CAMERA_ICN"},
    {L"Messaging", "DESKTOP_MESSAGING_ICN"},
    {L"Media", "DESKTOP_MEDIA_CENTER_ICN"},
    {L"Location services", "DESKTOP_LOCATION_SERVICES_ICN"},
    {L"Contacts", "DESKTOP_PHONEBOOK_ICN"},
    {L"MELVOR", "MEDIAPLAYER_DESKTOP_ICN"},
    {L"Calls", "DESKTOP_CALLS_ICN"},
    {L"Organizer", "DESKTOP_ORGANIZER_ICN"},
    {L"Settings", "DESKTOP_SETTINGS_ICN"},
};

bool IsHighSurrogate(uint16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(uint16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Pairs of surrogates become the one character they encode: the toolkit cannot draw or convert a
// string that holds a lone surrogate. A surrogate without its partner becomes U+FFFD.
wxString DecodeUtf16(const uint16_t* units, uint32_t length)
{
    wxString out;
    for (uint32_t i = 0; i < length && units[i]; ++i)
    {
        const uint16_t unit = units[i];
        // The length test comes before the look at the next unit, so a high surrogate at the very
        // end does not read past the buffer.
        if (IsHighSurrogate(unit) && i + 1 < length && IsLowSurrogate(units[i + 1]))
        {
            // D83D DE00 gives 10000 + F400 + 200 = 1F600, in hexadecimal.
            out += wxUniChar(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // Steps over the low half, which is already used.
            ++i;
        }
        else if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
        {
            out += wxUniChar(0xFFFD);
        }
        else
        {
            out += wxUniChar(unit);
        }
    }
    return out;
}
} // namespace

void FlashLiteSICallbacks::InitHostTable(SI_Fncs& table, int playerIndex)
{
    const SubTables& sub = GetSubTables(playerIndex);
    table.version = SI_FNCS_VERSION;
    // Each version's table has its own size; an index other than 1 or 3 gets the 2.1 size.
    table.size = playerIndex == FlashLitePlayerSI::INDEX_2_0     ? SI_FNCS_SIZE_2_0
                 : playerIndex == FlashLitePlayerSI::INDEX_3_1_5 ? SI_FNCS_SIZE_3_1_5
                                              : SI_FNCS_SIZE_2_1;
    table.flashPlayerControlFncs = &sub.control;
    table.textRenderingFncs = &sub.text;
    table.errorNotifyFncs = &sub.errors;
    table.deviceControlFncs = &sub.device;
    table.mmiFncs = playerIndex == FlashLitePlayerSI::INDEX_2_0 ? nullptr : &sub.mmi;
}

bool FlashLiteSICallbacks::GetStringFromTextObject(const FI_Text* text, wxString& out)
{
    out.clear();
    if (!text || !text->chars)
        return false;
    // length counts bytes here and 16-bit units in the next branch.
    if (text->encoding == FI_TEXT_UTF8)
        out = OutsideText::Readable(static_cast<const char*>(text->chars), text->length);
    else if (text->encoding == FI_TEXT_UTF16)
        out = DecodeUtf16(static_cast<const uint16_t*>(text->chars), text->length);
    else
        return false;
    // Replaced here, for both encodings, so that a label is measured with the same text it is
    // drawn with.
    out = FlashLitePlayerImplCommon::GetPhoneTextLabelText(out);
    return true;
}

wxString FlashLiteSICallbacks::GetDesktopVariables()
{
    wxString variables = "Highlight=4";
    int i = 0;
    for (const DesktopApplication& application : DESKTOP_APPLICATIONS)
    {
        // The second entry adds &App1_Text=Internet&App1_IconName=DESKTOP_WAP_ICN.
        variables << "&App" << i << "_Text=" << application.text << "&App" << i
                  << "_IconName=" << application.icon;
        ++i;
    }
    return variables;
}
