/*
 * Derives colour schemes from a base colour, one class for each harmony. GetColors splits the base
 * into hue, saturation and brightness, shifts them, and has FillScheme write all six slots. When a
 * derived colour is edited, most rules apply the opposite shift to recover a base and then call
 * GetColors, so the edited slot is itself computed again. The monochromatic rule writes some cases
 * directly, and the custom and default rules do not work back to a base at all. The factors and
 * offsets in a rule's two methods therefore have to be changed together.
 */
#include "color/ColorRules.h"

#include "color/ColorUtil.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"

#include <wx/debug.h>

#include <algorithm>

namespace
{
// 10/7, 4/3 and 10/9 to double precision: the inverses of the forward brightness factors.
const double TEN_SEVENTHS = 1.4285714285714286;
// Undoes the 75 percent of the first shade: brightness 80 becomes 60, and 60 x 4/3 is 80 again.
const double FOUR_THIRDS = 1.3333333333333333;
// Undoes the 90 percent of the second shade: 80 becomes 72 and comes back as 80.
const double TEN_NINTHS = 1.1111111111111112;

int Truncate(double value)
{
    // Drops the fraction instead of rounding: 210.9 gives 210.
    return static_cast<int>(value);
}
} // namespace

// Custom

void CCustomColorRule::GetColors(wxColour, ColorScheme&) const
{
}

void CCustomColorRule::GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const
{
    // An index outside the six slots leaves the scheme unchanged.
    wxCHECK_RET(n >= 0 && n < static_cast<int>(out.size()), "scheme colour number out of range");
    // Only this slot changes; the text colours stay as they were, even when n is 0.
    out[n] = colour;
}

wxString CCustomColorRule::GetName() const
{
    return GetTextString(TextId::CUSTOM);
}

// Monochromatic

namespace
{
double MonochromaticSaturation(double saturation)
{
    // Stays within 0..100 for any saturation in that range. It is not always its own inverse: 20
    // gives 50 and 50 gives 20, but 80 also gives 50.
    return saturation > 40 ? saturation - 30 : saturation + 30;
}
} // namespace

void CMonochromaticColorRule::GetColors(wxColour base, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(base);
    const double s2 = MonochromaticSaturation(c.saturation);
    // Slots 0 and 1 share the base's saturation, slots 2 and 3 the shifted one, and slots 1 and 3
    // have half the brightness. A base with saturation 80 and brightness 90 gives 80/45, 50/90 and
    // 50/45.
    FillScheme(base, MakeColor(c.hue, c.saturation, 0.5 * c.brightness), MakeColor(c.hue, s2, c.brightness),
               MakeColor(c.hue, s2, 0.5 * c.brightness), out);
}

void CMonochromaticColorRule::GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(colour);
    const double s2 = MonochromaticSaturation(c.saturation);
    switch (n)
    {
    case 1:
        // Slot 1 has half the base's brightness, so doubling recovers the base: 45 gives 90.
        GetColors(MakeColor(c.hue, c.saturation, 2 * c.brightness), out);
        break;
    case 2:
        // Written directly because going through GetColors could change the edited saturation: 80
        // would give a base of 50, from which slot 2 would come back as 20.
        out[0] = MakeColor(c.hue, s2, c.brightness);
        out[1] = MakeColor(c.hue, s2, 0.5 * c.brightness);
        out[2] = MakeColor(c.hue, c.saturation, c.brightness);
        out[3] = MakeColor(c.hue, c.saturation, 0.5 * c.brightness);
        break;
    case 3:
        // The edited colour is the dark one of its pair, so the bright slots 0 and 2 take twice
        // its brightness.
        out[0] = MakeColor(c.hue, s2, 2 * c.brightness);
        out[1] = MakeColor(c.hue, s2, c.brightness);
        out[2] = MakeColor(c.hue, c.saturation, 2 * c.brightness);
        out[3] = MakeColor(c.hue, c.saturation, c.brightness);
        break;
    default:
        GetColors(colour, out);
        break;
    }
}

wxString CMonochromaticColorRule::GetName() const
{
    return GetTextString(TextId::MONOCHROMATIC);
}

// Triad

