/*
 * Exercises adding, inserting, removing, searching and copying on a list item array. Each test
 * starts from its own three items out of Abc, and the tests of content compare all the texts
 * joined into one string, so order and count are checked together.
 */
#include "widgets/skinned/ListItem.h"

#include <gtest/gtest.h>

namespace
{
ListItemArray Abc()
{
    ListItemArray items;
    items.Add({1, "A"});
    items.Add({2, "B"});
    items.Add({3, "C"});
    return items;
}

wxString Texts(const ListItemArray& items)
{
    wxString texts;
    for (size_t i = 0; i < items.GetCount(); ++i)
        texts += items[i].text;
    return texts;
}
} // namespace

TEST(ListItemArray, AddsAndInsertsCopiesByCount)
{
    ListItemArray items = Abc();
    items.Add({4, "D"}, 2);
    items.Add({5, "E"}, 0);
    // The items are ABCDD here, since a count of 0 added nothing; two copies before B give
    // AZZBCDD, and inserting at the count, 7, appends.
    items.Insert({0, "Z"}, 1, 2);
    items.Insert({9, "Y"}, items.GetCount());
    EXPECT_EQ(Texts(items), "AZZBCDDY");
}

TEST(ListItemArray, RemovesWithinTheArrayOnly)
{
    ListItemArray items = Abc();
    items.RemoveAt(5);
    // 3 equals the count, the first position outside the array.
    items.RemoveAt(3);
    EXPECT_EQ(Texts(items), "ABC") << "a position at or past the end changes nothing";
    items.RemoveAt(1, 5);
    EXPECT_EQ(Texts(items), "A") << "the count stops at the end";
}

TEST(ListItemArray, IndexFindsTheStoredObjectNotAnEqualOne)
{
    const ListItemArray items = Abc();
    const ListItem copy = items[1];
    // The copy has equal fields but lives at another address, so neither form of the search finds
    // it.
    EXPECT_EQ(items.Index(copy), -1);
    EXPECT_EQ(items.Index(copy, true), -1);
    EXPECT_EQ(items.Index(items[1]), 1);
    EXPECT_EQ(items.Index(items[1], true), 1);
}

TEST(ListItemArray, CopiesAreIndependent)
{
    const ListItemArray original = Abc();
    ListItemArray copy(original);
    copy[0].text = "X";
    ListItemArray assigned;
    assigned.Add({7, "Q"});
    assigned = original;
    assigned.RemoveAt(0);
    EXPECT_EQ(Texts(original), "ABC");
    EXPECT_EQ(Texts(copy), "XBC");
    EXPECT_EQ(Texts(assigned), "BC") << "assignment replaces the elements it held";
}
