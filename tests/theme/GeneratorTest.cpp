// The database generator refuses broken data files and names the row at fault.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{
// The outcome of one generator run, read entirely from the text the shell command prints.
struct Result
{
    // True when the printed text holds "exit=0", the line that `echo` adds for a run that ended
    // with status zero.
    bool ok;
    std::string output;
};

Result RunGenerator(const TempDir& dir)
{
    // The third argument is "-" here, where the clip tests pass a folder of clip tables. `2>&1`
    // puts the error messages into the captured text, and `echo "exit=$?"` adds the status, so one
    // string answers both whether the run passed and what it said. The paths are in single quotes
    // so that the shell takes each as one word.
    const std::string out =
        CaptureTool("'" GENPHONES_EXE "' '" + dir / "phonedb" + "' '" + dir / "texts.tsv" + "' - '" +
                    dir / "out.cpp" + "' 2>&1; echo \"exit=$?\"");
    return {out.find("exit=0") != std::string::npos, out};
}

// Copies the data files and the text table into the folder.
void CopyData(const TempDir& dir)
{
    // The folder phonedb must not exist yet: `cp -r` would then copy the data one level deeper.
    // ASSERT_EQ needs a function that returns void, and on failure it leaves this helper only, not
    // the test that called it.
    ASSERT_EQ(0, RunTool("cp -r '" PHONEDB_DIR "' '" + dir / "phonedb" + "' && cp '" TEXTS_TSV "' '" +
                         dir / "texts.tsv" + "'"));
}

// Replaces the first occurrence of `from` in the file; returns the 1-based line it stood on.
int Replace(const std::string& path, const std::string& from, const std::string& to)
{
    std::string text = ReadFileBytes(path);
    const auto pos = text.find(from);
    // Lines are counted from 1, so 0 is free to mean "not found". Callers assert a result above 0;
    // otherwise a case whose search text no longer occurs in the data would run on unchanged
    // files.
    if (pos == std::string::npos)
        return 0;
    text.replace(pos, from.size(), to);
    WriteFileBytes(path, text);
    // Counting after the replacement is right because the text before `pos` is untouched. With
    // five line breaks before the match the result is 6. When `from` spans several lines, this is
    // the line it begins on.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}
} // namespace

// The baseline for the refusals below: they prove something about the edit only because the same
// data passes without it.
TEST(PhoneDatabaseGenerator, AcceptsTheDataAsItStands)
{
    TempDir dir;
    CopyData(dir);
    const Result r = RunGenerator(dir);
    EXPECT_TRUE(r.ok) << r.output;
    EXPECT_NE(std::string::npos, ReadFileBytes(dir / "out.cpp").find("const CModel models[]"));
}

