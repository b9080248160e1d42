// The clip tables' data files, the packer and the checks that genclips runs before it generates anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ClipChecks.h"
#include "ClipData.h"
#include "ClipSupport.h"
#include "SheetPacker.h"
#include "support/TempDir.h"

static bool operator==(const PackedSlot& a, const PackedSlot& b)
{
    return a.x == b.x && a.y == b.y;
}

namespace
{
std::vector<PackedSlot> Slots(const SheetPacking& packing)
{
    return packing.slots;
}

// A small valid data folder: a family "fam" with one image clip and two mask clips on a 20 x 10 screen.
std::map<std::string, std::string> ValidFiles()
{
    return {
        {"sheets.tsv", "# sheet\trows\tsize\tcolumn\tprefixes\tscreens\tboxes\tprovenance\n"
                       "fam_v1_20x10_images\t1\t4x3\t10\tfam\t20x10\t-\tours\n"
                       "fam_v1_20x10_masks\t2\t5x7\t10\tfam,alt\t20x10:2\t-\tours\n"},
        {"fam_v1_20x10_images.tsv", "fam_logo\t0\t0\t20\t10\t1\t1\t4\t3\tours\n"},
        {"fam_v1_20x10_masks.tsv", "# a comment\n\nfam_a\t0\t0\t20\t10\t0\t0\t3\t4\tours\r\n"
                                   "alt_b\t0\t4\t20\t10\t2\t2\t5\t3\tours\n"},
    };
}

} // namespace

TEST(SheetPacker, FillsColumnsUntilTheirHeightIsReached)
{
    // The third clip reaches past the column height 10; the next column starts at the widest clip's edge.
    const SheetPacking packing = PackSheet({{3, 4}, {5, 4}, {2, 4}, {6, 3}, {7, 9}}, 10);
    EXPECT_EQ(Slots(packing), (std::vector<PackedSlot>{{0, 0}, {0, 4}, {0, 8}, {5, 0}, {5, 3}}));
    EXPECT_EQ(packing.width, 12);
    EXPECT_EQ(packing.height, 12);

    // A column whose running height reaches the column height exactly is full.
    const SheetPacking exact = PackSheet({{2, 4}, {2, 4}, {3, 1}}, 8);
    EXPECT_EQ(Slots(exact), (std::vector<PackedSlot>{{0, 0}, {0, 4}, {2, 0}}));
    EXPECT_EQ(exact.width, 5);
    EXPECT_EQ(exact.height, 8);

    const SheetPacking single = PackSheet({{2, 4}, {3, 5}}, 100);
    EXPECT_EQ(Slots(single), (std::vector<PackedSlot>{{0, 0}, {0, 4}}));
    EXPECT_EQ(single.width, 3);
    EXPECT_EQ(single.height, 9);
}

// A column height reproduces a layout when it lies above every column's rows before its last and at most
// every full column's height; the last column's height bounds nothing.
TEST(SheetPacker, ColumnHeightsThatReproduceALayout)
{
    const std::vector<PackedSize> clips = {{3, 4}, {5, 4}, {2, 4}, {6, 3}, {7, 9}};
    const SheetPacking packing = PackSheet(clips, 10);
    const auto columns = HeightsOfColumns(clips, packing);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ((std::vector<int>{columns[0].beforeLast, columns[0].whole, columns[1].beforeLast, columns[1].whole}),
              (std::vector<int>{8, 12, 3, 12}));
    EXPECT_EQ(ColumnHeightRange(columns), std::make_pair(9, 12));
    for (const int height : {8, 13})
        EXPECT_NE(PackSheet(clips, height).columnCounts, packing.columnCounts) << height;
    for (const int height : {9, 12})
        EXPECT_EQ(PackSheet(clips, height).columnCounts, packing.columnCounts) << height;
}

