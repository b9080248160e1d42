// genclips: checks the preview clip tables' data files and turns them into C++.
//
//   genclips DATA_FOLDER OUT_HEADER OUT_SOURCE
//
// A check that fails stops the build with "file:line: what is wrong". Outputs are written to temporary
// files and renamed into place, so a failed run leaves no half-written file behind.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "ClipChecks.h"
#include "ClipData.h"
#include "ClipTableSource.h"

namespace fs = std::filesystem;

namespace
{
void WriteFile(const fs::path& path, const std::string& text)
{
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, path);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "usage: genclips DATA_FOLDER OUT_HEADER OUT_SOURCE\n";
        return 2;
    }
    try
    {
        const std::vector<ClipSheet> sheets = ReadClipSheets(argv[1]);
        CheckClipSheets(sheets);
        WriteFile(argv[2], ClipTablesHeader(sheets));
        WriteFile(argv[3], ClipTablesSource(sheets));
        return 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << "genclips: " << e.what() << "\n";
        return 1;
    }
}
