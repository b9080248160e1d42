#pragma once

// The build folder of the running suite, written by the build beside the suite's own files.
extern const char* const kSuiteBuildFolder;

// Makes the suite's build folder the working folder, so that whatever folder the suite was started in, a
// picture or file a test writes by a relative name (and every program it starts) stays in the build.
// False when the folder cannot be entered.
bool EnterSuiteBuildFolder();
