#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "PhoneThemes.h"

// Writes every model's preview screens side by side in both colourings into the folder (phone_<model>.png
// coloured, phone_<model>_new.png in the new theme's own colours) and contact sheets of six models a page
// (sheet_own_<first>-<last>.png, sheet_coloured_<first>-<last>.png); only the models listed, if any are;
// answers 0 when every file was written.
int WritePictures(const std::string& folder, const std::vector<int>& only = {});

// Writes, for each style set the Style page ships and for no style, the screens of one model of each family
// (or of the models listed) that offers it, in the new theme's own colours, in the basic editor's new scheme and
// coloured: phone_<model>_<style>_<colouring>.png and contact sheets sheet_<style>_<colouring>_<first>-<last>.png
// ("none" for no style; own, scheme, coloured); answers 0 when every file was written.
int WriteStylePictures(const std::string& folder, const std::vector<int>& only = {});

// Prints, for each colouring, every sample text (disabled entries aside) under 4.5:1 against its backdrop with
// the tags of the properties the text and its backdrop draw from, the texts that leave no mark, the totals, the
// worst texts of each family and how long the tracing took.
void PrintContrastReport(std::ostream& out, const std::vector<Colouring>& colourings);

// Prints every item of every preview screen of the model (wearing the shipped style set, if one is named) as traced: kind, clip, role, rectangle, the pixels
// it changed and still shows, and a text's kind, colours and contrast.
void PrintItems(std::ostream& out, int model, Colouring colouring, const std::string& style = "");