void CTriadColorRule::GetColors(wxColour base, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(base);
    // Rotate and Offset take whole numbers, so hue and saturation lose their fractions here; the
    // brightness keeps its own.
    const int h = Truncate(c.hue);
    const int s = Truncate(c.saturation);
    // A base of hue 200, saturation 50 and brightness 80 gives 320/60/56, 80/60/64 and 200/25/56.
    FillScheme(base, MakeColor(Rotate(h, 120), Offset(s, 10), 7 * c.brightness / 10),
               MakeColor(Rotate(h, 240), Offset(s, 10), 8 * c.brightness / 10),
               MakeColor(c.hue, OffsetWrapLowerAndUpperLimit(s, -25), 7 * c.brightness / 10), out);
}

void CTriadColorRule::GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(colour);
    const int h = Truncate(c.hue);
    const int s = Truncate(c.saturation);
    switch (n)
    {
    case 1:
        // Reverses slot 1: 320/60/56 gives hue 200, saturation 50 and brightness 56 x 10/7 = 80.
        GetColors(MakeColor(Rotate(h, -120), Offset(s, -10), TEN_SEVENTHS * c.brightness), out);
        break;
    case 2:
        // 1.25 is the inverse of 8/10, and hue 80 - 240 = -160 wraps to 200.
        GetColors(MakeColor(Rotate(h, -240), Offset(s, -10), 1.25 * c.brightness), out);
        break;
    case 3:
        GetColors(MakeColor(c.hue, OffsetWrapLowerAndUpperLimit(s, 25), TEN_SEVENTHS * c.brightness), out);
        break;
    default:
        GetColors(colour, out);
        break;
    }
}

wxString CTriadColorRule::GetName() const
{
    return GetTextString(TextId::TRIAD);
}

// Complementary

void CComplementaryColorRule::GetColors(wxColour base, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(base);
    const int h = Truncate(c.hue);
    const int s = Truncate(c.saturation);
    // A base of 30/50/80 gives 30/60/56, 210/50/80 and 210/70/56.
    FillScheme(base, MakeColor(c.hue, Offset(s, 10), 7 * c.brightness / 10),
               MakeColor(Rotate(h, 180), c.saturation, c.brightness),
               MakeColor(Rotate(h, 180), Offset(s, 20), 7 * c.brightness / 10), out);
}

void CComplementaryColorRule::GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(colour);
    const int h = Truncate(c.hue);
    const int s = Truncate(c.saturation);
    switch (n)
    {
    case 1:
        // Reflecting at 0 keeps a weak colour weak: saturation 5 - 10 gives 5, where Offset would
        // wrap to 95.
        GetColors(MakeColor(c.hue, OffsetWrapLowerAndUpperLimit(s, -10), TEN_SEVENTHS * c.brightness), out);
        break;
    case 2:
        // A half turn is its own inverse: 210 + 180 = 390 becomes 30.
        GetColors(MakeColor(Rotate(h, 180), c.saturation, c.brightness), out);
        break;
    case 3:
        GetColors(
            MakeColor(Rotate(h, 180), OffsetWrapLowerAndUpperLimit(s, -20), TEN_SEVENTHS * c.brightness),
            out);
        break;
    default:
        GetColors(colour, out);
        break;
    }
}

wxString CComplementaryColorRule::GetName() const
{
    return GetTextString(TextId::COMPLEMENTARY);
}

// Compound

void CCompoundColorRule::GetColors(wxColour base, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(base);
    const int h = Truncate(c.hue);
    const int s = Truncate(c.saturation);
    // A base of 300/50/80 gives 340/60/64, 100/25/80 and 100/60/64; the last two share a hue.
    FillScheme(base, MakeColor(Rotate(h, 40), Offset(s, 10), 8 * c.brightness / 10),
               MakeColor(Rotate(h, 160), Offset(s, -25), c.brightness),
               MakeColor(Rotate(h, 160), Offset(s, 10), 8 * c.brightness / 10), out);
}

void CCompoundColorRule::GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(colour);
    const int h = Truncate(c.hue);
    const int s = Truncate(c.saturation);
    switch (n)
    {
    case 1:
        GetColors(MakeColor(Rotate(h, -40), Offset(s, -10), 1.25 * c.brightness), out);
        break;
    case 2:
        // Slot 2 kept the base's brightness, so only hue and saturation are shifted back: 100/25
        // gives 300/50.
        GetColors(MakeColor(Rotate(h, -160), Offset(s, 25), c.brightness), out);
        break;
    case 3:
        GetColors(MakeColor(Rotate(h, -160), Offset(s, -10), 1.25 * c.brightness), out);
        break;
    default:
        GetColors(colour, out);
        break;
    }
}

