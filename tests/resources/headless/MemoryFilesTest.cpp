// The registered sets as the memory file system holds them; no display needed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include <wx/fs_mem.h>
#include <wx/xml/xml.h>

#include "resources/EmbeddedFiles.h"
#include "resources/ResourceTestSupport.h"

namespace
{
class MemoryFiles : public Registered
{
};
} // namespace

TEST_F(MemoryFiles, RegisteringAgainStoresNothingTwiceAndLogsNothing)
{
    const ArtEntry& dialog = ManifestEntry("vorn_dialog");
    const std::string before = MemoryBytes(MemoryFileName(dialog));
    ASSERT_FALSE(before.empty());
    LogCapture log;
    RegisterEverything();
    RegisterEverything();
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(MemoryBytes(MemoryFileName(dialog)), before);
}

// A compiled-in file is served from its own bytes with its type; a name registered again keeps its first
// file, and the toolkit's own memory files open beside them.
TEST_F(MemoryFiles, CompiledInFilesAreServedFromTheirBytes)
{
    static const char first[] = "first bytes";
    static const char second[] = "other bytes";
    const EmbeddedFile files[] = {{"XRC_resource/served_test.txt", first, sizeof first - 1, "text/plain"}};
    AddEmbeddedFiles(files, 1);
    const EmbeddedFile again[] = {{"XRC_resource/served_test.txt", second, sizeof second - 1, "image/png"}};
    AddEmbeddedFiles(again, 1);
    wxMemoryFSHandler::AddFile("XRC_resource/toolkit_test.txt", wxString("toolkit bytes"));

    wxFileSystem fs;
    std::unique_ptr<wxFSFile> served(fs.OpenFile("memory:XRC_resource/served_test.txt"));
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->GetMimeType(), "text/plain");
    EXPECT_TRUE(served->GetModificationTime().IsValid());
    EXPECT_EQ(MemoryBytes("XRC_resource/served_test.txt"), "first bytes");
    EXPECT_EQ(MemoryBytes("XRC_resource/toolkit_test.txt"), "toolkit bytes");
    EXPECT_EQ(MemoryBytes("XRC_resource/nowhere_test.txt"), "");
    wxMemoryFSHandler::RemoveFile("XRC_resource/toolkit_test.txt");
}

TEST_F(MemoryFiles, TheHandlerProbeFileIsGone)
{
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> probe(fs.OpenFile("memory:XRC_resource/dummy_file"));
    EXPECT_EQ(probe, nullptr);
}

// Each picture lies in the memory file system under the resource compiler's name, in the stated format.
TEST_F(MemoryFiles, MemoryFilesHoldTheStatedFormats)
{
    for (const ArtEntry& entry : Manifest())
    {
        const std::string bytes = MemoryBytes(MemoryFileName(entry));
        ASSERT_GT(bytes.size(), 8u) << MemoryFileName(entry);
        const wxImage image = MemoryImage(entry);
        ASSERT_TRUE(image.IsOk()) << entry.name;
        EXPECT_EQ(image.GetSize(), wxSize(entry.width, entry.height)) << entry.name;
        if (entry.format == "png" || entry.format == "png-rgb")
        {
            ASSERT_EQ(bytes.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << entry.name;
            EXPECT_EQ(static_cast<unsigned char>(bytes[24]), 8) << entry.name << ": 8 bits per channel";
            EXPECT_EQ(static_cast<unsigned char>(bytes[25]), entry.format == "png" ? 6 : 2)
                << entry.name << ": RGBA or RGB";
        }
        else if (entry.format == "bmp")
        {
            ASSERT_EQ(bytes.compare(0, 2, "BM"), 0) << entry.name;
            EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24) << entry.name << ": 24 bits per pixel";
            EXPECT_EQ(bytes[30], 0) << entry.name << ": uncompressed";
        }
        else
            EXPECT_EQ(bytes.compare(0, 3, "\xFF\xD8\xFF"), 0) << entry.name;
    }
}

// The resource document of every set: the layout windows and tools rely on.
TEST_F(MemoryFiles, ResourceDocumentsListTheirSetInOrder)
{
    for (const std::string& set : ArtSets())
    {
        const std::string text = MemoryBytes(MemoryXrcName(set));
        ASSERT_FALSE(text.empty()) << set;
        // A set without pictures has an empty root element.
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\"", 0),
                  0u)
            << set;
        EXPECT_EQ(text.find('\r'), std::string::npos) << set;
        wxMemoryInputStream in(text.data(), text.size());
        wxXmlDocument document(in);
        ASSERT_TRUE(document.IsOk()) << set;
        std::vector<std::pair<wxString, wxString>> bitmaps;
        for (wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext())
            if (node->GetType() == wxXML_ELEMENT_NODE && node->GetAttribute("class") == "wxBitmap")
                bitmaps.emplace_back(node->GetAttribute("name"), node->GetNodeContent());
        std::vector<std::pair<wxString, wxString>> expected;
        for (const ArtEntry& entry : Manifest())
            if (entry.set == set)
                expected.emplace_back(entry.name, MemoryFileName(entry).substr(sizeof("XRC_resource/") - 1));
        EXPECT_EQ(bitmaps, expected) << set;
    }
}

