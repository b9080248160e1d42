// genstyles: draws the style sets that ship with the program from data/styles/styles.tsv and packs each
// into "<set>.sets", a tar archive of an XML description and its PNG pictures.
//
// Usage: genstyles <styles.tsv> <output folder>
#include "Canvas.h"

#include "foundation/Exception.h"
#include "foundation/ImageOps.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"

#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// One picture of a style set, as a row of the manifest describes it.
struct StylePicture
{
    std::string name;
    int width = 0;
    int height = 0;
    std::string shape; // fill, gloss, frame, lines or edge
    wxColour top;
    wxColour bottom;
    wxColour border;
    double radius = 0;
    int margins[4] = {0, 0, 0, 0};
    std::vector<std::string> tags;
    int line = 0; // the manifest's row
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

wxColour Colour(const std::string& name)
{
    return name == "-" ? wxNullColour : Palette::Named(name);
}

StylePicture ParseRow(const std::vector<std::string>& cells)
{
    if (cells.size() != 11)
        throw std::invalid_argument("expected 11 columns, found " + std::to_string(cells.size()));
    StylePicture picture;
    picture.name = cells[1];
    const std::vector<std::string> size = Split(cells[2], 'x');
    if (size.size() != 2)
        throw std::invalid_argument("size is not WxH: " + cells[2]);
    picture.width = std::stoi(size[0]);
    picture.height = std::stoi(size[1]);
    picture.shape = cells[3];
    picture.top = Colour(cells[4]);
    picture.bottom = Colour(cells[5]);
    picture.border = Colour(cells[6]);
    picture.radius = std::stod(cells[7]);
    const std::vector<std::string> margins = Split(cells[8], ',');
    if (margins.size() != 4)
        throw std::invalid_argument("margins are not left,top,right,bottom: " + cells[8]);
    for (int i = 0; i < 4; ++i)
        picture.margins[i] = std::stoi(margins[i]);
    if (picture.margins[0] + picture.margins[2] >= picture.width ||
        picture.margins[1] + picture.margins[3] >= picture.height)
        throw std::invalid_argument("margins leave no middle in " + picture.name);
    picture.tags = Split(cells[9], ',');
    if (picture.tags.empty())
        throw std::invalid_argument(picture.name + " serves no tag");
    return picture;
}

wxImage Draw(const StylePicture& p)
{
    Canvas canvas(p.width, p.height, true);
    const double w = p.width;
    const double h = p.height;
    if (p.shape == "fill")
    {
        canvas.RoundRect(0.5, 0.5, w - 1, h - 1, p.radius, p.top, p.bottom, p.border);
    }
    else if (p.shape == "gloss")
    {
        // A gradient with a slightly lighter upper half, as a raised bar; the sheen stays faint enough for
        // labels on the bar.
        canvas.RoundRect(0.5, 0.5, w - 1, h - 1, p.radius, p.top, p.bottom, p.border);
        canvas.RoundRect(1.5, 1.5, w - 3, h / 2 - 1, std::max(0.0, p.radius - 1),
                         Palette::Lighter(p.top, 0.12), Palette::Lighter(p.top, 0.04));
    }
    else if (p.shape == "frame")
    {
        // A window frame: a border band around a light middle.
        canvas.RoundRect(0.5, 0.5, w - 1, h - 1, p.radius, p.top, p.bottom, p.border, 1.0);
        const double band = std::max(2, p.margins[0] / 2);
        canvas.RoundRect(band, band, w - 2 * band, h - 2 * band, std::max(0.0, p.radius - band),
                         Palette::Lighter(p.bottom, 0.85), Palette::Lighter(p.bottom, 0.7));
    }
    else if (p.shape == "lines")
    {
        // A dark plate with thin light rules across it.
        canvas.RoundRect(0.5, 0.5, w - 1, h - 1, p.radius, p.top, p.bottom, p.border);
        for (double y = 3.5; y < h - 2; y += 4)
            canvas.Line(2, y, w - 2, y, Palette::WithAlpha(Palette::Lighter(p.top, 0.5), 60));
    }
    else if (p.shape == "edge")
    {
        // The border alone: what lies under the picture shows through its middle.
        canvas.RoundRect(0.5, 0.5, w - 1, h - 1, p.radius, *wxTransparentColour, *wxTransparentColour, p.border);
    }
    else
    {
        throw std::invalid_argument("unknown shape '" + p.shape + "'");
    }
    return canvas.TakeImage();
}

// The tags of the older phones whose pictures carry the labels of title bars, soft keys, highlights and
// tabs.
bool CarriesLabels(const std::string& tag)
{
    static const char* const parts[] = {"Title_image",      "title_image",
                                        "Highlight_",       "highlight_",
                                        "Softkey",          "Standby_softkey",
                                        "Tab_image",        "Tab_selected_image",
                                        "screen_tab_image", "screen_tab_selected_image"};
    return std::any_of(std::begin(parts), std::end(parts),
                       [&](const char* part) { return tag.find(part) != std::string::npos; });
}

double Luminance(const wxColour& colour)
{
    const auto linear = [](unsigned char c)
    {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.Red()) + 0.7152 * linear(colour.Green()) + 0.0722 * linear(colour.Blue());
}

double Contrast(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The picture's pixel recoloured with colour as a theme's colour scheme recolours a style's pictures.
wxColour Overlaid(const wxColour& pixel, const wxColour& colour)
{
    wxImage one(1, 1);
    one.SetRGB(0, 0, pixel.Red(), pixel.Green(), pixel.Blue());
    ImageOps::ApplyOverlayBlending(one, colour);
    return wxColour(one.GetRed(0, 0), one.GetGreen(0, 0), one.GetBlue(0, 0));
}

// A bar and the label colour a theme gives the labels on it, with the contrast they need; the bar's picture
// is recoloured with the bar's colour.
struct LabelsOnBar
{
    const char* what;
    wxColour bar;   // none: the picture as it is
    wxColour label; // none: white or black, whichever reads better
    double contrast;
};

// A colour scheme (the basic editor gives every new theme one) recolours the picture with the bar's colour and
// gives the labels on it a colour that reads on that colour, dark on a light one, light on a dark one: they
// must read on the recoloured picture as on the colour, so the picture keeps the lightness of the colour it is
// recoloured with (near the middle grey that recolouring leaves unchanged). As it is, under a theme's own
// labels, light or dark, it reads with one of the two.
const LabelsOnBar LABEL_CASES[] = {
    {"the new scheme's dark labels on it recoloured with the scheme's pale green", wxColour(188, 201, 87),
     wxColour(54, 54, 54), 4.5},
    {"dark labels on it recoloured with a light scheme colour", wxColour(210, 230, 190), wxColour(27, 27, 27),
     4.5},
    {"white labels on it recoloured with a dark scheme colour", wxColour(42, 77, 95), wxColour(255, 255, 255),
     4.5},
    {"white or black labels on the picture as it is", wxNullColour, wxNullColour, 3.0},
};

// Every opaque pixel of the picture's middle column inside its border is checked.
void CheckLabels(const StylePicture& p, const wxImage& image)
{
    const auto tag = std::find_if(p.tags.begin(), p.tags.end(), CarriesLabels);
    if (tag == p.tags.end())
        return;
    const int x = image.GetWidth() / 2;
    for (int y = 2; y < image.GetHeight() - 2; ++y)
    {
        if (image.HasAlpha() && image.GetAlpha(x, y) < 255)
            continue;
        const wxColour pixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        for (const LabelsOnBar& c : LABEL_CASES)
        {
            const wxColour under = c.bar.IsOk() ? Overlaid(pixel, c.bar) : pixel;
            const double contrast = c.label.IsOk() ? Contrast(c.label, under)
                                                   : std::max(Contrast(*wxWHITE, under), Contrast(*wxBLACK, under));
            if (contrast >= c.contrast)
                continue;
            std::ostringstream message;
            message << p.name << " carries labels (" << *tag << "): " << c.what << " have a contrast of only "
                    << std::fixed << std::setprecision(1) << contrast << ":1 at row " << y;
            throw std::invalid_argument(message.str());
        }
    }
}

std::string Description(const std::vector<StylePicture>& pictures)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<morvane_scalable_theme>\n";
    for (const StylePicture& p : pictures)
    {
        xml += "  <image src=\"" + p.name + "\" left=\"" + std::to_string(p.margins[0]) + "\" top=\"" +
               std::to_string(p.margins[1]) + "\" right=\"" + std::to_string(p.margins[2]) + "\" bottom=\"" +
               std::to_string(p.margins[3]) + "\">\n";
        for (const std::string& tag : p.tags)
            xml += "    <element tag=\"" + tag + "\"/>\n";
        xml += "  </image>\n";
    }
    return xml + "</morvane_scalable_theme>\n";
}

CMemoryFile* Member(const std::string& name, const void* data, size_t size)
{
    return new CMemoryFile(wxString::FromUTF8(name.c_str()), static_cast<const unsigned char*>(data),
                           static_cast<unsigned long>(size));
}

// Draws and packs one set; `row` follows the picture being drawn, for the messages.
void WriteSet(const std::string& folder, const std::string& set, const std::vector<StylePicture>& pictures,
              int& row)
{
    CTar archive;
    const std::string xml = Description(pictures);
    archive.push_back(Member("description.xml", xml.data(), xml.size()));
    for (const StylePicture& p : pictures)
    {
        row = p.line;
        wxMemoryOutputStream png;
        const wxImage image = Draw(p);
        CheckLabels(p, image);
        if (!image.SaveFile(png, wxBITMAP_TYPE_PNG))
            throw std::runtime_error("cannot encode " + p.name);
        std::vector<char> bytes(png.GetLength());
        png.CopyTo(bytes.data(), bytes.size());
        archive.push_back(Member(p.name, bytes.data(), bytes.size()));
    }
    const std::string path = folder + "/" + set + ".sets";
    wxFileOutputStream out(wxString::FromUTF8(path.c_str()));
    if (!out.IsOk())
        throw std::runtime_error("cannot write " + path);
    archive.Write(out, wxString());
    if (!out.Close())
        throw std::runtime_error("cannot write " + path);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: genstyles <styles.tsv> <output folder>\n");
        return 2;
    }
    wxInitializer toolkit;
    wxImage::AddHandler(new wxPNGHandler);
    std::ifstream manifest(argv[1]);
    if (!manifest)
    {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    std::map<std::string, std::vector<StylePicture>> sets;
    std::string line;
    int row = 0;
    try
    {
        while (std::getline(manifest, line))
        {
            ++row;
            if (line.empty() || line[0] == '#')
                continue;
            const std::vector<std::string> cells = Split(line, '\t');
            sets[cells[0]].push_back(ParseRow(cells));
            sets[cells[0]].back().line = row;
        }
        for (const auto& [set, pictures] : sets)
            WriteSet(argv[2], set, pictures, row);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], row, error.what());
        return 1;
    }
    catch (CException* error)
    {
        std::unique_ptr<CException> owned(error);
        std::fprintf(stderr, "%s: %s\n", argv[1], owned->GetErrorMessage().utf8_str().data());
        return 1;
    }
    return 0;
}
