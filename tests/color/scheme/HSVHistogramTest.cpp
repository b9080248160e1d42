/*
 * Checks HSVHistogram on tiny pictures whose pixels can be counted by hand. The tests hand a
 * picture to SetImage, mostly through Analysed, and then ask for ranges or run the Locate queries.
 * Those take one index list as both input and output: it names the candidate pixels on entry and
 * the kept ones on return, and an empty list on entry stands for all pixels. Indexes count row by
 * row from the top left, so in a one-row picture they are simply the columns.
 */
#include "color/scheme/HSVHistogram.h"
#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using IndexList = HSVHistogram::IndexList;

HSVHistogram Analysed(const wxImage& picture)
{
    HSVHistogram histogram;
    histogram.SetImage(picture);
    return histogram;
}

IndexList AllIndexes(const HSVHistogram& histogram)
{
    IndexList all(histogram.GetPixelCount());
    for (long i = 0; i < histogram.GetPixelCount(); ++i)
        all[i] = i;
    return all;
}

// Each hue of the list once, in the given order, then each once more.
wxImage HuesTwice(const std::vector<int>& degrees)
{
    // The pixel of the i-th degree is at index i and its twin at degrees.size() + i, so each hue
    // given once counts two pixels.
    std::vector<wxColour> colours;
    for (int pass = 0; pass < 2; ++pass)
        for (int degree : degrees)
            colours.push_back(HueColour(degree));
    return RowPicture(colours);
}
} // namespace

TEST(HSVHistogramTest, StoresHueSaturationAndValuePerPixelAndTheirRange)
{
    // Pure red, a darker half-saturated green, and white: hue 0/120/0, saturation 1/0.5/0.
    const HSVHistogram histogram =
        Analysed(RowPicture({wxColour(255, 0, 0), wxColour(64, 128, 64), wxColour(255, 255, 255)}));

    ASSERT_EQ(histogram.GetPixelCount(), 3);
    EXPECT_EQ(histogram.GetHue(0), 0);
    EXPECT_EQ(histogram.GetHue(1), 120);
    EXPECT_EQ(histogram.GetHue(2), 0);
    EXPECT_DOUBLE_EQ(histogram.GetSaturation(1), 0.5);
    // Value is the largest channel over 255. For (64, 128, 64) the saturation is (128 - 64) / 128
    // = 0.5, and green being largest with red equal to blue gives hue 120.
    EXPECT_DOUBLE_EQ(histogram.GetValue(1), 128.0 / 255.0);
    EXPECT_DOUBLE_EQ(histogram.GetMinSaturation(), 0.0);
    EXPECT_DOUBLE_EQ(histogram.GetMaxSaturation(), 1.0);
    EXPECT_DOUBLE_EQ(histogram.GetMinValue(), 128.0 / 255.0);
    EXPECT_DOUBLE_EQ(histogram.GetMaxValue(), 1.0);
}

// Hue 0.99935 is 359.76 degrees; rounding would make it 360, one past the last valid degree.
TEST(HSVHistogramTest, HueDegreesAreTruncatedAndNeverReach360)
{
    struct Case
    {
        wxColour colour;
        int degree;
    };
    const Case cases[] = {
        {wxColour(255, 0, 1), 359},  // hue 0.99935
        {wxColour(255, 0, 0), 0},    // red
        {wxColour(255, 255, 0), 60}, // yellow
        {wxColour(0, 0, 255), 240},  // blue
        {wxColour(255, 1, 0), 0},    // 0.235 degrees
        {wxColour(80, 80, 80), 0},   // grey
    };
    for (const Case& c : cases)
        EXPECT_EQ(Analysed(SolidPicture(1, 1, c.colour)).GetHue(0), c.degree) << c.colour.GetAsString();
    for (int degree = 0; degree < 360; degree += 7)
        EXPECT_EQ(Analysed(SolidPicture(1, 1, HueColour(degree))).GetHue(0), degree);
}