TEST(SheetPacker, AColumnCountBeginsAColumnOncePastItsShare)
{
    // Four clips of one height, narrowest first, sixteen rows in all: a column takes clips while it is not
    // higher than 16 / k.
    const std::vector<PackedSize> four = {{1, 4}, {2, 4}, {3, 4}, {4, 4}};
    const SheetPacking two = PackSheetInColumns(four, 2);
    EXPECT_EQ(Slots(two), (std::vector<PackedSlot>{{0, 0}, {0, 4}, {0, 8}, {3, 0}}));
    EXPECT_EQ(two.columnStarts, (std::vector<int>{0, 3}));
    EXPECT_EQ(two.columnCounts, (std::vector<int>{3, 1}));
    EXPECT_EQ(two.Area(), 7 * 12);

    const SheetPacking three = PackSheetInColumns(four, 3);
    EXPECT_EQ(Slots(three), (std::vector<PackedSlot>{{0, 0}, {0, 4}, {2, 0}, {2, 4}}));
    EXPECT_EQ(three.width, 6);
    EXPECT_EQ(three.height, 8);
    EXPECT_EQ(PackSheetInColumns(four, 1).Area(), 4 * 16);

    // Three and four columns lay the clips out alike: the smaller count wins the tie.
    EXPECT_EQ(PackSheetInColumns(four, 4).Area(), three.Area());
    EXPECT_EQ(BestColumnCount(four), 3);
}

TEST(ClipData, ReadsSheetsAndRowsInOrder)
{
    TempDir dir;
    for (const auto& [name, text] : ValidFiles())
        WriteFileBytes(dir / name, text);
    const auto sheets = ReadClipSheets(dir.Path());
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].kind, ClipKind::Image);
    EXPECT_EQ(sheets[1].kind, ClipKind::Mask);
    EXPECT_EQ(sheets[1].Family(), "fam_v1_20x10");
    EXPECT_EQ(sheets[1].prefixes, (std::vector<std::string>{"fam", "alt"}));
    EXPECT_EQ(sheets[1].where.line, 3);
    ASSERT_EQ(sheets[1].rows.size(), 2u);
    const ClipRow& b = sheets[1].rows[1];
    EXPECT_EQ(b.name, "alt_b");
    EXPECT_EQ(sheets[1].PrefixOf(b), "alt");
    EXPECT_EQ(b.Element("alt"), "b");
    EXPECT_EQ(
        (std::vector<int>{b.sheetX, b.sheetY, b.screenWidth, b.screenHeight, b.x, b.y, b.width, b.height}),
        (std::vector<int>{0, 4, 20, 10, 2, 2, 5, 3}));
    EXPECT_EQ(b.where.line, 4);
    EXPECT_EQ(sheets[1].rows[0].provenance, "ours") << "a carriage return ends the line";
    EXPECT_EQ(ClipDataErrorOf(ValidFiles()), "");
}

// A month view shows the March whose 1st falls in its first column, of the latest year up to 2024: the last
// days of that year's February lead its first week and each row is numbered by its week of the year.
TEST(ClipData, AMonthGridShowsTheMarchThatBeginsInItsFirstColumn)
{
    struct Case
    {
        int first;
        int year;
        int february;
        int firstLabel; // the first week's Monday
        int lastWeek;
    };
    const Case cases[] = {
        {0, 2021, 28, 1, 13},  {1, 2022, 28, 28, 13}, {2, 2023, 28, 27, 13}, {3, 2018, 28, 26, 13},
        {4, 2024, 29, 26, 13}, {5, 2014, 28, 24, 14}, {6, 2020, 29, 24, 14},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("first column " + std::to_string(c.first));
        MonthGrid grid;
        grid.first = c.first;
        EXPECT_EQ(grid.Year(), c.year);
        EXPECT_EQ(grid.DaysBefore(), c.february);
        EXPECT_EQ(grid.DayLabel(grid.DayAt(0, 0)), c.firstLabel);
        EXPECT_EQ(grid.DayLabel(grid.DayAt(0, c.first)), 1);
        EXPECT_EQ(grid.DayLabel(MonthGrid::DAYS + 1), 1) << "April's days follow the 31st";
        EXPECT_EQ(grid.WeekOf(0), 9);
        EXPECT_EQ(grid.WeekOf(grid.Rows() - 1), c.lastWeek);
    }
}

