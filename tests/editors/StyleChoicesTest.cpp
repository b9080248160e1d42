/*
 * Checks which style choices a model's flags lead to, and that style archives load or fail as
 * expected. The first test compares GetStyleChoices with a table; the second feeds the shipped
 * file names it answers to ReadStyle. The other two build archives in a temporary folder with the
 * tar tool, so they need tar on the machine.
 */
#include "editors/StyleChoices.h"
#include "formats/ScalableTheme.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <string>
#include <vector>

namespace
{
struct ChoiceCase
{
    unsigned int flags;
    // Runs parallel to files: entry i of both describes choice i, so the two lists must have the
    // same length.
    std::vector<std::string> labels;
    std::vector<std::string> files; // "" for None and Custom
};

// Bit 0x10000 leads to the S60 sets, bit 0x8000 to the brenn sets, and neither to the pallin sets.
// The other bits make no difference: 0x40a02 has neither of the two and gives the same list as
// 0x0, while 0x4b000 contains 0x8000.
const ChoiceCase CHOICE_CASES[] = {
    {0x0,
     {"None", "Multi", "Rounded", "Tech", "Custom"},
     {"", "pallin_multi.sets", "pallin_rounded.sets", "pallin_tech.sets", ""}},
    {0x40a02,
     {"None", "Multi", "Rounded", "Tech", "Custom"},
     {"", "pallin_multi.sets", "pallin_rounded.sets", "pallin_tech.sets", ""}},
    {0x1d2000, {"None", "Multi", "Rounded", "Custom"}, {"", "S60_multi.sets", "S60_rounded.sets", ""}},
    {0x1f2100, {"None", "Multi", "Rounded", "Custom"}, {"", "S60_multi.sets", "S60_rounded.sets", ""}},
    {0x4b000, {"ZORV", "Simple", "Custom"}, {"brenn_zorv.sets", "brenn_simple.sets", ""}},
    // Both platform flags: the Windows Mobile sets win.
    {0x18000, {"ZORV", "Simple", "Custom"}, {"brenn_zorv.sets", "brenn_simple.sets", ""}},
};
} // namespace

TEST(StyleChoices, TableFollowsTheModelsPlatformFlags)
{
    for (const ChoiceCase& c : CHOICE_CASES)
    {
        const std::vector<StyleChoice> choices = GetStyleChoices(c.flags);
        // Has to stop the test on a mismatch, because the loop below indexes the expected lists by
        // the position in choices.
        ASSERT_EQ(c.labels.size(), choices.size()) << std::hex << c.flags;
        for (size_t i = 0; i < choices.size(); ++i)
        {
            EXPECT_EQ(c.labels[i], choices[i].label.ToStdString()) << std::hex << c.flags << " " << i;
            EXPECT_EQ(c.files[i], choices[i].fileName.ToStdString()) << std::hex << c.flags << " " << i;
            // The kind is derived from the row: a file name means SHIPPED, and of the two entries
            // without one the label tells CUSTOM from NONE.
            const StyleChoice::Kind kind = !c.files[i].empty()       ? StyleChoice::SHIPPED
                                           : c.labels[i] == "Custom" ? StyleChoice::CUSTOM
                                                                     : StyleChoice::NONE;
            EXPECT_EQ(kind, choices[i].kind) << std::hex << c.flags << " " << i;
        }
    }
}

TEST(StyleChoices, EveryShippedStyleSetLoadsFromTheDataFolder)
{
    // Without the handlers wxImage decodes little more than BMP, and pictures in other formats
    // inside the sets could not load.
    wxInitAllImageHandlers();
    // One value for each of the three lists in the table above.
    for (unsigned int flags : {0x0u, 0x10000u, 0x8000u})
    {
        for (const StyleChoice& choice : GetStyleChoices(flags))
        {
            if (choice.kind != StyleChoice::SHIPPED)
                continue;
            const std::unique_ptr<CScalableTheme> style = ReadStyle(GetDataFolder() + choice.fileName);
            ASSERT_NE(nullptr, style) << choice.fileName;
            EXPECT_TRUE(style->IsLoaded()) << choice.fileName;
            EXPECT_FALSE(style->GetImages().empty()) << choice.fileName;
        }
    }
}

TEST(StyleChoices, UnreadableStyleFilesGiveNoUsableStyle)
{
    TempDir dir;
    // Long enough for two whole 512-byte tar blocks, but the checksum field of the header would
    // read as x's, not as octal digits.
    WriteFileBytes(dir / "garbage.sets", std::string(1500, 'x'));
    WriteFileBytes(dir / "notes.txt", "no description here");
    // A valid archive that merely lacks an XML description, so the failure comes after unpacking.
    ASSERT_EQ(0, RunTool("tar -C " + dir.Path() + " -cf " + (dir / "noxml.sets") + " notes.txt"));

    for (const std::string name : {"missing.sets", "garbage.sets", "noxml.sets"})
    {
        const std::unique_ptr<CScalableTheme> style = ReadStyle(wxString::FromUTF8(dir / name));
        // Both ways of failing are accepted, so callers have to test for null and for IsLoaded.
        EXPECT_TRUE(!style || !style->IsLoaded()) << name;
    }
}

TEST(StyleChoices, StyleArchiveMadeByTarLoads)
{
    wxInitAllImageHandlers();
    TempDir dir;
    wxImage picture(8, 8);
    picture.SetRGB(wxRect(0, 0, 8, 8), 10, 200, 30);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(dir / "bar.png"), wxBITMAP_TYPE_PNG));
    // The upper-case extension and the capital in Title_image are deliberate test input: the
    // description must still be found, and the picture is asked for below as title_image.
    WriteFileBytes(dir / "style.XML", "<morvane_scalable_theme><image src=\"bar.png\" left=\"2\" top=\"2\" "
                                      "right=\"2\" bottom=\"2\"><element tag=\"Title_image\"/></image>"
                                      "</morvane_scalable_theme>");
    ASSERT_EQ(0, RunTool("tar -C " + dir.Path() + " -cf " + (dir / "mine.sets") + " style.XML bar.png"));

    const std::unique_ptr<CScalableTheme> style = ReadStyle(wxString::FromUTF8(dir / "mine.sets"));
    ASSERT_NE(nullptr, style);
    EXPECT_TRUE(style->IsLoaded());
    EXPECT_EQ("mine", style->GetName());
    EXPECT_NE(nullptr, style->GetImage("title_image"));
}
