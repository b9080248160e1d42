#include "foundation/Texts.h"

#include <gtest/gtest.h>

TEST(Texts, KnownIdsGiveTheirText)
{
    EXPECT_EQ(GetTextString(477), "File not found in archive");
    EXPECT_EQ(GetTextString(558), "Line %i, Column %i: %s");
}

TEST(Texts, EscapesAndNonAsciiSurviveGeneration)
{
    EXPECT_EQ(GetTextString(458), "&Open...\tCtrl+O");
    EXPECT_TRUE(GetTextString(494).Contains("'%s'.\nIs this"));
    // 584 is the about-box format: four placeholders, then an empty line.
    EXPECT_EQ(GetTextString(584).Freq('%'), 4u);
    EXPECT_TRUE(GetTextString(584).Contains("\n\n"));
}

TEST(Texts, OutOfRangeAndMissingIdsAreEmpty)
{
    for (unsigned long id : {0ul, 1ul, 1254ul, 100000ul})
        EXPECT_TRUE(GetTextString(id).empty()) << id;
}

TEST(Texts, CompositeConcatenatesUpToTheZero)
{
    const unsigned long ids[] = {477, 1254, 478, 0, 479};
    EXPECT_EQ(GetCompositeString(ids), "File not found in archiveAn End-Of-File occurred");
    EXPECT_EQ(GetCompositeString(nullptr), "");
    const unsigned long none[] = {0};
    EXPECT_EQ(GetCompositeString(none), "");
}

TEST(Texts, ArrayTextIdIndexAnswersMinusOneWhenAbsent)
{
    ArrayTextId ids;
    ids.Add(12);
    EXPECT_EQ(ids.Index(12), 0);
    EXPECT_EQ(ids.Index(13), -1);
}
