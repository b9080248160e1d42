#pragma once

// Swatch-exchange palettes (".ase") written for the tests and the fuzzing seeds.

#include <cstdint>
#include <string>

// Builds swatch files byte by byte: big-endian numbers, UTF-16 names.
class AseBuilder
{
public:
    AseBuilder& U16(int value)
    {
        m_bytes += static_cast<char>((value >> 8) & 0xFF);
        m_bytes += static_cast<char>(value & 0xFF);
        return *this;
    }
    AseBuilder& U32(uint32_t value)
    {
        U16(static_cast<int>(value >> 16));
        return U16(static_cast<int>(value & 0xFFFF));
    }
    AseBuilder& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // The length in units (with the terminating zero), then the units.
    AseBuilder& Name(const std::string& text)
    {
        U16(static_cast<int>(text.size() + 1));
        for (char c : text)
            U16(static_cast<unsigned char>(c));
        return U16(0);
    }
    // Signature, version 1.0, block count, and a group start named "Theme".
    AseBuilder& Header()
    {
        Raw("ASEF").U16(1).U16(0).U32(7);
        U16(0xC001).U32(2 + 6 * 2);
        return Name("Theme");
    }
    AseBuilder& Color(const std::string& name, const std::string& model = "RGB ", int colorType = 2)
    {
        const int values = model == "CMYK" ? 4 : 3;
        U16(1).U32(static_cast<uint32_t>(2 + 2 * (name.size() + 1) + 4 + 4 * values + 2));
        Name(name).Raw(model);
        for (int i = 0; i < values; ++i)
            U32(0x3F19999A); // 0.6f: the reader takes the colour from the name, not from these
        return U16(colorType);
    }
    AseBuilder& GroupEnd()
    {
        U16(0xC002);
        return U32(0);
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};
