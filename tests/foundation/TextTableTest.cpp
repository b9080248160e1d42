/*
 * Fills small tables cell by cell and compares the finished text as a whole, so widths, gaps, the
 * rule and line ends are all pinned at once. File sizes are formatted by a static helper that
 * needs no table.
 */
#include "foundation/TextTable.h"

#include <gtest/gtest.h>

TEST(TextTable, LaysOutHeaderRuleAndPaddedColumns)
{
    // Columns come before rows, here and in SetValue. Cell (2, 1) is left unset on purpose: its
    // line ends after the second column, without trailing blanks.
    TextTable table(3, 3);
    table.SetHeader(0, "File name");
    table.SetHeader(1, "File size");
    table.SetHeader(2, "Without dithering");
    table.SetColumnAlignment(1, TextTable::ALIGN_RIGHT);
    table.SetColumnAlignment(2, TextTable::ALIGN_RIGHT);
    table.SetValue(0, 0, "wallpaper.png");
    table.SetValue(1, 0, "12.3 kB");
    table.SetValue(2, 0, "9.0 kB");
    table.SetValue(0, 1, "a.png");
    table.SetValue(1, 1, "1024.0 kB");
    table.SetValue(0, 2, "icon_with_a_long_name.png");
    table.SetValue(1, 2, "0.5 kB");
    table.SetValue(2, 2, "0.4 kB");

    // Each column is as wide as its longest entry, header included: 25, 9 and 17 characters, with
    // two blanks between columns.
    const wxString expected = "File name                  File size  Without dithering\n"
                              "-------------------------  ---------  -----------------\n"
                              "wallpaper.png                12.3 kB             9.0 kB\n"
                              "a.png                      1024.0 kB\n"
                              "icon_with_a_long_name.png     0.5 kB             0.4 kB\n";
    EXPECT_EQ(table.GetTableString(), expected);
}

TEST(TextTable, WithoutHeadersHasNoRule)
{
    TextTable table(2, 2);
    table.SetValue(0, 0, "x");
    table.SetValue(1, 0, "right");
    table.SetValue(0, 1, "longer");
    table.SetValue(1, 1, "r");
    table.SetColumnAlignment(1, TextTable::ALIGN_RIGHT);
    EXPECT_EQ(table.GetTableString(), "x       right\n"
                                      "longer      r\n");
}

TEST(TextTable, EmptyTableIsEmptyText)
{
    EXPECT_EQ(TextTable(3, 0).GetTableString(), "");
}

TEST(TextTable, FileSizeValueIsKilobytesWithOneDecimal)
{
    EXPECT_EQ(TextTable::GetFileSizeValue(0), "0.0 kB");
    EXPECT_EQ(TextTable::GetFileSizeValue(1024), "1.0 kB");
    EXPECT_EQ(TextTable::GetFileSizeValue(1536), "1.5 kB");
    // 1000 / 1024 is 0.977, so this pins rounding to the nearest tenth; cutting off would give
    // 0.9.
    EXPECT_EQ(TextTable::GetFileSizeValue(1000), "1.0 kB");
    EXPECT_EQ(TextTable::GetFileSizeValue(10 * 1024 * 1024), "10240.0 kB");
}
