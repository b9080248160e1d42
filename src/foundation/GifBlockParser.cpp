/*
 * Finds the images and plain text blocks of a GIF held in memory, without decompressing pixels.
 * The constructor checks the signature, WalkGraphicBlocks sets the parse position behind the
 * global colour table, and GetFrameInfo moves that position forward by the lengths GetNextBlockLen
 * works out. The bytes are borrowed, so they must outlive the parser, and the offsets in the
 * blocks found refer to them. The two free functions derive a canvas size and a frame count from
 * the result of that walk.
 */
#include "foundation/GifBlockParser.h"

#include <algorithm>
#include <cstring>

namespace
{
// 6 bytes of signature and 7 of logical screen descriptor.
const size_t HEADER_AND_SCREEN = 13;
// Counts the 0x2C separator, so the descriptor's packed byte is at offset 9.
const size_t IMAGE_DESCRIPTOR = 10;
// The LZW minimum code sizes a GIF image may declare.
const unsigned char MIN_CODE_SIZE = 2;
const unsigned char MAX_CODE_SIZE = 8;

// Bit 7 says that a table exists; the low three bits n stand for 2^(n+1) colours of 3 bytes. 0x81
// gives 3 * (2 << 1) = 12 bytes, and 0x87 gives the largest table, 768.
size_t ColorTableSize(unsigned char packed)
{
    return (packed & 0x80) ? 3u * (2u << (packed & 0x07)) : 0;
}
} // namespace

GifBlockParser::GifBlockParser(const unsigned char* data, size_t size) : m_data(data), m_size(size)
{
    if (!data || size < HEADER_AND_SCREEN ||
        (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6) != 0))
    {
        m_data = nullptr;
        m_size = 0;
        return;
    }
    m_screenWidth = Word(6);
    m_screenHeight = Word(8);
}

// Low byte first: 0x40 0x01 reads as 64 + 256 = 320. There is no bounds check here, so the caller
// must know that offset + 1 lies inside the data.
int GifBlockParser::Word(size_t offset) const
{
    return m_data[offset] | m_data[offset + 1] << 8;
}

std::vector<GifGraphicBlock> GifBlockParser::WalkGraphicBlocks()
{
    std::vector<GifGraphicBlock> blocks;
    if (!m_data)
        return blocks;
    const size_t globalTable = ColorTableSize(m_data[10]);
    // The constructor has ensured at least 13 bytes, so the subtraction cannot wrap.
    if (globalTable > m_size - HEADER_AND_SCREEN)
        return blocks;
    // The position is set afresh on each walk, so a repeated walk finds the same blocks. The
    // header size is known only from here on.
    m_pos = m_headerSize = HEADER_AND_SCREEN + globalTable;
    GifGraphicBlock block;
    while (GetFrameInfo(block))
        blocks.push_back(block);
    return blocks;
}

GifBlockParser::BlockKind GifBlockParser::GetNextBlock() const
{
    if (m_pos >= m_size)
        return UNKNOWN;
    switch (m_data[m_pos])
    {
    case 0x2C:
        return IMAGE;
    case 0x3B:
        return TRAILER;
    case 0x21:
        if (m_pos + 1 >= m_size)
            return UNKNOWN;
        switch (m_data[m_pos + 1])
        {
        case 0xFF:
            return APPLICATION;
        case 0xFE:
            return COMMENT;
        case 0xF9:
            return GRAPHIC_CONTROL;
        case 0x01:
            return PLAIN_TEXT;
        }
        return UNKNOWN;
    }
    return UNKNOWN;
}

// The bytes 02 AA BB 00 give 4. An empty chain, a lone 00, gives 1, which leaves 0 free to mean
// failure.
size_t GifBlockParser::GetSubBlocksLen(size_t offset) const
{
    size_t pos = offset;
    while (pos < m_size)
    {
        const size_t length = m_data[pos++];
        if (length == 0)
            return pos - offset;
        if (length > m_size - pos)
            return 0;
        pos += length;
    }
    return 0;
}

