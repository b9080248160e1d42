/*
 * Builds the strings that SVG tests feed in: whole documents, data references and gzip bytes. The
 * document builders all end in SvgDocument, which adds the root element, and pictures get into
 * them as base64 data references. Text is inserted as it is, without escaping, so callers must
 * pass valid markup. The last builders keep the text small while the drawing work grows with their
 * count arguments.
 */
#include "SvgTestSupport.h"

#include "support/PictureBytes.h"
#include "support/PngBuilder.h"

#include <wx/base64.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

std::string SvgDocument(const std::string& body, const std::string& attributes)
{
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" " +
           attributes + ">" + body + "</svg>\n";
}

std::string Gzip(const std::string& bytes)
{
    wxMemoryOutputStream out;
    {
        // The inner scope matters: the gzip stream writes its remaining data and trailer when it
        // is destroyed. Reading the size before that would cut the result short.
        wxZlibOutputStream gzip(out, wxZ_BEST_SPEED, wxZLIB_GZIP);
        gzip.Write(bytes.data(), bytes.size());
    }
    std::string compressed(out.GetSize(), '\0');
    out.CopyTo(compressed.data(), compressed.size());
    return compressed;
}

std::string PngDataHref(const wxImage& image)
{
    return DataHref("image/png", EncodedPicture(image, wxBITMAP_TYPE_PNG));
}

std::string DataHref(const std::string& mediaType, const std::string& bytes)
{
    // The length is passed along, so zero bytes in the data survive. Base64 uses no quotes or
    // angle brackets, so the result can stand in an attribute unescaped.
    return "data:" + mediaType + ";base64," + std::string(wxBase64Encode(bytes.data(), bytes.size()).utf8_str());
}

std::string DataHref(const std::string& mediaType, const std::vector<unsigned char>& bytes)
{
    return DataHref(mediaType, std::string(bytes.begin(), bytes.end()));
}

std::string Showing(const std::string& href)
{
    return SvgDocument("<image width=\"10\" height=\"10\" preserveAspectRatio=\"none\" xlink:href=\"" + href +
                       "\"/>");
}

// Group n holds fan references to group n - 1, so the text grows with fan * levels and the drawing
// with fan^levels. A fan of 10 on 3 levels takes 30 references in the groups and draws 1000
// squares. With 0 levels the square itself is used once.
std::string NestedUses(int fan, int levels)
{
    std::string body = "<defs><rect id=\"u0\" width=\"1\" height=\"1\"/>";
    for (int level = 1; level <= levels; ++level)
    {
        body += "<g id=\"u" + std::to_string(level) + "\">";
        for (int use = 0; use < fan; ++use)
            body += "<use xlink:href=\"#u" + std::to_string(level - 1) + "\"/>";
        body += "</g>";
    }
    return SvgDocument(body + "</defs><use xlink:href=\"#u" + std::to_string(levels) + "\"/>");
}

int AlphaAt(const wxImage& image, int x, int y)
{
    return image.HasAlpha() ? image.GetAlpha(x, y) : 255;
}

namespace
{
std::string Repeated(const std::string& text, int times)
{
    std::string out;
    out.reserve(text.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}
} // namespace

// Line i runs at y = 10 * i on a page 220 high, so lines from i = 23 on lie below it. The length
// may also exceed the page width of 176.
std::string DashedLines(int lines, int length, const std::string& dash)
{
    std::string body;
    for (int i = 0; i < lines; ++i)
        body += "<path d=\"M0 " + std::to_string(10 * i) + "H" + std::to_string(length) +
                "\" stroke=\"#000\" stroke-dasharray=\"" + dash + "\"/>";
    return SvgDocument(body, "width=\"176\" height=\"220\"");
}

// The picture is embedded once and each use refers to it, so more uses add drawing but hardly any
// text.
std::string PictureUses(int uses, int side, int drawn)
{
    const std::string size = "width=\"" + std::to_string(drawn) + "\" height=\"" + std::to_string(drawn) + "\"";
    return SvgDocument("<defs><image id=\"i\" " + size + " xlink:href=\"" +
                           DataHref("image/png", OneBitPng(static_cast<uint32_t>(side), static_cast<uint32_t>(side))) +
                           "\"/></defs>" + Repeated("<use xlink:href=\"#i\"/>", uses),
                       "width=\"176\" height=\"220\"");
}

std::string DrawingUses(int uses, int side)
{
    const std::string sides = std::to_string(side);
    // Encoding the inner document as base64 keeps its quotes from ending the outer attribute. The
    // divisions are whole: a side of 100 gives a centre of 50 and a radius of 33.
    const std::string inner = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + sides + "\" height=\"" + sides +
                              "\"><rect width=\"" + sides + "\" height=\"" + sides + "\" fill=\"#36a\"/><circle cx=\"" +
                              std::to_string(side / 2) + "\" cy=\"" + std::to_string(side / 2) + "\" r=\"" +
                              std::to_string(side / 3) + "\"/></svg>";
    return SvgDocument("<defs><image id=\"i\" width=\"176\" height=\"220\" xlink:href=\"" +
                           DataHref("image/svg+xml", inner) + "\"/></defs>" +
                           Repeated("<use xlink:href=\"#i\"/>", uses),
                       "width=\"176\" height=\"220\"");
}

std::string GradientStops(int stops, int rects)
{
    std::string body = "<defs><linearGradient id=\"g\">";
    // Offsets are i / stops, so four stops stand at 0, 0.25, 0.5 and 0.75 and none reaches 1. The
    // colours alternate, which makes each interval a full change of colour.
    for (int i = 0; i < stops; ++i)
        body += "<stop offset=\"" + std::to_string(static_cast<double>(i) / stops) + "\" stop-color=\"#" +
                (i % 2 ? "f00" : "00f") + "\"/>";
    return SvgDocument(body + "</linearGradient></defs>" +
                           Repeated("<rect width=\"176\" height=\"220\" fill=\"url(#g)\"/>", rects),
                       "width=\"176\" height=\"220\"");
}
