#pragma once

// Registers the built-in theme-file formats with the theme's format registry: CThmFile for ".thm",
// CTdfFile for ".tdf", CUtzFile for ".utz", CTskFile for ".tsk", CCabFile for ".cab", CHmeFile for ".hme".
// The program calls it at start-up.
void RegisterThemeFileFormats();
