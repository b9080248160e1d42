/*
 * Makes the seeds of two fuzz targets: SVG documents behind a byte that tells plain from
 * compressed, and drawing answers behind the request they belong to. SvgSeeds puts some documents
 * together from fragments and takes the others from the helpers of the SVG tests. SvgAnswerSeeds
 * has the protocol's own encoder write each answer header, so the seeds follow its layout, and
 * adds the pixel bytes itself.
 */
#include "PictureSeeds.h"

#include "preview/SvgTestSupport.h"
#include "support/GifBuilder.h"
#include "support/JpegBuilder.h"
#include "support/PictureBytes.h"
#include "svgplayer/SvgDrawProtocol.h"

#include <wx/image.h>

namespace
{
std::string Plain(const std::string& document)
{
    // Built from a count and a character, because a literal "\0" would convert to an empty string
    // and the prefix would be lost.
    return std::string(1, '\0') + document;
}

wxImage Stripes()
{
    wxImage picture(6, 4);
    picture.SetRGB(wxRect(0, 0, 6, 2), 200, 40, 40);
    picture.SetRGB(wxRect(0, 2, 6, 2), 40, 40, 200);
    return picture;
}
} // namespace

namespace fuzz
{
Seeds SvgSeeds()
{
    const std::string shapes = SvgDocument(
        "<rect x=\"1\" y=\"1\" width=\"4\" height=\"3\" fill=\"#336699\" opacity=\"0.5\"/>"
        "<circle cx=\"6\" cy=\"6\" r=\"2\" stroke=\"#000\"/><ellipse cx=\"3\" cy=\"7\" rx=\"2\" ry=\"1\"/>"
        "<path d=\"M1 1 L9 2 Q5 5 2 9 C3 3 7 7 9 9 A2 2 0 0 1 5 5 Z\"/><polyline points=\"0,0 3,4 6,1\"/>"
        "<text x=\"1\" y=\"9\" font-size=\"3\">Ab<tspan dy=\"1\">c</tspan></text>");
    // Used twice: directly in the first image and again inside the embedded SVG, so that a picture
    // within a picture is met too.
    const std::string png = PngDataHref(Stripes());
    const std::string pictures = SvgDocument(
        "<image width=\"5\" height=\"5\" xlink:href=\"" + png + "\"/>"
        "<image x=\"5\" width=\"5\" height=\"5\" href=\"" + DataHref("image/jpeg", JpegOf(Stripes())) + "\"/>"
        "<image y=\"5\" width=\"5\" height=\"5\" xlink:href=\"" +
        DataHref("image/gif", GifBuilder(4, 4).Fill(2).Bytes()) + "\"/>"
        "<image x=\"5\" y=\"5\" width=\"5\" height=\"5\" xlink:href=\"" +
        DataHref("image/svg+xml", Showing(png)) + "\"/>");
    // The large rectangle takes the gradient, the clip path and the mask; the mask's white part is
    // 5 high, so only the upper half of the clipping circle shows. The polyline gets its filter
    // and marker through its class in the style sheet, and of its three points only the middle
    // one, 4,4, carries the marker.
    const std::string effects = SvgDocument(
        "<style>.s { filter: url(#f); marker-mid: url(#m) }</style>"
        "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#f00\"/><stop offset=\"1\"/></linearGradient>"
        "<clipPath id=\"c\"><circle cx=\"5\" cy=\"5\" r=\"4\"/></clipPath>"
        "<mask id=\"k\"><rect width=\"10\" height=\"5\" fill=\"#fff\"/></mask>"
        "<marker id=\"m\" markerWidth=\"2\" markerHeight=\"2\"><rect width=\"1\" height=\"1\"/></marker>"
        "<filter id=\"f\"><feGaussianBlur stdDeviation=\"0.5\"/><feOffset dx=\"1\"/>"
        "<feMorphology radius=\"1\"/><feTurbulence numOctaves=\"2\"/></filter>"
        "<symbol id=\"y\" viewBox=\"0 0 2 2\"><rect width=\"1\" height=\"1\"/></symbol></defs>"
        "<rect width=\"10\" height=\"10\" fill=\"url(#g)\" clip-path=\"url(#c)\" mask=\"url(#k)\"/>"
        "<polyline class=\"s\" points=\"1,1 4,4 8,2\" style=\"stroke: #000\"/><use xlink:href=\"#y\" x=\"4\"/>");
    // Written out whole, since the XML declaration and the document type must come before the root
    // element. The rectangle has no fill of its own: the blue is a default from the attribute list
    // in the document type.
    const std::string doctype =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"svg11.dtd\" "
        "[<!ATTLIST rect fill CDATA \"#00f\">]>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
        "<rect width=\"3\" height=\"3\"/>&amp;&#x41;</svg>\n";
    return {{"shapes.svg", Plain(shapes)},
            {"pictures.svg", Plain(pictures)},
            {"effects.svg", Plain(effects)},
            {"uses.svg", Plain(NestedUses(3, 3))},
            {"doctype.svg", Plain(doctype)},
            {"shapes.svgz", std::string(1, '\1') + Gzip(shapes)},
            // What costs librsvg more than its parts tell, small enough to draw: dashes, uses of a large
            // picture, gradient stops.
            {"dashes.svg", Plain(DashedLines(2, 400, "0.5 1"))},
            {"picture-uses.svg", Plain(PictureUses(40, 1024, 300))},
            {"drawing-uses.svg", Plain(DrawingUses(20, 400))},
            {"stops.svg", Plain(GradientStops(300, 30))}};
}
} // namespace fuzz

namespace fuzz
{
Seeds SvgAnswerSeeds()
{
    // The request: width and height in two bytes each, the fit flag, and the size of the pieces less one.
    const auto request = [](uint32_t width, uint32_t height, bool fit)
    {
        // Low byte first, in the six bytes that the answer target takes off the front. The last,
        // 0x3F, is 63, so the answer is fed in pieces of 64 bytes.
        return std::string{static_cast<char>(width & 0xFF), static_cast<char>(width >> 8),
                           static_cast<char>(height & 0xFF), static_cast<char>(height >> 8), fit ? '\1' : '\0',
                           '\x3F'};
    };
    const auto answer = [](const SvgDraw::Answer& fields)
    {
        const std::vector<unsigned char> header = SvgDraw::EncodeAnswerHeader(fields);
        // Four bytes for each pixel: 8 x 10 pixels add 320 bytes, and an answer of zero pixels is
        // the header alone.
        return std::string(header.begin(), header.end()) +
               std::string(size_t(fields.pixelWidth) * fields.pixelHeight * 4, '\x40');
    };
    // One answer serves two requests: 8 x 10 is the exact box that the unfitted request demands,
    // and 176 x 220 scaled into the fitted 12 x 10 box is limited by the height to 8 x 10.
    SvgDraw::Answer drawn;
    drawn.status = SvgDraw::DRAWN;
    drawn.sized = true;
    drawn.width = 176;
    drawn.height = 220;
    drawn.pixelWidth = 8;
    drawn.pixelHeight = 10;
    SvgDraw::Answer measured;
    measured.status = SvgDraw::DRAWN;
    measured.measured = true;
    measured.drawingWidth = 30;
    measured.drawingHeight = 40;
    SvgDraw::Answer refused;
    refused.status = SvgDraw::NO_MEMORY;
    return {{"drawn", request(8, 10, false) + answer(drawn)},
            {"fitted", request(12, 10, true) + answer(drawn)},
            {"measured", request(0, 0, false) + answer(measured)},
            {"no-memory", request(8, 10, false) + answer(refused)}};
}
} // namespace fuzz
