/*
 * Supplies the arithmetic shared by the harmony rules: whole-number shifts of hue and saturation,
 * the grey text colours and the filling of a scheme's six slots.
 */
#include "color/ColorRule.h"

#include "color/ColorUtil.h"
#include "color/Rounding.h"

int CColorRule::Rotate(int hue, int delta)
{
    // 300 + 120 = 420 becomes 60, and 80 - 240 = -160 becomes 200. One correction is enough for a
    // hue in 0..359 and a delta within a full turn.
    const int sum = hue + delta;
    if (sum < 0)
        return sum + 360;
    return sum < 360 ? sum : sum - 360;
}

int CColorRule::Offset(int value, int delta)
{
    // 95 + 10 reflects to 95, while 10 - 25 wraps to 85; OffsetWrapLowerAndUpperLimit would give
    // 15 for the latter.
    const int sum = value + delta;
    if (sum < 0)
        return sum + 100;
    return sum <= 100 ? sum : 200 - sum;
}

int CColorRule::OffsetWrapLowerAndUpperLimit(int value, int delta)
{
    const int sum = value + delta;
    if (sum < 0)
        return -sum;
    return sum <= 100 ? sum : 200 - sum;
}

int CColorRule::PutInRange(int value, int lower, int upper)
{
    if (value < lower)
        return lower;
    return value > upper ? upper : value;
}

wxColour CColorRule::GetTextColor1(const wxColour& colour)
{
    return ColorUtil::HsbToWxColour(ColorUtil::Hsb(0, 0, 100 - ColorUtil::wxColourToHsb(colour).brightness));
}

wxColour CColorRule::GetTextColor2(const wxColour& colour)
{
    return ColorUtil::HsbToWxColour(ColorUtil::Hsb(0, 0, ColorUtil::wxColourToHsb(colour).brightness));
}

wxColour CColorRule::MakeColor(double hue, double saturation, double brightness)
{
    return ColorUtil::HsbToWxColour(ColorUtil::Hsb(ColorUtil::RoundToFloat(hue),
                                                   ColorUtil::RoundToFloat(saturation),
                                                   ColorUtil::RoundToFloat(brightness)));
}

void CColorRule::FillScheme(const wxColour& base, const wxColour& first, const wxColour& second,
                            const wxColour& third, ColorScheme& out)
{
    // Writing base first is harmless when it refers to out[0], but the other colours must not
    // refer to slots of out.
    out[0] = base;
    out[1] = first;
    out[2] = second;
    out[3] = third;
    out[4] = GetTextColor1(base);
    out[5] = GetTextColor2(base);
}
