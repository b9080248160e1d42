#include "widgets/GuiToolbox.h"

#include <wx/gdicmn.h>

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
    const wxString installed = MapFaceName(face);
    const wxFontFamily family = installed.Contains("Mono") ? wxFONTFAMILY_MODERN : wxFONTFAMILY_DEFAULT;
    wxFontInfo info(wxSize(0, size));
    info.Family(family).Weight(weight).Underlined(underlined);
    if (!installed.empty())
        info.FaceName(installed);
    return wxFont(info);
}

wxFont GuiToolbox::GetFixedWidthFont(int size)
{
    wxFont font = MakeFont(size, "Courier");
    if (font.IsOk() && font.IsFixedWidth())
        return font;
    return MakeFont(size, "Lucida");
}
