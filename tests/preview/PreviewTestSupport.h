#pragma once

#include "foundation/ImageFile.h"

#include <wx/image.h>

#include <memory>
#include <string>
#include <vector>

// The four colours of every test GIF: 0 red, 1 green, 2 blue, 3 white.
extern const unsigned char TEST_PALETTE[4][3];

// One image of a test GIF.
struct GifImage
{
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    std::vector<unsigned char> indices; // width x height palette indices; empty: all 0
    bool control = true;                // with a graphic control extension
    int delay = 0;                      // hundredths of a second
    int disposal = 1;
    int transparent = -1; // the transparent index; -1 for none
};

// Writes GIF89a files block by block, with a real LZW stream for each image.
class GifBuilder
{
public:
    GifBuilder(int width, int height, bool globalTable = true);
    GifBuilder& Image(const GifImage& image);
    // A filled image covering the whole canvas in one colour.
    GifBuilder& Fill(int index, int delay = 0, int disposal = 1);
    GifBuilder& PlainText(int delay = 0);
    GifBuilder& Comment(const std::string& text);
    GifBuilder& Application();
    std::string Bytes(bool trailer = true) const;

private:
    std::string m_bytes;
    int m_width;
    int m_height;
    bool m_globalTable;
};

// An image file of the bytes, its type detected as a theme would.
std::unique_ptr<CImageFile> MakeImageFile(const std::string& name, const std::string& bytes);
// The image encoded as PNG.
std::string PngBytes(const wxImage& image);
// A solid image of the colour, optionally with an alpha channel of one value.
wxImage SolidImage(int width, int height, unsigned char red, unsigned char green, unsigned char blue,
                   int alpha = -1);
// Registers the picture file as an embedded bitmap of that name, as the resource compiler would;
// the image form registers it as PNG. Each name once per run.
void RegisterEmbeddedBitmap(const std::string& name, const std::string& bytes);
void RegisterEmbeddedBitmap(const std::string& name, const wxImage& image);

// The pixel (x, y) of an image as {red, green, blue}.
std::vector<int> Rgb(const wxImage& image, int x, int y);
