/*
 * Checks, from a table of rectangles, where a preview pop-up goes beside a control and on which
 * side its arrow points. The calculation needs no window, so plain numbers suffice.
 */
#include "widgets/PopupPreviewHandler.h"

#include <gtest/gtest.h>

namespace
{
// The area a property's pop-up may use beside controls in a 500 x 400 parent: from y 78 to
// 400 + 78 + 33, the full width.
const wxRect AREA(0, 78, 500, 433);

struct PlacementCase
{
    const char* name;
    wxRect control;
    int parentY;
    wxSize preview;
    wxPoint position;
    int arrowY;
    bool arrowOnRight;
};

TEST(PopupPlacement, PopupLiesBesideTheControlInsideTheArea)
{
    // The area ends at 78 + 433 = 511. The first pop-up starts at x = 10 + 40 + 5 = 55 and y = 78
    // + 98 = 176. The lowest allowed y is 511 - height - 18: 293 for a height of 200, and -107 for
    // 600, where this limit outweighs the area's top. On the right, x 320 is still accepted, but
    // 321 sends the pop-up to the left of the control.
    const PlacementCase cases[] = {
        // centre offset (433 - 200 - 36) / 2 = 98
        {"centred, arrow at the control", {10, 150, 40, 20}, 0, {100, 200}, {55, 176}, 62, false},
        {"control low: pop-up moves down", {10, 380, 40, 20}, 0, {100, 200}, {55, 286}, 164, false},
        {"the parent's own offset counts", {10, 360, 40, 20}, 20, {100, 200}, {55, 286}, 164, false},
        {"clamped to the bottom", {10, 420, 40, 20}, 20, {100, 200}, {55, 293}, 182, false},
        {"control high: pop-up moves up", {10, 10, 40, 20}, 0, {100, 200}, {55, 80}, 0, false},
        {"clamped to the top", {10, 0, 40, 20}, 0, {100, 200}, {55, 78}, 0, false},
        {"near the right edge: left of the control", {400, 150, 40, 20}, 0, {100, 200}, {210, 176}, 62, true},
        {"just fits on the right", {300, 150, 15, 20}, 0, {100, 200}, {320, 176}, 62, false},
        {"one pixel too wide", {301, 150, 15, 20}, 0, {100, 200}, {111, 176}, 62, true},
        // a preview taller than the area: (433 - 600 - 36) / 2 truncates to -101
        {"taller than the area", {10, 150, 40, 20}, 0, {100, 600}, {55, -107}, 582, false},
    };
    for (const PlacementCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        const CPopupPreviewHandler::Placement placement =
            CPopupPreviewHandler::ComputePlacement(test.control, test.parentY, test.preview, AREA);
        EXPECT_EQ(placement.position, test.position);
        EXPECT_EQ(placement.arrowY, test.arrowY);
        EXPECT_EQ(placement.arrowOnRight, test.arrowOnRight);
    }
}
} // namespace
