#pragma once

// Turns a failed toolkit assertion into a test failure instead of a dialog or an abort.
void InstallTestAssertHandler();
