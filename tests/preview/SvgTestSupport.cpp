#include "SvgTestSupport.h"

#include "support/PictureBytes.h"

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