// Every kind of bad data stops generation with the file and line at fault.
TEST(ClipData, BadDataIsRefusedWithItsFileAndLine)
{
    const struct
    {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"sheets.tsv", "masks\t2\t", "masks\t3\t",
         "sheets.tsv:3: sheet fam_v1_20x10_masks should have 3 rows, its file has 2"},
        {"fam_v1_20x10_masks.tsv", "alt_b", "zz_b",
         "fam_v1_20x10_masks.tsv:4: clip name 'zz_b' does not begin with a prefix"},
        {"fam_v1_20x10_masks.tsv", "alt_b", "fam_logo",
         "fam_v1_20x10_masks.tsv:4: clip name 'fam_logo' is already used at"},
        {"fam_v1_20x10_masks.tsv", "alt_b", "alt_b.c",
         "fam_v1_20x10_masks.tsv:4: clip name 'alt_b.c' is not letters"},
        {"fam_v1_20x10_masks.tsv", "20\t10\t2\t2", "20\t10\t16\t2",
         "masks.tsv:4: clip 'alt_b' (16, 2, 5 x 3) reaches past its 20 x 10 screen"},
        {"fam_v1_20x10_masks.tsv", "\t5\t3\tours", "\t2\t3\tours",
         "masks.tsv:4: clip 'alt_b' is narrower than the row before it"},
        {"fam_v1_20x10_masks.tsv", "alt_b\t0\t4", "alt_b\t0\t5",
         "masks.tsv:4: clip 'alt_b' stands at (0, 5) on the sheet, the packer puts it at (0, 4)"},
        {"fam_v1_20x10_masks.tsv", "\t3\t4\tours", "\t0\t4\tours", "masks.tsv:3: clip 'fam_a' has no area"},
        {"sheets.tsv", "5x7", "5x8", "sheets.tsv:3: sheet fam_v1_20x10_masks packs to 5 x 7, not 5 x 8"},
        {"sheets.tsv", "\t10\tfam,alt", "\t4\tfam,alt",
         "masks.tsv:4: clip 'alt_b' stands at (0, 4) on the sheet, the packer puts it at (3, 0)"},
        {"fam_v1_20x10_masks.tsv", "\t2\t2\t5", "\t2\tx2\t5", "masks.tsv:4: y 'x2' is not a number"},
        {"fam_v1_20x10_masks.tsv", "\t5\t3\tours", "\t5\t3",
         "masks.tsv:4: expected 10 tab-separated columns, found 9"},
        {"sheets.tsv", "\t-\tours\nfam_v1_20x10_masks", "\tours\nfam_v1_20x10_masks",
         "sheets.tsv:2: expected 8 tab-separated columns, found 7"},
        {"sheets.tsv", "20x10:2", "20x10:3",
         "sheets.tsv:3: sheet fam_v1_20x10_masks should have 3 rows of the 20 x 10 screen, its file has 2"},
        {"fam_v1_20x10_images.tsv", "fam_logo\t0\t0\t20\t10", "fam_logo\t0\t0\t20\t11",
         "images.tsv:1: clip 'fam_logo' belongs to a 20 x 11 screen that sheets.tsv does not give"},
        {"sheets.tsv", "20x10:2", "20x10:two", "sheets.tsv:3: screen row count 'two' is not a number"},
        {"sheets.tsv", "\t20x10\t-", "\t20x10\tloose", "sheets.tsv:2: boxes 'loose' is neither"},
        {"sheets.tsv", "\t10\tfam\t", "\tk=0\tfam\t", "sheets.tsv:2: column count 'k=0' is not at least 1"},
        {"sheets.tsv", "4x3", "4by3", "sheets.tsv:2: sheet size '4by3' is not WIDTHxHEIGHT"},
        {"sheets.tsv", "fam,alt", "fam,al-t", "sheets.tsv:3: prefix 'al-t' is not one word"},
        {"sheets.tsv", "fam_v1_20x10_images\t", "../fam_v1_20x10_images\t",
         "sheets.tsv:2: sheet name '../fam_v1_20x10_images' is not letters"},
    };
    for (const auto& c : cases)
    {
        auto files = ValidFiles();
        files[c.file] = ReplaceOnce(files[c.file], c.from, c.to);
        const std::string error = ClipDataErrorOf(files);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.from << " -> " << c.to << " gave: " << error;
    }
}

