#pragma once

// Small themes of a few phone models, one per theme file format, with a picture, an animation and a
// sound set: the theme fuzz target stores fuzzed descriptions with their media, and the seed generator
// writes their descriptions and whole files as seeds.

#include "formats/Cab.h"
#include "theme/Theme.h"

#include <memory>
#include <string>
#include <vector>

namespace fuzz
{
// The phone models the theme target reads into, by their index in the database: a ".thm", a ".tdf" and
// ".utz" models with and without a theme version.
const std::vector<int>& SampleModels();
// The phone model whose themes are ".tsk" files.
int TskModel();
// The phone model whose themes are ".cab" files.
int CabModel();
// A phone model whose themes are ".tdf" files, which the S60 package builder reads.
int TdfModel();
// A new theme of the model with the sample media set on its first properties that take them.
std::unique_ptr<CTheme> SampleTheme(int model);
// The theme file that the model's format object writes for the theme.
std::string WriteTheme(const CTheme& theme);
// The cabinet that a theme of a ".cab" format is written as, read back.
std::unique_ptr<CCab> WrittenCabinet(const CTheme& theme);
// Installs the services a theme needs to be read and written as the program does (the real format objects,
// frame sources and multi-bitmap codec), without windows: message boxes are answered with answer.
void InstallThemeServices();
void SetMessageBoxAnswer(int answer);
} // namespace fuzz
