#pragma once

#include <cstddef>
#include <vector>

// One graphic block of a GIF: an image, or a plain text block, with what the graphic control
// extension before it says.
struct GifGraphicBlock
{
    bool isImage = false; // false: a plain text block
    // The image's rectangle, or the text grid's.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int disposal = 0;          // 0 to 7; 0 without a graphic control extension
    int delay = -1;            // hundredths of a second; -1 without a graphic control extension
    int transparentIndex = -1; // the palette index shown as transparent; -1 for none
    size_t start = 0;          // offset of the image descriptor or text block, after its extensions
    size_t end = 0;            // offset just past the block
};

// Walks the block structure of a GIF file to find its graphic blocks. Every read stays within the
// data: a block that does not end inside it, an image whose LZW code size lies outside 2 to 8, an
// unknown block or the trailer ends the walk.
class GifBlockParser
{
public:
    GifBlockParser(const unsigned char* data, size_t size);

    // The file's bytes; null when the data is no GIF.
    const unsigned char* GetData() const { return m_data; }

    // The header, the logical screen descriptor and the global colour table: what a GIF of one of
    // the file's images needs before the image; 0 when the data is no GIF.
    size_t GetHeaderSize() const { return m_headerSize; }
    // Width and height from the logical screen descriptor; 0 when the data is no GIF.
    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }
    // Every complete graphic block from the start, in file order.
    std::vector<GifGraphicBlock> WalkGraphicBlocks();

private:
    enum BlockKind
    {
        UNKNOWN,
        APPLICATION,
        COMMENT,
        GRAPHIC_CONTROL,
        PLAIN_TEXT,
        IMAGE,
        TRAILER
    };

    BlockKind GetNextBlock() const;
    // The length of the block at the parse position: -1 for an unknown block, 0 when its data does
    // not end inside the file.
    long GetNextBlockLen() const;
    // The length of the sub-block chain that starts at offset, counting sizes and the terminator;
    // 0 when it runs past the end of the data.
    size_t GetSubBlocksLen(size_t offset) const;
    // Reads the next graphic block and moves past it; false when the walk cannot go on.
    bool GetFrameInfo(GifGraphicBlock& block);
    int Word(size_t offset) const;

    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
    size_t m_headerSize = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
};

// The canvas that the images are drawn on: the logical screen, or where the screen claims no area, what the
// images among the blocks cover.
void GetGifCanvasSize(const GifBlockParser& parser, const std::vector<GifGraphicBlock>& blocks, int& width,
                      int& height);

// The number of graphic blocks (images and plain text blocks) that the walk finds; -1 when the data is
// no GIF or the walk finds none. A block cut short before the end of its sub-blocks is not counted.
int CountGifFrames(const unsigned char* data, size_t size);
