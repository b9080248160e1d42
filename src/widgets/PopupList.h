#pragma once

// Whether a pop-up list of the widgets (a drop-down window, a list control's menu) is shown: while one is,
// buttons and pictures under it do not light up on hover. Kept by the widgets for the whole program.
namespace PopupList
{
bool IsShown();
void SetShown(bool shown);
} // namespace PopupList
