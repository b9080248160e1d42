#pragma once

#include <functional>

class wxString;

// The texts of the errors the players report.
inline constexpr unsigned long TEXT_TOO_MUCH_MEMORY = 686;
inline constexpr unsigned long TEXT_CORRUPT = 687;
inline constexpr unsigned long TEXT_PLAYBACK_FAILED = 688;

// Where the player bindings send the messages the user must see. The application sets a hook that
// shows them in its error box; until then they are logged. The hook always runs on the main thread:
// a message raised on another thread (a preview worker driving a player) is handed over to it.
using FlashLiteErrorHook = std::function<void(const wxString& message)>;

// Replaces the hook; an empty one restores the default, which logs the message.
void SetFlashLiteErrorHook(FlashLiteErrorHook hook);

void ShowFlashLiteError(const wxString& message);
