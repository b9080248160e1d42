#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class HSVHistogram;

// A colour mood: places points on the picture held by the shared histogram whose colours form a scheme of
// one character (colourful, bright, muted, deep, dark), or leaves them where the user put them.
class CColorMood
{
public:
    explicit CColorMood(HSVHistogram* histogram) : m_pHistogram(histogram) {}
    virtual ~CColorMood() = default;

    // Writes n points into points.
    virtual void GetPoints(wxPoint* points, int n) = 0;
    virtual wxString GetName() const = 0;

protected:
    HSVHistogram* m_pHistogram; // shared, not owned
};

// A band of a picture's range: from smallest + low × range to smallest + high × range, where a band up to
// the largest (high 1) ends at the largest itself.
struct MoodBand
{
    double low;
    double high;
};

// A mood that narrows the picture to a value band and, optionally, a saturation band, then spreads its
// points over the hues that remain.
class CBandColorMood : public CColorMood
{
public:
    void GetPoints(wxPoint* points, int n) override;
    wxString GetName() const override;

protected:
    CBandColorMood(HSVHistogram* histogram, unsigned long nameId, MoodBand valueBand, bool useSaturation,
                   MoodBand saturationBand);

private:
    unsigned long m_nameId;
    MoodBand m_valueBand;
    bool m_useSaturation;
    MoodBand m_saturationBand;
};
