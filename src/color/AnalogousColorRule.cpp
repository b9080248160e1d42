/*
 * Derives colours 1 to 3 by turning the base hue by minus one, plus one and plus two steps.
 * GetColorsColorNumberGiven goes the other way: it works out step and saturation from a given
 * colour, notes its number and calls GetColors, which uses that number once and clears it.
 */
#include "color/AnalogousColorRule.h"

#include "color/ColorUtil.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"

void CAnalogousColorRule::GetColors(wxColour base, ColorScheme& out) const
{
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(base);
    double saturations[4];
    double brightnesses[4];
    for (int k = 1; k <= 3; ++k)
    {
        // Read before FillScheme overwrites out, which must therefore already hold a scheme.
        const ColorUtil::Hsb derived = ColorUtil::wxColourToHsb(out[k]);
        saturations[k] = derived.saturation;
        brightnesses[k] = derived.brightness;
    }

    // The offset only applies right after a colour was given: a plain call keeps the saturations.
    if (m_colorNumberGiven == 0)
    {
        for (int k = 1; k <= 3; ++k)
            saturations[k] += m_saturationOffset;
    }
    else if (m_colorNumberGiven >= 1 && m_colorNumberGiven <= 3)
    {
        saturations[m_colorNumberGiven] = m_saturationOffset;
    }

    const int hue = static_cast<int>(c.hue);
    const float doubleStep = m_step + m_step;
    const auto derived = [&](int k, int delta)
    { return ColorUtil::HsbToWxColour(ColorUtil::Hsb(Rotate(hue, delta), saturations[k], brightnesses[k])); };
    // With base hue 40 and step 10 the hues are 30, 50 and 60.
    FillScheme(base, derived(1, static_cast<int>(-m_step)), derived(2, static_cast<int>(m_step)),
               derived(3, static_cast<int>(doubleStep)), out);
    m_colorNumberGiven = NONE_GIVEN;
}

void CAnalogousColorRule::GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const
{
    const ColorUtil::Hsb o = ColorUtil::wxColourToHsb(out[0]);
    const ColorUtil::Hsb c = ColorUtil::wxColourToHsb(colour);
    m_colorNumberGiven = n;
    m_saturationOffset = static_cast<float>(c.saturation);
    switch (n)
    {
    case 0:
        m_saturationOffset = static_cast<float>(c.saturation - o.saturation);
        // Colour 1 keeps its hue: moving the base from 40 to 55 turns step 10 into 25, and 55 - 25
        // is still 30.
        m_step = m_step + static_cast<float>(c.hue - o.hue);
        GetColors(colour, out);
        break;
    case 1:
    case 2:
    case 3:
        // The step that puts colour n at the given colour's hue.
        m_step = static_cast<float>(n == 1 ? o.hue - c.hue : c.hue - o.hue);
        // Handles hues on either side of 0: base 10 and colour 1 at 350 give -340, hence step 20.
        if (m_step < 0)
            m_step += 360.0f;
        // Colour 3 lies two steps away, so a distance of 60 means step 30.
        if (n == 3)
            m_step = 0.5f * m_step;
        GetColors(out[0], out);
        break;
    default:
        break;
    }
}

wxString CAnalogousColorRule::GetName() const
{
    return GetTextString(TextId::ANALOGOUS);
}
