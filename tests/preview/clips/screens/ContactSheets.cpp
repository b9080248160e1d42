// Every model's screens to look at: a picture of each model's screens side by side, and contact sheets of
// several models a page with each model's index and name and each screen's index and name over it.
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

#include <wx/filename.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/imagpng.h>

#include "PhoneScreensTool.h"
#include "ProgramClips.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"

namespace
{
const int MODELS_PER_PAGE = 6;
const int MARGIN = 8;
const int GAP = 8;
const int HEADING = 22;   // the model's line
const int NAME_LINE = 12; // each of the two lines of a screen's name
const char FACE[] = "DejaVu Sans Condensed";

// One model's screens as drawn, with their names.
struct ModelScreens
{
    int model = 0;
    std::string name;
    wxSize cell;
    std::vector<wxImage> pictures;
    std::vector<std::string> screenNames;
};

int BandWidth(const ModelScreens& band)
{
    return static_cast<int>(band.pictures.size()) * (band.cell.x + GAP);
}

int BandHeight(const ModelScreens& band)
{
    return HEADING + 2 * NAME_LINE + band.cell.y + GAP * 2;
}

// The words of the text in at most two lines no wider than width; the second cut short where it must be.
std::pair<wxString, wxString> TwoLines(wxGraphicsContext& gc, const wxString& text, int width)
{
    const auto fits = [&](const wxString& line)
    {
        double w = 0, h = 0;
        gc.GetTextExtent(line, &w, &h);
        return w <= width;
    };
    wxString first;
    size_t at = 0;
    while (at < text.size())
    {
        const size_t space = text.find(' ', at + 1);
        const wxString longer = text.substr(0, space);
        if (!first.empty() && !fits(longer))
            break;
        first = longer;
        at = space == wxString::npos ? text.size() : space;
    }
    wxString second = text.substr(std::min(at + 1, text.size()));
    while (!second.empty() && !fits(second))
        second.RemoveLast();
    return {first, second};
}

wxImage Page(const std::vector<ModelScreens>& bands)
{
    int width = 0, height = MARGIN;
    for (const ModelScreens& band : bands)
    {
        width = std::max(width, BandWidth(band) + 2 * MARGIN);
        height += BandHeight(band);
    }
    wxImage page(width, height);
    page.SetRGB(wxRect(page.GetSize()), 255, 255, 255);
    int top = MARGIN;
    for (const ModelScreens& band : bands)
    {
        const int screensTop = top + HEADING + 2 * NAME_LINE;
        for (size_t p = 0; p < band.pictures.size(); ++p)
        {
            const int left = MARGIN + static_cast<int>(p) * (band.cell.x + GAP);
            // a frame shows where a pale screen ends
            page.SetRGB(wxRect(left - 1, screensTop - 1, band.cell.x + 2, band.cell.y + 2), 160, 160, 160);
            page.SetRGB(wxRect(left, screensTop, band.cell.x, band.cell.y), 128, 128, 128);
            const wxImage& picture = band.pictures[p];
            const int scale = CellScale(picture, band.cell);
            page.Paste(picture.Scale(picture.GetWidth() * scale, picture.GetHeight() * scale), left,
                       screensTop);
        }
        top += BandHeight(band);
    }
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(page));
    const wxFont heading(wxFontInfo(11).FaceName(FACE).Family(wxFONTFAMILY_SWISS).Bold());
    const wxFont names(wxFontInfo(8).FaceName(FACE).Family(wxFONTFAMILY_SWISS));
    top = MARGIN;
    for (const ModelScreens& band : bands)
    {
        gc->SetFont(heading, *wxBLACK);
        gc->DrawText(wxString::Format("%d  %s", band.model, band.name), MARGIN, top);
        gc->SetFont(names, wxColour(40, 40, 40));
        for (size_t p = 0; p < band.screenNames.size(); ++p)
        {
            const int left = MARGIN + static_cast<int>(p) * (band.cell.x + GAP);
            const auto [first, second] =
                TwoLines(*gc, wxString::Format("%zu %s", p, band.screenNames[p]), band.cell.x);
            gc->DrawText(first, left, top + HEADING);
            gc->DrawText(second, left, top + HEADING + NAME_LINE);
        }
        top += BandHeight(band);
    }
    gc.reset();
    return page;
}

