/*
 * Keeps the hue, saturation and value of every pixel and finds pixels by them. SetImage fills the
 * arrays, the hue counts and the extremes; the Locate methods read these and replace the caller's
 * list of pixel indices, so calls can be chained, each starting from the list the last one left.
 * Indices run row by row from the top left, and ConvertToPoint turns one back into a position.
 */
#include "color/scheme/HSVHistogram.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <algorithm>

HSVHistogram::HSVHistogram()
    : m_pixelCount(0), m_width(0), m_height(0), m_maxSaturation(0.0), m_minSaturation(1.0), m_maxValue(0.0),
      m_minValue(1.0), m_hueCounts(HUE_DEGREES, 0)
{
}

void HSVHistogram::SetBitmap(const wxBitmap& bitmap)
{
    SetImage(bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage());
}

void HSVHistogram::SetImage(const wxImage& image)
{
    // An invalid image counts as 0 by 0, which empties the arrays and skips the loops.
    m_width = image.IsOk() ? image.GetWidth() : 0;
    m_height = image.IsOk() ? image.GetHeight() : 0;
    m_pixelCount = m_width * m_height;
    m_hues.assign(m_pixelCount, 0);
    m_saturations.assign(m_pixelCount, 0.0);
    m_values.assign(m_pixelCount, 0.0);
    // The extremes start at the opposite ends of the range, so the first pixel replaces them.
    m_maxSaturation = 0.0;
    m_minSaturation = 1.0;
    m_maxValue = 0.0;
    m_minValue = 1.0;
    m_hueCounts.assign(HUE_DEGREES, 0);

    for (int y = 0; y < m_height; ++y)
    {
        for (int x = 0; x < m_width; ++x)
        {
            const wxImage::HSVValue hsv = wxImage::RGBtoHSV(
                wxImage::RGBValue(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
            // In a picture 10 wide, x = 3 and y = 2 give index 23; ConvertToPoint gets them back
            // as 23 % 10 and 23 / 10.
            const long index = x + static_cast<long>(y) * m_width;
            // A hue a rounding error below 1 must not become degree 360.
            const int degree = std::min(static_cast<int>(hsv.hue * HUE_DEGREES), HUE_DEGREES - 1);
            m_hues[index] = degree;
            ++m_hueCounts[degree];
            m_saturations[index] = hsv.saturation;
            m_values[index] = hsv.value;
            m_maxSaturation = std::max(m_maxSaturation, hsv.saturation);
            m_minSaturation = std::min(m_minSaturation, hsv.saturation);
            m_maxValue = std::max(m_maxValue, hsv.value);
            m_minValue = std::min(m_minValue, hsv.value);
        }
    }
}

wxPoint HSVHistogram::ConvertToPoint(long index) const
{
    if (m_width <= 0)
        return wxPoint(0, 0);
    return wxPoint(static_cast<int>(index % m_width), static_cast<int>(index / m_width));
}

HSVHistogram::IndexList HSVHistogram::Candidates(const IndexList& list) const
{
    // An empty list means every pixel. A search that found nothing therefore makes the next one
    // start from the whole picture again.
    if (!list.empty())
        return list;
    IndexList all(m_pixelCount);
    for (long i = 0; i < m_pixelCount; ++i)
        all[i] = i;
    return all;
}

void HSVHistogram::KeepInRange(const std::vector<double>& numbers, double low, double high,
                               const IndexList& candidates, IndexList& list)
{
    // Both bounds are inclusive, and the kept indices stay in the order of the candidates.
    IndexList kept;
    for (long index : candidates)
    {
        if (index < 0 || index >= static_cast<long>(numbers.size()))
            continue;
        const double number = numbers[index];
        if (low <= number && number <= high)
            kept.push_back(index);
    }
    list.swap(kept);
}

void HSVHistogram::LocateValueIndicesInRange(double low, double high, IndexList& list) const
{
    KeepInRange(m_values, low, high, Candidates(list), list);
}

void HSVHistogram::LocateSaturationIndicesInRange(double low, double high, IndexList& list) const
{
    KeepInRange(m_saturations, low, high, Candidates(list), list);
}

void HSVHistogram::LocateDominantHueIndices(double fraction, IndexList& list) const
{
    // The fraction is squared: 0.5 on a picture of 400 pixels asks for 100 pixels of a hue. The
    // counts compared with it cover the whole picture, not just the list.
    const double threshold = fraction * fraction * m_pixelCount;
    IndexList kept;
    for (long index : Candidates(list))
        if (index >= 0 && index < m_pixelCount && m_hueCounts[m_hues[index]] >= threshold)
            kept.push_back(index);
    list.swap(kept);
}

// Returns the first match in list order, which is the topmost, then leftmost one when the list is
// ascending, or -1 if there is none.
long HSVHistogram::FirstWithHue(const IndexList& candidates, int degree) const
{
    for (long index : candidates)
        if (m_hues[index] == degree)
            return index;
    return -1;
}

void HSVHistogram::LocateNHue(int n, double threshold, IndexList& list) const
{
    // The list is both input and output, so its usable indices are copied before it is cleared.
    IndexList candidates;
    for (long index : Candidates(list))
        if (index >= 0 && index < m_pixelCount)
            candidates.push_back(index);
    list.clear();
    if (n < 1)
        return;

    // Counts hues among the candidates only, since m_hueCounts also includes pixels that earlier
    // searches dropped.
    std::vector<int> localCounts(HUE_DEGREES, 0);
    for (long index : candidates)
        ++localCounts[m_hues[index]];
    std::vector<int> present;
    for (int degree = 0; degree < HUE_DEGREES; ++degree)
        if (localCounts[degree] > threshold)
            present.push_back(degree);

    // With fewer hues than requested, each gives one pixel and the list ends up shorter than n.
    if (static_cast<int>(present.size()) < n)
    {
        for (int degree : present)
        {
            const long first = FirstWithHue(candidates, degree);
            if (first >= 0)
                list.push_back(first);
        }
        return;
    }

    // Splits the ascending hues into n equal groups and takes one from each: hues 10, 20, 30, 40
    // with n = 2 give 20 and 40. The division rounds down, so positions stay inside the array and
    // leftover hues at the top are not used: 23 hues with n = 5 make groups of 4 and leave 3.
    const int step = std::max(1, static_cast<int>(present.size()) / n);
    for (int group = 0; group < n; ++group)
    {
        // The highest hue of the group that any candidate has.
        int chosen = 0;
        for (int position = group * step; position < group * step + step; ++position)
            if (localCounts[present[position]] > 0)
                chosen = present[position];
        const long first = FirstWithHue(candidates, chosen);
        if (first >= 0)
            list.push_back(first);
    }
}
