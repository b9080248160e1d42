#pragma once

// What the program tells the desktop toolkit before the toolkit starts.
namespace ToolkitOptions
{
// The program draws nothing with OpenGL, so the toolkit is asked not to load the GL driver when it opens
// the display (a software renderer alone holds some 50 MB). A setting of the user's own is kept. Call
// before the toolkit starts.
void SkipGlDriver();
// Gives the environment back as it was, so that programs started from this one (the web browser) get
// the user's settings. Call once the toolkit has started.
void RestoreEnvironment();
} // namespace ToolkitOptions