TEST(PhoneDatabaseGenerator, RefusesBrokenRowsAndNamesThem)
{
    // Each case makes one edit to a fresh copy of the data and expects one complaint about the
    // edited row.
    const struct
    {
        // Path below phonedb, used twice: to find the file to edit and, with the line number, to
        // find the row in the output.
        const char* file;
        const char* from;
        // May hold a line break, in which case the edit adds a row. The added row comes first, so
        // it takes the line number of the match and is the one the message must name.
        const char* to;
        // A part of the expected message. Where counts disagree, the number found in the data
        // comes first and the claimed one second: changing 3:6 to 3:7 in counts.tsv gives "6 where
        // 7".
        const char* message;
    } cases[] = {
        {"families/F1.tsv", "tag=Cursor color", "tag=Caret color", "'Caret' is not among the identifiers"},
        {"families/F1.tsv", "con1=Text con2=Prompt", "con1=Text con2=Prompter", "[conflict]"},
        {"counts.tsv", "family\tF1\t37\t7\t1:5 3:6 ", "family\tF1\t37\t7\t1:5 3:7 ",
         "records of kind 3 in F1: 6 where 7"},
        {"families/F1.tsv", "15\t3\t69\t", "15\t3\t2000\t", "text id 2000"},
        {"families/F1.tsv", "tag=Cursor color", "tag= color", "word 'tag' may not be empty"},
        {"families/F1.tsv", "tag=Popup_Cursor color", "tag=Cursor color", "'colour Cursor' is also the name"},
        {"families/F1.tsv", "15\t3\t69\ttag=Cursor color=0xff000000", "15\t3\t69\ttag=Cursor",
         "missing word 'color'"},
        {"families/F1.tsv", "15\t3\t69\t", "15\t@F2:0\t\t", "not defined before this family"},
        {"screens/S1.tsv", "25 26 5", "25 26 50", "screen slot 50"},
        // items go in right after the first preview entry, on row 6
        {"screens/S1.tsv", "screen\t86\t", "item\t19\tzir_v10_clip\t0\t0\t0\t13\t\tours\nscreen\t86\t",
         "cannot draw from a property of kind 8"},
        {"screens/S1.tsv", "screen\t86\t",
         "item\t1\tzir_v10_clip\t0\t0\t0\t13\ttag=NoSuchImage\tours\nscreen\t86\t",
         "[dep] the item's tag NoSuchImage"},
        {"screens/S1.tsv", "screen\t86\t",
         "item\t20\tzir_v10_clip\t0\t0\t0\t5\tcriterion=always\tours\nscreen\t86\t",
         "unknown draw criterion list always"},
        {"models.tsv", "Morvane A100", "Morvane A105 Pro", "contains the later name"},
        {"models.tsv", "Morvane A100", "Morvane A/100", "'/' or '..'"},
        {"models.tsv", "\t353,246,284\t0\tgiven; name ours\n1\t", "\t353,246,284\t37\tgiven; name ours\n1\t",
         "model-specific but other families"},
        {"models.tsv", "Morvane A100", "Morvane A100 with a name far too long", "1 to 31 bytes"},
        {"models.tsv", "\tthm\tzir_v10_101x80_masks", "\tthx\tzir_v10_101x80_masks", "unknown theme format"},
        {"pools.tsv", "1\t3\tAuthor_email", "1\t3\tAuthor_nickname\tgiven\n1\t3\tAuthor_email",
         "used by no record"},
        // records of our own that contradict the published example records
        {"families/F19.tsv", "tag=OpName skin=Homescreen text=0xff483c37",
         "tag=OpName skin=Homescreen text=0xff000000", "text=0xff000000 where the given record"},
        {"families/F3.tsv", "313\ttag=Ring_signal", "313\ttag=Reminder",
         "tag=Reminder where the given record"},
        {"families/F3.tsv", "33\t4\t339\t", "33\t4\t59\t", "display name 59 where the given record"},
        {"families/F47.tsv", "color=1\tours", "color=80\tours", "color=80 where the given record"},
        {"given.tsv", "tag=HSFOWallpaper", "tag=HSFXWallpaper",
         "F19 holds 0 records of kind 12 tag=HSFXWallpaper"},
        {"given.tsv", "F3\t10\t23", "F3\t18\t23", "model 18 is not of family F3"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        // A new folder for each case keeps the edits from adding up and guarantees that no out.cpp
        // of an earlier run lies there when its absence is checked.
        TempDir dir;
        CopyData(dir);
        const int line = Replace(dir / (std::string("phonedb/") + c.file), c.from, c.to);
        ASSERT_GT(line, 0);
        const Result r = RunGenerator(dir);
        EXPECT_FALSE(r.ok) << r.output;
        EXPECT_NE(std::string::npos, r.output.find(c.message)) << r.output;
        EXPECT_NE(std::string::npos, r.output.find(std::string(c.file) + ":" + std::to_string(line) + ":"))
            << r.output;
        EXPECT_FALSE(std::ifstream(dir / "out.cpp").good()) << "no output is written on a fault";
    }
}

// An array may take the very preview list of another array's screen ("list @V3:1") or the very items of an
// entry ("items @V3:1:0"): written once, counted once, and refused where they point nowhere.
TEST(PhoneDatabaseGenerator, WritesASharedPreviewListOnce)
{
    TempDir dir;
    CopyData(dir);
    // This run is the only source of out.cpp, and everything below searches that file, so a failed
    // run ends the test here.
    ASSERT_TRUE(RunGenerator(dir).ok);
    const std::string out = ReadFileBytes(dir / "out.cpp");
    EXPECT_EQ(std::string::npos, out.find("entries_V4_1[]")) << "V4's screen 1 is V3's";
    EXPECT_NE(std::string::npos, out.find("entries_V3_1[]"));
    // The position is used as a starting point and as a bound below, hence the assertion that it
    // was found.
    const auto v4 = out.find("const CScreen screens_V4[]");
    ASSERT_NE(std::string::npos, v4);
    // Searching from V4's screens onward keeps the mention in V3's own screens from satisfying the
    // check.
    EXPECT_NE(std::string::npos, out.find("entries_V3_1}", v4));
    // If V3's screens were missing, `find` would return npos, the largest value, and this
    // comparison would fail as well.
    EXPECT_LT(out.find("const CScreen screens_V3[]"), v4)
        << "a list is written before the arrays that share it";
}

TEST(PhoneDatabaseGenerator, RefusesSharesThatPointNowhere)
{
    // All cases rewrite the same shared row of V4. They cover a malformed reference, a target
    // array, screen or entry that does not exist, a target that is itself shared, and a shared row
    // standing in the wrong place.
    const struct
    {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"list\t@V3:1\t", "list\t@V3\t", "bad shared reference '@V3'"},
        {"list\t@V3:1\t", "list\tV3:1\t", "bad shared reference 'V3:1'"},
        {"list\t@V3:1\t", "list\t@V99:1\t", "shared V99:1: no array V99"},
        {"list\t@V3:1\t", "list\t@V3:40\t", "shared V3:40: V3 has no screen 40"},
        {"list\t@V3:1\t", "list\t@V4:2\t", "shared V4:2 is itself shared"},
        {"list\t@V3:1\t", "entry\t0\tours\nitems\t@V3:1:5\t", "shared V3:1:5: the screen has no entry 5"},
        {"list\t@V3:1\t", "entry\t0\tours\nlist\t@V3:1\t",
         "a shared preview list stands right after its screen row"},
        {"list\t@V3:1\t", "items\t@V3:1:0\t", "a shared item array stands right after its entry row"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.to);
        TempDir dir;
        CopyData(dir);
        ASSERT_GT(Replace(dir / "phonedb/screens/V4.tsv", c.from, c.to), 0);
        const Result r = RunGenerator(dir);
        EXPECT_FALSE(r.ok) << r.output;
        EXPECT_NE(std::string::npos, r.output.find(c.message)) << r.output;
        // Only the file is checked, not the line: in the cases that put an entry row in front, the
        // shared row stands one line below the one Replace returns.
        EXPECT_NE(std::string::npos, r.output.find("screens/V4.tsv:")) << r.output;
    }
}

