#pragma once

#include <functional>

class wxDC;
class wxMemoryDC;
class wxWindow;

// Paints the window's client area through a bitmap of its size: draw fills the bitmap on a memory DC (so
// the drawing may read back what lies under it), which then reaches target in one copy, and the window
// never shows half a drawing. A window without area paints nothing.
void PaintBuffered(const wxWindow& window, wxDC& target, const std::function<void(wxMemoryDC&)>& draw);
