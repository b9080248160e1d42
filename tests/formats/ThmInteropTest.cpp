// ".thm" files against GNU tar: what we write it lists, and what it makes we read.
#include "ThmTestSupport.h"

#include "formats/ThmFile.h"
#include "foundation/Exception.h"
#include "foundation/Utf.h"
#include "support/TempDir.h"

#include <wx/colour.h>

#include <sstream>

namespace
{
// The colour shows which description was read, as 0x102030 comes back as wxColour(0x10, 0x20,
// 0x30), and the image shows whether the member it names was found.
const std::string THEME_XML =
    "<?xml version=\"1.0\"?>\n<Morvane_theme version=\"4.5\">\n"
    "<Highlight_image_medium Source=\"bg.png\"/>\n<Background Color=\"0x102030\"/>\n"
    "</Morvane_theme>\n";

// The lines of "tar -tvf" split into words: mode, owner/group, size, date, time, name.
std::vector<std::vector<std::string>> Listing(const std::string& archive)
{
    std::istringstream lines(CaptureTool("tar -tvf '" + archive + "' 2>/dev/null"));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(lines, line);)
    {
        // Splitting at white space keeps the columns in place only while the owner holds no space,
        // and back() is the whole name only for a name without spaces.
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        rows.push_back(row);
    }
    return rows;
}
} // namespace

class ThmInteropTest : public ThmTest
{
protected:
    // Writes the files into the work folder and packs them, in that order, with GNU tar.
    std::string GnuTar(const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::string names;
        for (const auto& file : files)
        {
            // A second call in one test writes into the same folder. Files left by the call before
            // are not packed, since tar gets just the names of this list.
            WriteFileBytes(m_work / file.first, file.second);
            names += " '" + file.first + "'";
        }
        const std::string archive = m_work / "made.thm";
        // An ASSERT cannot be used in a function that returns a value. With ustar these short
        // names take one 512-byte header block each, which the truncation test counts on.
        EXPECT_EQ(RunTool("tar --format=ustar -cf '" + archive + "' -C '" + m_work.Path() + "'" + names), 0);
        return ReadFileBytes(archive);
    }

    TempDir m_work;
};

TEST_F(ThmInteropTest, GnuTarListsWhatWeWriteWithTheModelAsOwner)
{
    for (const char* model : {"Morvane G410", "Morvane A100"})
    {
        auto theme = NewTheme(model);
        int image = 0;
        while (theme->GetPropertyType(image) != CTheme::TYPE_IMAGE)
            ++image;
        SetImage(*theme, image, "bg.png", PngBytes(12, 9));
        const std::string bytes = WriteTheme(*theme);
        const std::string path = m_work / "written.thm";
        WriteFileBytes(path, bytes);

        const auto rows = Listing(path);
        ASSERT_EQ(rows.size(), 2u) << CaptureTool("tar -tvf '" + path + "' 2>&1");
        // With the slash in the comparison, an owner that merely starts with the name does not
        // pass.
        const std::string owner = CUtf::EncodeUtf7(theme->GetName()) + "/";
        EXPECT_EQ(rows[0][1].substr(0, owner.size()), owner);
        EXPECT_EQ(rows[0].back(), "Theme.xml");
        EXPECT_EQ(rows[1].back(), "bg.png");
        EXPECT_EQ(rows[1][2], std::to_string(PngBytes(12, 9).size()));
        // GNU tar extracts the very bytes.
        EXPECT_EQ(CaptureTool("tar -xOf '" + path + "' bg.png 2>/dev/null"), PngBytes(12, 9));
        EXPECT_EQ(RunTool("tar -tf '" + path + "' >/dev/null 2>&1"), 0) << model;
    }
}

TEST_F(ThmInteropTest, ArchivesMadeByGnuTarAreRead)
{
    const std::string png = PngBytes(4, 4);
    const int cases = 3;
    // The name is matched without regard to case, the first .xml member wins even when Theme.xml
    // follows it, and an archive with no .xml member fails. The invalid colour in expected marks
    // that last case.
    const std::vector<std::pair<std::string, std::string>> files[cases] = {
        {{"THEME.XML", THEME_XML}, {"bg.png", png}},
        {{"other.xml", "<Morvane_theme><Background Color=\"0x405060\"/></Morvane_theme>"},
         {"Theme.xml", THEME_XML},
         {"bg.png", png}},
        {{"bg.png", png}},
    };
    const wxColour expected[cases] = {wxColour(0x10, 0x20, 0x30), wxColour(0x40, 0x50, 0x60), wxColour()};
    for (int i = 0; i < cases; ++i)
    {
        TempDir folder;
        auto theme = NewTheme("Morvane G410");
        const int background = FindProperty(*theme, CTheme::TYPE_CON_CON_COLOR, "Background");
        const int image = FindProperty(*theme, CTheme::TYPE_IMAGE, "Highlight_image_medium");
        const auto error = ReadTheme(*theme, GnuTar(files[i]));
        if (!expected[i].IsOk())
        {
            auto* missing = dynamic_cast<CArchiveException*>(error.get());
            ASSERT_NE(missing, nullptr);
            EXPECT_EQ(missing->GetCode(), CArchiveException::FILE_NOT_FOUND);
            continue;
        }
        ASSERT_EQ(error, nullptr) << i;
        EXPECT_EQ(theme->GetColor(background), expected[i]) << i;
        // Only the first description names the image. In the second case bg.png is in the archive,
        // but the description that was read does not ask for it.
        EXPECT_EQ(theme->GetImageFile(image) != nullptr, i == 0) << i;
    }
}

TEST_F(ThmInteropTest, TruncatedGnuTarArchiveFails)
{
    const std::string whole = GnuTar({{"Theme.xml", THEME_XML}, {"bg.png", PngBytes(64, 64)}});
    auto theme = NewTheme("Morvane G410");
    // The cut leaves the header of Theme.xml (512), its text padded to one block (512) and 100
    // bytes of the next header, so the description is whole and the failure comes from bg.png.
    EXPECT_NE(ReadTheme(*theme, whole.substr(0, 512 + 512 + 100)), nullptr);
    EXPECT_TRUE(theme->GetFormatFile()->GetImageList().empty());
}
