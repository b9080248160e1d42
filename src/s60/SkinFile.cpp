// The skin file: the template's body with a new header, the theme's name, colours and sound records.
#include "foundation/Exception.h"
#include "foundation/LittleEndian.h"
#include "foundation/MemoryFile.h"
#include "s60/SisPackager.h"
#include "s60/ThemeDescription.h"

#include <wx/filename.h>

#include <chrono>

namespace
{
const wxString kSkinFile = wxS("themepackage.skn");

// The template's bytes from kBodyStart on make the body of the skin file.
const long kBodyStart = 98;
// The template must therefore hold at least 98 + 20356 = 20454 bytes; what follows them is not
// used.
const unsigned long kBodySize = 20356;
// Template offsets of what the build changes.
const long kSoundBlockSize = 194;
const long kSoundCount = 203;
const long kSoundRecords = 18166;
// Lies behind kSoundRecords, so it has to be cleared before the records are inserted and move it.
const long kClearedByte = 18250;

const uint32_t kRingingTone = 0x00001000;
const uint32_t kMessageAlert = 0x00001001;

using Bytes = std::vector<unsigned char>;

// Each character as two bytes: 0, then its low 8 bits.
void PutName(Bytes& out, const wxString& name, size_t count)
{
    // The count must not exceed the length of the name; callers pass that length modulo 256, which
    // fits the single length byte they write before the name.
    for (size_t i = 0; i < count; ++i)
    {
        out.push_back(0);
        out.push_back(name[i].GetValue() & 0xFF);
    }
}

// The current time as 100-nanosecond steps since 1 January 1601.
uint64_t SkinIdentifier()
{
    const auto since1970 = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // One microsecond is ten steps; the constant is the number of steps from 1601 to 1970.
    return static_cast<uint64_t>(since1970.count()) * 10 + 116444736000000000ULL;
}

Bytes SoundRecord(const wxString& file, uint32_t code)
{
    const size_t m = file.length() % 256;
    Bytes record;
    // The length counts the whole record, itself included: four words, the length byte and two
    // closing bytes make 19, and each character adds two. SoundRingingTone.mp3 has 20 characters,
    // so its record says 59.
    AppendLittleEndian32(record, static_cast<uint32_t>(2 * m + 19));
    AppendLittleEndian32(record, 0x0001000C);
    AppendLittleEndian32(record, 0x101F869E);
    AppendLittleEndian32(record, code);
    record.push_back(static_cast<unsigned char>(m));
    PutName(record, file, m);
    record.push_back(0x00);
    record.push_back(0xF5);
    return record;
}

// The template's body, from the template's bytes; a template too short throws CStreamException.
Bytes TemplateBody(const Bytes& whole)
{
    if (whole.size() < kBodyStart + kBodySize)
        throw new CStreamException(CStreamException::END_OF_FILE);
    return Bytes(whole.begin() + kBodyStart, whole.begin() + kBodyStart + kBodySize);
}
} // namespace

// Works from the colours and sound file names held in the tables, so ReadColors and
// ReadAndCreateSounds come first. m_strSkinId keeps as text the same identifier that the header
// carries twice.
std::unique_ptr<CMemoryFile> SisPackager::CreateThemePackageSKN()
{
    m_nSknValue1 = 2;
    m_nSknValue2 = 0;
    const uint64_t identifier = SkinIdentifier();
    const uint32_t high = static_cast<uint32_t>(identifier >> 32);
    const uint32_t low = static_cast<uint32_t>(identifier);
    m_strSkinId = wxString::Format(wxS("%08x%08x"), high, low);

    const wxString name = BaseName(m_strThemeFile);
    const size_t n = name.length() % 256;

    Bytes body = TemplateBody(ReadToolFile(kSkinFile));
    for (const TS60ColorElement& element : m_colorElements)
    {
        // Table offsets count from the start of the template, body indexes from kBodyStart: text1
        // at 17094 is body[16996].
        unsigned char* rgb = &body[element.m_nOffset - kBodyStart];
        const bool set = element.m_colour.IsOk();
        rgb[0] = set ? element.m_colour.Red() : 0;
        rgb[1] = set ? element.m_colour.Green() : 0;
        rgb[2] = set ? element.m_colour.Blue() : 0;
    }
    body[kClearedByte - kBodyStart] = 0;

    size_t inserted = 0;
    int records = 0;
    for (const TS60SoundElement& element : m_soundElements)
    {
        if (element.m_strFile.empty())
            continue;
        uint32_t code;
        if (element.m_strFile.Contains(wxS("SoundRingingTone")))
            code = kRingingTone;
        else if (element.m_strFile.Contains(wxS("SoundMessageAlert")))
            code = kMessageAlert;
        else
            continue;
        const Bytes record = SoundRecord(element.m_strFile, code);
        // Each record goes behind the ones before it, so they keep the order of m_soundElements.
        body.insert(body.begin() + (kSoundRecords - kBodyStart) + inserted, record.begin(), record.end());
        inserted += record.size();
        ++records;
    }
    // The pointer is taken only now, since the insertions may have moved the vector's storage. The
    // block size is a little-endian 16-bit value that grows by the inserted bytes.
    unsigned char* blockSize = &body[kSoundBlockSize - kBodyStart];
    const uint16_t grown = static_cast<uint16_t>(blockSize[0] + (blockSize[1] << 8) + inserted);
    blockSize[0] = grown & 0xFF;
    blockSize[1] = grown >> 8;
    body[kSoundCount - kBodyStart] += static_cast<unsigned char>(records);

    Bytes file;
    // The size of the whole file: 86 header bytes including this field, two for each character of
    // the name, the 20356 of the body and the inserted records. A name of ten characters without
    // sounds gives 20462.
    AppendLittleEndian32(file, static_cast<uint32_t>(20442 + 2 * n + inserted));
    for (uint32_t word : {0x00010000u, high, low, 0u, 0x00000080u, 0u, 0u, 0u, 0x000B0000u, 0x00210000u, 0x000B0000u})
        AppendLittleEndian32(file, word);
    AppendLittleEndian16(file, m_nSknValue1);
    for (uint32_t word : {high, low, 0x00020052u, 0u, 0u})
        AppendLittleEndian32(file, word);
    AppendLittleEndian16(file, m_nSknValue2);
    AppendLittleEndian16(file, 0);
    file.push_back(0xF5);
    file.push_back(static_cast<unsigned char>((2 * n + 13) & 0xFF));
    AppendLittleEndian32(file, 0x01000000);
    AppendLittleEndian32(file, 0x01000100);
    file.push_back(0);
    file.push_back(static_cast<unsigned char>(n));
    PutName(file, name, n);
    file.insert(file.end(), body.begin(), body.end());

    auto skin = std::make_unique<CMemoryFile>();
    skin->SetName(wxFileName(kSkinFile));
    skin->SetData(file.data(), static_cast<unsigned long>(file.size()));
    return skin;
}
