#include "widgets/GuiToolbox.h"

#include <wx/gdicmn.h>
#include <wx/module.h>

#include <map>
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
    wxFontInfo info(wxSize(0, size));
    info.Family(family).Weight(weight).Underlined(underlined);
    if (!installed.empty())
        info.FaceName(installed);
    const wxFont font(info);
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
