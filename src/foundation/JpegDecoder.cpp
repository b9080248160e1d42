#include "foundation/JpegDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <jpeglib.h>
// after jpeglib.h, whose types its macros take
#include <jerror.h>

namespace
{
// libjpeg scales by eighths as it decodes.
const unsigned int JPEG_SCALE_DENOMINATOR = 8;

struct JpegErrors
{
    jpeg_error_mgr manager; // first: libjpeg finds it through the decompressor's err
    std::jmp_buf exit;
    bool damaged = false; // libjpeg decoded through data that ends early or is corrupt
};

void LeaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->exit, 1);
}

// libjpeg's warnings that it met the picture's data cut short or corrupt, and decoded on with made-up pixels.
bool IsDamageWarning(int code)
{
    switch (code)
    {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
        return true;
    default:
        return false;
    }
}

// Says nothing of a warning (level -1) or a trace, but notes the damage a warning tells of.
void KeepWarningsQuiet(j_common_ptr info, int level)
{
    if (level < 0 && IsDamageWarning(info->err->msg_code))
        reinterpret_cast<JpegErrors*>(info->err)->damaged = true;
}

void KeepMessagesQuiet(j_common_ptr)
{
}

// Called as the decoder reads a picture of several scans: it stops at the scan past MAX_JPEG_SCANS.
void StopAfterTooManyScans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MAX_JPEG_SCANS)
        LeaveOnError(info);
}

// A libjpeg decompressor of bytes in memory, whose errors end Run rather than the program.
class CJpegSession
{
public:
    CJpegSession()
    {
        std::memset(&m_info, 0, sizeof m_info);
        m_info.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = LeaveOnError;
        m_errors.manager.emit_message = KeepWarningsQuiet;
        m_errors.manager.output_message = KeepMessagesQuiet;
        std::memset(&m_progress, 0, sizeof m_progress);
        m_progress.progress_monitor = StopAfterTooManyScans;
    }

    ~CJpegSession() { jpeg_destroy_decompress(&m_info); }

    CJpegSession(const CJpegSession&) = delete;
    CJpegSession& operator=(const CJpegSession&) = delete;

    // Runs the steps on the decompressor of the bytes; false when libjpeg stops with an error on the way.
    // The steps own nothing that needs destroying: an error leaves them where they are.
    bool Run(const unsigned char* data, size_t size, const std::function<void(jpeg_decompress_struct&)>& steps)
    {
        if (setjmp(m_errors.exit))
            return false;
        jpeg_create_decompress(&m_info);
        m_info.progress = &m_progress;
        jpeg_mem_src(&m_info, data, static_cast<unsigned long>(size));
        steps(m_info);
        return true;
    }

    const jpeg_decompress_struct& Info() const { return m_info; }
    // Whether libjpeg decoded through damaged data on the way.
    bool MetDamage() const { return m_errors.damaged; }

private:
    jpeg_decompress_struct m_info;
    JpegErrors m_errors;
    jpeg_progress_mgr m_progress;
};

// Adobe's CMYK JPEGs hold every ink inverted.
void CmykToRgb(const JSAMPLE* cmyk, unsigned char* rgb, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3)
    {
        const int black = cmyk[3];
        for (int i = 0; i < 3; ++i)
            rgb[i] = static_cast<unsigned char>(cmyk[i] * black / 255);
    }
}

// Decodes the picture whose header was read, handing its RGB rows over to what make gives for its size.
void ReadRows(jpeg_decompress_struct& info, const RowsMaker& make)
{
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    const JDIMENSION width = info.output_width;
    IPictureRows* rows = make(wxSize(static_cast<int>(width), static_cast<int>(info.output_height)), false);
    if (!rows)
        return;
    const auto common = reinterpret_cast<j_common_ptr>(&info);
    // In libjpeg's pool, which goes with the decompressor whatever way the decoding ends.
    JSAMPARRAY samples = (*info.mem->alloc_sarray)(common, JPOOL_IMAGE, (cmyk ? 4 : 3) * width, 1);
    JSAMPARRAY rgb = cmyk ? (*info.mem->alloc_sarray)(common, JPOOL_IMAGE, 3 * width, 1) : samples;
    while (info.output_scanline < info.output_height)
    {
        const int y = static_cast<int>(info.output_scanline);
        if (jpeg_read_scanlines(&info, samples, 1) != 1)
            break;
        if (cmyk)
            CmykToRgb(samples[0], rgb[0], width);
        rows->Add(y, 0, 1, static_cast<int>(width), rgb[0], nullptr);
    }
}

