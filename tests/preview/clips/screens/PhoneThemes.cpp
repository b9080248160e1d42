#include "PhoneThemes.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "ProgramClips.h"
#include "color/scheme/NewThemeScheme.h"
#include "color/scheme/ThmThemeColorizer.h"
#include "formats/ScalableTheme.h"
#include "formats/ThemeFileFactory.h"
#include "preview/FrameGrabberSources.h"
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeServices.h"

namespace
{
const int SHOT_SCALE = 2;
const int SHOT_GAP = 4;

// Themes get the program's theme files, frame sources, renderer, sheets and built-in pictures.
class ScreenServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<FrameGrabberSources>();
    }
    std::unique_ptr<CThemePreviewRenderer> CreatePreviewRenderer(CTheme& theme, const int32_t* icons) override
    {
        return std::make_unique<PreviewFactory>(&theme, icons);
    }
    void LoadPreviewSheets(const wxString& masks, const wxString& images) override
    {
        CResources::LoadSheets(masks, images);
    }
    // the built-in pictures of patches and images, as the program loads them
    wxImage LoadResourcePicture(const wxString& name) override { return LoadEmbeddedImage(name); }
};

bool Has(const wxString& tag, const char* word)
{
    return tag.Lower().Contains(word);
}

// The track of a scroll bar, which its thumb is drawn on: "Morelist_scrollbar" (its thumb
// "Morelist_scrollbar_frame"), "Popup_scrollbar_background", "qsn_cp_scroll_bg_middle".
bool IsScrollTrack(const wxString& tag)
{
    return Has(tag, "scroll") && (Has(tag, "background") || Has(tag, "scroll_bg") || Has(tag, "track") ||
                                  tag.Lower().EndsWith("scrollbar"));
}

// The colour a user's theme might give the colour of that tag: dark text on pale screens, lists, tabs and pop-ups
// (outlined in white), light text on the teal bars and the deep orange highlight; the selected tab takes the
// highlight and the other tabs the pop-ups' tint (the home screen's other tabs, which lie on a window of that tint,
// the screens' pale), so that a tab row stands apart from its band whether the band is pale or teal; a scroll bar's thumb dark on a track of its own pale tint, a month view's appointments in the
// pop-ups' tint, lines grey but the media list's rule, which the colour schemes colour with the highlights, in the
// highlight's colour. Shadows keep their own.
bool ThemeColour(const wxString& tag, wxColour& colour)
{
    // the Windows Mobile models' colours are numbered: the start menu's text, the today screen's text over the
    // wallpaper, the navigation bars, the today screen's lines and the labels on the bars; the start menu's
    // lines are grey too
    static const std::map<wxString, wxColour> numbered = {{"39", wxColour(25, 35, 45)},
                                                          {"4", wxColour(255, 255, 255)},
                                                          {"5", wxColour(20, 95, 120)},
                                                          {"6", wxColour(140, 150, 155)},
                                                          {"9", wxColour(255, 255, 255)},
                                                          {"tempID_05", wxColour(140, 150, 155)}};
    if (const auto it = numbered.find(tag); it != numbered.end())
    {
        colour = it->second;
        return true;
    }
    // the S60 families' lines take the lines' grey; their month view the pop-ups' tint, its heading and side panes
    // the deeper tint of a track
    if (tag == "line1" || tag == "line2")
    {
        colour = wxColour(140, 150, 155);
        return true;
    }
    if (Has(tag, "qsn_fr_cale_heading") || Has(tag, "qsn_fr_cale_side"))
    {
        colour = wxColour(190, 212, 218);
        return true;
    }
    if (Has(tag, "qsn_fr_cale"))
    {
        colour = wxColour(215, 235, 240);
        return true;
    }
    const bool text = Has(tag, "text") || Has(tag, "operatorname") || Has(tag, "time") ||
                      tag == "Desktop_title" || Has(tag, "cursor") || Has(tag, "prompt") || Has(tag, "clock") ||
                      Has(tag, "foreground");
    // the S60 families' texts on bars and highlights are the text groups 1 and 10
    const bool onBar = ((Has(tag, "highlight") || Has(tag, "title") || Has(tag, "softkey")) &&
                        !Has(tag, "desktop")) ||
                       tag == "text1" || tag == "text10";
    if (Has(tag, "shadow"))
        return false;
    if (Has(tag, "outline"))
        colour = wxColour(255, 255, 255);
    else if (Has(tag, "disabled"))
        colour = wxColour(140, 150, 155);
    else if (text)
        colour = onBar ? wxColour(255, 255, 255) : wxColour(25, 35, 45);
    else if (tag == "Tab_unselected")
        colour = wxColour(215, 235, 240);
    else if (Has(tag, "highlight") || Has(tag, "tab_active") || tag == "Tab_selected" ||
             tag == "Home_screen_tab_selected" || Has(tag, "fill") || Has(tag, "staples") ||
             Has(tag, "illumination") || Has(tag, "qsn_fr_list") || Has(tag, "qsn_fr_grid") ||
             Has(tag, "set_opt_foc") || Has(tag, "button_pressed") || Has(tag, "media_line") ||
             Has(tag, "media_melvor_line"))
        colour = wxColour(160, 64, 8);
    else if (IsScrollTrack(tag))
        colour = wxColour(190, 212, 218);
    else if (Has(tag, "frame") || Has(tag, "slider") || Has(tag, "scrollbar") || Has(tag, "scroll_handle"))
        colour = wxColour(15, 60, 80);
    else if (Has(tag, "title") || Has(tag, "softkey") || Has(tag, "statusbar") ||
             (Has(tag, "morelist") && !Has(tag, "background")) ||
             Has(tag, "qsn_bg_area") || Has(tag, "button_normal") || Has(tag, "tab_passive"))
        colour = wxColour(20, 95, 120);
    else if (Has(tag, "popup") || Has(tag, "notes") || Has(tag, "markings"))
        colour = wxColour(215, 235, 240);
    else
        colour = wxColour(240, 246, 242);
    return true;
}