TEST(PhoneDatabaseGenerator, ChecksPreviewClipsOnceTheClipTableExists)
{
    TempDir dir;
    CopyData(dir);
    // A clip the sheets of model 0 do not hold: accepted while the family has no clip table, refused once it
    // has.
    const int line = Replace(dir / "phonedb/screens/S1.tsv", "item\t1\tmini10_standby_background\t",
                             "item\t1\tzir_v10_nosuchclip\t");
    // Both runs below share this beginning and the same edited data. They differ only in the clip
    // argument, "-" or a folder, so the change of outcome is due to the clip tables alone.
    const std::string command = "'" GENPHONES_EXE "' '" + dir / "phonedb" + "' '" + dir / "texts.tsv" + "' ";
    const std::string out = dir / "out.cpp";
    EXPECT_NE(std::string::npos,
              CaptureTool(command + "- '" + out + "' 2>&1; echo \"exit=$?\"").find("exit=0"));

    ASSERT_EQ(0, RunTool("mkdir '" + dir / "clips" + "'"));
    // The two tables take the names of the sheets, masks and images. Neither lists the clip that
    // was put into S1, which is what the second run must report.
    WriteFileBytes(dir / "clips/zir_v10_101x80_masks.tsv", "zir_v10_standby_background\t0\t0\n");
    WriteFileBytes(dir / "clips/zir_v10_101x80_images.tsv", "zir_v10_standby_decor\t0\t0\n");
    const std::string refused =
        CaptureTool(command + "'" + dir / "clips" + "' '" + out + "' 2>&1; echo \"exit=$?\"");
    EXPECT_EQ(std::string::npos, refused.find("exit=0")) << refused;
    EXPECT_NE(std::string::npos, refused.find("screens/S1.tsv:" + std::to_string(line) + ":")) << refused;
    EXPECT_NE(std::string::npos, refused.find("zir_v10_nosuchclip")) << refused;
}

