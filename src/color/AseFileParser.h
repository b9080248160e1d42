#pragma once

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/string.h>

class wxInputStream;

// The swatch file breaks the accepted layout.
class InvalidFileFormatException
{
};

// The swatch file ends inside a number, a name or a block.
class UnexpectedEndOfFileException
{
};

// Reads the colours of a swatch-exchange palette (".ase") of one shape: a leading group block followed
// by colour entries named by their own codes ("#" and six hexadecimal digits), from which the colours
// are taken. Everything else is refused as invalid.
class CAseFileParser
{
public:
    enum
    {
        INVALID_FILE = -2,
        READ_FAILURE = -1
    };

    // Reads up to maximum colours into colors[0], colors[1], ... and returns how many, or INVALID_FILE
    // for an invalid or truncated file, or READ_FAILURE when the file cannot be opened or read. The
    // palette ends at the end of the file or at the end of its group. On failure the array is left
    // as it was.
    static int Parse(const wxString& path, wxColour* colors, int maximum);
    static int Parse(wxInputStream& stream, wxColour* colors, int maximum);

    // Checks the signature and skips the header and the first block.
    static void ReadHeader(wxInputStream& stream);
    // Reads one colour entry into colour; false when the palette has ended cleanly before it.
    static bool ReadColor(wxInputStream& stream, wxColour& colour);
    // A big-endian signed 16-bit number.
    static wxInt16 ReadInt16(wxInputStream& stream);
    // The value of a hexadecimal digit of either case.
    static int GetNibble(wchar_t digit);
    // Two hexadecimal digits as one byte value.
    static int GetByte(const wchar_t* digits);
};
