#pragma once

// GIF files written block by block for the tests and the fuzzing seeds.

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
    int codeSize = 2;     // the LZW minimum code size the image declares; its data is written for 2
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