wxString CCompoundColorRule::GetName() const
{
    return GetTextString(TextId::COMPOUND);
}

// Shades

void CShadesColorRule::GetColors(wxColour base, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(base);
    // Only the brightness varies, so nothing is truncated: 80 gives 60, 72 and 20.
    FillScheme(base, MakeColor(c.hue, c.saturation, 75 * c.brightness / 100),
               MakeColor(c.hue, c.saturation, 90 * c.brightness / 100),
               MakeColor(c.hue, c.saturation, 25 * c.brightness / 100), out);
}

void CShadesColorRule::GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(colour);
    switch (n)
    {
    case 1:
        GetColors(MakeColor(c.hue, c.saturation, FOUR_THIRDS * c.brightness), out);
        break;
    case 2:
        GetColors(MakeColor(c.hue, c.saturation, TEN_NINTHS * c.brightness), out);
        break;
    case 3:
        // Slot 3 has a quarter of the base's brightness, hence the factor 4.
        GetColors(MakeColor(c.hue, c.saturation, 4 * c.brightness), out);
        break;
    default:
        GetColors(colour, out);
        break;
    }
}

wxString CShadesColorRule::GetName() const
{
    return GetTextString(TextId::SHADES);
}

// Default

void CDefaultColorRule::GetColors(wxColour base, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(base);
    const double H = c.hue;
    const double S = c.saturation;
    const double B = c.brightness;
    // Moves the brightness by 30 towards the side with room, so it stays in 0..100 without a
    // limit: 80 gives 50, and 70 gives 100.
    const double b1 = B > 70 ? B - 30 : B + 30;
    // All three arguments must be int for std::clamp, which Truncate ensures. The lambda returns a
    // copy, not the reference to a temporary that std::clamp yields.
    const auto clamp = [](double value) { return std::clamp(Truncate(value), 0, 100); };

    wxColour second;
    wxColour third;
    // The hue bands are tested in ascending order, so each branch starts where the previous one
    // ended.
    if (H < 30)
    {
        second = MakeColor(H + 20, S, B);
        third = MakeColor(H + 20, S, b1);
    }
    else if (H < 60)
    {
        // Hues 30 to 60 land on 180 to 210, so no wrap is needed. A base of 45/80/90 gives
        // 195/50/70 here and 195/10/100 below, where 110 is limited to 100.
        second = MakeColor(H + 150, clamp(S - 30), clamp(B - 20));
        third = MakeColor(H + 150, clamp(S - 70), clamp(B + 20));
    }
    else if (H < 180)
    {
        second = MakeColor(H - 40, S, B);
        third = MakeColor(H - 40, S, b1);
    }
    else if (H < 220)
    {
        // This band gives slots 2 and 3 different hues: a base hue of 200 leads to 40 and 30.
        second = MakeColor(H - 160, S, B);
        third = MakeColor(H - 170, S, b1);
    }
    else if (H < 300)
    {
        // A saturation of 60 or less ends at 0, which makes both colours grey.
        second = MakeColor(H, clamp(S - 60), B);
        third = MakeColor(H, clamp(S - 60), b1);
    }
    else
    {
        const double s40 = S > 50 ? S - 40 : S + 40;
        // The one band where the shifted hue can reach 360, hence the remainder: 350 + 20 gives
        // 10.
        const int h300 = Truncate(H + 20) % 360;
        second = MakeColor(h300, s40, B);
        third = MakeColor(h300, s40, b1);
    }
    // Slot 1 keeps hue and saturation and takes the shifted brightness in every band.
    FillScheme(base, MakeColor(H, S, b1), second, third, out);
}

void CDefaultColorRule::GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const
{
    // For any other n the whole scheme, text colours included, stays as the caller left it.
    if (n == 0)
        GetColors(colour, out);
}

wxString CDefaultColorRule::GetName() const
{
    return GetTextString(TextId::DEFAULT);
}
