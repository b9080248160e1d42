/*
 * Checks how GIF frames are counted and how a loaded picture gets its type. The frame tests pass
 * raw bytes to the counter, whole, cut or malformed; the image tests wrap bytes in a memory file
 * and load them. The two meet in the GIF types, where a count above one makes an animated picture,
 * while a count of one or a refusal leaves a plain GIF. The last tests cover what loading and
 * copying keep, and the filter table.
 */
#include "foundation/ImageFile.h"
#include "foundation/GifBlockParser.h"
#include "support/GifBuilder.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include <string>

namespace
{
// A minimal GIF: header, screen descriptor without colour table, then `frames` one-pixel images.
std::string Gif(int frames, bool trailer = true)
{
    std::string gif("GIF89a\1\0\1\0\0\0\0", 13);
    for (int i = 0; i < frames; ++i)
    {
        gif += std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8); // graphic control extension
        gif += std::string("\x2C\0\0\0\0\1\0\1\0\0", 10);          // image descriptor
        gif += std::string("\x02\x02\x44\x01\x00", 5);             // LZW code size, one sub-block, end
    }
    if (trailer)
        gif += '\x3B';
    return gif;
}

// Ignores the result of Load, because some callers expect IMAGE_NONE from data that is not
// recognised.
CImageFile::ImageType Detect(const std::string& bytes, const char* name)
{
    CMemoryFile source(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<unsigned long>(bytes.size()));
    CImageFile image;
    image.Load(source, wxSize(10, 10), 0);
    return image.GetImageType();
}
} // namespace

TEST(GifFrames, CountsImageDescriptors)
{
    // Each call of Gif makes its own temporary string. They live until the whole statement ends,
    // so the pointer stays good during the count.
    EXPECT_EQ(CountGifFrames(reinterpret_cast<const unsigned char*>(Gif(1).data()), Gif(1).size()), 1);
    EXPECT_EQ(CountGifFrames(reinterpret_cast<const unsigned char*>(Gif(3).data()), Gif(3).size()), 3);
}

TEST(GifFrames, TruncatedOrForeignDataIsBounded)
{
    const std::string three = Gif(3, false);
    // Tries each prefix from nothing to all 82 bytes. Only the upper bound is checked, since the
    // exact count depends on where the cut falls.
    for (size_t cut = 0; cut <= three.size(); ++cut)
    {
        const int n = CountGifFrames(reinterpret_cast<const unsigned char*>(three.data()), cut);
        EXPECT_LE(n, 3) << cut;
    }
    // The signature alone, without a screen descriptor.
    EXPECT_EQ(CountGifFrames(reinterpret_cast<const unsigned char*>("GIF89a"), 6), -1);
    EXPECT_EQ(CountGifFrames(reinterpret_cast<const unsigned char*>("PNGxxxxxxxxxxx"), 14), -1);
    // A colour table claiming more bytes than exist.
    std::string bad("GIF89a\1\0\1\0\x87\0\0", 13);
    // The flags 0x87 announce 256 colours, 768 bytes, and none follow.
    EXPECT_EQ(CountGifFrames(reinterpret_cast<const unsigned char*>(bad.data()), bad.size()), -1);
}

TEST(GifFrames, PlainTextBlocksCountAndBlocksCutShortDoNot)
{
    const std::string two = GifBuilder(4, 4).Fill(0).Fill(1).Bytes();
    GifImage badCode;
    badCode.codeSize = 9;
    // A later image that is broken leaves the count of those before it, whereas a broken first
    // image gives -1. The last case keeps 13 + 12 + 8 + 11 = 44 bytes, and its type is still a
    // plain GIF.
    const struct
    {
        const char* what;
        std::string bytes;
        int frames;
        CImageFile::ImageType type;
    } cases[] = {
        {"an image and a plain text block", GifBuilder(4, 4).Fill(0).PlainText().Bytes(), 2,
         CImageFile::IMAGE_ANIMATED_GIF},
        {"two images", two, 2, CImageFile::IMAGE_ANIMATED_GIF},
        {"the second image's sub-blocks cut before their end", two.substr(0, two.size() - 2), 1,
         CImageFile::IMAGE_GIF},
        {"the second image's LZW code size out of range", GifBuilder(4, 4).Fill(0).Image(badCode).Bytes(), 1,
         CImageFile::IMAGE_GIF},
        {"the first image's sub-blocks cut", two.substr(0, 13 + 12 + 8 + 11), -1, CImageFile::IMAGE_GIF},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CountGifFrames(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()),
                  c.frames)
            << c.what;
        EXPECT_EQ(Detect(c.bytes, "a.gif"), c.type) << c.what;
    }
}

