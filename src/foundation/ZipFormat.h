#pragma once

// The record layout of zip archives, shared by the zip reader and writer.

#include <cstddef>
#include <cstdint>
#include <string>

namespace ZipFormat
{
const uint32_t LOCAL_SIGNATURE = 0x04034b50;
const uint32_t CENTRAL_SIGNATURE = 0x02014b50;
const uint32_t END_SIGNATURE = 0x06054b50;
const uint32_t ZIP64_LOCATOR_SIGNATURE = 0x07064b50;

const size_t LOCAL_HEADER_SIZE = 30;
const size_t CENTRAL_HEADER_SIZE = 46;
const size_t END_RECORD_SIZE = 22;
const size_t ZIP64_LOCATOR_SIZE = 20;
const size_t MAX_COMMENT_SIZE = 0xFFFF;
// The end record lies within this many bytes of the end of the archive.
const size_t MAX_END_SEARCH = END_RECORD_SIZE + MAX_COMMENT_SIZE;

const uint16_t METHOD_STORED = 0;
const uint16_t METHOD_DEFLATED = 8;

const uint16_t FLAG_ENCRYPTED = 0x0001;
const uint16_t FLAG_STRONG_ENCRYPTION = 0x0040;
const uint16_t FLAG_UTF8_NAME = 0x0800;
const uint16_t FLAG_ENCRYPTED_DIRECTORY = 0x2000;

// Field values that mean "the real value is in a zip64 record".
const uint16_t ZIP64_COUNT = 0xFFFF;
const uint32_t ZIP64_SIZE = 0xFFFFFFFF;

inline uint16_t Get16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline uint32_t Get32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline void Put16(std::string& out, uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

inline void Put32(std::string& out, uint32_t value)
{
    Put16(out, static_cast<uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

// The end-of-central-directory record.
struct EndRecord
{
    uint64_t position = 0; // of the record, from the start of the archive
    uint16_t entries = 0;
    uint32_t directorySize = 0;
    uint32_t directoryOffset = 0;
    std::string comment;
};

// Finds and checks the end record in the last bytes of an archive: tail holds tailSize bytes that
// end the archive and start at tailOffset in it. Throws CArchiveException(4) when there is no
// usable record: none at all, a multi-part or zip64 archive, a directory outside the archive.
EndRecord FindEndRecord(const unsigned char* tail, size_t tailSize, uint64_t tailOffset);
} // namespace ZipFormat