long GifBlockParser::GetNextBlockLen() const
{
    // Extensions are a label and a sub-block chain whose first sub-block holds the fixed fields.
    const auto extension = [this]() -> long
    {
        const size_t chain = GetSubBlocksLen(m_pos + 2);
        return chain ? static_cast<long>(2 + chain) : 0;
    };
    switch (GetNextBlock())
    {
    case APPLICATION:
    case COMMENT:
    case GRAPHIC_CONTROL:
    case PLAIN_TEXT:
        return extension();
    case IMAGE:
    {
        if (IMAGE_DESCRIPTOR > m_size - m_pos)
            return 0;
        const size_t header = IMAGE_DESCRIPTOR + ColorTableSize(m_data[m_pos + 9]) + 1; // + LZW code size
        // An equal length is refused too, since the sub-block chain needs at least its terminator.
        if (header >= m_size - m_pos)
            return 0;
        const unsigned char codeSize = m_data[m_pos + header - 1];
        if (codeSize < MIN_CODE_SIZE || codeSize > MAX_CODE_SIZE)
            return 0;
        const size_t chain = GetSubBlocksLen(m_pos + header);
        return chain ? static_cast<long>(header + chain) : 0;
    }
    case TRAILER:
        return 1;
    case UNKNOWN:
        break;
    }
    return -1;
}

bool GifBlockParser::GetFrameInfo(GifGraphicBlock& block)
{
    block = GifGraphicBlock();
    bool haveControl = false;
    for (;;)
    {
        const BlockKind kind = GetNextBlock();
        const long length = GetNextBlockLen();
        // The trailer has length 1 and passes this test; the switch below ends the walk on it.
        if (length <= 0 || static_cast<size_t>(length) > m_size - m_pos)
            return false;
        const size_t start = m_pos;
        switch (kind)
        {
        case APPLICATION:
        case COMMENT:
            break;
        case GRAPHIC_CONTROL:
            // The first control extension of a block counts; its fields need a sub-block of 4 bytes.
            if (!haveControl && m_data[start + 2] >= 4)
            {
                // 0x09, for example, gives disposal 2 and a transparent index.
                const unsigned char packed = m_data[start + 3];
                block.disposal = (packed >> 2) & 0x07;
                block.delay = Word(start + 4);
                block.transparentIndex = (packed & 0x01) ? m_data[start + 6] : -1;
                haveControl = true;
            }
            break;
        case PLAIN_TEXT:
        case IMAGE:
        {
            // Image descriptor: left, top, width, height at 1; text grid: the same at 3.
            const size_t fields = kind == IMAGE ? start + 1 : start + 3;
            // The grid's four words are read from the first sub-block, which must therefore hold 8
            // bytes.
            if (kind == PLAIN_TEXT && m_data[start + 2] < 8)
                return false;
            block.isImage = kind == IMAGE;
            block.start = start;
            block.left = Word(fields);
            block.top = Word(fields + 2);
            block.width = Word(fields + 4);
            block.height = Word(fields + 6);
            m_pos += length;
            block.end = m_pos;
            return true;
        }
        case TRAILER:
        case UNKNOWN:
            return false;
        }
        m_pos += length;
    }
}

void GetGifCanvasSize(const GifBlockParser& parser, const std::vector<GifGraphicBlock>& blocks, int& width,
                      int& height)
{
    width = parser.GetScreenWidth();
    height = parser.GetScreenHeight();
    for (const GifGraphicBlock& block : blocks)
    {
        if (!block.isImage)
            continue;
        // Each axis is judged alone: with a screen width of 0, an image at left 10 and 20 wide
        // makes the canvas at least 30 wide.
        if (parser.GetScreenWidth() == 0)
            width = std::max(width, block.left + block.width);
        if (parser.GetScreenHeight() == 0)
            height = std::max(height, block.top + block.height);
    }
}

int CountGifFrames(const unsigned char* data, size_t size)
{
    const size_t frames = GifBlockParser(data, size).WalkGraphicBlocks().size();
    return frames > 0 ? static_cast<int>(frames) : -1;
}
