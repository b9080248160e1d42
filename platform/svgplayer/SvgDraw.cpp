/*
 * Turns the bytes of one SVG document into an Answer. DrawDocument parses them and asks for the
 * document's own size; a box with a zero side then stops at measuring, while another box leads to
 * a cairo image whose pixels are converted for the player. Failure travels in answer.status: it
 * starts as NOT_SVG, becomes DRAWN once parsing succeeds, and Draw changes it when no picture
 * comes out. Nothing is kept from one call to the next.
 */
#include "svgplayer/SvgDraw.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace SvgDraw
{
namespace
{
// Parses the bytes as an SVG document; null when they are none. Compressed documents arrive inflated
// through the host's stream: compressed bytes here would be inflated by librsvg without a bound, so they
// are refused.
RsvgHandle* ParseDocument(const unsigned char* data, size_t size)
{
    // The size test comes first so that a one-byte document is not read past its end.
    if (size == 0 || (size >= 2 && data[0] == 0x1f && data[1] == 0x8b))
        return nullptr;
    // The stream borrows the bytes, and the null destroy function leaves them with the caller.
    // They must stay in place until the synchronous read below has finished.
    GInputStream* stream = g_memory_input_stream_new_from_data(data, static_cast<gssize>(size), nullptr);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(stream);
    if (error)
        g_error_free(error);
    return handle;
}

bool IsUsableLength(double length)
{
    return std::isfinite(length) && length > 0;
}

// The document's own width and height, or its view box's; false when it has neither.
bool GetContentSize(RsvgHandle* document, double& width, double& height)
{
    // Fails for sizes that depend on a viewport: width="100%" with a view box of 200 x 100 ends up
    // as 200 x 100 below. A failed call may leave values in width and height, so callers go by the
    // result.
    if (rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height) && IsUsableLength(width) &&
        IsUsableLength(height))
        return true;
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength unusedWidth;
    RsvgLength unusedHeight;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(document, &hasWidth, &unusedWidth, &hasHeight, &unusedHeight,
                                         &hasViewBox, &viewBox);
    if (!hasViewBox || !IsUsableLength(viewBox.width) || !IsUsableLength(viewBox.height))
        return false;
    width = viewBox.width;
    height = viewBox.height;
    return true;
}

// The size of what a document without a size of its own draws, which is the size librsvg makes a picture of
// it at: however far its shapes reach.
bool GetDrawingSize(RsvgHandle* document, double& width, double& height)
{
    RsvgRectangle ink;
    RsvgRectangle logical;
    GError* error = nullptr;
    // The null id measures the whole document. The ink rectangle includes stroke widths, unlike
    // the logical one, so it covers all that is painted.
    const gboolean measured = rsvg_handle_get_geometry_for_element(document, nullptr, &ink, &logical, &error);
    if (error)
        g_error_free(error);
    if (!measured || !std::isfinite(ink.width) || !std::isfinite(ink.height))
        return false;
    // Zero is a valid result, for a document that paints nothing; a negative one would make
    // AnswerReader refuse the answer.
    width = std::max(0.0, ink.width);
    height = std::max(0.0, ink.height);
    return true;
}

// Undoes the multiplication by alpha, rounded to nearest: value 64 at alpha 128 gives (16320 + 64)
// / 128 = 128. Alpha must not be 0; the cap holds a value above its alpha at 255.
unsigned char Unpremultiply(unsigned int value, unsigned int alpha)
{
    return static_cast<unsigned char>(std::min(255u, (value * 255 + alpha / 2) / alpha));
}

// Copies cairo's premultiplied native-endian ARGB into pixel format 5.
void CopyPixels(cairo_surface_t* surface, Answer& answer)
{
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    answer.pixels.resize(size_t(answer.pixelWidth) * answer.pixelHeight * 4);
    unsigned char* out = answer.pixels.data();
    for (uint32_t y = 0; y < answer.pixelHeight; ++y)
    {
        // Input rows advance by cairo's stride, while the output is written without gaps.
        const auto* in = reinterpret_cast<const uint32_t*>(rows + static_cast<size_t>(y) * stride);
        for (uint32_t x = 0; x < answer.pixelWidth; ++x, out += 4)
        {
            const uint32_t pixel = in[x];
            const unsigned int alpha = pixel >> 24;
            // Fully transparent pixels carry no colour and would divide by zero. The last output
            // byte is transparency, not alpha, hence 255 here and 255 - alpha below.
            if (alpha == 0)
            {
                out[0] = out[1] = out[2] = 0;
                out[3] = 255;
                continue;
            }
            out[0] = Unpremultiply((pixel >> 16) & 0xFF, alpha);
            out[1] = Unpremultiply((pixel >> 8) & 0xFF, alpha);
            out[2] = Unpremultiply(pixel & 0xFF, alpha);
            out[3] = static_cast<unsigned char>(255 - alpha);
        }
    }
}

void Draw(RsvgHandle* document, Answer& answer)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(answer.pixelWidth),
                                                          static_cast<int>(answer.pixelHeight));
    // cairo reports failure through the surface's status, not a null pointer, so even a failed
    // surface is destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        answer.status = NO_MEMORY;
        return;
    }
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(answer.pixelWidth),
                                 static_cast<double>(answer.pixelHeight)};
    GError* error = nullptr;
    const gboolean drawn = rsvg_handle_render_document(document, cr, &viewport, &error);
    if (error)
        g_error_free(error);
    // Read before the context is destroyed: it tells a lack of memory from a document librsvg
    // would not draw.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (drawn)
    {
        // cairo must finish pending drawing before its pixels are read directly.
        cairo_surface_flush(surface);
        CopyPixels(surface, answer);
    }
    else
        answer.status = status == CAIRO_STATUS_NO_MEMORY ? NO_MEMORY : NOT_DRAWN;
    cairo_surface_destroy(surface);
}
} // namespace

Answer DrawDocument(const unsigned char* data, size_t size, const Box& box)
{
    Answer answer;
    RsvgHandle* document = ParseDocument(data, size);
    if (!document)
        return answer;
    answer.status = DRAWN;
    answer.sized = GetContentSize(document, answer.width, answer.height);
    if (box.width == 0 || box.height == 0)
    {
        if (!answer.sized)
            answer.measured = GetDrawingSize(document, answer.drawingWidth, answer.drawingHeight);
    }
    else
    {
        int width = static_cast<int>(box.width);
        int height = static_cast<int>(box.height);
        // A 200 x 100 document in a fitted 320 x 320 box is drawn at 320 x 160. Without a size of
        // its own there is no ratio to keep, so it gets the whole box.
        if (box.fit && answer.sized)
            FitContent(answer.width, answer.height, &width, &height);
        answer.pixelWidth = static_cast<uint32_t>(width);
        answer.pixelHeight = static_cast<uint32_t>(height);
        Draw(document, answer);
        // AnswerReader refuses a failed answer that still announces a picture size.
        if (answer.status != DRAWN)
            answer.pixelWidth = answer.pixelHeight = 0;
    }
    g_object_unref(document);
    return answer;
}
} // namespace SvgDraw
