// The theme file base: the media lists it owns, its imports and removals, colour reduction and the size
// report.
#include "ThemeTestSupport.h"
#include "foundation/Exception.h"
#include "foundation/Streams.h"
#include "foundation/TextTable.h"
#include "foundation/Zip.h"
#include "support/ArchiveTestSupport.h"

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace
{
class ThemeFileTest : public ThemeTest
{
protected:
    CTestThemeFile m_file;

    // Builds the smallest SVG document, an empty root element. The size leaves out the string's
    // terminating zero.
    static CMemoryFile Svg(const wxString& name)
    {
        const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
        return CMemoryFile(name, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    static bool Lists(const CThemeFile::ImageList& list, const CImageFile* image)
    {
        return std::find(list.begin(), list.end(), image) != list.end();
    }
};

// Gives the PNG as a plain string, the form that the memory stream and the archive members take.
std::string PngBytes(int width, int height)
{
    const CMemoryFile png = Png("x.png", width, height);
    return Bytes(png);
}
} // namespace

TEST_F(ThemeFileTest, AnimatedImagesJoinTheAnimationListAndAddedCopiesNever)
{
    CImageFile* png = m_file.ImportImageFile(Png("still.png", 3, 2), wxDefaultSize, 0);
    CImageFile* svg = m_file.ImportImageFile(Svg("moving.svg"), wxDefaultSize, 0);
    ASSERT_TRUE(png && svg);
    EXPECT_EQ(png->GetImageType(), CImageFile::IMAGE_PNG);
    EXPECT_EQ(svg->GetImageType(), CImageFile::IMAGE_SVG);

    // The source is an SVG, yet the copy joins only the image list. Importing is what puts an
    // image on the animation list.
    CImageFile* copy = m_file.AddImageFile(*svg);
    EXPECT_NE(copy, svg);
    EXPECT_EQ(copy->GetData(), svg->GetData()) << "the copy shares the bytes";

    EXPECT_EQ(m_file.GetImageList(), (CThemeFile::ImageList{png, svg, copy}));
    EXPECT_EQ(m_file.GetAnimList(), (CThemeFile::ImageList{svg}));

    // Removal has to clear both lists, since the image is deleted and an entry left in the
    // animation list would dangle. The copy stays listed.
    m_file.RemoveImageFile(svg);
    EXPECT_EQ(m_file.GetImageList(), (CThemeFile::ImageList{png, copy}));
    EXPECT_TRUE(m_file.GetAnimList().empty());
}

TEST_F(ThemeFileTest, BytesThatAreNoImageAddNothing)
{
    const std::string text = "plain text";
    // The name says PNG but the bytes do not. The content decides, and the refusal is a null
    // result, not an exception.
    const CMemoryFile file("notes.png", reinterpret_cast<const unsigned char*>(text.data()), text.size());
    EXPECT_EQ(m_file.ImportImageFile(file, wxDefaultSize, 0), nullptr);
    EXPECT_TRUE(m_file.GetImageList().empty());
}

TEST_F(ThemeFileTest, StreamImportsReadTheWholeStreamAndRefuseAnEmptyOne)
{
    const std::string bytes = PngBytes(5, 4);
    // The wxWidgets stream reads from the string without copying it, so the string must outlive
    // the import.
    wxMemoryInputStream full(bytes.data(), bytes.size());
    CInputStream stream(full);
    const CImageFile* image =
        m_file.ImportImageFile(stream, wxFileName("/some/where/Logo.PNG"), wxDefaultSize, 0);
    ASSERT_NE(image, nullptr);
    // The directory is dropped and the extension becomes the lower-case one, while the base name
    // keeps its capital: "/some/where/Logo.PNG" turns into "Logo.png".
    EXPECT_EQ(image->GetName(), "Logo.png");
    EXPECT_EQ(image->GetSize(), bytes.size());

    wxMemoryInputStream none("", 0);
    for (const auto& import :
         std::vector<std::function<void(CInputStream&)>>{
             [this](CInputStream& s) { m_file.ImportImageFile(s, wxFileName("e.png"), wxDefaultSize, 0); },
             [this](CInputStream& s) { m_file.ImportSoundFile(s, wxFileName("e.mp3")); }})
    {
        CInputStream empty(none);
        // An empty stream throws, unlike unknown bytes, which give null. The list sizes below show
        // that nothing was added before the throw.
        const auto error = CatchException<CStreamException>([&] { import(empty); });
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->GetCode(), CStreamException::EMPTY);
        EXPECT_EQ(error->GetErrorMessage(), "The file is empty");
    }
    EXPECT_EQ(m_file.GetImageList().size(), 1u);
    EXPECT_TRUE(m_file.GetSoundList().empty());
}

TEST_F(ThemeFileTest, ArchiveImportsTakeMembersByExactName)
{
    CZip archive;
    archive.push_back(NewMember("Standby.png", PngBytes(2, 2)));
    archive.push_back(NewMember("Ring.mp3", "ID3 sound"));

    // An empty last argument keeps the member's own name; a filled one replaces it. Importing the
    // same member twice gives two images.
    const CImageFile* kept = m_file.ImportImageFile("Standby.png", archive, 0, wxString());
    const CImageFile* renamed = m_file.ImportImageFile("Standby.png", archive, 0, "Wallpaper.png");
    ASSERT_TRUE(kept && renamed);
    EXPECT_EQ(kept->GetName(), "Standby.png");
    EXPECT_EQ(renamed->GetName(), "Wallpaper.png");
    // Under a name of the archive's own, an SVG or Flash member is known by the name it takes.
    archive.push_back(NewMember("Blue.001", "<svg/>"));
    archive.push_back(NewMember("Blue.002", "FWS\x08"));
    // The member's extension .001 tells nothing, so the type follows from the name it takes,
    // whatever the case of its extension. The name itself stays "Sky.SVG" and is not lowered as in
    // a stream import.
    const CImageFile* svg = m_file.ImportImageFile("Blue.001", archive, 0, "Sky.SVG");
    const CImageFile* flash = m_file.ImportImageFile("Blue.002", archive, 0, "sky.swf");
    ASSERT_TRUE(svg && flash);
    EXPECT_EQ(svg->GetImageType(), CImageFile::IMAGE_SVG);
    EXPECT_EQ(svg->GetName(), "Sky.SVG");
    EXPECT_EQ(flash->GetImageType(), CImageFile::IMAGE_FLASH);
    // The SVG and the Flash file; the two PNG images stay off this list.
    EXPECT_EQ(m_file.GetAnimList().size(), 2u);

    CMemoryFile* first = m_file.ImportSoundFile("Ring.mp3", archive);
    // A sound already imported under this name is returned again instead of being added twice,
    // unlike images.
    CMemoryFile* second = m_file.ImportSoundFile("Ring.mp3", archive);
    EXPECT_EQ(first, second);
    EXPECT_EQ(m_file.GetSoundList().size(), 1u);
    EXPECT_EQ(first->GetData(), archive["Ring.mp3"].GetData()) << "the sound shares the member's bytes";

    // Both names differ from the members only in case, so the lookup is case-sensitive. A missing
    // member throws instead of returning null.
    for (const auto& missing :
         std::vector<std::function<void()>>{
             [&] { m_file.ImportImageFile("standby.png", archive, 0, wxString()); },
             [&] { m_file.ImportSoundFile("ring.mp3", archive); }})
    {
        const auto error = CatchException<CArchiveException>(missing);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->GetCode(), CArchiveException::FILE_NOT_FOUND);
    }
    // Two PNG images, the SVG and the Flash file; the failed imports left nothing behind.
    EXPECT_EQ(m_file.GetImageList().size(), 4u);
    EXPECT_EQ(m_file.GetSoundList().size(), 1u);
}