// The whole-picture coefficient buffers of the picture whose header was read: each component's blocks,
// rounded up to whole sampling units as libjpeg allocates them.
long long CoefficientBytes(const jpeg_decompress_struct& info)
{
    if (!jpeg_has_multiple_scans(const_cast<jpeg_decompress_struct*>(&info)))
        return 0;
    long long bytes = 0;
    for (int c = 0; c < info.num_components; ++c)
    {
        const jpeg_component_info& component = info.comp_info[c];
        const long long h = std::max(component.h_samp_factor, 1);
        const long long v = std::max(component.v_samp_factor, 1);
        const long long across = (component.width_in_blocks + h - 1) / h * h;
        const long long down = (component.height_in_blocks + v - 1) / v * v;
        bytes += across * down * static_cast<long long>(sizeof(JBLOCK));
    }
    return bytes;
}

// The scale by which libjpeg decodes a picture of that size so that both sides stay at least fit.
unsigned int ScaleToFit(const wxSize& declared, const wxSize& fit)
{
    if (fit.x <= 0 || fit.y <= 0)
        return JPEG_SCALE_DENOMINATOR;
    for (unsigned int eighths = 1; eighths < JPEG_SCALE_DENOMINATOR; ++eighths)
    {
        // libjpeg rounds a scaled side up.
        const long long width = (static_cast<long long>(declared.x) * eighths + 7) / 8;
        const long long height = (static_cast<long long>(declared.y) * eighths + 7) / 8;
        if (width >= fit.x && height >= fit.y)
            return eighths;
    }
    return JPEG_SCALE_DENOMINATOR;
}

// The picture's rows decoded straight from the bytes; false when the header's size or the coefficients are
// over their limits or the data does not decode whole. With damaged, whether libjpeg decoded through damaged
// data on the way.
bool DecodeRows(const unsigned char* data, size_t size, long long limit, const wxSize& fit,
                const RowsMaker& make, bool* damaged = nullptr)
{
    CJpegSession session;
    bool made = false;
    const RowsMaker counted = [&made, &make](const wxSize& decoded, bool alpha)
    {
        IPictureRows* rows = make(decoded, alpha);
        made = rows != nullptr;
        return rows;
    };
    const bool decoded = session.Run(
        data, size,
        [&counted, limit, fit](jpeg_decompress_struct& info)
        {
            jpeg_read_header(&info, TRUE);
            const wxSize declared(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
            // A picture whose coefficients alone are over the budget is refused before any of it is read.
            if (!IsPictureSizeAcceptable(declared, limit) || CoefficientBytes(info) >= MAX_JPEG_WORK_BYTES)
                return;
            info.mem->max_memory_to_use = static_cast<long>(MAX_JPEG_WORK_BYTES);
            info.scale_num = ScaleToFit(declared, fit);
            info.scale_denom = JPEG_SCALE_DENOMINATOR;
            ReadRows(info, counted);
        });
    const jpeg_decompress_struct& info = session.Info();
    if (damaged)
        *damaged = session.MetDamage();
    return decoded && made && info.output_scanline >= info.output_height;
}

// A baseline JPEG of the same coefficients as a JPEG of several scans, written by libjpeg in memory: libjpeg
// decodes it a row at a time, without the coefficients of the whole picture beside the rows it makes.
class CBaselineCopy
{
public:
    CBaselineCopy() { std::memset(&m_target, 0, sizeof m_target); }
    ~CBaselineCopy()
    {
        jpeg_destroy_compress(&m_target);
        std::free(m_bytes);
    }
    CBaselineCopy(const CBaselineCopy&) = delete;
    CBaselineCopy& operator=(const CBaselineCopy&) = delete;

    // False where libjpeg cannot read the coefficients within MAX_JPEG_WORK_BYTES or cannot write them again
    // (values no baseline picture holds). With damaged, whether libjpeg read them through damaged data.
    bool Make(const unsigned char* data, size_t size, bool* damaged)
    {
        CJpegSession source;
        const bool made = source.Run(data, size,
                                     [this](jpeg_decompress_struct& info)
                                     {
                                         jpeg_read_header(&info, TRUE);
                                         if (CoefficientBytes(info) >= MAX_JPEG_WORK_BYTES)
                                             return;
                                         info.mem->max_memory_to_use = static_cast<long>(MAX_JPEG_WORK_BYTES);
                                         jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&info);
                                         // The writer's errors end the source's run too.
                                         m_target.err = info.err;
                                         jpeg_create_compress(&m_target);
                                         jpeg_copy_critical_parameters(&info, &m_target);
                                         jpeg_mem_dest(&m_target, &m_bytes, &m_size);
                                         jpeg_write_coefficients(&m_target, coefficients);
                                         jpeg_finish_compress(&m_target);
                                         m_written = true;
                                     });
        // Before the source, whose error handling the writer shares, is gone.
        jpeg_destroy_compress(&m_target);
        if (damaged)
            *damaged = source.MetDamage();
        return made && m_written && m_bytes && m_size > 0;
    }

    const unsigned char* Data() const { return m_bytes; }
    size_t Size() const { return m_size; }

private:
    jpeg_compress_struct m_target;
    unsigned char* m_bytes = nullptr;
    unsigned long m_size = 0;
    bool m_written = false;
};
} // namespace