// The background (A) and text (B) a user's theme might give the Kelto 208x320 models' colour schemes, and the
// text (A) and outline (B) of their system colours: deep orange highlights and teal bars with
// light labels, pale screens with dark text.
bool SchemeColours(const wxString& tag, wxColour& a, wxColour& b)
{
    static const std::map<wxString, std::pair<wxColour, wxColour>> schemes = {
        {"darkColor", {wxColour(160, 64, 8), wxColour(255, 255, 255)}},
        {"midColor", {wxColour(20, 95, 120), wxColour(255, 255, 255)}},
        {"lightColor", {wxColour(240, 246, 242), wxColour(25, 35, 45)}},
        {"clock", {wxColour(255, 255, 255), wxColour(25, 35, 45)}},
        {"operator", {wxColour(255, 255, 255), wxColour(25, 35, 45)}},
        {"softkeys", {wxColour(255, 255, 255), wxColour(25, 35, 45)}}};
    const auto it = schemes.find(tag);
    if (it == schemes.end())
        return false;
    a = it->second.first;
    b = it->second.second;
    return true;
}

// The text colour a user's theme might give a Kelto 3.0 skin text: light on the bars, tabs and highlights,
// dark on the screens and pop-ups.
wxColour SkinTextColour(const wxString& skin, const wxString& tag)
{
    const bool onBar = skin == "SoftKeys" || skin == "TitleBar" || skin == "Tabs" || Has(tag, "highlight") ||
                       Has(tag, "title");
    return onBar ? wxColour(255, 255, 255) : wxColour(25, 35, 45);
}

} // namespace

std::set<std::tuple<int, int, int>> Colour(CTheme& theme)
{
    std::set<std::tuple<int, int, int>> given;
    const auto give = [&](const wxString& tag, auto set)
    {
        wxColour colour;
        if (ThemeColour(tag, colour))
        {
            set(colour);
            given.emplace(colour.Red(), colour.Green(), colour.Blue());
        }
    };
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        const int kind = static_cast<int>(theme.GetPropertyType(i));
        if (kind == 3 || kind == 6 || kind == 8 || kind == 28)
            give(theme.GetColorTag(i), [&](const wxColour& c) { theme.SetColor(i, c); });
        else if (wxColour a, b; (kind == 5 || kind == 24) && SchemeColours(theme.GetColorSchemeTag(i), a, b))
        {
            theme.SetColorA(i, a);
            theme.SetColorB(i, b);
            given.emplace(a.Red(), a.Green(), a.Blue());
            given.emplace(b.Red(), b.Green(), b.Blue());
        }
        else if (kind == 20)
        {
            const wxColour text = SkinTextColour(theme.GetSkinID(i), theme.GetSkinTag(i));
            theme.SetTextColor(i, text);
            given.emplace(text.Red(), text.Green(), text.Blue());
        }
        else if (kind == 4 || kind == 7 || kind == 9)
        {
            give(theme.GetColorTagA(i), [&](const wxColour& c) { theme.SetColorA(i, c); });
            give(theme.GetColorTagB(i), [&](const wxColour& c) { theme.SetColorB(i, c); });
        }
        else if (wxColour tint; (kind == 11 || kind == 31) && ThemeColour(theme.GetImageTag(i), tint))
        {
            // as a colour scheme does: only what the picture holds shows it, so the colour is not counted
            theme.SetImageColorizationColor(i, tint);
        }
    }
    return given;
}

