#pragma once

#include <wx/string.h>

// What the program tells the desktop toolkit before the toolkit starts.
namespace ToolkitOptions
{
// The program draws nothing with OpenGL, so the toolkit is asked not to load the GL driver when it opens
// the display (a software renderer alone holds some 50 MB). A setting of the user's own is kept. Call
// before the toolkit starts.
void SkipGlDriver();
// A window is painted into a picture in the program's memory, which then reaches the display in one copy,
// instead of into a picture of the display's. On the latter each bitmap drawn keeps a copy of itself in
// memory shared with the display, in blocks rounded up to a power of two of pools that stay as large as
// they once were: some 15 to 30 MB after a few phone changes. A setting of the user's own is kept. Call
// before the toolkit starts.
void PaintInMemory();
// Gives the environment back as it was, so that programs started from this one (the web browser) get
// the user's settings. Call once the toolkit has started.
void RestoreEnvironment();
// A failed toolkit assertion ends nothing in the program: LogAssertion writes it into the log (as a debug
// message: standard error, no window) and the program goes on. The tests and fuzz targets install handlers
// of their own that fail on one.
void LogAssertions();
void LogAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message);
} // namespace ToolkitOptions
