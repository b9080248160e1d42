/*
 * Converts requests and answers to and from their fixed-size headers, and fits content into a box.
 * The encoders append fields in the order in which the decoders pick them up by byte offset, so a
 * change to one side needs the same change on the other and in the header size constants. A
 * request header is decoded in one step; an answer goes through AnswerReader, which gathers the
 * header from chunks of whatever size, checks it against the box asked for and then collects
 * exactly the pixels announced.
 */
#include "svgplayer/SvgDrawProtocol.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace SvgDraw
{
namespace
{
const uint32_t REQUEST_MAGIC = 0x51445356; // "VSDQ"
const uint32_t ANSWER_MAGIC = 0x41445356;  // "VSDA"
// FIT belongs to the request's flags, SIZED and MEASURED to the answer's, so the shared value 1
// does not clash.
const uint32_t FIT = 1;
const uint32_t SIZED = 1;
const uint32_t MEASURED = 2;

void Put32(std::vector<unsigned char>& out, uint32_t value)
{
    // Lowest byte first whatever the machine's own order: 0x1234 goes out as 34 12 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutDouble(std::vector<unsigned char>& out, double value)
{
    uint64_t bits = 0;
    // Copying the bits avoids reading a double through an integer pointer, which the language does
    // not allow. The low half goes first, as GetDouble expects.
    std::memcpy(&bits, &value, sizeof bits);
    Put32(out, static_cast<uint32_t>(bits));
    Put32(out, static_cast<uint32_t>(bits >> 32));
}

uint32_t Get32(const unsigned char* in)
{
    // The casts come before the shifts: a plain byte is promoted to int, and 0x80 shifted by 24
    // would reach the sign bit.
    return uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24;
}

double GetDouble(const unsigned char* in)
{
    const uint64_t bits = uint64_t(Get32(in)) | uint64_t(Get32(in + 4)) << 32;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool IsLength(double value)
{
    return std::isfinite(value) && value > 0;
}
} // namespace

void FitContent(double contentWidth, double contentHeight, int* width, int* height)
{
    const double boxWidth = *width;
    const double boxHeight = *height;
    // A document may declare sides so large or so far apart that their products overflow: the ratio alone
    // stays in range (0 or infinite at the worst), and each side is clamped before it is rounded.
    const double ratio = contentHeight / contentWidth;
    // The clamp needs a box side of at least 1. It also catches extreme ratios: content of 10000 x
    // 1 in a 320 x 320 box comes to 0.032 high and becomes 1.
    const auto fitted = [](double length, int most)
    { return static_cast<int>(std::lround(std::clamp(length, 1.0, static_cast<double>(most)))); };
    // One side of the box stays as it is and the other shrinks. In a 320 x 320 box, content of 200
    // x 100 has ratio 0.5 and becomes 320 x 160; content of 100 x 400 has ratio 4, would need a
    // height of 1280, and so becomes 80 x 320.
    if (boxWidth * ratio <= boxHeight)
        *height = fitted(boxWidth * ratio, *height);
    else
        *width = fitted(boxHeight / ratio, *width);
}

std::vector<unsigned char> EncodeRequestHeader(const Box& box, uint32_t documentSize)
{
    std::vector<unsigned char> out;
    Put32(out, REQUEST_MAGIC);
    Put32(out, box.width);
    Put32(out, box.height);
    Put32(out, box.fit ? FIT : 0);
    Put32(out, documentSize);
    return out;
}

// The caller must supply REQUEST_HEADER_SIZE bytes, as no length is checked here. The outputs are
// filled even when the result is false and must not be used then.
bool DecodeRequestHeader(const unsigned char* header, Box& box, uint32_t& documentSize, uint32_t maxDocument)
{
    const uint32_t flags = Get32(header + 12);
    box.width = Get32(header + 4);
    box.height = Get32(header + 8);
    box.fit = (flags & FIT) != 0;
    documentSize = Get32(header + 16);
    // Unknown flag bits are refused, and so is a box with just one zero side: 0 x 0 measures, 320
    // x 0 means nothing.
    return Get32(header) == REQUEST_MAGIC && (flags & ~FIT) == 0 && box.width <= MAX_SIDE &&
           box.height <= MAX_SIDE && (box.width == 0) == (box.height == 0) && documentSize <= maxDocument;
}

std::vector<unsigned char> EncodeAnswerHeader(const Answer& answer)
{
    std::vector<unsigned char> out;
    Put32(out, ANSWER_MAGIC);
    Put32(out, answer.status);
    Put32(out, (answer.sized ? SIZED : 0) | (answer.measured ? MEASURED : 0));
    // A word that ReadHeader requires to be zero; it puts the doubles at offset 16.
    Put32(out, 0);
    // Sizes go out only with their flag, so values left by a failed measurement are not sent.
    PutDouble(out, answer.sized ? answer.width : 0);
    PutDouble(out, answer.sized ? answer.height : 0);
    PutDouble(out, answer.measured ? answer.drawingWidth : 0);
    PutDouble(out, answer.measured ? answer.drawingHeight : 0);
    Put32(out, answer.pixelWidth);
    Put32(out, answer.pixelHeight);
    return out;
}

AnswerReader::State AnswerReader::Take(const unsigned char* data, size_t size)
{
    // One chunk may hold the end of the header and the first pixels: 60 bytes at the start give 56
    // of header and 4 of pixels. An answer without pixels is DONE at its header, and bytes left
    // over then make it BAD.
    while (size > 0 && m_state == MORE)
    {
        if (m_headerSize < ANSWER_HEADER_SIZE)
        {
            const size_t step = std::min(size, ANSWER_HEADER_SIZE - m_headerSize);
            std::memcpy(m_header + m_headerSize, data, step);
            m_headerSize += step;
            data += step;
            size -= step;
            if (m_headerSize == ANSWER_HEADER_SIZE)
                m_state = ReadHeader();
            continue;
        }
        const size_t step = std::min(size, m_pixelBytes - m_answer.pixels.size());
        m_answer.pixels.insert(m_answer.pixels.end(), data, data + step);
        data += step;
        size -= step;
        if (m_answer.pixels.size() == m_pixelBytes)
            m_state = DONE;
    }
    if (size > 0)
        m_state = BAD; // more than the answer holds
    return m_state;
}

AnswerReader::State AnswerReader::Finish() const
{
    // Still MORE at the end of output means the answer was cut short.
    return m_state == DONE ? DONE : BAD;
}

AnswerReader::State AnswerReader::ReadHeader()
{
    const uint32_t status = Get32(m_header + 4);
    const uint32_t flags = Get32(m_header + 8);
    // The status is checked while still a number, before it is cast to the enum.
    if (Get32(m_header) != ANSWER_MAGIC || status >= STATUS_COUNT || (flags & ~(SIZED | MEASURED)) != 0 ||
        Get32(m_header + 12) != 0)
        return BAD;
    Answer& answer = m_answer;
    answer.status = static_cast<Status>(status);
    answer.sized = (flags & SIZED) != 0;
    answer.measured = (flags & MEASURED) != 0;
    answer.width = GetDouble(m_header + 16);
    answer.height = GetDouble(m_header + 24);
    answer.drawingWidth = GetDouble(m_header + 32);
    answer.drawingHeight = GetDouble(m_header + 40);
    answer.pixelWidth = Get32(m_header + 48);
    answer.pixelHeight = Get32(m_header + 52);
    // FitContent divides by these lengths, so zero, negative, infinite and NaN values are turned
    // away here.
    if (answer.sized && (!IsLength(answer.width) || !IsLength(answer.height)))
        return BAD;
    if (answer.measured && (!std::isfinite(answer.drawingWidth) || !std::isfinite(answer.drawingHeight) ||
                            answer.drawingWidth < 0 || answer.drawingHeight < 0))
        return BAD;
    // Pixels come only for a document drawn at the size asked for: the box, or within it when fitted.
    const bool drawn = answer.status == DRAWN && m_asked.width > 0;
    if (!drawn)
        return answer.pixelWidth == 0 && answer.pixelHeight == 0 ? DONE : BAD;
    // Checked before memory is reserved, so the box asked for bounds it, not the header: a fitted
    // 320 x 320 box allows at most 409600 bytes.
    const bool fits = m_asked.fit ? answer.pixelWidth >= 1 && answer.pixelWidth <= m_asked.width &&
                                        answer.pixelHeight >= 1 && answer.pixelHeight <= m_asked.height
                                  : answer.pixelWidth == m_asked.width && answer.pixelHeight == m_asked.height;
    if (!fits)
        return BAD;
    m_pixelBytes = size_t(answer.pixelWidth) * answer.pixelHeight * 4;
    answer.pixels.reserve(m_pixelBytes);
    return MORE;
}
} // namespace SvgDraw