// In a corner mask black marks what the splash cuts away, counted from the outer edge row by row.
TEST_F(MemoryFiles, SplashCornerMasksCutTheStatedPixels)
{
    const std::map<std::string, std::array<int, 10>> cuts = {
        {"splash_upper_left_corner", {6, 4, 3, 2, 1, 1, 0, 0, 0, 0}},
        {"splash_upper_right_corner", {5, 3, 2, 1, 1, 0, 0, 0, 0, 0}},
        {"splash_lower_left_corner", {0, 0, 0, 0, 1, 1, 2, 3, 4, 6}},
        {"splash_lower_right_corner", {0, 0, 0, 0, 0, 0, 1, 2, 3, 5}},
    };
    for (const auto& [name, rows] : cuts)
    {
        const wxImage mask = MemoryImage(ManifestEntry(name));
        ASSERT_EQ(mask.GetSize(), wxSize(10, 10)) << name;
        const bool fromRight = name.find("right") != std::string::npos;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
            {
                const int fromEdge = fromRight ? 9 - x : x;
                const bool black =
                    mask.GetRed(x, y) == 0 && mask.GetGreen(x, y) == 0 && mask.GetBlue(x, y) == 0;
                EXPECT_EQ(black, fromEdge < rows[y]) << name << " at " << x << "," << y;
            }
    }
}

// A control's state pictures must tell its states apart at a glance.
TEST_F(MemoryFiles, ButtonStatesDifferVisibly)
{
    std::map<std::string, const ArtEntry*> byName;
    for (const ArtEntry& entry : Manifest())
        byName[entry.name] = &entry;
    const auto difference = [](const wxImage& a, const wxImage& b)
    {
        double sum = 0;
        const int pixels = a.GetWidth() * a.GetHeight();
        for (int i = 0; i < pixels; ++i)
        {
            const int alphaA = a.HasAlpha() ? a.GetAlpha()[i] : 255,
                      alphaB = b.HasAlpha() ? b.GetAlpha()[i] : 255;
            for (int c = 0; c < 3; ++c)
                sum += std::abs(a.GetData()[i * 3 + c] * alphaA - b.GetData()[i * 3 + c] * alphaB) / 255.0;
            sum += std::abs(alphaA - alphaB);
        }
        return sum / pixels;
    };
    int families = 0;
    for (const auto& [name, entry] : byName)
    {
        const auto at = name.rfind("_normal");
        if (at == std::string::npos || at + 7 != name.size())
            continue;
        const std::string base = name.substr(0, at);
        const wxImage normal = MemoryImage(*entry);
        for (const char* state : {"_over", "_pressed", "_disabled", "_focus"})
        {
            const auto other = byName.find(base + state);
            // A highlight shows nothing at rest, whether enabled or not.
            if (other == byName.end() || (entry->style == "highlight" && std::string(state) == "_disabled"))
                continue;
            EXPECT_GT(difference(normal, MemoryImage(*other->second)), 6.0) << base << state;
        }
        ++families;
    }
    EXPECT_GT(families, 50);
}

// The row of a menu or list under the pointer shows its label in white on the highlight: every pixel of the
// highlight leaves white readable (a contrast of at least 4.5 to 1).
TEST_F(MemoryFiles, TheMenuRowHighlightCarriesAWhiteLabel)
{
    const auto luminance = [](int red, int green, int blue)
    {
        const auto linear = [](int channel)
        {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
    };
    const wxImage highlight = MemoryImage(ManifestEntry("gui_list_button_over"));
    ASSERT_TRUE(highlight.IsOk());
    double lowest = 21;
    for (int y = 0; y < highlight.GetHeight(); ++y)
        for (int x = 0; x < highlight.GetWidth(); ++x)
            lowest = std::min(lowest, 1.05 / (luminance(highlight.GetRed(x, y), highlight.GetGreen(x, y),
                                                        highlight.GetBlue(x, y)) +
                                              0.05));
    EXPECT_GE(lowest, 4.5);
}

// The hover pop-up turns exact black transparent and exact grey 100 translucent, so its frame pieces may
// hold no other colours than those and its light inside; a smoothed edge would leave a dark fringe.
TEST_F(MemoryFiles, PopUpPiecesUseOnlyThePopUpsThreeColours)
{
    for (const char* name :
         {"gui_popup_upper_left_round", "gui_popup_upper_right_round", "gui_popup_lower_left_round",
          "gui_popup_lower_right_round", "gui_popup_arrow_left", "gui_popup_arrow_right"})
    {
        const wxImage piece = MemoryImage(ManifestEntry(name));
        ASSERT_TRUE(piece.IsOk()) << name;
        std::map<int, int> counts;
        for (int y = 0; y < piece.GetHeight(); ++y)
            for (int x = 0; x < piece.GetWidth(); ++x)
            {
                const int r = piece.GetRed(x, y);
                EXPECT_TRUE(r == piece.GetGreen(x, y) && r == piece.GetBlue(x, y)) << name;
                ++counts[r];
            }
        EXPECT_EQ(counts.size(), 3u) << name;
        EXPECT_GT(counts[0], 0) << name;
        EXPECT_GT(counts[100], 0) << name;
        EXPECT_GT(counts[247], 0) << name;
    }
    // An arrow's last ten columns continue the pop-up's light inside.
    const wxImage left = MemoryImage(ManifestEntry("gui_popup_arrow_left"));
    for (int y = 0; y < left.GetHeight(); ++y)
        EXPECT_EQ(left.GetRed(left.GetWidth() - 1, y), 247);
}