TEST(HSVHistogramTest, AnalysingAgainReplacesThePicture)
{
    HSVHistogram histogram;
    histogram.SetImage(SolidPicture(4, 4, wxColour(255, 0, 0)));
    histogram.SetImage(SolidPicture(2, 1, wxColour(0, 0, 100)));

    EXPECT_EQ(histogram.GetWidth(), 2);
    EXPECT_EQ(histogram.GetPixelCount(), 2);
    EXPECT_DOUBLE_EQ(histogram.GetMaxValue(), 100.0 / 255.0);
    EXPECT_DOUBLE_EQ(histogram.GetMinValue(), 100.0 / 255.0);
    IndexList list;
    // A fraction of 1.0 asks for 1.0 squared times 2 pixels, which the blue hue only just meets
    // when the pixel total is that of the second picture alone.
    histogram.LocateDominantHueIndices(1.0, list); // hue 240 must now hold both pixels
    EXPECT_EQ(list, (IndexList{0, 1}));
}

TEST(HSVHistogramTest, ConvertToPointTurnsAnIndexIntoColumnAndRow)
{
    const HSVHistogram histogram = Analysed(SolidPicture(5, 3, *wxRED));
    EXPECT_EQ(histogram.ConvertToPoint(5 + 2), wxPoint(2, 1));
    EXPECT_EQ(histogram.ConvertToPoint(0), wxPoint(0, 0));
    EXPECT_EQ(histogram.ConvertToPoint(14), wxPoint(4, 2));
}

TEST(HSVHistogramTest, BandsAreClosedAndKeepTheCandidateOrder)
{
    // Values 0.2, 0.4, 0.6, 0.8 and 1.0 in a scrambled order.
    const HSVHistogram histogram =
        Analysed(RowPicture({wxColour(153, 153, 153), wxColour(51, 51, 51), wxColour(255, 255, 255),
                             wxColour(102, 102, 102), wxColour(204, 204, 204)}));
    // The bounds are read back from the histogram rather than written as 0.4 and 0.8, so that they
    // equal the stored values exactly and the test really hits the closed ends.
    const double low = histogram.GetValue(3);  // 0.4
    const double high = histogram.GetValue(4); // 0.8

    IndexList list;
    histogram.LocateValueIndicesInRange(low, high, list);
    EXPECT_EQ(list, (IndexList{0, 3, 4})) << "both bounds stay in the band";

    list = {4, 1, 0, 3};
    histogram.LocateValueIndicesInRange(low, high, list);
    EXPECT_EQ(list, (IndexList{4, 0, 3}));

    list = {4, 1, 0, 3};
    histogram.LocateSaturationIndicesInRange(0.0, 0.0, list);
    EXPECT_EQ(list, (IndexList{4, 1, 0, 3})) << "greys all have saturation 0";
}

TEST(HSVHistogramTest, AnEmptyListStandsForTheWholePicture)
{
    const HSVHistogram histogram =
        Analysed(RowPicture({wxColour(255, 0, 0), wxColour(0, 255, 0), wxColour(40, 40, 40)}));

    IndexList list;
    // An empty result and a request for the whole picture look the same, so a caller that chains
    // bands has to check for an empty list if it does not want to start over with all pixels.
    histogram.LocateValueIndicesInRange(2.0, 3.0, list);
    EXPECT_TRUE(list.empty()) << "no pixel is that bright";

    // The band kept nothing: the next query works on all pixels again.
    histogram.LocateSaturationIndicesInRange(0.9, 1.0, list);
    EXPECT_EQ(list, (IndexList{0, 1}));

    list.clear();
    histogram.LocateNHue(4, 0.0, list);
    EXPECT_EQ(list, (IndexList{0, 1})) << "hue 0 first by red, then hue 120";
}

TEST(HSVHistogramTest, GreyPictureHasOneHueAndNoSaturation)
{
    const HSVHistogram histogram = Analysed(SolidPicture(3, 2, wxColour(90, 90, 90)));
    EXPECT_DOUBLE_EQ(histogram.GetMinSaturation(), 0.0);
    EXPECT_DOUBLE_EQ(histogram.GetMaxSaturation(), 0.0);

    const double smallest = histogram.GetMinSaturation();
    // With all saturations equal the band shrinks to 0 + 0.8 * (0 - 0) = 0, a range of a single
    // value; closed bounds are what lets every pixel through.
    const double band = smallest + 0.8 * (histogram.GetMaxSaturation() - smallest);
    IndexList list = AllIndexes(histogram);
    histogram.LocateSaturationIndicesInRange(band, histogram.GetMaxSaturation(), list);
    EXPECT_EQ(list, AllIndexes(histogram));

    histogram.LocateNHue(4, 0.0, list);
    EXPECT_EQ(list, (IndexList{0}));
}