void ColourAsANewThemeOfTheBasicEditor(CTheme& theme)
{
    const ColorScheme colours = NewThemeSchemeColors(theme.GetFlags());
    SmallColorItemArray items;
    for (size_t i = 0; i < colours.size(); ++i)
        items.emplace_back(wxString::Format("Color%zu", i + 1), colours[i]);
    ThmThemeColorizer(&theme).ColorizeTheme(items, -1);
}

std::unique_ptr<CThemeServices> MakeScreenServices()
{
    return std::make_unique<ScreenServices>();
}

void UseScreenServices()
{
    RegisterSheetsAndClips();
    static const bool formats = []
    {
        RegisterThemeFileFormats();
        return true;
    }();
    (void)formats;
    if (!dynamic_cast<ScreenServices*>(&GetThemeServices()))
        SetThemeServices(MakeScreenServices());
}

const char* ColouringName(Colouring colouring)
{
    switch (colouring)
    {
    case Colouring::Own:
        break;
    case Colouring::Coloured:
        return "coloured theme";
    case Colouring::Scheme:
        return "new scheme";
    }
    return "own colours";
}

std::vector<std::string> ShippedStyles(int model)
{
    const unsigned flags = Phones::models[model].flags;
    if (flags & 0x800)
        return {};
    if (flags & 0x8000)
        return {"brenn_zorv", "brenn_simple"};
    if (flags & 0x10000)
        return {"S60_multi", "S60_rounded"};
    return {"pallin_multi", "pallin_rounded", "pallin_tech"};
}

std::unique_ptr<CScalableTheme> ShippedStyle(const std::string& name)
{
    auto set = std::make_unique<CScalableTheme>(wxString::Format("%s/%s.sets", VELLUMO_STYLES, name));
    if (!set->IsLoaded())
        throw std::runtime_error("the style set " + name + " did not load");
    return set;
}

std::unique_ptr<CTheme> PhoneTheme(int model, Colouring colouring, const std::string& style)
{
    UseScreenServices();
    auto theme = CPhoneModels().NewTheme(model, ArrayTextId(), nullptr);
    if (colouring == Colouring::Coloured)
        Colour(*theme);
    else if (colouring == Colouring::Scheme)
        ColourAsANewThemeOfTheBasicEditor(*theme);
    if (!style.empty())
        ShippedStyle(style)->Apply(theme.get());
    return theme;
}

std::vector<int> OneModelOfEachFamily()
{
    std::vector<int> first;
    std::set<std::tuple<const void*, const void*, const void*, unsigned>> seen;
    for (int model = 0; model < CPhoneModels().GetMaxModel(); ++model)
    {
        const Phones::CModel& record = Phones::models[model];
        if (seen.emplace(record.properties, record.screens, record.previews, record.flags).second)
            first.push_back(model);
    }
    return first;
}

int CellScale(const wxImage& screen, const wxSize& cell)
{
    const int across = cell.x / std::max(1, screen.GetWidth());
    const int down = cell.y / std::max(1, screen.GetHeight());
    return std::max(1, std::min(across, down));
}

wxImage SideBySide(const std::vector<wxImage>& screens, const wxSize& cell)
{
    wxImage row((cell.x + SHOT_GAP) * static_cast<int>(screens.size()) * SHOT_SCALE, cell.y * SHOT_SCALE);
    row.SetRGB(wxRect(row.GetSize()), 128, 128, 128);
    for (size_t p = 0; p < screens.size(); ++p)
    {
        const int scale = SHOT_SCALE * CellScale(screens[p], cell);
        row.Paste(screens[p].Scale(screens[p].GetWidth() * scale, screens[p].GetHeight() * scale),
                  (cell.x + SHOT_GAP) * static_cast<int>(p) * SHOT_SCALE, 0);
    }
    return row;
}

std::vector<wxImage> ScreenPictures(CTheme& theme)
{
    PreviewFactory factory(&theme, nullptr);
    std::vector<wxImage> screens;
    for (int p = 0; p < theme.GetMaxPreviewScreen(); ++p)
    {
        screens.emplace_back(theme.GetPreviewSize(p));
        factory.CreatePreview(p, screens.back());
    }
    return screens;
}

wxImage ScreensSideBySide(CTheme& theme)
{
    return SideBySide(ScreenPictures(theme), theme.GetMaxScreenSize());
}
