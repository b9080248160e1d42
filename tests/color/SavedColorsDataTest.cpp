/*
 * Checks the palette of saved colours: its starting contents, its handling of odd sizes and its
 * notices to observers. A counting observer is attached to the palette, slots are then set, and
 * the count shows that a notice went out before SetColor returned.
 */
#include "color/SavedColorsData.h"

#include <gtest/gtest.h>

using ColorUtil::Hsb;

namespace
{
// Ignores which object sent the notice, so one counter should watch one palette at a time.
class ChangeCounter : public Observer
{
public:
    void Notify(const Observable*) override { ++count; }
    int count = 0;
};
} // namespace

TEST(SavedColorsData, StartsWithWhiteSlots)
{
    SavedColorsData palette(54);
    ASSERT_EQ(palette.GetNbrColors(), 54u);
    for (unsigned int i = 0; i < palette.GetNbrColors(); ++i)
        EXPECT_EQ(palette.GetColor(i), Hsb(0, 0, 100)) << "slot " << i;

    // A size of zero or below gives an empty palette. A negative number must not turn into a huge
    // unsigned count.
    EXPECT_EQ(SavedColorsData(0).GetNbrColors(), 0u);
    EXPECT_EQ(SavedColorsData(-3).GetNbrColors(), 0u);
}

TEST(SavedColorsData, EverySetNotifiesAndChangesOnlyItsSlot)
{
    SavedColorsData palette(54);
    ChangeCounter view;
    palette.AddObserver(&view);

    palette.SetColor(20, Hsb(120, 50, 75));
    EXPECT_EQ(view.count, 1);
    EXPECT_EQ(palette.GetColor(20), Hsb(120, 50, 75));
    EXPECT_EQ(palette.GetColor(19), Hsb(0, 0, 100));
    EXPECT_EQ(palette.GetColor(21), Hsb(0, 0, 100));

    palette.SetColor(20, Hsb(120, 50, 75)); // unchanged, still announced so every grid repaints
    EXPECT_EQ(view.count, 2);

    // A swap inside the grid is two sets, so two notifications.
    const Hsb three = palette.GetColor(3);
    // The old colour of slot 3 was copied beforehand, since this line overwrites it.
    palette.SetColor(3, palette.GetColor(20));
    palette.SetColor(20, three);
    EXPECT_EQ(view.count, 4);
    EXPECT_EQ(palette.GetColor(3), Hsb(120, 50, 75));
    EXPECT_EQ(palette.GetColor(20), Hsb(0, 0, 100));

    // After the removal a set no longer reaches the counter, so the count stays at 4.
    palette.RemoveObserver(&view);
    palette.SetColor(0, Hsb(1, 2, 3));
    EXPECT_EQ(view.count, 4);
}