TEST(ClipData, SheetListMustMatchTheFolder)
{
    auto files = ValidFiles();
    files["other_v1_4x4_masks.tsv"] = "other_a\t0\t0\t4\t4\t0\t0\t1\t1\tours\n";
    EXPECT_NE(ClipDataErrorOf(files).find("other_v1_4x4_masks.tsv: this sheet is not listed"),
              std::string::npos);

    files = ValidFiles();
    files.erase("fam_v1_20x10_images.tsv");
    EXPECT_NE(ClipDataErrorOf(files).find("sheets.tsv:2: the sheet's file"), std::string::npos);

    files = ValidFiles();
    files["sheets.tsv"] += "fam_v1_20x10_images\t1\t4x3\t10\tfam\t20x10\t-\tours\n";
    EXPECT_NE(ClipDataErrorOf(files).find("sheets.tsv:4: sheet 'fam_v1_20x10_images' is listed twice"),
              std::string::npos);

    files = ValidFiles();
    files["sheets.tsv"] =
        ReplaceOnce(files["sheets.tsv"], "fam_v1_20x10_images\t", "fam_v1_20x10_pictures\t");
    files["fam_v1_20x10_pictures.tsv"] = files["fam_v1_20x10_images.tsv"];
    files.erase("fam_v1_20x10_images.tsv");
    EXPECT_NE(ClipDataErrorOf(files).find(
                  "sheets.tsv:2: sheet 'fam_v1_20x10_pictures' must carry exactly one of the words"),
              std::string::npos);

    // A prefix word may serve a second family, but a clip name it begins is still used once over all tables.
    files = ValidFiles();
    files["sheets.tsv"] += "other_v1_4x4_masks\t1\t1x1\t1\tfam\t4x4\t-\tours\n";
    files["other_v1_4x4_masks.tsv"] = "fam_c\t0\t0\t4\t4\t0\t0\t1\t1\tours\n";
    EXPECT_EQ(ClipDataErrorOf(files), "");
    files["other_v1_4x4_masks.tsv"] = "fam_a\t0\t0\t4\t4\t0\t0\t1\t1\tours\n";
    const std::string error = ClipDataErrorOf(files);
    EXPECT_NE(error.find("other_v1_4x4_masks.tsv:1: clip name 'fam_a' is already used at "),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("fam_v1_20x10_masks.tsv:3"), std::string::npos) << error;

    EXPECT_THROW(ReadClipSheets("/nonexistent/clips"), ClipDataError);
}

