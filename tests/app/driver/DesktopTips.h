#pragma once

#include <wx/gdicmn.h>

#include <vector>

// The tool tips the desktop shows over the program: windows of the toolkit's own, which are no windows of
// the program's, placed where the desktop sees fit.
namespace DesktopTips
{
// Where each tip shown stands on the screen.
std::vector<wxRect> Shown();
} // namespace DesktopTips
