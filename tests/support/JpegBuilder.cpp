/*
 * Encodes pictures with libjpeg into memory and reshapes the resulting bytes into unusual files.
 * JpegOf makes the ordinary file that the other functions take as input. WithLastScanRepeated and
 * WithFrameSize use FindSegment to walk the marker segments and find the place to change, while
 * BehindStuffedMarker only puts a new start before the existing markers. The reshaping functions
 * return a new string and leave their input as it was.
 */
#include "support/JpegBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace
{
void Put16(std::string& bytes, size_t at, int value)
{
    bytes[at] = static_cast<char>((value >> 8) & 0xFF);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

unsigned char At(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// Where the segment of the marker starts (at its FF), scanning the headers from the start; npos when none
// comes before the first scan's data, or the last one of that marker found when last is set.
size_t FindSegment(const std::string& jpeg, unsigned char marker, bool last)
{
    size_t found = std::string::npos;
    // Skips the two-byte start marker FF D8, which has no length field.
    size_t at = 2;
    while (at + 4 <= jpeg.size() && At(jpeg, at) == 0xFF)
    {
        const unsigned char code = At(jpeg, at + 1);
        if (code == 0xD9)
            break;
        if (code == marker)
        {
            found = at;
            if (!last)
                return found;
        }
        // The length counts its own two bytes but not the marker: a length of 00 11 (17) moves on
        // by 19 bytes.
        at += 2 + ((At(jpeg, at + 2) << 8) | At(jpeg, at + 3));
        // The mask groups the restarts D0 to D7: D3 gives D0 and is passed over, while C4 gives C0
        // and ends the data.
        if (code == 0xDA)
        {
            // Entropy-coded data up to the next marker that is neither stuffing nor a restart.
            while (at + 1 < jpeg.size() &&
                   !(At(jpeg, at) == 0xFF && At(jpeg, at + 1) != 0 && (At(jpeg, at + 1) & 0xF8) != 0xD0))
                ++at;
        }
    }
    return found;
}
} // namespace

std::string JpegOf(const wxImage& picture, EJpegKind kind)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // With a null buffer and length 0, libjpeg allocates the output itself and leaves freeing it
    // to the caller.
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &out, &length);
    const bool cmyk = kind == EJpegKind::Cmyk;
    info.image_width = static_cast<JDIMENSION>(picture.GetWidth());
    info.image_height = static_cast<JDIMENSION>(picture.GetHeight());
    info.input_components = cmyk ? 4 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; quality and progression then
    // adjust them and must come before the start of compression.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (kind == EJpegKind::Progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(info.input_components) * info.image_width);
    while (info.next_scanline < info.image_height)
    {
        const unsigned char* rgb = picture.GetData() + size_t(3) * info.image_width * info.next_scanline;
        for (JDIMENSION x = 0; x < info.image_width; ++x)
        {
            if (cmyk)
            {
                for (int i = 0; i < 3; ++i)
                    row[4 * x + i] = rgb[3 * x + i];
                row[4 * x + 3] = 255;
            }
            else
            {
                for (int i = 0; i < 3; ++i)
                    row[3 * x + i] = rgb[3 * x + i];
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The pointer and length are final only after jpeg_finish_compress; destroying the compressor
    // does not free the buffer.
    std::string bytes(reinterpret_cast<const char*>(out), length);
    std::free(out);
    return bytes;
}

std::string WithLastScanRepeated(const std::string& jpeg, int times)
{
    size_t scan = FindSegment(jpeg, 0xDA, true);
    const size_t end = jpeg.rfind("\xFF\xD9");
    if (scan == std::string::npos || end == std::string::npos)
        return jpeg;
    // The Huffman tables written just before the scan belong to it.
    const size_t tables = jpeg.rfind("\xFF\xC4", scan);
    // The nearest table segment is taken along only if it ends exactly where the scan starts. At
    // 600 with length 31, it ends at 600 + 4 + 31 - 2 = 633.
    if (tables != std::string::npos && tables + 4 + ((At(jpeg, tables + 2) << 8) | At(jpeg, tables + 3)) - 2 == scan)
        scan = tables;
    std::string repeated = jpeg.substr(0, end);
    const std::string last = jpeg.substr(scan, end - scan);
    // These copies come on top of the original scan, so times = 2 gives three in all. The end
    // marker was cut off above and is put back once at the end.
    for (int i = 0; i < times; ++i)
        repeated += last;
    return repeated + "\xFF\xD9";
}

std::string WithFrameSize(const std::string& jpeg, const wxSize& size)
{
    std::string changed = jpeg;
    for (unsigned char marker : {0xC0, 0xC1, 0xC2})
    {
        const size_t frame = FindSegment(jpeg, marker, false);
        if (frame == std::string::npos)
            continue;
        // Behind the marker (2 bytes), the length (2) and the sample precision (1) come the height
        // and then the width, 16 bits each, so larger values lose their high bits.
        Put16(changed, frame + 5, size.y);
        Put16(changed, frame + 7, size.x);
        break;
    }
    return changed;
}

std::string BehindStuffedMarker(const std::string& jpeg, const wxSize& shown)
{
    // The segment's length bytes are themselves FF C0, the baseline frame marker. A reader taking
    // FF 00 for a marker at offset 2 finds the length 4 at offset 4 and lands on offset 8, exactly
    // on these bytes.
    const int hidden = 0xFFC0;
    std::string bytes("\xFF\xD8\xFF\x00\x00\x04\xFF\xE1", 8);
    bytes += std::string("\xFF\xC0", 2);
    // The frame header that the application segment hides: 8-bit samples, one component.
    std::string frame("\x00\x0B\x08\x00\x00\x00\x00\x01\x01\x11\x00", 11);
    Put16(frame, 3, shown.y);
    Put16(frame, 5, shown.x);
    bytes += frame;
    // The length covers its own two bytes and the frame header: 65472 - 2 - 11 leaves 65459 zeros.
    // The explicit string lengths above matter because the literals contain zero bytes.
    bytes += std::string(static_cast<size_t>(hidden) - 2 - frame.size(), '\0');
    return bytes + jpeg.substr(2);
}
