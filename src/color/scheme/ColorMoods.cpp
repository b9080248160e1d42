#include "color/scheme/ColorMoods.h"

#include "color/scheme/HSVHistogram.h"
#include "foundation/Texts.h"

namespace
{
constexpr unsigned long COLORFUL_TEXT = 905;
constexpr unsigned long BRIGHT_TEXT = 906;
constexpr unsigned long MUTED_TEXT = 907;
constexpr unsigned long DEEP_TEXT = 908;
constexpr unsigned long DARK_TEXT = 909;
constexpr unsigned long CUSTOM_TEXT = 910;

// The closed interval of the band within [smallest, largest].
void BandBounds(MoodBand band, double smallest, double largest, double& low, double& high)
{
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
    m_pHistogram->LocateNHue(n, 0.0, list);
    for (int k = 0; k < n; ++k)
        points[k] = k < static_cast<int>(list.size()) ? m_pHistogram->ConvertToPoint(list[k]) : wxPoint(0, 0);
}

wxString CBandColorMood::GetName() const
{
    return GetTextString(m_nameId);
}

CColorfulMood::CColorfulMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, COLORFUL_TEXT, {0.8, 1.0}, true, {0.8, 1.0})
{
}

CBrightMood::CBrightMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, BRIGHT_TEXT, {0.9, 1.0}, true, {0.8, 1.0})
{
}

CMutedMood::CMutedMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, MUTED_TEXT, {0.8, 1.0}, true, {0.4, 0.6})
{
}

CDeepMood::CDeepMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, DEEP_TEXT, {0.3, 0.7}, true, {0.6, 1.0})
{
}

CDarkMood::CDarkMood(HSVHistogram* histogram)
    : CBandColorMood(histogram, DARK_TEXT, {0.3, 0.5}, false, {0.0, 0.0})
{
}

void CCustomMood::GetPoints(wxPoint*, int)
{
}

wxString CCustomMood::GetName() const
{
    return GetTextString(CUSTOM_TEXT);
}
