/*
 * Turns a mood into points on the picture: pixels are narrowed to a band of values, then to a band
 * of saturations if the mood uses one, and the points are spread over the hues that are left. The
 * five picture moods differ only in the name and bands they hand to the base class. The histogram
 * must already hold a picture, or every point becomes (0, 0).
 */
#include "color/scheme/ColorMoods.h"

#include "color/scheme/HSVHistogram.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"

namespace
{

// The closed interval of the band within [smallest, largest].
void BandBounds(MoodBand band, double smallest, double largest, double& low, double& high)
{
    // Bands are relative to the picture: with values from 0.2 to 0.7, a band of 0.8 to 1 covers
    // 0.6 to 0.7.
    const double range = largest - smallest;
    low = smallest + band.low * range;
    // The band's top is the largest itself, so the extreme pixel stays inside despite rounding.
    high = band.high >= 1.0 ? largest : smallest + band.high * range;
}
} // namespace

CBandColorMood::CBandColorMood(HSVHistogram* histogram, unsigned long nameId, MoodBand valueBand,
                               bool useSaturation, MoodBand saturationBand)
    : CColorMood(histogram), m_nameId(nameId), m_valueBand(valueBand), m_useSaturation(useSaturation),
      m_saturationBand(saturationBand)
{
}

void CBandColorMood::GetPoints(wxPoint* points, int n)
{
    if (n <= 0 || !points)
        return;
    // Starts empty, which the histogram takes as the whole picture.
    HSVHistogram::IndexList list;
    double low = 0.0;
    double high = 0.0;
    BandBounds(m_valueBand, m_pHistogram->GetMinValue(), m_pHistogram->GetMaxValue(), low, high);
    m_pHistogram->LocateValueIndicesInRange(low, high, list);
    if (m_useSaturation)
    {
        BandBounds(m_saturationBand, m_pHistogram->GetMinSaturation(), m_pHistogram->GetMaxSaturation(), low,
                   high);
        m_pHistogram->LocateSaturationIndicesInRange(low, high, list);
    }
    // Threshold 0 admits each hue that at least one remaining pixel has.
    m_pHistogram->LocateNHue(n, 0.0, list);
    // Fewer than n pixels come back when the hues run short; the other points go to the top left
    // corner.
    for (int k = 0; k < n; ++k)
        points[k] = k < static_cast<int>(list.size()) ? m_pHistogram->ConvertToPoint(list[k]) : wxPoint(0, 0);
}

wxString CBandColorMood::GetName() const
{
    return GetTextString(m_nameId);
}

CColorfulMood::CColorfulMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, TextId::COLORFUL, {0.8, 1.0}, true, {0.8, 1.0})
{
}

CBrightMood::CBrightMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, TextId::BRIGHT, {0.9, 1.0}, true, {0.8, 1.0})
{
}

CMutedMood::CMutedMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, TextId::MUTED, {0.8, 1.0}, true, {0.4, 0.6})
{
}

CDeepMood::CDeepMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, TextId::DEEP, {0.3, 0.7}, true, {0.6, 1.0})
{
}

// The saturation band is ignored because its flag is false.
CDarkMood::CDarkMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, TextId::DARK, {0.3, 0.5}, false, {0.0, 0.0})
{
}

// Writes nothing, so the caller's points keep their positions.
void CCustomMood::GetPoints(wxPoint*, int)
{
}

wxString CCustomMood::GetName() const
{
    return GetTextString(TextId::CUSTOM);
}
