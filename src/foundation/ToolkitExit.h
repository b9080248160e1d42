#pragma once

#include <functional>

// Runs release when the toolkit shuts down, before the program's static data goes: for what must not outlive
// the toolkit, such as cached bitmaps and fonts or an event filter. Register before the toolkit shuts down;
// the releases run in the reverse order of their registration. Returns true, so that a file can register at
// its start: `const bool released = ReleaseAtToolkitExit([] { Cache().clear(); });`.
bool ReleaseAtToolkitExit(std::function<void()> release);
