#include "color/AseFileParser.h"

#include "foundation/Exception.h"

#include <wx/log.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
const wxInt16 COLOR_ENTRY = 0x0001;
const wxInt16 GROUP_END = static_cast<wxInt16>(0xC002);
const wxInt16 GLOBAL_COLOR_TYPE_NORMAL = 2;
const int NAME_UNITS = 8; // "#", six digits and the terminating zero

// Reads as many bytes as it can; fewer than size only at the end of the stream. A failing read
// throws, so that a broken disk is not mistaken for a short file.
size_t ReadUpTo(wxInputStream& stream, void* buffer, size_t size)
{
    stream.Read(buffer, size);
    const size_t got = stream.LastRead();
    if (got < size && stream.GetLastError() == wxSTREAM_READ_ERROR)
        throw new CStreamException(CStreamException::READ_ERROR);
    return got;
}

void ReadExactly(wxInputStream& stream, void* buffer, size_t size)
{
    if (ReadUpTo(stream, buffer, size) != size)
        throw new UnexpectedEndOfFileException();
}

// Skips by reading, never by seeking: a seek past the end of a file succeeds silently.
void Skip(wxInputStream& stream, size_t size)
{
    char buffer[256];
    while (size > 0)
    {
        const size_t chunk = std::min(size, sizeof(buffer));
        ReadExactly(stream, buffer, chunk);
        size -= chunk;
    }
}

wxInt16 ToInt16(const unsigned char* bytes)
{
    return static_cast<wxInt16>((bytes[0] << 8) | bytes[1]);
}
} // namespace

int CAseFileParser::Parse(const wxString& path, wxColour* colors, int maximum)
{
    wxLogNull quiet; // the caller tells the user; the stream's own message would come twice
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return READ_FAILURE;
    return Parse(stream, colors, maximum);
}

int CAseFileParser::Parse(wxInputStream& stream, wxColour* colors, int maximum)
{
    try
    {
        ReadHeader(stream);
        // Parsed into a temporary first, so a file that turns out bad leaves the caller's colours.
        std::vector<wxColour> parsed;
        wxColour colour;
        while (static_cast<int>(parsed.size()) < maximum && ReadColor(stream, colour))
            parsed.push_back(colour);
        std::copy(parsed.begin(), parsed.end(), colors);
        return static_cast<int>(parsed.size());
    }
    catch (InvalidFileFormatException* e)
    {
        delete e;
        return INVALID_FILE;
    }
    catch (UnexpectedEndOfFileException* e)
    {
        delete e;
        return INVALID_FILE;
    }
    catch (CException* e)
    {
        delete e;
        return READ_FAILURE;
    }
    catch (...)
    {
        return READ_FAILURE;
    }
}

void CAseFileParser::ReadHeader(wxInputStream& stream)
{
    char signature[4];
    if (ReadUpTo(stream, signature, sizeof(signature)) != sizeof(signature) ||
        std::memcmp(signature, "ASEF", sizeof(signature)) != 0)
        throw new InvalidFileFormatException();
    // Version, block count, and the first block's type and length.
    Skip(stream, 14);
    const wxInt16 nameLength = ReadInt16(stream);
    if (nameLength < 0)
        throw new InvalidFileFormatException();
    Skip(stream, 2 * static_cast<size_t>(nameLength));
}

bool CAseFileParser::ReadColor(wxInputStream& stream, wxColour& colour)
{
    unsigned char typeBytes[2];
    const size_t got = ReadUpTo(stream, typeBytes, sizeof(typeBytes));
    if (got == 0)
        return false;
    if (got != sizeof(typeBytes))
        throw new UnexpectedEndOfFileException();
    const wxInt16 type = ToInt16(typeBytes);
    if (type == GROUP_END)
        return false;
    if (type != COLOR_ENTRY)
        throw new InvalidFileFormatException();

    Skip(stream, 4); // block length
    if (ReadInt16(stream) != NAME_UNITS)
        throw new InvalidFileFormatException();
    wchar_t name[NAME_UNITS];
    for (wchar_t& unit : name)
        unit = static_cast<wchar_t>(ReadInt16(stream));
    if (name[0] != L'#')
        throw new InvalidFileFormatException();
    const int red = GetByte(name + 1);
    const int green = GetByte(name + 3);
    const int blue = GetByte(name + 5);

    char model[4];
    ReadExactly(stream, model, sizeof(model));
    if (std::memcmp(model, "RGB ", 4) == 0 || std::memcmp(model, "LAB ", 4) == 0)
        Skip(stream, 3 * 4);
    else if (std::memcmp(model, "CMYK", 4) == 0)
        Skip(stream, 4 * 4);
    else
        throw new InvalidFileFormatException();

    if (ReadInt16(stream) != GLOBAL_COLOR_TYPE_NORMAL)
        throw new InvalidFileFormatException();
    colour.Set(static_cast<unsigned char>(red), static_cast<unsigned char>(green),
               static_cast<unsigned char>(blue));
    return true;
}

wxInt16 CAseFileParser::ReadInt16(wxInputStream& stream)
{
    unsigned char bytes[2];
    ReadExactly(stream, bytes, sizeof(bytes));
    return ToInt16(bytes);
}

int CAseFileParser::GetNibble(wchar_t digit)
{
    if (digit >= L'0' && digit <= L'9')
        return digit - L'0';
    if (digit >= L'A' && digit <= L'F')
        return digit - L'A' + 10;
    if (digit >= L'a' && digit <= L'f')
        return digit - L'a' + 10;
    throw new InvalidFileFormatException();
}

int CAseFileParser::GetByte(const wchar_t* digits)
{
    return GetNibble(digits[0]) * 16 + GetNibble(digits[1]);
}