TEST_F(ThemeFileTest, RemovalsTakeNullAndHandedOverFiles)
{
    // Null is accepted and does nothing, so callers need not test for it first.
    m_file.RemoveImageFile(nullptr);
    m_file.RemoveSoundFile(nullptr);
    const CImageFile* listed = m_file.ImportImageFile(Png("a.png", 1, 1), wxDefaultSize, 0);
    // A file no list holds is still the caller's hand-over: it is deleted (a leak shows under the sanitizer).
    m_file.RemoveImageFile(new CImageFile());
    m_file.RemoveSoundFile(new CMemoryFile());
    EXPECT_EQ(m_file.GetImageList(), (CThemeFile::ImageList{const_cast<CImageFile*>(listed)}));

    // The pointer form hands the sound over to the theme file, so clear has to delete it along
    // with the images.
    m_file.ImportSoundFile(new CMemoryFile());
    m_file.clear();
    EXPECT_TRUE(m_file.GetImageList().empty());
    EXPECT_TRUE(m_file.GetAnimList().empty());
    EXPECT_TRUE(m_file.GetSoundList().empty());
}

TEST_F(ThemeFileTest, ColourReductionCountsItsStepsInAProgressWindow)
{
    CImageFile* marked = m_file.ImportImageFile(Png("a.png", 1, 1), wxDefaultSize, 0);
    m_file.ImportImageFile(Png("b.png", 1, 1), wxDefaultSize, 0);
    marked->m_bDither = true;
    // Kept to show that reduction leaves the image's own data in place: after both passes GetData
    // still returns this buffer.
    const unsigned char* before = marked->GetData();

    m_file.PerformColorReduction(CImageFile::PALETTE_1, false);
    // The number that ends the opening line is the step total, and the positions run from 0 to one
    // below it: a total of 2 gives 0 and 1.
    EXPECT_EQ(Log(), (EventLog{"progress open Performing color reduction. This can take several minutes. 2",
                               "progress 0", "progress 1", "progress close"}));
    Log().clear();
    // With true there is one step more, a total of 3 and positions 0 to 2, for the same two
    // images.
    m_file.PerformColorReduction(CImageFile::PALETTE_1, true);
    EXPECT_EQ(Log(), (EventLog{"progress open Performing color reduction. This can take several minutes. 3",
                               "progress 0", "progress 1", "progress 2", "progress close"}));
    EXPECT_EQ(marked->GetData(), before);
}

