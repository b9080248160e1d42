/*
 * Checks how wx keyboard and mouse input is turned into the codes a Flash Lite player takes. Both
 * translators are static, so the tests call them without a window or a player. From either one, -1
 * means that the input has no counterpart for the player.
 */
#include "preview/flash/FlashLiteInput.h"
#include "flashlite/FlashLiteApi.h"

#include <gtest/gtest.h>

TEST(FlashLiteInput, KeysTranslateByTheirToolkitNames)
{
    // An arrow has three forms that must give one code: the wx key, its numeric pad twin and a raw
    // code from 28 to 31. The rest of the numeric pad does not follow this pattern: its 0 and its
    // Delete give -1, although the main Delete gives 6.
    const std::pair<int, int> cases[] = {
        {WXK_BACK, 8},
        {WXK_RETURN, 13},
        {WXK_NUMPAD_ENTER, 13},
        {WXK_LEFT, 1},
        {28, 1},
        {WXK_NUMPAD_LEFT, 1},
        {WXK_RIGHT, 2},
        {29, 2},
        {WXK_NUMPAD_RIGHT, 2},
        {WXK_UP, 14},
        {30, 14},
        {WXK_NUMPAD_UP, 14},
        {WXK_DOWN, 15},
        {31, 15},
        {WXK_NUMPAD_DOWN, 15},
        {WXK_DELETE, 6},
        {WXK_END, 4},
        {WXK_HOME, 3},
        {WXK_INSERT, 5},
        {WXK_PAGEUP, 16},
        {WXK_PAGEDOWN, 17},
        {' ', ' '},
        {'a', 'a'},
        {'Z', 'Z'},
        {'0', '0'},
        {'~', '~'},
        {'"', '"'},
        {WXK_TAB, -1},
        {WXK_ESCAPE, -1},
        {WXK_F1, -1},
        {WXK_NUMPAD0, -1},
        {WXK_NUMPAD_DELETE, -1},
        {0, -1},
        {128, -1},
        {0xE9, -1},
        {-5, -1},
        {WXK_SHIFT, -1},
    };
    for (const auto& [wxKey, flashKey] : cases)
        EXPECT_EQ(FlashLiteInput::TranslateFromWxKeyCodeToFlashKeyCode(wxKey), flashKey) << wxKey;
}

TEST(FlashLiteInput, EveryPrintableAsciiCharacterPassesAsItIs)
{
    // The range 32 to 126 holds 126 - 32 + 1 = 95 characters.
    EXPECT_EQ(strlen(FlashLiteInput::acceptedAsciiChars), 95u);
    for (int c = 32; c <= 126; ++c)
        EXPECT_EQ(FlashLiteInput::TranslateFromWxKeyCodeToFlashKeyCode(c), c);
}

TEST(FlashLiteInput, OnlyTheLeftButtonAndMotionArePassedOn)
{
    EXPECT_EQ(FlashLiteInput::TranslateMouseEventType(wxEVT_LEFT_DOWN), FI_MOUSE_DOWN);
    EXPECT_EQ(FlashLiteInput::TranslateMouseEventType(wxEVT_LEFT_UP), FI_MOUSE_UP);
    EXPECT_EQ(FlashLiteInput::TranslateMouseEventType(wxEVT_MOTION), FI_MOUSE_MOVE);
    // wx reports the second press of a double click as wxEVT_LEFT_DCLICK, which is refused like
    // the other buttons.
    for (wxEventType other : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN,
                              wxEVT_MOUSEWHEEL, wxEVT_ENTER_WINDOW})
        EXPECT_EQ(FlashLiteInput::TranslateMouseEventType(other), -1);
}
