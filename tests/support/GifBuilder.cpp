/*
 * Builds GIF files by appending to one byte string. The constructor writes the header and the
 * optional global colour table, and each later call appends complete blocks and returns the
 * builder, so the file's order is the order of the calls. Pixels pass through Lzw and then
 * SubBlocks. Bytes adds the trailer to a copy, so building can go on afterwards.
 */
#include "support/GifBuilder.h"

const unsigned char TEST_PALETTE[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

namespace
{
const int CODE_SIZE = 2; // four colours

void Word(std::string& out, int value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

std::string ColorTable()
{
    std::string table;
    for (const auto& colour : TEST_PALETTE)
        table.append(reinterpret_cast<const char*>(colour), 3);
    return table;
}

// LZW data that never grows the code table: a clear code before every second literal.
std::string Lzw(const std::vector<unsigned char>& indices)
{
    // With four colours, clear is 4, the end code 5 and each code 3 bits wide. Two literals after
    // a clear add only entry 6, so the width never has to grow. Indices must stay below 4, or they
    // would read as control codes or spill into the next code.
    const int clear = 1 << CODE_SIZE;
    const int bits = CODE_SIZE + 1;
    std::string out;
    unsigned int buffer = 0;
    int filled = 0;
    const auto put = [&](int code)
    {
        // Codes are packed from the low bit up: indices 1, 2 give the codes 4, 1, 2, 5 and the
        // bytes 8C 0A.
        buffer |= static_cast<unsigned int>(code) << filled;
        filled += bits;
        while (filled >= 8)
        {
            out += static_cast<char>(buffer & 0xFF);
            buffer >>= 8;
            filled -= 8;
        }
    };
    for (size_t i = 0; i < indices.size(); ++i)
    {
        if (i % 2 == 0)
            put(clear);
        put(indices[i]);
    }
    put(clear + 1);
    // The bits left over go out as a last byte, its high bits zero.
    if (filled > 0)
        out += static_cast<char>(buffer & 0xFF);
    return out;
}

std::string SubBlocks(const std::string& data)
{
    std::string out;
    // A sub-block's length is one byte, hence at most 255: 300 bytes become blocks of 255 and 45.
    // The zero length after the loop ends the chain, and is all that empty data produces.
    for (size_t pos = 0; pos < data.size(); pos += 255)
    {
        const std::string chunk = data.substr(pos, 255);
        out += static_cast<char>(chunk.size());
        out += chunk;
    }
    out += '\0';
    return out;
}

std::string Control(int delay, int disposal, int transparent)
{
    std::string block("\x21\xF9\x04", 3);
    // Disposal sits in bits 2 to 4 and the transparency flag in bit 0: disposal 2 with a
    // transparent index gives 9.
    block += static_cast<char>((disposal & 7) << 2 | (transparent >= 0 ? 1 : 0));
    Word(block, delay);
    block += static_cast<char>(transparent >= 0 ? transparent : 0);
    block += '\0';
    return block;
}
} // namespace

GifBuilder::GifBuilder(int width, int height, bool globalTable)
    : m_width(width), m_height(height), m_globalTable(globalTable)
{
    m_bytes = "GIF89a";
    Word(m_bytes, width);
    Word(m_bytes, height);
    m_bytes += static_cast<char>(globalTable ? 0x81 : 0x00); // a table of 2^(1+1) colours
    m_bytes += '\0';
    m_bytes += '\0';
    if (globalTable)
        m_bytes += ColorTable();
}

GifBuilder& GifBuilder::Image(const GifImage& image)
{
    if (image.control)
        m_bytes += Control(image.delay, image.disposal, image.transparent);
    m_bytes += '\x2C';
    Word(m_bytes, image.left);
    Word(m_bytes, image.top);
    Word(m_bytes, image.width);
    Word(m_bytes, image.height);
    m_bytes += static_cast<char>(m_globalTable ? 0x00 : 0x81);
    if (!m_globalTable)
        m_bytes += ColorTable();
    m_bytes += static_cast<char>(image.codeSize);
    std::vector<unsigned char> indices = image.indices;
    // Only an empty list is filled in; any other is written at its own length, even if that
    // differs from width x height.
    if (indices.empty())
        indices.assign(static_cast<size_t>(image.width) * image.height, 0);
    m_bytes += SubBlocks(Lzw(indices));
    return *this;
}

GifBuilder& GifBuilder::Fill(int index, int delay, int disposal)
{
    GifImage image;
    image.width = m_width;
    image.height = m_height;
    image.indices.assign(static_cast<size_t>(m_width) * m_height, static_cast<unsigned char>(index));
    image.delay = delay;
    image.disposal = disposal;
    return Image(image);
}

GifBuilder& GifBuilder::PlainText(int delay)
{
    m_bytes += Control(delay, 1, -1);
    std::string block("\x21\x01\x0C", 3);
    Word(block, 0);  // grid left
    Word(block, 0);  // grid top
    Word(block, 8);  // grid width
    Word(block, 8);  // grid height
    block += '\x08'; // cell width
    block += '\x08'; // cell height
    block += '\x01'; // foreground colour
    block += '\x00'; // background colour
    m_bytes += block + SubBlocks("Hi");
    return *this;
}

GifBuilder& GifBuilder::Comment(const std::string& text)
{
    m_bytes += std::string("\x21\xFE", 2) + SubBlocks(text);
    return *this;
}

GifBuilder& GifBuilder::Application()
{
    // The explicit lengths keep the zero bytes, at which a plain literal would be cut off. The
    // loop count of 0 means repeat forever.
    m_bytes += std::string("\x21\xFF\x0BNETSCAPE2.0", 14) + std::string("\x03\x01\x00\x00\x00", 5);
    return *this;
}

std::string GifBuilder::Bytes(bool trailer) const
{
    return trailer ? m_bytes + '\x3B' : m_bytes;
}
