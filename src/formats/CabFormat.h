#pragma once

// The record layout of cabinet archives, shared by the cabinet reader and writer.

#include "foundation/Exception.h"

#include <cstddef>
#include <cstdint>

namespace CabFormat
{
const unsigned char SIGNATURE[4] = {'M', 'S', 'C', 'F'};

const size_t HEADER_SIZE = 36;
// The sizes of the header reserve area and the per-folder and per-block reserves, after the header.
const size_t RESERVE_SIZES_SIZE = 4;
const size_t FOLDER_SIZE = 8;
// A file entry's fixed part; the name and its terminating 0 follow.
const size_t FILE_ENTRY_SIZE = 16;
const size_t BLOCK_HEADER_SIZE = 8;
// A name with its terminator in the one-byte room the format gives it.
const size_t MAX_NAME_BYTES = 256;

// Header fields, by offset.
const size_t CB_CABINET = 8;
const size_t COFF_FILES = 16;
const size_t VERSION_MINOR = 24;
const size_t VERSION_MAJOR = 25;
const size_t C_FOLDERS = 26;
const size_t C_FILES = 28;
const size_t FLAGS = 30;
const size_t SET_ID = 32;

const uint16_t FLAG_PREV_CABINET = 0x0001;
const uint16_t FLAG_NEXT_CABINET = 0x0002;
const uint16_t FLAG_RESERVE_PRESENT = 0x0004;

const uint16_t CABINET_SET_ID = 2977;
const uint16_t ATTRIBUTE_ARCHIVE = 0x0020;
const uint16_t COMPRESSION_NONE = 0;
const uint16_t COMPRESSION_MSZIP = 1;

// Refuses a cabinet, or members, that the format cannot hold.
[[noreturn]] inline void Garbled()
{
    throw new CArchiveException(CArchiveException::GARBLED);
}
} // namespace CabFormat