// The model's screens in the theme, named.
ModelScreens Band(int model, CTheme& theme)
{
    ModelScreens band{model, Narrow(Phones::models[model].name), theme.GetMaxScreenSize(), ScreenPictures(theme), {}};
    for (int p = 0; p < theme.GetMaxPreviewScreen(); ++p)
        band.screenNames.push_back(theme.GetPreviewName(p).ToStdString());
    return band;
}

bool Save(wxImage image, const std::string& folder, const wxString& name)
{
    const wxString path = wxFileName(wxString::FromUTF8(folder), name).GetFullPath();
    // large pictures, written for looking at: quickly rather than small
    image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 1);
    const bool saved = image.SaveFile(path, wxBITMAP_TYPE_PNG);
    std::cout << path << (saved ? "" : ": not written") << "\n";
    return saved;
}

// Writes the bands of the models, one picture each (phone_<model><suffix>.png) and a contact sheet
// (sheet_<sheet>_<first>-<last>.png) for every MODELS_PER_PAGE of them; answers whether every file was written.
template <typename ThemeOf>
bool WriteBands(const std::string& folder, const std::vector<int>& models, const std::string& suffix,
                const std::string& sheet, ThemeOf themeOf)
{
    bool written = true;
    std::vector<ModelScreens> bands;
    for (const int model : models)
    {
        const auto theme = themeOf(model);
        bands.push_back(Band(model, *theme));
        written &= Save(SideBySide(bands.back().pictures, bands.back().cell), folder,
                        wxString::Format("phone_%d%s.png", model, suffix));
        if (static_cast<int>(bands.size()) == MODELS_PER_PAGE || model == models.back())
        {
            written &= Save(Page(bands), folder,
                            wxString::Format("sheet_%s_%03d-%03d.png", sheet, bands.front().model,
                                             bands.back().model));
            bands.clear();
        }
    }
    return written;
}
} // namespace

int WritePictures(const std::string& folder, const std::vector<int>& only)
{
    UseScreenServices();
    bool written = true;
    std::vector<int> chosen = only;
    if (chosen.empty())
        for (int model = 0; model < CPhoneModels().GetMaxModel(); ++model)
            chosen.push_back(model);
    for (const Colouring colouring : {Colouring::Own, Colouring::Coloured})
        written &= WriteBands(folder, chosen, colouring == Colouring::Own ? "_new" : "",
                              colouring == Colouring::Own ? "own" : "coloured",
                              [&](int model) { return PhoneTheme(model, colouring); });
    // the scheme only where the basic editor's colour-scheme tab gives it
    std::vector<int> schemed;
    std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(schemed), HasBasicEditor);
    if (!schemed.empty())
        written &= WriteBands(folder, schemed, "_scheme", "scheme",
                              [&](int model) { return PhoneTheme(model, Colouring::Scheme); });
    return written ? 0 : 1;
}

int WriteStylePictures(const std::string& folder, const std::vector<int>& only)
{
    UseScreenServices();
    const std::vector<int> chosen = only.empty() ? OneModelOfEachFamily() : only;
    // each style with the models that offer it, and no style on the models that offer any
    std::map<std::string, std::vector<int>> styles;
    for (const int model : chosen)
    {
        const std::vector<std::string> shipped = ShippedStyles(model);
        if (!shipped.empty())
            styles["none"].push_back(model);
        for (const std::string& style : shipped)
            styles[style].push_back(model);
    }
    bool written = true;
    for (const Colouring colouring : {Colouring::Own, Colouring::Scheme, Colouring::Coloured})
    {
        const std::string name = colouring == Colouring::Own ? "own" : colouring == Colouring::Scheme ? "scheme" : "coloured";
        for (const auto& [style, models] : styles)
            written &= WriteBands(folder, models, "_" + style + "_" + name, style + "_" + name,
                                  [&](int model)
                                  { return PhoneTheme(model, colouring, style == "none" ? "" : style); });
    }
    return written ? 0 : 1;
}
