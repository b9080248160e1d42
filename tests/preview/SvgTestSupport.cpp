#include "SvgTestSupport.h"

#include "support/PreviewTestSupport.h"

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
    const std::string png = PngBytes(image);
    return "data:image/png;base64," + std::string(wxBase64Encode(png.data(), png.size()).utf8_str());
}

int AlphaAt(const wxImage& image, int x, int y)
{
    return image.HasAlpha() ? image.GetAlpha(x, y) : 255;
}
