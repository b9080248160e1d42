#pragma once

// Checks of what a person sees first on a preview screen, measured on the items as the renderer drew them
// (each item's rectangle, clip, kind, text and colours) and on the finished pixels: every text inside the
// window or on the band it belongs to, a chosen tab, a highlighted row and a selected item apart from what
// lies beside them, a highlight spanning the list it lies in, a month grid in the middle of its window, and a
// month's days no heavier than the phone's list entries of their size.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ScreenAnalysis.h"

// The checks, by name.
enum class Sight
{
    TextInItsOwner,     // a text inside its window's frame, on its bar, band or key, not cut by what follows
    SelectionApart,     // a chosen tab, highlighted row or selected item apart from its neighbours
    HighlightSpansList, // a list's highlight across the list it lies in
    MonthGridCentred,   // a month's grid in the middle of its window, within what published rectangles let it
    DaysWeight,         // a month's days no heavier than the list entries of their size
};
const char* SightName(Sight check);

// One fault a check found.
struct SightFault
{
    Sight check = Sight::TextInItsOwner;
    int model = 0;
    std::string clip; // the item it is about, as the tables name its clip
    std::string message;
    // a selection's: its colour and its neighbours'
    std::optional<std::pair<Rgb, Rgb>> colours;
};

// The least contrast a selection keeps against its neighbours, by itself or by a mark of its own.
constexpr double SELECTION_CONTRAST = 3.0;
// How far a month grid's days may stand off where they should, in columns.
constexpr double MONTH_GRID_SLACK = 2.0;

// A text lies inside the frame of the window that holds it, the frame showing on both sides of every row of
// its glyphs; on the bars, bands or keys it is drawn on, none of its glyphs beside them; and nothing but a
// window over the screen hides any of its glyphs.
void CheckTextsInsideTheirOwners(const ScreenTrace& screen, std::vector<SightFault>& faults);
// A chosen tab stands apart from the other tabs of its row, and a highlight (a list's bar, a selected day or
// field) from the ground around it: 3:1 at least, or by a mark of its own that does, as long as the
// selection is wide.
void CheckSelectionsStandApart(const ScreenTrace& screen, std::vector<SightFault>& faults);
// A list's highlight bar spans the ground it lies on, from the list's one side to the other (a scroll bar or
// the screen's edge ends it), but where a window of another screen lies over it.
void CheckHighlightsSpanTheirLists(const ScreenTrace& screen, std::vector<SightFault>& faults);
// A month grid's days stand in the middle of the window they lie in, as near as a published day text and a
// published highlighted day's cell let them; a grid those rectangles hold off the middle is told as such.
void CheckMonthGridsCentred(const ScreenTrace& screen, std::vector<SightFault>& faults);

// How thick a text's strokes are: the glyph pixels' mean run, across each pixel's thinner way.
double StrokeOf(const ShapeGrid& glyphs);
// How much heavier a month's days may be than list entries of their size.
constexpr double HEAVIER_DAYS = 1.3;
// Gathers, model by model, the strokes of the month's days and of the list entries, at the rows they stand;
// answers the days drawn as large as the model's largest list entries and heavier than those.
class DayWeights
{
public:
    void Add(const ScreenTrace& screen);
    std::vector<SightFault> Faults() const;

private:
    struct Text
    {
        std::string clip;
        int rows = 0;
        double stroke = 0;
    };
    std::map<int, std::vector<Text>> m_days, m_lists;
};
