// The Windows CE setup file of a ".tsk" theme: the registry values that carry the theme's colours, written
// and read back, and the wallpaper files the phone installs.
#include "formats/TskFile.h"

#include "foundation/LittleEndian.h"
#include "formats/MobileThemeFiles.h"
#include "foundation/Exception.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/mstream.h>

#include <algorithm>
#include <iterator>

namespace
{
using MobileThemeFiles::IsColorKind;
using MobileThemeFiles::IsPairKind;
using Bytes = std::vector<unsigned char>;

// Builds the setup file in memory and brings its registry values back into a theme.
// CreateInfSimple looks up a colour for each entry of REGISTRY_KEYS through GetTaggedColor, keeps
// the entry's own value where there is none, and lays the header and the tables end to end.
// Reading takes two steps: ReadRegistryValues checks and unpacks the value table without touching
// a theme, and ApplyRegistryValues then sets the properties whose tags match. The constants
// describe the layout CreateInfSimple writes, so the two must change together.
const char* const PROVIDER = "ZORV VL";
const size_t HEADER_SIZE = 100;
// Where the header holds the number of registry values and the offset of their table.
const size_t KEY_COUNT_OFFSET = 56;
// Both offsets follow from the written header: 4 signature bytes and eleven 4-byte numbers put the
// counts at 48, and the fifth count at 48 + 4 * 2 = 56. The offsets start at 60, so the fifth is
// at 60 + 4 * 4 = 76.
const size_t KEY_TABLE_OFFSET = 76;
// A registry value's fixed fields before its name, and the room of its value.
const size_t KEY_FIXED_SIZE = 12;
const size_t KEY_VALUE_SIZE = 4;
// The one directory: its id, the length of its list, string 1 and the end of the list.
const uint32_t DIRECTORY_SIZE = 8;

const uint32_t TYPE_TEXT = 0x00000000;
const uint32_t TYPE_BYTES = 0x00000001;
const uint32_t TYPE_NUMBER = 0x00010001;
// The path ids are positions in the list of RegistryPaths, counted from 1; reordering that list
// moves every value to the other key.
const uint16_t PATH_THEMEGEN = 1;
const uint16_t PATH_COLOR = 2;

// The registry values the setup file always carries, with the values kept where no property replaces them.
struct RegistryKey
{
    uint16_t path;
    uint32_t type;
    const char* name;
    uint32_t value;
};

// A name is both the registry value's name and the property tag looked up in the theme. A text
// value is its four letters with the first in the lowest byte.
const RegistryKey REGISTRY_KEYS[] = {
    {PATH_COLOR, TYPE_BYTES, "14", 0x00000000},
    {PATH_COLOR, TYPE_BYTES, "4", 0x00ECECEC},
    {PATH_COLOR, TYPE_BYTES, "9", 0x00DDDEDD},
    {PATH_COLOR, TYPE_BYTES, "13", 0x009D9D9C},
    {PATH_COLOR, TYPE_BYTES, "35", 0x00FFFFFF},
    {PATH_COLOR, TYPE_BYTES, "34", 0x004C4C4C},
    {PATH_COLOR, TYPE_BYTES, "6", 0x004A4AFF},
    {PATH_COLOR, TYPE_BYTES, "39", 0x00E1E1E2},
    {PATH_COLOR, TYPE_BYTES, "5", 0x00FFFFFF},
    {PATH_COLOR, TYPE_BYTES, "42", 0x7466736D},
    {PATH_THEMEGEN, TYPE_TEXT, "tdywater", 0x74666F73}, // "soft"
    {PATH_THEMEGEN, TYPE_NUMBER, "tdywaterPct", 0},
    {PATH_THEMEGEN, TYPE_TEXT, "stwater", 0x74666F73},
    {PATH_THEMEGEN, TYPE_NUMBER, "stwaterPct", 0},
    {PATH_THEMEGEN, TYPE_NUMBER, "tdywaterLightDark", 256},
    {PATH_THEMEGEN, TYPE_NUMBER, "stwaterLightDark", 256},
};

// A text as one byte per character (each cut to its low 8 bits) and its terminating 0.
Bytes Text(const wxString& text)
{
    Bytes bytes;
    for (const wxUniChar c : text)
        bytes.push_back(static_cast<unsigned char>(c.GetValue() & 0xFF));
    // The terminator counts in every length taken from the result, and ReadRegistryValues refuses
    // a name without it.
    bytes.push_back(0);
    return bytes;
}

void PutText(Bytes& out, const Bytes& text)
{
    out.insert(out.end(), text.begin(), text.end());
}

// The string table: each string's id, its length with the terminator, and its bytes.
Bytes Strings()
{
    Bytes out;
    uint16_t id = 0;
    for (const char* text : {"%CE2%", "Software", "Microsoft", "Color", "ThemeGen"})
    {
        const Bytes bytes = Text(text);
        // Ids count from 1 in list order, so "Software" is 2 and "ThemeGen" is 5. RegistryPaths
        // and DirectoryAndFiles refer to these numbers, and a string inserted in the middle would
        // shift them.
        AppendLittleEndian16(out, ++id);
        AppendLittleEndian16(out, static_cast<uint16_t>(bytes.size()));
        PutText(out, bytes);
    }
    return out;
}

// The directory "%CE2%" and the two wallpaper files installed into it.
Bytes DirectoryAndFiles()
{
    Bytes out;
    // These four numbers take the 8 bytes of DIRECTORY_SIZE, by which CreateInfSimple finds the
    // first file entry. The 4 is the byte length of the list: string id 1 and the closing 0.
    AppendLittleEndian16(out, 1);
    AppendLittleEndian16(out, 4);
    AppendLittleEndian16(out, 1);
    AppendLittleEndian16(out, 0);
    uint16_t id = 0;
    for (const char* name : {"tdywater.jpg", "stwater.jpg"})
    {
        const Bytes bytes = Text(name);
        AppendLittleEndian16(out, ++id);
        AppendLittleEndian16(out, 1);  // the directory
        AppendLittleEndian16(out, id); // the cabinet member ".001" or ".002"
        AppendLittleEndian32(out, 0x40000000);
        AppendLittleEndian16(out, static_cast<uint16_t>(bytes.size()));
        PutText(out, bytes);
    }
    return out;
}

// The registry paths: Software\Microsoft\Color\ThemeGen and Software\Microsoft\Color, by string ids.
Bytes RegistryPaths()
{
    Bytes out;
    const std::vector<std::vector<uint16_t>> paths = {{2, 3, 4, 5, 0}, {2, 3, 4, 0}};
    uint16_t id = 0;
    for (const auto& path : paths)
    {
        AppendLittleEndian16(out, ++id);
        AppendLittleEndian16(out, 3); // the root code
        AppendLittleEndian16(out, 0);
        // The length is in bytes and includes the closing 0: five ids give 10, four give 8.
        AppendLittleEndian16(out, static_cast<uint16_t>(2 * path.size()));
        for (const uint16_t string : path)
            AppendLittleEndian16(out, string);
    }
    return out;
}

} // namespace