long long ReadJpegCoefficientBytes(const unsigned char* data, size_t size)
{
    if (!data || size == 0)
        return 0;
    CJpegSession session;
    long long bytes = 0;
    session.Run(data, size,
                [&bytes](jpeg_decompress_struct& info)
                {
                    jpeg_read_header(&info, TRUE);
                    bytes = CoefficientBytes(info);
                });
    return bytes;
}

bool IsJpegAffordable(const unsigned char* data, size_t size)
{
    return ReadJpegCoefficientBytes(data, size) < MAX_JPEG_WORK_BYTES;
}

bool ReadJpegSize(const unsigned char* data, size_t size, wxSize& picture)
{
    if (!data)
        return false;
    CJpegSession session;
    const bool read = session.Run(data, size, [](jpeg_decompress_struct& info) { jpeg_read_header(&info, TRUE); });
    const jpeg_decompress_struct& info = session.Info();
    // The frame header is read whole once its components are.
    if (!read && !info.comp_info)
        return false;
    picture = wxSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    return true;
}

bool DecodeJpegRows(const unsigned char* data, size_t size, long long limit, const wxSize& fit,
                    const RowsMaker& make, bool* damaged)
{
    if (damaged)
        *damaged = false;
    if (!data || size == 0)
        return false;
    if (ReadJpegCoefficientBytes(data, size) > MAX_JPEG_KEPT_COEFFICIENT_BYTES)
    {
        CBaselineCopy copy;
        // The copy holds the coefficients libjpeg made up for damaged data as if they were the file's.
        if (copy.Make(data, size, damaged))
            return DecodeRows(copy.Data(), copy.Size(), limit, fit, make);
    }
    return DecodeRows(data, size, limit, fit, make, damaged);
}

wxImage DecodeJpegPicture(const unsigned char* data, size_t size, long long limit, const wxSize& fit,
                          bool* damaged)
{
    std::unique_ptr<CPictureRows> picture;
    const RowsMaker make = [&picture](const wxSize& decoded, bool) -> IPictureRows*
    {
        picture = std::make_unique<CPictureRows>(decoded, false);
        return picture->Picture().IsOk() ? picture.get() : nullptr;
    };
    return DecodeJpegRows(data, size, limit, fit, make, damaged) ? picture->Picture() : wxImage();
}