TEST(ImageFile, DetectsTypesByContentAndExtension)
{
    // Covers extensions in mixed case and a name with none. Empty data yields no type even when
    // the extension is that of a picture.
    const struct { std::string bytes; const char* name; CImageFile::ImageType type; } cases[] = {
        {Gif(1), "a.gif", CImageFile::IMAGE_GIF},
        {Gif(2), "a.gif", CImageFile::IMAGE_ANIMATED_GIF},
        {Gif(2), "a.png", CImageFile::IMAGE_ANIMATED_GIF}, // content wins over a wrong extension
        {std::string("\x89PNG\r\n\x1a\n....", 12), "b.bin", CImageFile::IMAGE_PNG},
        {std::string("\xFF\xD8\xFF\xE0..", 6), "c", CImageFile::IMAGE_JPEG},
        {std::string("BM......", 8), "d.bmp", CImageFile::IMAGE_RASTER},
        {std::string("II*\0....", 8), "e.tif", CImageFile::IMAGE_RASTER},
        {"<svg/>", "f.SVG", CImageFile::IMAGE_SVG},
        {"\x1f\x8b...", "f.svgz", CImageFile::IMAGE_SVG},
        {"FWS...", "g.Swf", CImageFile::IMAGE_FLASH},
        {"plain text", "h.txt", CImageFile::IMAGE_NONE},
        {"", "i.png", CImageFile::IMAGE_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Detect(c.bytes, c.name), c.type) << c.name;
}

TEST(ImageFile, LoadSharesBytesAndLowerCasesTheExtension)
{
    const std::string png("\x89PNG\r\n\x1a\n", 8);
    CMemoryFile source("Wall.PNG", reinterpret_cast<const unsigned char*>(png.data()), 8);
    CImageFile image;
    EXPECT_TRUE(image.Load(source, wxSize(1, 1), 0));
    EXPECT_EQ(image.GetName(), "Wall.png");
    // Equal pointers, not just equal contents: loading takes no copy of the bytes.
    EXPECT_EQ(image.GetData(), source.GetData());
    EXPECT_TRUE(image.ImageTypeSupportsDithering());
    EXPECT_FALSE(image.FormatSupportsAnimation());

    CMemoryFile text("notes.TXT", reinterpret_cast<const unsigned char*>("hi"), 2);
    // Loads into the same object again, and unrecognised data makes the result false.
    EXPECT_FALSE(image.Load(text, wxSize(), 0));
}

TEST(ImageFile, CopyKeepsTypeAndMarks)
{
    const std::string gif = Gif(2);
    CMemoryFile source("anim.gif", reinterpret_cast<const unsigned char*>(gif.data()),
                       static_cast<unsigned long>(gif.size()));
    CImageFile image;
    image.Load(source, wxSize(), 0);
    // The marks are set after loading and differ from their initial values, so the copy can only
    // have them from this object.
    image.m_bDither = true;
    image.m_bFromStyle = true;
    image.m_bReadFromTheme = true;
    const CImageFile copy(image);
    EXPECT_EQ(copy.GetImageType(), CImageFile::IMAGE_ANIMATED_GIF);
    EXPECT_TRUE(copy.FormatSupportsAnimation());
    EXPECT_TRUE(copy.m_bDither);
    EXPECT_TRUE(copy.m_bFromStyle);
    EXPECT_TRUE(copy.m_bReadFromTheme);
    // The copy shares the bytes as well.
    EXPECT_EQ(copy.GetData(), image.GetData());
    // A new image starts with these marks cleared.
    EXPECT_FALSE(CImageFile().m_bDither);
    EXPECT_FALSE(CImageFile().m_bReadFromTheme);
}

TEST(ImageFile, PaletteToFilterTable)
{
    const CImageFile image;
    // Each palette has two neighbouring filters, and the flag selects the second: palette 2 gives
    // 3 or 4. Without a palette the result is 0 even with the flag set.
    EXPECT_EQ(image.PaletteToFilter(CImageFile::PALETTE_1, false), 1);
    EXPECT_EQ(image.PaletteToFilter(CImageFile::PALETTE_1, true), 2);
    EXPECT_EQ(image.PaletteToFilter(CImageFile::PALETTE_2, false), 3);
    EXPECT_EQ(image.PaletteToFilter(CImageFile::PALETTE_2, true), 4);
    EXPECT_EQ(image.PaletteToFilter(CImageFile::PALETTE_NONE, true), 0);
    // Nothing has been loaded into this image, and the size is then reported as -1.
    EXPECT_EQ(image.GetAltBufferSize(CImageFile::FILTER_2), -1);
}
