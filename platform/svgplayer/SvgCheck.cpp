#include "svgplayer/SvgCheck.h"

#include "svgplayer/JpegScans.h"
#include "svgplayer/SvgSaturating.h"
#include "svgplayer/SvgScan.h"
#include "svgplayer/SvgWork.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace
{
// The screen the work units are reckoned on: an SVG picture drawn larger costs that much more.
const uint64_t REFERENCE_PIXELS = 240 * 320;
// Pixels that gdk-pixbuf decodes in a work unit, for each pass over a picture (each scan of a JPEG).
const uint64_t PASS_PIXELS_PER_UNIT = 8192;

// The bytes of a base64 payload; empty when it is not base64.
std::vector<unsigned char> Decoded(const char* payload)
{
    std::vector<unsigned char> bytes(ZPChar8Util_Length(payload));
    size_t length = 0;
    if (ZPHrefUtil_DecodeBase64(payload, &length, bytes.data()) != ZP_OK)
        length = 0;
    bytes.resize(length);
    return bytes;
}

// The passes of decoding a picture: the scans of a JPEG, one for others.
uint64_t Passes(int content, const std::vector<unsigned char>& bytes)
{
    if (content != ZP_CONTENT_JPEG)
        return 1;
    return std::max<uint64_t>(1, CountJpegScans(bytes.data(), bytes.size()));
}

bool IsCompressed(const std::vector<unsigned char>& bytes)
{
    return bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b;
}

int Side(double length)
{
    return length >= INT_MAX ? INT_MAX : static_cast<int>(std::ceil(length));
}

// One check of a document and of the SVG pictures inside it, which share its limits.
class Checker
{
public:
    Checker(SvgEmbedded& embedded, ZPRefusal& refusal) : m_embedded(embedded), m_refusal(refusal) {}

    // The document at nesting (0 the one the player loads); work gets the work of drawing it.
    bool Document(const unsigned char* data, size_t size, int nesting, uint64_t& work)
    {
        // Kept to the end of the check: the references seen point into it.
        m_trees.push_back(std::make_unique<SvgTree>());
        SvgTree& tree = *m_trees.back();
        if (!ScanSvgDocument(data, size, tree, m_refusal))
            return false;
        const SvgWork measured = MeasureSvgWork(tree);
        if (measured.loop)
            return Refuse(ZP_REFUSED_REFERENCE_LOOP);
        if (measured.depth > ZP_MAX_DEPTH)
            return Refuse(ZP_REFUSED_DEPTH, static_cast<long long>(measured.depth), ZP_MAX_DEPTH);
        work = SvgAdd(measured.units, tree.loadWork);
        for (const std::string& href : tree.pictures)
        {
            if (work > ZP_MAX_FRAME_WORK)
                break;
            // librsvg loads each reference once however many elements show it.
            if (m_seen.insert(href).second && !Picture(href, nesting, work))
                return false;
        }
        if (work > ZP_MAX_FRAME_WORK)
            return Refuse(ZP_REFUSED_WORK, static_cast<long long>(work), ZP_MAX_FRAME_WORK);
        return true;
    }

private:
    bool Refuse(int reason, long long value = 0, long long limit = 0, int width = 0, int height = 0)
    {
        m_refusal = ZPRefusal{reason, value, limit, width, height, {}};
        return false;
    }

    bool Picture(const std::string& href, int nesting, uint64_t& work)
    {
        char mediaType[ZP_MEDIA_TYPE_SIZE];
        ZPBool usable = 0;
        const ZPChar8* payload = nullptr;
        if (ZPHrefUtil_ParseDataHRef(href.c_str(), mediaType, &usable, &payload) != ZP_OK || !usable)
            return Refuse(ZP_REFUSED_DATA);
        const int content = ZPHrefUtil_GetZPMIMEContentType(mediaType);
        switch (content)
        {
        case ZP_CONTENT_SVG:
            return Drawing(href, nesting, work);
        case ZP_CONTENT_PNG:
        case ZP_CONTENT_JPEG:
        case ZP_CONTENT_GIF:
        {
            // A picture whose header declares more than the drawing program holds is not decoded at all.
            const std::vector<unsigned char> bytes = Decoded(payload);
            uint32_t declaredWidth = 0;
            uint32_t declaredHeight = 0;
            if (DeclaredPictureSize(bytes.data(), bytes.size(), declaredWidth, declaredHeight) &&
                uint64_t(declaredWidth) * declaredHeight > ZP_MAX_PICTURE_PIXELS)
                return Refuse(ZP_REFUSED_PICTURE_SIZE, 0, ZP_MAX_PICTURE_PIXELS, Side(declaredWidth),
                              Side(declaredHeight));
            int width = 0;
            int height = 0;
            if (!m_embedded.PictureSize(href.c_str(), width, height) || width <= 0 || height <= 0)
                return Refuse(ZP_REFUSED_PICTURE);
            const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
            if (pixels > ZP_MAX_PICTURE_PIXELS)
                return Refuse(ZP_REFUSED_PICTURE_SIZE, 0, ZP_MAX_PICTURE_PIXELS, width, height);
            // librsvg has gdk-pixbuf decode it again as the document is read.
            work = SvgAdd(work, SvgMultiply(pixels, Passes(content, bytes)) / PASS_PIXELS_PER_UNIT);
            return Count(pixels);
        }
        default:
            return Refuse(ZP_REFUSED_DATA);
        }
    }

    // An SVG picture: checked as a document of its own; librsvg draws it at its own size before placing it.
    bool Drawing(const std::string& href, int nesting, uint64_t& work)
    {
        if (nesting + 1 > ZP_MAX_NESTED_DOCUMENTS)
            return Refuse(ZP_REFUSED_NESTING, nesting + 1, ZP_MAX_NESTED_DOCUMENTS);
        std::vector<unsigned char> bytes;
        if (!m_embedded.ReadDocument(href.c_str(), bytes))
            return Refuse(ZP_REFUSED_PICTURE);
        // librsvg would inflate a compressed one without a bound.
        if (IsCompressed(bytes))
            return Refuse(ZP_REFUSED_DATA);
        uint64_t inner = 0;
        if (!Document(bytes.data(), bytes.size(), nesting + 1, inner))
            return false;
        double width = 0;
        double height = 0;
        uint64_t pixels = 0;
        const SvgMeasure measure = m_embedded.DocumentSize(bytes, width, height, m_refusal);
        if (measure == SvgMeasure::REFUSED)
            return false;
        if (measure == SvgMeasure::SIZED)
        {
            if (!std::isfinite(width) || !std::isfinite(height) ||
                width * height > static_cast<double>(ZP_MAX_PICTURE_PIXELS))
                return Refuse(ZP_REFUSED_PICTURE_SIZE, 0, ZP_MAX_PICTURE_PIXELS, Side(width), Side(height));
            pixels = static_cast<uint64_t>(Side(width)) * static_cast<uint64_t>(Side(height));
        }
        const uint64_t scale = std::max<uint64_t>(1, (pixels + REFERENCE_PIXELS - 1) / REFERENCE_PIXELS);
        work = SvgAdd(work, SvgMultiply(inner, scale));
        return Count(pixels);
    }

    bool Count(uint64_t pixels)
    {
        m_pixels = SvgAdd(m_pixels, pixels);
        if (m_pixels > ZP_MAX_PICTURE_PIXELS)
            return Refuse(ZP_REFUSED_PICTURES, static_cast<long long>(m_pixels), ZP_MAX_PICTURE_PIXELS);
        return true;
    }

    SvgEmbedded& m_embedded;
    ZPRefusal& m_refusal;
    uint64_t m_pixels = 0;
    std::vector<std::unique_ptr<SvgTree>> m_trees;
    std::unordered_set<std::string_view> m_seen;
};
} // namespace

bool CheckSvgDocument(const unsigned char* data, size_t size, SvgEmbedded& embedded, ZPRefusal& refusal)
{
    refusal = ZPRefusal{};
    uint64_t work = 0;
    return Checker(embedded, refusal).Document(data, size, 0, work);
}
