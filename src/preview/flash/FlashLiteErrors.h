#pragma once

class wxString;

// The texts of the errors the players report.
inline constexpr unsigned long TEXT_TOO_MUCH_MEMORY = 686;
inline constexpr unsigned long TEXT_CORRUPT = 687;
inline constexpr unsigned long TEXT_PLAYBACK_FAILED = 688;

// Shows an error of the player bindings to the user in the host's message box, under the product's
// caption. A message raised on another thread (a preview worker driving a player) is handed over to the
// main thread.
void ShowFlashLiteError(const wxString& message);