// The program's sheets, against the row counts, sheet sizes and column counts their families give.
TEST(ProgramClipData, EverySheetWithItsRowCountSizeAndColumns)
{
    const struct
    {
        const char* sheet;
        int rows, width, height;
        int columns; // the number of columns a sheet packed by column count fills; 0 for the others
    } given[] = {
        {"kv_v10_128x160_images", 4, 128, 384, 0},     {"kv_v10_128x160_masks", 19, 215, 445, 0},
        {"zir_v10_101x80_images", 3, 180, 64, 0},      {"zir_v10_101x80_masks", 47, 537, 247, 0},
        {"zir_v20_128x128_images", 3, 124, 196, 0},    {"zir_v20_128x128_masks", 46, 568, 392, 0},
        {"zir_v20_128x160_images", 5, 126, 576, 0},    {"zir_v20_128x160_masks", 72, 353, 941, 0},
        {"zir_v30_128x128_images", 4, 229, 141, 0},    {"zir_v30_128x128_masks", 61, 337, 662, 0},
        {"zir_v30_128x160_images", 8, 124, 748, 0},    {"zir_v30_128x160_masks", 84, 771, 422, 0},
        {"zir_v30_176x220_images", 3, 173, 238, 0},    {"zir_v30_176x220_masks", 73, 926, 579, 0},
        {"zir_v30_176x220L_images", 6, 173, 429, 0},   {"zir_v30_176x220L_masks", 62, 1174, 383, 0},
        {"zir_v30_240x320_images", 5, 233, 680, 0},    {"zir_v30_240x320_masks", 80, 552, 1865, 0},
        {"zir_v31_176x220_images", 10, 174, 838, 0},   {"zir_v31_176x220_masks", 81, 740, 736, 0},
        {"zir_v40_128x160_images", 15, 124, 1207, 1},  {"zir_v40_128x160_masks", 174, 1317, 762, 13},
        {"zir_v40_176x220_images", 13, 173, 1496, 1},  {"zir_v40_176x220_masks", 195, 1611, 997, 12},
        {"zir_v41_128x160_images", 18, 126, 1614, 1},  {"zir_v41_128x160_masks", 159, 521, 1383, 5},
        {"zir_v41_176x220_images", 18, 172, 2097, 1},  {"zir_v41_176x220_masks", 202, 2024, 837, 15},
        {"zir_v41_240x320_images", 18, 234, 2919, 1},  {"zir_v41_240x320_masks", 204, 1522, 2197, 8},
        {"zir_v45_128x160_images", 39, 409, 365, 6},   {"zir_v45_128x160_masks", 203, 956, 1043, 9},
        {"zir_v45_176x220_images", 29, 550, 416, 5},   {"zir_v45_176x220_masks", 195, 2016, 858, 15},
        {"zir_v45_176x220Li2_images", 29, 761, 362, 6}, {"zir_v45_176x220Li2_masks", 171, 1123, 1423, 8},
        {"zir_v45_240x320_images", 48, 1571, 527, 10}, {"zir_v45_240x320_masks", 205, 1307, 2716, 7},
        {"zir_v45_240x320S_images", 29, 1046, 438, 7}, {"zir_v45_240x320S_masks", 185, 2368, 1462, 13},
        {"zir_v46_240x320L_images", 50, 1443, 943, 7}, {"zir_v46_240x320L_masks", 192, 1672, 2520, 8},
        {"zir_v49_240x320_images", 66, 2121, 801, 0},
        {"zir_v49_240x320_masks", 187, 2474, 1570, 0},
        {"zir_v49_240x320L_images", 50, 2426, 627, 12}, {"zir_v49_240x320L_masks", 192, 2584, 1644, 13},
        {"zir_v49_240x432_images", 50, 1767, 1156, 0},  {"zir_v49_240x432_masks", 192, 2411, 2207, 0},
        {"S60_5th_360x640_images", 79, 814, 2179, 0},   {"S60_5th_360x640_masks", 108, 1807, 835, 0},
        {"kelto_marrok_images", 5, 207, 1395, 0},       {"kelto_marrok_masks", 50, 208, 4900, 0},
        {"kelto_sellan_images", 5, 208, 1398, 0},       {"kelto_sellan_masks", 46, 208, 4414, 0},
        {"kelto_v30_240x320_images_tarvel", 7, 240, 1094, 0},
        {"kelto_v30_240x320_images_ombris", 7, 240, 1094, 0},
        {"kelto_v30_240x320_images_feldan", 58, 1743, 602, 0},
        {"kelto_v30_240x320_images_kestra", 52, 1088, 703, 0},
        {"kelto_v30_240x320_images_quirren", 66, 1864, 737, 0},
        {"kelto_v30_240x320_images_doviel", 56, 1034, 961, 0},
        {"kelto_v30_240x320_images_lunnor", 50, 1203, 749, 0},
        {"kelto_v30_240x320_masks_feldan", 143, 1608, 771, 0},
        {"kelto_v30_240x320_masks_quirren", 155, 1399, 943, 0},
        {"ARVAST_images", 12, 1444, 400, 0},            {"ARVAST_masks", 13, 450, 605, 0},
        {"BRENN_images", 17, 1967, 800, 0},             {"BRENN_masks", 29, 1078, 1240, 0},
    };
    const auto& sheets = ProgramSheets();
    ASSERT_EQ(sheets.size(), std::size(given));
    for (size_t i = 0; i < sheets.size(); ++i)
    {
        const ClipSheet& sheet = sheets[i];
        EXPECT_EQ(sheet.name, given[i].sheet) << "registration order";
        EXPECT_EQ(static_cast<int>(sheet.rows.size()), given[i].rows) << given[i].sheet;
        EXPECT_EQ(sheet.width, given[i].width) << given[i].sheet;
        EXPECT_EQ(sheet.height, given[i].height) << given[i].sheet;
        std::vector<PackedSize> sizes;
        for (const ClipRow& row : sheet.rows)
        {
            EXPECT_LE(row.sheetX + row.width, sheet.width) << row.name;
            EXPECT_LE(row.sheetY + row.height, sheet.height) << row.name;
            sizes.push_back({row.width, row.height});
        }
        if (given[i].columns > 0)
        {
            EXPECT_EQ(BestColumnCount(sizes), sheet.columnCount) << given[i].sheet;
            EXPECT_EQ(PackSheetInColumns(sizes, sheet.columnCount).columnStarts.size(),
                      static_cast<size_t>(given[i].columns))
                << given[i].sheet;
        }
    }
    EXPECT_NO_THROW(CheckClipSheets(sheets));
}