TEST(HSVHistogramTest, OneColourGivesTheFirstCandidate)
{
    const HSVHistogram histogram = Analysed(SolidPicture(4, 3, wxColour(30, 160, 220)));
    IndexList list;
    histogram.LocateNHue(4, 0.0, list);
    EXPECT_EQ(list, (IndexList{0}));

    list = {7, 3, 9};
    histogram.LocateNHue(4, 0.0, list);
    EXPECT_EQ(list, (IndexList{7}));
}

TEST(HSVHistogramTest, SpreadOverHuesTakesTheHighestHueOfEachGroup)
{
    // Twelve hues 0, 30, ..., 330 in reverse order, each twice: step 3, groups end at 60, 150, 240 and 330.
    std::vector<int> degrees;
    // Filled from 330 down to 0, so 60 is at index 9 and 330 at 0. The expected result {9, 6, 3,
    // 0} thus shows ordering by hue, not by position.
    for (int k = 11; k >= 0; --k)
        degrees.push_back(30 * k);
    const HSVHistogram twelve = Analysed(HuesTwice(degrees));
    // Captures degrees by reference, so after the insertion below it gives positions in the
    // thirteen-hue picture.
    auto firstOf = [&](int degree)
    { return static_cast<long>(std::find(degrees.begin(), degrees.end(), degree) - degrees.begin()); };

    IndexList list;
    twelve.LocateNHue(4, 0.0, list);
    EXPECT_EQ(list, (IndexList{firstOf(60), firstOf(150), firstOf(240), firstOf(330)}));

    // A thirteenth hue at the top belongs to no group.
    degrees.insert(degrees.begin() + 5, 355);
    // 13 / 4 still gives a step of 3, so the groups end at the 3rd, 6th, 9th and 12th hue and 355
    // is left over.
    const HSVHistogram thirteen = Analysed(HuesTwice(degrees));
    list.clear();
    thirteen.LocateNHue(4, 0.0, list);
    EXPECT_EQ(list, (IndexList{firstOf(60), firstOf(150), firstOf(240), firstOf(330)}));

    // Candidates limit the hues that count, and the result follows the candidates' order.
    const IndexList candidates = {firstOf(0) + 13, firstOf(30), firstOf(90), firstOf(0)};
    // As indexes the candidates are 25, 11, 9 and 12, with hues 0, 30, 90 and 0. Two of three hues
    // means step 1, hence 0 and 30, and 25 represents hue 0 because it is listed before 12. Asking
    // for one means step 3 and the highest hue, 90.
    list = candidates;
    thirteen.LocateNHue(2, 0.0, list);
    EXPECT_EQ(list, (IndexList{firstOf(0) + 13, firstOf(30)}));
    list = candidates;
    thirteen.LocateNHue(1, 0.0, list);
    EXPECT_EQ(list, (IndexList{firstOf(90)}));
}

TEST(HSVHistogramTest, FewerHuesThanAskedGiveOnePixelPerHueInHueOrder)
{
    // Blue first, then red twice: red (hue 0) comes first in the result, by its first pixel.
    const HSVHistogram histogram =
        Analysed(RowPicture({wxColour(0, 0, 255), wxColour(255, 0, 0), wxColour(200, 0, 0)}));
    IndexList list;
    histogram.LocateNHue(4, 0.0, list);
    EXPECT_EQ(list, (IndexList{1, 0}));
}

TEST(HSVHistogramTest, SpreadThresholdAndCountAreHonoured)
{
    // Hue 0 three times, hue 120 twice, hue 240 once.
    const HSVHistogram histogram =
        Analysed(RowPicture({wxColour(255, 0, 0), wxColour(0, 255, 0), wxColour(255, 0, 0),
                             wxColour(0, 0, 255), wxColour(0, 255, 0), wxColour(255, 0, 0)}));
    struct Case
    {
        int n;
        double threshold;
        IndexList expected;
    };
    // The threshold is a pixel count that must be exceeded: at 1.0 hue 240 with its one pixel
    // drops out, and the two hues left are fewer than four, so each gives its first pixel.
    const Case cases[] = {
        {4, 0.0, {0, 1, 3}}, // fewer hues than asked
        {4, 1.0, {0, 1}},    // a hue needs more than one pixel
        {4, 2.0, {0}},       // more than two
        {3, 0.0, {0, 1, 3}}, // step 1
        {2, 0.0, {0, 1}},    // step 1, the third hue in no group
        {1, 0.0, {3}},       // step 3: the group's highest hue
        {0, 0.0, {}},        // nothing asked
        {-2, 0.0, {}},
    };
    for (const Case& c : cases)
    {
        IndexList list;
        histogram.LocateNHue(c.n, c.threshold, list);
        EXPECT_EQ(list, c.expected) << "n " << c.n << " threshold " << c.threshold;
    }
}

