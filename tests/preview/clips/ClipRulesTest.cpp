// The checks of the newer clip tables: sheets packed by column count, and links that tie a clip's rectangle
// to the rectangles of other clips of its sheet.
#include <gtest/gtest.h>

#include "ClipSupport.h"

namespace
{
// A sheet of four clips packed in three columns, as the rule puts them.
std::map<std::string, std::string> ColumnFiles()
{
    return {
        {"sheets.tsv", "kc_v1_10x10_masks\t4\t6x8\tk=3\tkc\t10x10\t-\tours\n"},
        {"kc_v1_10x10_masks.tsv", "kc_a\t0\t0\t10\t10\t0\t0\t1\t4\tours\n"
                                  "kc_b\t0\t4\t10\t10\t0\t0\t2\t4\tours\n"
                                  "kc_c\t2\t0\t10\t10\t0\t0\t3\t4\tours\n"
                                  "kc_d\t2\t4\t10\t10\t0\t0\t4\t4\tours\n"},
    };
}

// One column of clips on a 40 x 30 screen whose rectangles keep the links of links.tsv: a shadow moved one
// pixel, a frame one pixel larger than its background, a text inside it, a label centred on its key, a copy
// of the label four rows below it, and a glow that holds the text's shadow.
std::map<std::string, std::string> LinkFiles()
{
    return {
        {"sheets.tsv", "lk_v1_40x30_masks\t8\t22x52\t1000\tlk\t40x30\t-\tours\n"},
        {"lk_v1_40x30_masks.tsv", "lk_text\t0\t0\t40\t30\t5\t5\t10\t4\tours\n"
                                  "lk_text_shadow\t0\t4\t40\t30\t6\t6\t10\t4\tours\n"
                                  "lk_copy\t0\t8\t40\t30\t20\t24\t12\t4\tours\n"
                                  "lk_glow\t0\t12\t40\t30\t5\t5\t12\t6\tours\n"
                                  "lk_label\t0\t18\t40\t30\t8\t20\t12\t4\tours\n"
                                  "lk_background\t0\t22\t40\t30\t4\t4\t20\t10\tours\n"
                                  "lk_key\t0\t32\t40\t30\t4\t18\t20\t8\tours\n"
                                  "lk_frame\t0\t40\t40\t30\t3\t3\t22\t12\tours\n"},
        {"links.tsv", "# clip\trule\tvalues\tpartners\tprovenance\n"
                      "lk_text_shadow\tbox\t1 1 1 1\tlk_text\tours\n"
                      "lk_frame\tbox\t-1 -1 1 1\tlk_background\tours\n"
                      "lk_text\tinside\t-\tlk_background\tours\n"
                      "lk_label\tcentre\t1\tlk_key\tours\n"
                      "lk_copy\tacross\t4\tlk_label\tours\n"
                      "lk_glow\tshadow\t-\tlk_text\tours\n"},
    };
}
} // namespace

TEST(ClipData, ASheetPackedByColumnCountIsCheckedAgainstEveryOtherCount)
{
    EXPECT_EQ(ClipDataErrorOf(ColumnFiles()), "");

    auto files = ColumnFiles();
    files["sheets.tsv"] = "kc_v1_10x10_masks\t4\t7x12\tk=2\tkc\t10x10\t-\tours\n";
    files["kc_v1_10x10_masks.tsv"] = ReplaceOnce(
        ReplaceOnce(files["kc_v1_10x10_masks.tsv"], "kc_c\t2\t0", "kc_c\t0\t8"), "kc_d\t2\t4", "kc_d\t3\t0");
    EXPECT_NE(ClipDataErrorOf(files).find(
                  "sheets.tsv:1: sheet kc_v1_10x10_masks packs to a smaller sheet in 3 columns "
                  "than in 2"),
              std::string::npos)
        << ClipDataErrorOf(files);

    // Clips of one width follow the order of their names.
    files = ColumnFiles();
    files["kc_v1_10x10_masks.tsv"] = ReplaceOnce(
        files["kc_v1_10x10_masks.tsv"], "kc_d\t2\t4\t10\t10\t0\t0\t4", "kc_0\t2\t4\t10\t10\t0\t0\t3");
    EXPECT_NE(ClipDataErrorOf(files).find(
                  "kc_v1_10x10_masks.tsv:4: clip 'kc_0' is as wide as the row before it and "
                  "does not follow it in name order"),
              std::string::npos)
        << ClipDataErrorOf(files);
}

TEST(ClipData, LinksTieRectanglesToTheirPartners)
{
    EXPECT_EQ(ClipDataErrorOf(LinkFiles()), "");
    // An edge given as "*" is not tied.
    auto loose = LinkFiles();
    loose["links.tsv"] = ReplaceOnce(loose["links.tsv"], "box\t-1 -1 1 1", "box\t-1 * 1 *");
    EXPECT_EQ(ClipDataErrorOf(loose), "");

    const struct
    {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"box\t1 1 1 1", "box\t1 2 1 1",
         "links.tsv:2: clip 'lk_text_shadow' (6, 6, 10 x 4): its top edge should be 7, tied to (5, 5, 10 x "
         "4)"},
        {"inside\t-\tlk_background", "inside\t-\tlk_key",
         "links.tsv:4: clip 'lk_text' (5, 5, 10 x 4) does not lie within (4, 18, 20 x 8)"},
        {"centre\t1\tlk_key", "centre\t1\tlk_text",
         "links.tsv:5: clip 'lk_label' (8, 20, 12 x 4) is not centred on (5, 5, 10 x 4)"},
        {"across\t4", "across\t5",
         "links.tsv:6: clip 'lk_copy' (20, 24, 12 x 4) should have the size of (8, 20, 12 x 4) and lie 5 "
         "rows "
         "below it"},
        {"shadow\t-\tlk_text", "shadow\t-\tlk_background",
         "links.tsv:7: clip 'lk_glow' (5, 5, 12 x 6) does not hold the shadow of (4, 4, 20 x 10)"},
        {"\tlk_background\tours\nlk_text", "\tlk_nothing\tours\nlk_text",
         "links.tsv:3: the partner 'lk_nothing' of 'lk_frame' is no clip of lk_v1_40x30_masks"},
        {"lk_glow\tshadow", "lk_gone\tshadow", "links.tsv:7: no sheet has the clip 'lk_gone'"},
        {"centre\t1", "middle\t1",
         "links.tsv:5: link rule 'middle' is not box, inside, centre, across or shadow"},
        {"box\t1 1 1 1", "box\t1 1 1", "links.tsv:2: link rule 'box' takes 4 values"},
        {"across\t4", "across\tfour", "links.tsv:6: link value 'four' is not a number"},
    };
    for (const auto& c : cases)
    {
        auto files = LinkFiles();
        files["links.tsv"] = ReplaceOnce(files["links.tsv"], c.from, c.to);
        const std::string error = ClipDataErrorOf(files);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.from << " -> " << c.to << " gave: " << error;
    }
}
