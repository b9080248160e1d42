// The generator as the build runs it: it writes the tables from good data and stops the build on bad data,
// naming the file and row, without leaving anything half-written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace
{
// Runs genclips on the folder; returns its exit status and what it printed on standard error.
int RunGenclips(const std::string& data, const TempDir& out, std::string& errors)
{
    // The single quotes keep a path with spaces in one piece for the shell, and 2> sends standard
    // error to a file that can be read back afterwards.
    const int status = RunTool("'" VELLUMO_GENCLIPS "' '" + data + "' '" + out / "ClipTables.h" + "' '" +
                               out / "ClipTables.cpp" + "' 2>'" + out / "errors.txt" + "'");
    errors = ReadFileBytes(out / "errors.txt");
    return status;
}

int LineOf(const std::string& text, const std::string& start)
{
    const auto at = text.find("\n" + start);
    return at == std::string::npos
               ? 0
               : static_cast<int>(std::count(text.begin(), text.begin() + at + 1, '\n')) + 1;
}
} // namespace

TEST(Genclips, WritesTheTablesOfTheProgramsData)
{
    TempDir out;
    std::string errors;
    ASSERT_EQ(RunGenclips(VELLUMO_CLIP_DATA, out, errors), 0) << errors;
    const std::string header = ReadFileBytes(out / "ClipTables.h");
    EXPECT_NE(header.find("void init_kv_v10_128x160_images();"), std::string::npos);
    EXPECT_NE(header.find("void init_zir_v31_176x220_masks();"), std::string::npos);
    EXPECT_NE(header.find("void InitAllPreviewResources();"), std::string::npos);
    const std::string source = ReadFileBytes(out / "ClipTables.cpp");
    EXPECT_NE(source.find("{\"kv10s_rsk_back_text\", 0, 0, 128, 160, 100, 146, 26, 10},"), std::string::npos);
}

TEST(Genclips, ABrokenRowStopsItNamingTheFileAndRow)
{
    TempDir data, out;
    fs::copy(VELLUMO_CLIP_DATA, data.Path(), fs::copy_options::recursive);
    const std::string file = data / "zir_v30_128x160_masks.tsv";
    std::string text = ReadFileBytes(file);
    const std::string row = "sqcif30_tab_slider\t0\t58\t";
    // Has to stop the test: replace with npos as its position would throw.
    ASSERT_NE(text.find(row), std::string::npos);
    const int line = LineOf(text, row);
    text.replace(text.find(row), row.size(), "sqcif30_tab_slider\t0\t59\t");
    WriteFileBytes(file, text);
    // A marker in place of the header: unchanged after the failed run, it shows that nothing was
    // written over it, while the source, absent before, must stay absent.
    WriteFileBytes(out / "ClipTables.h", "// an earlier good header\n");

    std::string errors;
    EXPECT_EQ(RunGenclips(data.Path(), out, errors), 1);
    EXPECT_NE(
        errors.find(
            "zir_v30_128x160_masks.tsv:" + std::to_string(line) +
            ": clip 'sqcif30_tab_slider' stands at (0, 59) on the sheet, the packer puts it at (0, 58)"),
        std::string::npos)
        << errors;
    EXPECT_EQ(ReadFileBytes(out / "ClipTables.h"), "// an earlier good header\n");
    EXPECT_FALSE(fs::exists(out / "ClipTables.cpp"));
}
