#pragma once

#include <wx/gdicmn.h>

#include <vector>

class wxBitmap;
class wxImage;

// One picture analysed into hue degrees, saturations and values, so that a colour scheme can be drawn
// from it. Pixels are named by their index (x + y * width). A candidate list names pixels; every query
// reads it and replaces it with its result, and an empty list stands for the whole picture.
class HSVHistogram
{
public:
    using IndexList = std::vector<long>;

    HSVHistogram();

    // Analyses the picture, replacing everything held before.
    void SetBitmap(const wxBitmap& bitmap);
    void SetImage(const wxImage& image);

    // The point of a pixel index; (0, 0) while there is no picture.
    wxPoint ConvertToPoint(long index) const;

    // Keeps the candidates whose value (brightness) lies in [low, high].
    void LocateValueIndicesInRange(double low, double high, IndexList& list) const;
    // Keeps the candidates whose saturation lies in [low, high].
    void LocateSaturationIndicesInRange(double low, double high, IndexList& list) const;
    // Keeps the candidates whose hue has, over the whole picture, at least fraction² × pixel count pixels.
    void LocateDominantHueIndices(double fraction, IndexList& list) const;
    // Replaces the candidates by at most n of them, spread over the hues that more than threshold of
    // them have, in ascending order of hue.
    void LocateNHue(int n, double threshold, IndexList& list) const;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetPixelCount() const { return m_pixelCount; }
    // The picture's range of saturation and value; smallest 1 and largest 0 while it has no pixel.
    double GetMaxSaturation() const { return m_maxSaturation; }
    double GetMinSaturation() const { return m_minSaturation; }
    double GetMaxValue() const { return m_maxValue; }
    double GetMinValue() const { return m_minValue; }
    int GetHue(long index) const { return m_hues[index]; }
    double GetSaturation(long index) const { return m_saturations[index]; }
    double GetValue(long index) const { return m_values[index]; }

    static constexpr int HUE_DEGREES = 360;

private:
    // The candidates, or every pixel index when the list is empty.
    IndexList Candidates(const IndexList& list) const;
    // Keeps the candidates whose stored number lies in [low, high].
    static void KeepInRange(const std::vector<double>& numbers, double low, double high,
                            const IndexList& candidates, IndexList& list);
    // The first candidate whose hue is the degree, or -1.
    long FirstWithHue(const IndexList& candidates, int degree) const;

    int m_pixelCount;
    int m_width;
    int m_height;
    std::vector<int> m_hues;
    std::vector<double> m_saturations;
    std::vector<double> m_values;
    double m_maxSaturation;
    double m_minSaturation;
    double m_maxValue;
    double m_minValue;
    std::vector<int> m_hueCounts;
};
