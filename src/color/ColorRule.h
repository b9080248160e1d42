#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <array>

// A colour scheme: base colour, three derived colours, text colour 1 (a grey of the opposite
// brightness) and text colour 2 (a grey of the base's brightness).
using ColorScheme = std::array<wxColour, 6>;

// A colour harmony rule: derives a scheme from one base colour, or brings a scheme in line after the
// user changed one of its first four colours.
class CColorRule
{
public:
    virtual ~CColorRule() = default;

    // Writes the scheme derived from base into out; base may be out[0] itself.
    virtual void GetColors(wxColour base, ColorScheme& out) const = 0;
    // Colour n (0 to 3) of the scheme was changed to colour, already stored at out[n]; brings the
    // rest of the scheme in line.
    virtual void GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const = 0;
    virtual wxString GetName() const = 0;

    // hue + delta, corrected once into 0..359 (not reduced modulo 360).
    static int Rotate(int hue, int delta);
    // value + delta; below 0 wraps up by 100, above 100 reflects at 100.
    static int Offset(int value, int delta);
    // value + delta, reflected at 0 and at 100.
    static int OffsetWrapLowerAndUpperLimit(int value, int delta);
    static int PutInRange(int value, int lower, int upper);

    // A grey of the opposite brightness.
    static wxColour GetTextColor1(const wxColour& colour);
    // A grey of the same brightness.
    static wxColour GetTextColor2(const wxColour& colour);

protected:
    // The colour of an HSB triple whose components are first stored as 32-bit floats.
    static wxColour MakeColor(double hue, double saturation, double brightness);
    // out[0] := base, the three derived colours, and the text colours of base.
    static void FillScheme(const wxColour& base, const wxColour& first, const wxColour& second,
                           const wxColour& third, ColorScheme& out);
};
