/*
 * Looks up generated texts by number and joins several of them into one string. Numbers without a
 * text give an empty string instead of an error, and the joining relies on that.
 */
#include "foundation/Texts.h"
#include "foundation/TextIds.h"

#include <gtest/gtest.h>

TEST(Texts, KnownIdsGiveTheirText)
{
    EXPECT_EQ(GetTextString(TextId::NOT_IN_ARCHIVE), "File not found in archive");
    EXPECT_EQ(GetTextString(TextId::XML_LINE_COLUMN), "Line %i, Column %i: %s");
}

TEST(Texts, EscapesAndNonAsciiSurviveGeneration)
{
    EXPECT_EQ(GetTextString(TextId::MENU_OPEN), "&Open...\tCtrl+O");
    EXPECT_TRUE(GetTextString(TextId::COULD_NOT_IMPORT).Contains("'%s'.\nIs this"));
    // 584 is the about-box format: four placeholders, then an empty line.
    EXPECT_EQ(GetTextString(TextId::ABOUT_VERSION).Freq('%'), 4u);
    EXPECT_TRUE(GetTextString(TextId::ABOUT_VERSION).Contains("\n\n"));
}

TEST(Texts, OutOfRangeAndMissingIdsAreEmpty)
{
    for (unsigned long id : {0ul, 1ul, 1254ul, 100000ul})
        EXPECT_TRUE(GetTextString(id).empty()) << id;
}

TEST(Texts, CompositeConcatenatesUpToTheZero)
{
    // 1254 has no text and adds nothing, but the joining goes on to 478. The 0 ends the list, so
    // 479 is not used; a list without a 0 would be read past its end.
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
