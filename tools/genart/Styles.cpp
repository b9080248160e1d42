/*
 * Turns one manifest entry into a finished picture. DrawArt finds the entry's style in a table
 * that the Add functions fill, settles the control state, runs the style function and checks the
 * size of the result. The other functions here give style functions their colours and drawing
 * surface. An exception from a style function is thrown again with the entry's line and name in
 * front.
 */
#include "Styles.h"

#include <stdexcept>

#include "ClipSheets.h"

Tone ControlTone(const std::string& name, ArtState state, bool selectedWhenDisabled)
{
    using namespace Palette;
    static const std::map<std::string, Tone> tones = {
        {"dark", {wxColour(112, 146, 155), wxColour(68, 99, 108), wxColour(48, 74, 82), *wxWHITE}},
        {"green", {wxColour(130, 197, 60), wxColour(74, 148, 20), wxColour(56, 114, 18), *wxWHITE}},
        {"light",
         {wxColour(255, 255, 255), wxColour(224, 232, 234), wxColour(146, 169, 175), wxColour(56, 80, 88)}},
        {"red", {wxColour(238, 106, 92), wxColour(192, 54, 42), wxColour(150, 40, 32), *wxWHITE}},
    };
    const auto it = tones.find(name);
    if (it == tones.end())
        throw std::invalid_argument("unknown tone '" + name + "'");
    Tone tone = it->second;
    switch (state)
    {
    case ArtState::Normal:
    case ArtState::Focus:
        break;
    case ArtState::Over:
        tone.top = Lighter(tone.top, 0.22);
        tone.bottom = Lighter(tone.bottom, 0.16);
        if (name == "light")
        {
            // The light tone starts at pure white, so fixed green tints show the hover instead.
            tone.top = wxColour(250, 255, 244);
            tone.bottom = wxColour(218, 238, 204);
            tone.border = wxColour(104, 168, 48);
            tone.glyph = Named("greendark");
        }
        break;
    case ArtState::Pressed:
        // Pressed turns the gradient over: the new top comes from the old bottom, so the control
        // looks sunken.
        tone = {Darker(tone.bottom, 0.10), Darker(tone.top, 0.04), Darker(tone.border, 0.1), tone.glyph};
        break;
    case ArtState::Disabled:
        // The green tone becomes pressed dark, another tone pressed green. The inner call asks for
        // Pressed, so it goes no deeper.
        if (selectedWhenDisabled)
            return ControlTone(name == "green" ? "dark" : "green", ArtState::Pressed);
        tone = {Faded(tone.top), Faded(tone.bottom), Faded(tone.border), WithAlpha(Faded(tone.glyph), 190)};
        if (name != "light")
            tone.glyph = WithAlpha(wxColour(246, 248, 248), 210);
        break;
    }
    return tone;
}

Canvas MakeCanvas(const ArtEntry& entry)
{
    return Canvas(entry.width, entry.height, entry.format == "png");
}

wxColour ParamColour(const ArtEntry& entry, const std::string& key, const std::string& fallback)
{
    return Palette::Named(entry.Param(key, fallback));
}

wxImage DrawArt(const ArtEntry& entry)
{
    static const StyleTable styles = []
    {
        StyleTable table;
        AddControlStyles(table);
        AddSurfaceStyles(table);
        AddPictureStyles(table);
        AddClipSheetStyles(table);
        return table;
    }();
    const std::string where = "line " + std::to_string(entry.line) + ", " + entry.name + ": ";
    const auto style = styles.find(entry.style);
    if (style == styles.end())
        throw std::runtime_error(where + "unknown style '" + entry.style + "'");
    wxImage image;
    try
    {
        // A state parameter wins over the state in the entry's name.
        const auto stateWord = entry.params.find("state");
        const ArtState state =
            stateWord != entry.params.end() ? StateFromWord(stateWord->second) : StateFromName(entry.name);
        image = style->second(entry, state);
    }
    catch (const std::exception& e)
    {
        throw std::runtime_error(where + e.what());
    }
    // Checked outside the try block, so the entry's name is put in front only once.
    if (!image.IsOk() || image.GetWidth() != entry.width || image.GetHeight() != entry.height)
        throw std::runtime_error(where + "the style drew a picture of the wrong size");
    return image;
}
