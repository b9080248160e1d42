#pragma once

#include <wx/event.h>

// What Flash content understands of the keyboard and the mouse.
class FlashLiteInput
{
public:
    // The Flash key code for a toolkit key code (WXK_* or a character code), or -1 for a key Flash
    // content has no code for.
    static int TranslateFromWxKeyCodeToFlashKeyCode(int key);
    // The Flash mouse code (FI_MOUSE_DOWN, FI_MOUSE_UP, FI_MOUSE_MOVE) for a toolkit mouse event
    // type, or -1 for one that is not passed on.
    static int TranslateMouseEventType(wxEventType type);

    // The printable ASCII characters, space to tilde, which Flash takes as they are.
    static const char acceptedAsciiChars[];
};
