/*
 * Translates toolkit key codes and mouse event types into the codes Flash content understands.
 * Keys are looked up in a table of special keys first and then among the printable ASCII
 * characters, which keep their value. Both translations return -1 for input that has no Flash
 * code, and callers must test for it before passing the result on.
 */
#include "preview/flash/FlashLiteInput.h"

#include "flashlite/FlashLiteApi.h"

#include <wx/defs.h>

#include <cstring>

namespace
{
// Key codes of the SWF format's key-press conditions.
enum FlashKey
{
    FLASH_LEFT = 1,
    FLASH_RIGHT = 2,
    FLASH_HOME = 3,
    FLASH_END = 4,
    FLASH_INSERT = 5,
    FLASH_DELETE = 6,
    FLASH_BACKSPACE = 8,
    FLASH_ENTER = 13,
    FLASH_UP = 14,
    FLASH_DOWN = 15,
    FLASH_PAGE_UP = 16,
    FLASH_PAGE_DOWN = 17
};

struct KeyMapping
{
    int wxKey;
    int flashKey;
};

// Keys by their toolkit names; 28 to 31 are the arrow-key characters some keyboards deliver.
const KeyMapping KEY_TABLE[] = {
    {WXK_BACK, FLASH_BACKSPACE},
    {WXK_RETURN, FLASH_ENTER},
    {WXK_NUMPAD_ENTER, FLASH_ENTER},
    {28, FLASH_LEFT},
    {WXK_LEFT, FLASH_LEFT},
    {WXK_NUMPAD_LEFT, FLASH_LEFT},
    {29, FLASH_RIGHT},
    {WXK_RIGHT, FLASH_RIGHT},
    {WXK_NUMPAD_RIGHT, FLASH_RIGHT},
    {30, FLASH_UP},
    {WXK_UP, FLASH_UP},
    {WXK_NUMPAD_UP, FLASH_UP},
    {31, FLASH_DOWN},
    {WXK_DOWN, FLASH_DOWN},
    {WXK_NUMPAD_DOWN, FLASH_DOWN},
    {WXK_DELETE, FLASH_DELETE},
    {WXK_END, FLASH_END},
    {WXK_HOME, FLASH_HOME},
    {WXK_INSERT, FLASH_INSERT},
    {WXK_PAGEUP, FLASH_PAGE_UP},
    {WXK_PAGEDOWN, FLASH_PAGE_DOWN},
};
} // namespace

const char FlashLiteInput::acceptedAsciiChars[] =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

int FlashLiteInput::TranslateFromWxKeyCodeToFlashKeyCode(int key)
{
    // The table comes first, so a special key gets its Flash code: 28 gives 1 and WXK_DELETE (127)
    // gives 6.
    for (const KeyMapping& mapping : KEY_TABLE)
    {
        if (mapping.wxKey == key)
            return mapping.flashKey;
    }
    // The lower bound matters because strchr also finds the terminating zero, so key 0 would count
    // as accepted. 'A' (65) returns 65; Tab (9) is in neither set and gives -1.
    if (key > 0 && key < 0x80 && std::strchr(acceptedAsciiChars, key))
        return key;
    return -1;
}

int FlashLiteInput::TranslateMouseEventType(wxEventType type)
{
    if (type == wxEVT_LEFT_DOWN)
        return FI_MOUSE_DOWN;
    if (type == wxEVT_LEFT_UP)
        return FI_MOUSE_UP;
    if (type == wxEVT_MOTION)
        return FI_MOUSE_MOVE;
    return -1;
}