// Against the program's own clip tables: every item names a clip of the sheet its kind draws from, every
// clip is drawn by some model of its family, and the preview counts hold.
TEST(PhoneDatabaseGenerator, ChecksItemsAgainstTheProgramsClipTables)
{
    // The cases run against full clip tables, so an edit can upset a check in either direction: an
    // item without a clip, or a clip without an item.
    const struct
    {
        const char* file;
        const char* from;
        const char* to;
        // Differs from `file` where the edit shows up elsewhere. Taking an item out of S3.tsv
        // leaves a clip undrawn, reported at the clip's own sheet table; an entry row added to
        // S2.tsv is reported at the count in counts.tsv.
        const char* where; // the file whose row is named
        // Screens are numbered from 0 in these messages: "7 5 10" changed to "7 6 10" alters the
        // second number and is reported as "preview screen 1 of S1: 5 where 6".
        const char* message;
    } cases[] = {
        // a text drawn through the family's picture of the standby decor
        {"screens/S1.tsv", "item\t2\tmini10_standby_operator_text\t", "item\t2\tmini10_standby_decor\t",
         "screens/S1.tsv", "clip mini10_standby_decor is not in sheet zir_v10_101x80_masks of model 0"},
        // decor laid from the mask sheet
        {"screens/S1.tsv", "item\t23\tmini10_standby_decor\t", "item\t23\tmini10_standby_background\t",
         "screens/S1.tsv", "clip mini10_standby_background is not in sheet zir_v10_101x80_images"},
        // a clip of another family
        {"screens/S1.tsv", "item\t2\tmini10_standby_operator_text\t",
         "item\t2\tsqcif20_standby_standby_operatorname_text\t", "screens/S1.tsv",
         "not in sheet zir_v10_101x80_masks"},
        // the only item that draws a clip goes
        {"screens/S3.tsv", "item\t23\tsqcif20_calendar_decor\t0\t0\t0\t-\ticon=0\tours\n", "",
         "zir_v20_128x160_images.tsv", "clip sqcif20_calendar_decor is drawn by no preview item"},
        {"counts.tsv", "unnamed\tzir_v30_128x160_masks\tsqcif30_single_disabled_text",
         "unnamed\tzir_v30_128x160_masks\tsqcif30_single_disabled_text sqcif30_single_text", "counts.tsv",
         "clip sqcif30_single_text of sheet zir_v30_128x160_masks is drawn by a preview item"},
        {"counts.tsv", "entryitems\tS1\t7 5 10", "entryitems\tS1\t7 6 10", "counts.tsv",
         "items of preview screen 1 of S1: 5 where 6"},
        {"counts.tsv", "previews\tS1\t6\t53", "previews\tS1\t6\t54", "counts.tsv",
         "preview items of S1: 53 where 54"},
        {"screens/S2.tsv", "screen\t38\t0\t27\tours\n", "screen\t38\t0\t27\tours\nentry\t0\tours\n",
         "counts.tsv", "preview screens of S2: 6 where 5"},
        // the two names the 4.1 families' items carry without a clip are listed, and only they
        {"counts.tsv", "missing\tzir_v41_176x220_masks\tqc41_volumeinput_title_text_shadow\n", "",
         "screens/V3.tsv", "clip qc41_volumeinput_title_text_shadow is not in sheet zir_v41_176x220_masks"},
        {"counts.tsv", "missing\tzir_v41_176x220_masks\tqc41_volumeinput_title_text_shadow",
         "missing\tzir_v41_176x220_masks\tqc41_volumeinput_title_text_shadow qc41_volumeinput_title_text",
         "screens/V3.tsv",
         "clip qc41_volumeinput_title_text is listed as missing but sheet zir_v41_176x220_masks has it"},
        // a window frame drawn in colour A of a pair where its sheet gives a colour item
        {"screens/V17.tsv", "item\t1\ttq40_popup_frame\t0\t0\t0\t93\t",
         "item\t2\ttq40_popup_frame\t0\t0\t0\t133\t", "screens/V17.tsv",
         "item of kind 2 names tq40_popup_frame, whose sheet gives it kinds 1 ("},
        // an exception that no item needs, and kinds for a name no sheet has
        {"itemkinds.tsv", "# Items that draw a clip with a kind of their own.\n",
         "# Items that draw a clip with a kind of their own.\nexcept\tV7\tdovin_popup_frame\t2\tours\n",
         "itemkinds.tsv", "no item of V7 names dovin_popup_frame with kind 2"},
        {"itemkinds.tsv", "kinds\tdovin_popup_frame\t", "kinds\tdovin_popup_frames\t", "itemkinds.tsv",
         "clip dovin_popup_frames is in no sheet"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        TempDir dir;
        CopyData(dir);
        ASSERT_EQ(0, RunTool("cp -r '" CLIP_DATA_DIR "' '" + dir / "clips" + "'"));
        // The returned line serves only to prove that the edit took place, as the row at fault may
        // be in another file.
        ASSERT_GT(Replace(dir / (std::string("phonedb/") + c.file), c.from, c.to), 0);
        const std::string out =
            CaptureTool("'" GENPHONES_EXE "' '" + dir / "phonedb" + "' '" + dir / "texts.tsv" + "' '" +
                        dir / "clips" + "' '" + dir / "out.cpp" + "' 2>&1; echo \"exit=$?\"");
        // A refusal is recognised by the missing "exit=0"; the message and the file name below
        // then tie it to the intended check.
        EXPECT_EQ(std::string::npos, out.find("exit=0")) << out;
        EXPECT_NE(std::string::npos, out.find(c.message)) << out;
        EXPECT_NE(std::string::npos, out.find(std::string(c.where) + ":")) << out;
    }
}