// The 240x432 and S60 sheets were packed at a column height the table leaves open within a stated range:
// every height of that range, and none outside it, puts each clip where its row says.
TEST(ProgramClipData, ColumnHeightSheetsPackAtEveryHeightOfTheirRange)
{
    const struct
    {
        const char* sheet;
        int lowest, highest;
    } given[] = {{"zir_v49_240x432_images", 788, 811},
                 {"zir_v49_240x432_masks", 2074, 2082},
                 {"S60_5th_360x640_images", 2035, 2050},
                 {"S60_5th_360x640_masks", 657, 682},
                 {"kelto_v30_240x320_images_feldan", 420, 436},
                 {"kelto_v30_240x320_images_kestra", 425, 514},
                 {"kelto_v30_240x320_images_quirren", 591, 601},
                 {"kelto_v30_240x320_images_doviel", 831, 899},
                 {"kelto_v30_240x320_images_lunnor", 533, 575}};
    for (const auto& range : given)
    {
        const ClipSheet& sheet = ProgramSheet(range.sheet);
        std::vector<PackedSize> sizes;
        for (const ClipRow& row : sheet.rows)
            sizes.push_back({row.width, row.height});
        const auto reproduces = [&](int columnHeight)
        {
            const SheetPacking packing = PackSheet(sizes, columnHeight);
            for (size_t i = 0; i < sheet.rows.size(); ++i)
                if (packing.slots[i].x != sheet.rows[i].sheetX || packing.slots[i].y != sheet.rows[i].sheetY)
                    return false;
            return packing.width == sheet.width && packing.height == sheet.height;
        };
        for (int height = range.lowest; height <= range.highest; ++height)
            EXPECT_TRUE(reproduces(height)) << range.sheet << " at " << height;
        EXPECT_FALSE(reproduces(range.lowest - 1)) << range.sheet;
        EXPECT_FALSE(reproduces(range.highest + 1)) << range.sheet;
    }
}

// Rows of equal width follow the character order of their full names, so the prefix words of a family
// with several of them sort as its tables list the rows. The Windows Mobile tables and the Doviel model's decor
// layers keep rows of equal width in an order of their own, which their sheets' given positions call for.
TEST(ProgramClipData, EqualWidthsFollowNameOrder)
{
    const std::set<std::string> ownOrder = {"ARVAST_images", "ARVAST_masks", "BRENN_images", "BRENN_masks",
                                            "kelto_v30_240x320_images_doviel"};
    for (const ClipSheet& sheet : ProgramSheets())
        for (size_t i = 1; i < sheet.rows.size() && !ownOrder.count(sheet.name); ++i)
        {
            const ClipRow& a = sheet.rows[i - 1];
            const ClipRow& b = sheet.rows[i];
            // the S60 image table puts the second model's icon before the first model's of its width
            if (a.width == b.width && a.name != "sobrint_desktop_icon_vossel")
            {
                EXPECT_LT(a.name, b.name) << sheet.name;
            }
        }
}

TEST(ProgramClipData, NoTwoRectanglesOfASheetOverlap)
{
    for (const ClipSheet& sheet : ProgramSheets())
        for (size_t i = 0; i < sheet.rows.size(); ++i)
            for (size_t j = 0; j < i; ++j)
            {
                const ClipRow& a = sheet.rows[i];
                const ClipRow& b = sheet.rows[j];
                EXPECT_FALSE(a.sheetX < b.sheetX + b.width && b.sheetX < a.sheetX + a.width &&
                             a.sheetY < b.sheetY + b.height && b.sheetY < a.sheetY + a.height)
                    << a.name << " and " << b.name;
            }
}

// The prefix words are chosen once for all tables: each belongs to one family but v46l, which the tables
// give to both 240x320 families of 4.5 and 4.9, and every family's rows use the words its sheets list.
TEST(ProgramClipData, PrefixWordsBelongToTheFamiliesTheTablesGive)
{
    std::map<std::string, std::set<std::string>> familiesOf;
    std::set<std::string> used;
    for (const ClipSheet& sheet : ProgramSheets())
    {
        for (const std::string& prefix : sheet.prefixes)
            familiesOf[prefix].insert(sheet.Family());
        for (const ClipRow& row : sheet.rows)
            used.insert(sheet.PrefixOf(row));
    }
    EXPECT_EQ(familiesOf.size(), 52u) << "24 words of ours and the twenty-eight given ones";
    EXPECT_EQ(used.size(), familiesOf.size()) << "every listed prefix names clips";
    for (const auto& [word, families] : familiesOf)
    {
        if (word != "v46l")
        {
            EXPECT_EQ(families.size(), 1u) << word;
        }
    }
    EXPECT_EQ(familiesOf["v46l"], (std::set<std::string>{"zir_v45_240x320", "zir_v49_240x320"}));
    EXPECT_EQ(familiesOf["kv10s"], std::set<std::string>{"kv_v10_128x160"});
    EXPECT_EQ(familiesOf["sqcifkv10"], std::set<std::string>{"kv_v10_128x160"});
    for (const char* word : {"qvga49", "pelko"})
        EXPECT_EQ(familiesOf[word], std::set<std::string>{"zir_v49_240x320"}) << word;
}
