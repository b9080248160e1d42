// The answer of the SVG player's drawing program, which has just read an outside document: read as it comes,
// in pieces, for the request the first bytes give (width and height of the box, whether fitted); what is read
// must be what was asked for.
#include "svgplayer/SvgDrawProtocol.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6)
        return 0;
    const SvgDraw::Box box{static_cast<uint32_t>(data[0] | (data[1] & 0x0F) << 8),
                           static_cast<uint32_t>(data[2] | (data[3] & 0x0F) << 8), (data[4] & 1) != 0};
    const size_t piece = data[5] + 1u;
    data += 6;
    size -= 6;
    SvgDraw::AnswerReader reader(box);
    SvgDraw::AnswerReader::State state = SvgDraw::AnswerReader::MORE;
    for (size_t at = 0; at < size && state != SvgDraw::AnswerReader::BAD; at += piece)
        state = reader.Take(data + at, std::min(piece, size - at));
    if (state == SvgDraw::AnswerReader::BAD || reader.Finish() != SvgDraw::AnswerReader::DONE)
        return 0;
    const SvgDraw::Answer& answer = reader.Result();
    const bool pixels = answer.pixelWidth > 0;
    if (pixels && (answer.pixelWidth > box.width || answer.pixelHeight > box.height ||
                   answer.pixels.size() != size_t(answer.pixelWidth) * answer.pixelHeight * 4))
        std::abort();
    if (pixels && !box.fit && (answer.pixelWidth != box.width || answer.pixelHeight != box.height))
        std::abort();
    return 0;
}
