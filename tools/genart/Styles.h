#pragma once

#include <map>
#include <string>

#include "ArtManifest.h"
#include "Canvas.h"

// A drawing style turns a manifest entry, in the state its name gives, into a picture of the entry's size.
using StyleFunction = wxImage (*)(const ArtEntry& entry, ArtState state);
using StyleTable = std::map<std::string, StyleFunction>;

void AddControlStyles(StyleTable& table);
void AddSurfaceStyles(StyleTable& table);
void AddPictureStyles(StyleTable& table);

// Draws one entry; throws std::runtime_error naming the entry when its style or a parameter is unknown or the
// picture does not come out at the entry's size.
wxImage DrawArt(const ArtEntry& entry);

// The colours of a skinned control in a state.
struct Tone
{
    wxColour top;
    wxColour bottom;
    wxColour border;
    wxColour glyph;
};
// "dark", "green", "light", "red"; `selectedWhenDisabled` draws the disabled state as the chosen look
// (controls that show the current choice by being disabled).
Tone ControlTone(const std::string& name, ArtState state, bool selectedWhenDisabled = false);

// A canvas for the entry: transparent for "png", opaque white otherwise.
Canvas MakeCanvas(const ArtEntry& entry);
// The entry's colour parameter, or the fallback palette name.
wxColour ParamColour(const ArtEntry& entry, const std::string& key, const std::string& fallback);