uint32_t CTskFile::ConvertToUint32(const wxColour& colour)
{
    // Red goes into the lowest byte: red 0x12, green 0x34, blue 0x56 give 0x00563412. Alpha is not
    // kept.
    return colour.Red() | (colour.Green() << 8) | (uint32_t(colour.Blue()) << 16);
}

wxColour CTskFile::ConvertToColor(uint32_t value)
{
    // The top byte is dropped: 0x004A4AFF gives red 255, green 74, blue 74.
    return wxColour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int CTskFile::GetPropertyId(const wxString& tag, const CTheme& theme) const
{
    return MobileThemeFiles::FindTaggedProperty(tag, theme);
}

wxColour CTskFile::GetTaggedColor(const wxString& tag, const CTheme& theme) const
{
    const int index = GetPropertyId(tag, theme);
    // The invalid colour tells callers that the theme has nothing for the tag, which differs from
    // black.
    if (index < 0)
        return wxColour();
    const CTheme::types kind = theme.GetPropertyType(index);
    if (IsColorKind(kind))
        return theme.GetColor(index);
    // The lookup matched one of the pair's tags, so a tag that is not A must be B. If both are
    // equal, A wins.
    if (IsPairKind(kind))
        return theme.GetColorTagA(index) == tag ? theme.GetColorA(index) : theme.GetColorB(index);
    // Reached when the tag belongs to a property that holds no colour, such as an image tag.
    return wxColour();
}

unsigned long CTskFile::CreateInfSimple(wxMemoryOutputStream& stream, const CTheme& theme) const
{
    const Bytes application = Text(theme.GetSaveName());
    const Bytes provider = Text(PROVIDER);
    const Bytes strings = Strings();
    const Bytes directoryAndFiles = DirectoryAndFiles();
    const Bytes paths = RegistryPaths();

    Bytes keys;
    uint16_t id = 0;
    for (const RegistryKey& key : REGISTRY_KEYS)
    {
        const wxColour colour = GetTaggedColor(key.name, theme);
        const Bytes name = Text(key.name);
        AppendLittleEndian16(keys, ++id);
        AppendLittleEndian16(keys, key.path);
        AppendLittleEndian16(keys, 0);
        AppendLittleEndian32(keys, key.type);
        // The length covers name, terminator and value: "14" gives 3 + 4 = 7, and the whole record
        // takes 12 + 7 = 19 bytes.
        AppendLittleEndian16(keys, static_cast<uint16_t>(name.size() + KEY_VALUE_SIZE));
        PutText(keys, name);
        AppendLittleEndian32(keys, colour.IsOk() ? ConvertToUint32(colour) : key.value);
    }

    // Each table starts where the one before it ends, so this chain must follow the order in which
    // the parts are appended at the end. With the application name "Blue" (5 bytes) and the
    // provider (8 bytes), the strings start at 113, the directory at 173, the files at 181, the
    // paths at 230 and the values at 264; the file ends at 621.
    const uint32_t stringsAt = static_cast<uint32_t>(HEADER_SIZE + application.size() + provider.size());
    const uint32_t directoryAt = stringsAt + static_cast<uint32_t>(strings.size());
    const uint32_t filesAt = directoryAt + DIRECTORY_SIZE;
    const uint32_t pathsAt = directoryAt + static_cast<uint32_t>(directoryAndFiles.size());
    const uint32_t keysAt = pathsAt + static_cast<uint32_t>(paths.size());
    const uint32_t end = keysAt + static_cast<uint32_t>(keys.size());

    Bytes file;
    PutText(file, Bytes{'M', 'S', 'C', 'E'});
    // The second number is the size of the whole file, which is why all tables are built before
    // the header.
    for (const uint32_t word : {0u, end, 0u, 1u, 2577u, 3u, 0u, 100u, 0u, 0u, 0u})
        AppendLittleEndian32(file, word);
    // Strings, directories, files, registry paths, registry values, links.
    for (const uint16_t count : {5, 1, 2, 2, static_cast<int>(std::size(REGISTRY_KEYS)), 0})
        AppendLittleEndian16(file, count);
    // There are no links, so their offset is simply the end of the file.
    for (const uint32_t offset : {stringsAt, directoryAt, filesAt, pathsAt, keysAt, end})
        AppendLittleEndian32(file, offset);
    // The application name, the provider and the empty text of unsupported platforms: offset and length.
    AppendLittleEndian16(file, static_cast<uint16_t>(HEADER_SIZE));
    AppendLittleEndian16(file, static_cast<uint16_t>(application.size()));
    AppendLittleEndian16(file, static_cast<uint16_t>(HEADER_SIZE + application.size()));
    AppendLittleEndian16(file, static_cast<uint16_t>(provider.size()));
    AppendLittleEndian16(file, static_cast<uint16_t>(stringsAt));
    AppendLittleEndian16(file, 0);
    // These last 4 bytes fill the header to HEADER_SIZE: 84 + 12 + 4 = 100. Every offset above
    // relies on that sum.
    AppendLittleEndian32(file, 0);
    for (const Bytes& part : {application, provider, strings, directoryAndFiles, paths, keys})
        PutText(file, part);

    stream.Write(file.data(), file.size());
    return static_cast<unsigned long>(stream.LastWrite());
}

std::vector<CTskFile::RegistryValue> CTskFile::ReadRegistryValues(const unsigned char* data, size_t size)
{
    // With a full header present, the two fixed-offset reads below stay within the bytes.
    if (size < HEADER_SIZE)
        throw new CArchiveException(CArchiveException::GARBLED);
    const uint16_t count = ReadLittleEndian16(data + KEY_COUNT_OFFSET);
    size_t at = ReadLittleEndian16(data + KEY_TABLE_OFFSET);
    std::vector<RegistryValue> values;
    for (uint16_t i = 0; i < count; ++i)
    {
        // The first test must come first: with at beyond size, the unsigned subtraction would wrap
        // to a huge number and pass.
        if (at > size || size - at < KEY_FIXED_SIZE)
            throw new CArchiveException(CArchiveException::GARBLED);
        const size_t length = ReadLittleEndian16(data + at + 10);
        // A length of 4 would leave no room for a name, not even its terminator. The subtraction
        // cannot wrap, because the fixed fields were just found to fit.
        if (length <= KEY_VALUE_SIZE || size - at - KEY_FIXED_SIZE < length)
            throw new CArchiveException(CArchiveException::GARBLED);
        const unsigned char* name = data + at + KEY_FIXED_SIZE;
        const size_t nameRoom = length - KEY_VALUE_SIZE;
        const auto* terminator = std::find(name, name + nameRoom, 0);
        if (terminator == name + nameRoom)
            throw new CArchiveException(CArchiveException::GARBLED);
        // The value is the last four bytes of the record, wherever the name ended; the type field
        // is not looked at, so texts and numbers are returned the same way.
        RegistryValue value{wxString(), ReadLittleEndian32(name + nameRoom)};
        for (const unsigned char* c = name; c < terminator; ++c)
            value.name += wxUniChar(static_cast<wxUint32>(*c));
        values.push_back(value);
        // The checks above keep this at or below size, so a table may end exactly with the file.
        at += KEY_FIXED_SIZE + length;
    }
    return values;
}

void CTskFile::ApplyRegistryValues(const std::vector<RegistryValue>& values, CTheme& theme) const
{
    bool highlightGiven = false;
    for (const RegistryValue& value : values)
    {
        // Presence in the file is what counts, even when the theme has no property for "34".
        highlightGiven = highlightGiven || value.name == "34";
        // Names without a property, such as a "tdywaterPct" no tag matches, are skipped. For a
        // repeated name the last value stays.
        const int index = GetPropertyId(value.name, theme);
        if (index < 0)
            continue;
        const CTheme::types kind = theme.GetPropertyType(index);
        if (IsColorKind(kind))
            theme.SetColor(index, ConvertToColor(value.value));
        else if (IsPairKind(kind) && theme.GetColorTagA(index) == value.name)
            theme.SetColorA(index, ConvertToColor(value.value));
        else if (IsPairKind(kind) && theme.GetColorTagB(index) == value.name)
            theme.SetColorB(index, ConvertToColor(value.value));
        // Notified only after the colour is set, and not for a property that was found by its
        // image tag.
        if (IsColorKind(kind) || IsPairKind(kind))
            CThemeEventHandler::NotifyPropertyChanged(index, nullptr);
    }
    if (highlightGiven)
        return;
    // A setup file of an older theme has no highlight colours: the highlight takes the navigation bar's.
    const int highlight = GetPropertyId("34", theme);
    // Looked up after the loop, so it is the colour the file has just set, or the theme's own if
    // the file gave none.
    const wxColour bar = GetTaggedColor("5", theme);
    if (highlight >= 0 && bar.IsOk())
    {
        theme.SetColorA(highlight, bar);
        CThemeEventHandler::NotifyPropertyChanged(highlight, nullptr);
    }
    // The text colour is replaced even if the file held a "35", since only "34" decides.
    const int highlightText = GetPropertyId("35", theme);
    const wxColour barText = GetTaggedColor("9", theme);
    if (highlightText >= 0 && barText.IsOk())
    {
        theme.SetColorB(highlightText, barText);
        CThemeEventHandler::NotifyPropertyChanged(highlightText, nullptr);
    }
}