TEST_F(ThemeFileTest, SizeReportListsPngImagesWithTheirRealSizes)
{
    EXPECT_EQ(m_file.GetSizeInfoString(CImageFile::PALETTE_1), "");
    // A GIF is listed in the theme but not in the report, so the result is still empty here and
    // its name must be absent at the end.
    m_file.ImportImageFile(Gif("still.gif"), wxDefaultSize, 0);
    EXPECT_EQ(m_file.GetSizeInfoString(CImageFile::PALETTE_1), "")
        << "a theme without PNG images has no report";

    CImageFile* marked = m_file.ImportImageFile(Png("marked.png", 40, 40), wxDefaultSize, 0);
    CImageFile* plain = m_file.ImportImageFile(Png("plain.png", 3, 3), wxDefaultSize, 0);
    marked->m_bDither = true;
    const wxString report = m_file.GetSizeInfoString(CImageFile::PALETTE_2);

    // With only whitespace as delimiter wxWidgets skips empty tokens, so a closing line break adds
    // no fifth line.
    const wxArrayString lines = wxStringTokenize(report, "\n");
    ASSERT_EQ(lines.size(), 4u) << report; // header, rule, two rows
    EXPECT_TRUE(lines[0].Contains("File name") && lines[0].Contains("File size") &&
                lines[0].Contains("Without dithering"));
    // The expected text comes from the formatting function itself, so the test does not depend on
    // how a size is written.
    const wxString markedSize = TextTable::GetFileSizeValue(static_cast<int>(marked->GetSize()));
    const wxString plainSize = TextTable::GetFileSizeValue(static_cast<int>(plain->GetSize()));
    EXPECT_TRUE(lines[2].StartsWith("marked.png"));
    // Replace changes its string, so it works on a copy. Swapping "kB" for itself alters nothing
    // and returns the number of matches, 2 for an image marked for dithering.
    wxString row = lines[2];
    EXPECT_EQ(row.Replace("kB", "kB"), 2u) << "with and without dithering: " << lines[2];
    EXPECT_TRUE(lines[2].Contains(markedSize));
    EXPECT_TRUE(lines[3].StartsWith("plain.png"));
    // The unmarked image has its real size as the last thing in the row, with no further column
    // after it.
    EXPECT_TRUE(lines[3].EndsWith(plainSize)) << lines[3];
    // Cuts off the header and the rule, so that only the two rows are searched for a minus sign.
    // The image names must therefore contain no hyphen.
    const wxString rows = report.AfterFirst('\n').AfterFirst('\n');
    EXPECT_FALSE(rows.Contains("-")) << "no negative sizes: " << rows;
    EXPECT_FALSE(report.Contains("still.gif"));
}
