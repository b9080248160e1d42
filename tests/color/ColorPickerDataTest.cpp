/*
 * Checks that the picker's data starts with one colour as both current and original, and tells its
 * observers about changes to either.
 */
#include "color/ColorPickerData.h"

#include <gtest/gtest.h>

using ColorUtil::Hsb;

namespace
{
class Counter : public Observer
{
public:
    void Notify(const Observable*) override { ++count; }
    int count = 0;
};
} // namespace

TEST(ColorPickerData, StartsWithBothColoursAndNotifiesOnEverySet)
{
    ColorPickerData data(Hsb(10, 20, 30));
    EXPECT_EQ(data.GetCurrentColor(), Hsb(10, 20, 30));
    EXPECT_EQ(data.GetOriginalColor(), Hsb(10, 20, 30));
    Counter counter;
    data.AddObserver(&counter);
    data.SetCurrentColor(Hsb(1, 2, 3));
    // Setting an equal colour notifies again, so the three sets count 3.
    data.SetCurrentColor(Hsb(1, 2, 3));
    data.SetOriginalColor(Hsb(4, 5, 6));
    EXPECT_EQ(counter.count, 3);
    EXPECT_EQ(data.GetCurrentColor(), Hsb(1, 2, 3));
    EXPECT_EQ(data.GetOriginalColor(), Hsb(4, 5, 6));
    data.RemoveObserver(&counter);
}