TEST(HSVHistogramTest, DominantHuesNeedTheSquaredFractionOfThePicture)
{
    // Ten pixels: hue 0 six times, hue 120 three times, hue 240 once.
    std::vector<wxColour> colours(6, wxColour(255, 0, 0));
    // Red ends up at 0, 1 and 5 to 8, green at 2 to 4 and blue at 9.
    colours.insert(colours.begin() + 2, 3, wxColour(0, 255, 0));
    colours.push_back(wxColour(0, 0, 255));
    const HSVHistogram histogram = Analysed(RowPicture(colours));

    struct Case
    {
        double fraction;
        IndexList candidates;
        IndexList expected;
    };
    // The bound is fraction * fraction * 10 pixels and reaching it is enough: 0.75 gives 5.625,
    // which six red pixels meet and three green ones do not.
    const Case cases[] = {
        {0.5, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, // at least 2.5 pixels: hues 0 and 120
        {0.75, {}, {0, 1, 5, 6, 7, 8}},         // at least 5.625: hue 0
        {0.3, {9, 2, 0}, {9, 2, 0}},            // at least 0.9: every hue, order kept
        {0.8, {9, 2, 0}, {}},                   // at least 6.4: none
    };
    for (const Case& c : cases)
    {
        IndexList list = c.candidates;
        histogram.LocateDominantHueIndices(c.fraction, list);
        EXPECT_EQ(list, c.expected) << "fraction " << c.fraction;
    }
}

TEST(HSVHistogramTest, AnEmptyPictureAnswersEveryQueryWithNothing)
{
    HSVHistogram histogram;
    EXPECT_EQ(histogram.GetPixelCount(), 0);
    histogram.SetImage(wxImage(0, 0));
    histogram.SetImage(wxImage());

    EXPECT_EQ(histogram.GetPixelCount(), 0);
    // With no pixel to narrow it, the range stays inverted, so code that derives a band from it
    // meets a minimum above the maximum.
    EXPECT_DOUBLE_EQ(histogram.GetMinValue(), 1.0);
    EXPECT_DOUBLE_EQ(histogram.GetMaxValue(), 0.0);
    EXPECT_DOUBLE_EQ(histogram.GetMinSaturation(), 1.0);
    EXPECT_DOUBLE_EQ(histogram.GetMaxSaturation(), 0.0);
    // The width is 0, so an index cannot be divided into column and row; the origin is the
    // expected answer.
    EXPECT_EQ(histogram.ConvertToPoint(5), wxPoint(0, 0));

    IndexList list;
    histogram.LocateValueIndicesInRange(0.0, 1.0, list);
    EXPECT_TRUE(list.empty());
    histogram.LocateSaturationIndicesInRange(0.0, 1.0, list);
    EXPECT_TRUE(list.empty());
    histogram.LocateDominantHueIndices(0.0, list);
    EXPECT_TRUE(list.empty());
    histogram.LocateNHue(4, 0.0, list);
    EXPECT_TRUE(list.empty());
}

TEST(HSVHistogramTest, CandidatesOutsideThePictureAreDropped)
{
    const HSVHistogram histogram = Analysed(SolidPicture(2, 2, *wxRED));
    // Valid indexes are 0 to 3, so 4 is the first one too high and -1 lies below the range.
    IndexList list = {3, 4, -1, 1};
    histogram.LocateValueIndicesInRange(0.0, 1.0, list);
    EXPECT_EQ(list, (IndexList{3, 1}));
    // Were 9 not dropped first, it would be the first candidate and so stand for the hue.
    list = {9, 2};
    histogram.LocateNHue(4, 0.0, list);
    EXPECT_EQ(list, (IndexList{2}));
}
