/*
 * Builds archives in memory whose stated or unpacked size is far larger than the bytes they take
 * up. The deflated zeros and their CRC come from repeating the result for one megabyte, so the
 * full run is never allocated or hashed. The zip records are written by hand around the given
 * data, size and CRC, which are not checked against each other, while the tar is a real archive
 * with its header patched.
 */
#include "support/ArchiveBombs.h"

#include "foundation/Tar.h"
#include "foundation/ZipFormat.h"
#include "support/ArchiveTestSupport.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

// One megabyte of zeros compressed after a full flush gives the same bytes every time, so they repeat.
std::string DeflatedZeros(uint32_t count)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(MEGABYTE, '\0');
    std::string block(MEGABYTE, '\0');
    const auto compress = [&](int flush)
    {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        // Finishing feeds no input, so that call only closes the stream and adds no zeros.
        z.avail_in = flush == Z_FINISH ? 0 : static_cast<uInt>(zeros.size());
        z.next_out = reinterpret_cast<Bytef*>(block.data());
        z.avail_out = static_cast<uInt>(block.size());
        deflate(&z, flush);
        return block.substr(0, block.size() - z.avail_out);
    };
    compress(Z_FULL_FLUSH);
    const std::string repeated = compress(Z_FULL_FLUSH);
    std::string data;
    // The division drops any remainder: 2.5 megabytes would give two blocks.
    for (uint32_t i = 0; i < count / MEGABYTE; ++i)
        data += repeated;
    data += compress(Z_FINISH);
    deflateEnd(&z);
    return data;
}

uint32_t CrcOfZeros(uint32_t count)
{
    const std::string zeros(MEGABYTE, '\0');
    const uLong block =
        crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
    uLong crc = 0;
    // Starts from 0, the CRC of no bytes, and appends one megabyte per step.
    for (uint32_t i = 0; i < count / MEGABYTE; ++i)
        crc = crc32_combine(crc, block, static_cast<z_off_t>(MEGABYTE));
    return static_cast<uint32_t>(crc);
}

std::string ZipBomb(const std::string& deflated, uint32_t claimed, uint32_t crc)
{
    using namespace ZipFormat;
    const std::string name = "bomb.png";
    const auto common = [&](std::string& out)
    {
        Put16(out, 20);
        Put16(out, 0);
        Put16(out, METHOD_DEFLATED);
        Put32(out, 0); // time and date
        Put32(out, crc);
        Put32(out, static_cast<uint32_t>(deflated.size()));
        Put32(out, claimed);
        Put16(out, static_cast<uint16_t>(name.size()));
        Put16(out, 0);
    };
    std::string zip;
    Put32(zip, LOCAL_SIGNATURE);
    common(zip);
    zip += name + deflated;
    // The local header takes 30 bytes and the name 8, so this is 38 plus the deflated size.
    const uint32_t directory = static_cast<uint32_t>(zip.size());
    Put32(zip, CENTRAL_SIGNATURE);
    Put16(zip, 20);
    common(zip);
    Put16(zip, 0); // comment
    Put16(zip, 0); // disk
    Put16(zip, 0); // internal attributes
    Put32(zip, 0); // external attributes
    Put32(zip, 0); // local header offset
    zip += name;
    const uint32_t directorySize = static_cast<uint32_t>(zip.size()) - directory;
    Put32(zip, END_SIGNATURE);
    Put32(zip, 0);
    Put16(zip, 1);
    Put16(zip, 1);
    Put32(zip, directorySize);
    Put32(zip, directory);
    Put16(zip, 0);
    return zip;
}

std::string TarBomb(unsigned long long claimed)
{
    CTar tar;
    tar.push_back(NewMember("bomb.png", std::string(MEGABYTE, 'x')));
    tar.SetOmitEndRecord(true);
    std::string bytes = ArchiveBytes(tar, "K750");
    char size[12];
    std::snprintf(size, sizeof size, "%011llo", claimed);
    // A gigabyte is 10000000000 in octal, exactly eleven digits; replacing like for like keeps
    // later offsets in place.
    bytes.replace(124, 11, size, 11);
    // The checksum again: the sum of the header with its own field as blanks.
    std::memset(&bytes[148], ' ', 8);
    unsigned long sum = 0;
    for (size_t i = 0; i < 512; ++i)
        sum += static_cast<unsigned char>(bytes[i]);
    // The sum is at most 512 * 255, octal 377000, so six digits suffice; a zero byte follows and
    // the eighth stays blank.
    std::snprintf(&bytes[148], 8, "%06lo", sum);
    return bytes;
}
