#include "widgets/GuiToolbox.h"

#include <wx/dcscreen.h>
#include <wx/gdicmn.h>
#include <wx/module.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace
{
struct FaceMapping
{
    const char* designed;
    const char* installed;
};

// Liberation fonts keep the metrics of the faces they replace; DejaVu stands in where none does.
constexpr FaceMapping FACE_MAPPINGS[] = {
    {"Helvetica Neue", "Liberation Sans"}, {"Helvetica", "Liberation Sans"},
    {"Arial", "Liberation Sans"},          {"Tahoma", "DejaVu Sans Condensed"},
    {"Courier", "Liberation Mono"},        {"Courier New", "Liberation Mono"},
    {"Lucida", "DejaVu Sans Mono"},        {"Microsoft Sans Serif", "Liberation Sans"},
};

// Fonts made so far: a page of property panels asks for the same few fonts hundreds of times, and every
// font the toolkit makes is looked up anew. Fonts share their data until changed, so a caller that
// changes its copy leaves the others alone.
using FontKey = std::tuple<int, wxString, wxFontWeight, bool>;
std::map<FontKey, wxFont>& MadeFonts()
{
    static std::map<FontKey, wxFont> fonts;
    return fonts;
}

// The character heights measured so far, by face, family, weight and point size: fonts of neighbouring pixel
// heights try the same point sizes, and an underline does not change the height.
using HeightKey = std::tuple<wxString, wxFontFamily, int, int>;
std::map<HeightKey, int>& MeasuredHeights()
{
    static std::map<HeightKey, int> heights;
    return heights;
}

// The fonts must go before the toolkit shuts down, not with the program's static data.
class MadeFontsModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override { MadeFonts().clear(); }

private:
    wxDECLARE_DYNAMIC_CLASS(MadeFontsModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(MadeFontsModule, wxModule);

// The font at the largest whole point size whose characters stand at most pixels high on the screen: the
// size the toolkit's own search for a pixel height finds. That search starts from the default size and
// halves and doubles its way there, and every size it tries loads the face anew; this one starts from
// the size a screen of 96 dots an inch gives (characters about 1.6 pixels a point high) and tries the
// sizes next to it. Null when no size fits.
wxFont FitToPixelHeight(const wxFontInfo& info, int pixels)
{
    wxFont font(info);
    if (!font.IsOk())
        return wxFont();
    std::optional<wxScreenDC> dc; // made when a height is first measured
    const auto fits = [&](int points)
    {
        const HeightKey key(info.GetFaceName(), info.GetFamily(), info.GetWeight(), points);
        auto measured = MeasuredHeights().find(key);
        if (measured == MeasuredHeights().end())
        {
            if (!dc)
                dc.emplace();
            font.SetPointSize(points);
            dc->SetFont(font);
            measured = MeasuredHeights().emplace(key, dc->GetCharHeight()).first;
        }
        return measured->second <= pixels;
    };
    int points = std::max(1, pixels * 5 / 8);
    if (fits(points))
    {
        while (points < pixels && fits(points + 1))
            ++points;
    }
    else
    {
        do
            --points;
        while (points > 0 && !fits(points));
        if (points == 0)
            return wxFont();
    }
    font.SetPointSize(points);
    return font;
}
} // namespace

wxString GuiToolbox::MapFaceName(const wxString& face)
{
    for (const FaceMapping& mapping : FACE_MAPPINGS)
    {
        if (face.IsSameAs(mapping.designed, false))
            return mapping.installed;
    }
    return wxString();
}

wxFont GuiToolbox::MakeFont(int size, const wxString& face, wxFontWeight weight, bool underlined)
{
    const FontKey key(size, face, weight, underlined);
    const auto made = MadeFonts().find(key);
    if (made != MadeFonts().end())
        return made->second;
    const wxString installed = MapFaceName(face);
    const wxFontFamily family = installed.Contains("Mono") ? wxFONTFAMILY_MODERN : wxFONTFAMILY_DEFAULT;
    wxFontInfo info;
    info.Family(family).Weight(weight).Underlined(underlined);
    if (!installed.empty())
        info.FaceName(installed);
    wxFont font = size > 0 ? FitToPixelHeight(info, size) : wxFont();
    if (!font.IsOk())
    {
        wxFontInfo pixelInfo(wxSize(0, size));
        pixelInfo.Family(family).Weight(weight).Underlined(underlined);
        if (!installed.empty())
            pixelInfo.FaceName(installed);
        font = wxFont(pixelInfo);
    }
    MadeFonts()[key] = font;
    return font;
}

wxFont GuiToolbox::GetFixedWidthFont(int size)
{
    wxFont font = MakeFont(size, "Courier");
    if (font.IsOk() && font.IsFixedWidth())
        return font;
    return MakeFont(size, "Lucida");
}
