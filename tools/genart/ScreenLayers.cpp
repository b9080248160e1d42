#include "ScreenLayers.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Glyphs.h"
#include "SampleText.h"
#include "ScreenDecor.h"
#include "TextRaster.h"
#include "WindowsMobileLayout.h"

using namespace Palette;

namespace
{
const char* const g_glyphs[] = {"phone", "document", "clock", "picture", "note", "folder", "wrench", "info"};
const char* const g_tones[] = {"teal", "green", "amber", "violet", "red", "slate"};

bool Has(const std::vector<std::string>& words, std::initializer_list<const char*> all)
{
    return std::all_of(all.begin(), all.end(), [&](const char* word) { return HasWord(words, word); });
}

// Deep water: a dark blue gradient with a few pale swells across it.
void Wallpaper(Canvas& canvas, const ClipRow& row)
{
    canvas.VerticalGradient(row.x, row.y, row.width, row.height, wxColour(24, 62, 96),
                            wxColour(20, 118, 140));
    const double step = row.height / 7.0;
    for (int k = 1; k < 7; ++k)
    {
        wxGraphicsPath path = canvas.Gc().CreatePath();
        const double y = row.y + k * step;
        path.MoveToPoint(row.x, y);
        path.AddCurveToPoint(row.x + row.width * 0.3, y - step * 0.45, row.x + row.width * 0.6,
                             y + step * 0.45, row.x + row.width, y - step * 0.1);
        canvas.Gc().SetBrush(wxNullGraphicsBrush);
        canvas.Gc().SetPen(canvas.Gc().CreatePen(wxGraphicsPenInfo(WithAlpha(*wxWHITE, 26 + 6 * k), 2.0)));
        canvas.Gc().StrokePath(path);
    }
}

// The shading of a bar that the preview tints with a colour of the theme: a neutral grey, which takes the
// colour unchanged, lighter towards its top edge and darker towards its bottom, `height` rows from `top`.
void TintedBar(Canvas& canvas, const ClipRow& row, double top, double height)
{
    canvas.FillRect(row.x, top, row.width, height, wxColour(127, 127, 127));
    canvas.VerticalGradient(row.x, top, row.width, height * 0.4, WithAlpha(*wxWHITE, 70), WithAlpha(*wxWHITE, 0));
    canvas.VerticalGradient(row.x, top + height * 0.7, row.width, height * 0.3, WithAlpha(*wxBLACK, 0),
                            WithAlpha(*wxBLACK, 60));
    canvas.Line(row.x, top + 0.5, row.x + row.width, top + 0.5, WithAlpha(*wxWHITE, 90));
}

// A dark bar with a lighter top edge, as wide as the clip, `height` rows from `top`.
void Bar(Canvas& canvas, const ClipRow& row, double top, double height)
{
    canvas.VerticalGradient(row.x, top, row.width, height, WithAlpha(Named("slate"), 235),
                            WithAlpha(Named("ink"), 245));
    canvas.Line(row.x, top + 0.5, row.x + row.width, top + 0.5, WithAlpha(*wxWHITE, 70));
}

// A round tile with a white symbol.
void Tile(Canvas& canvas, double x, double y, double side, int index)
{
    const wxColour tone = Named(g_tones[index % 6]);
    canvas.RoundRect(x, y, side, side, side * 0.25, Lighter(tone, 0.25), Darker(tone, 0.15),
                     Darker(tone, 0.35));
    const double inner = side * 0.64;
    DrawGlyph(canvas.Gc(), g_glyphs[index % 8], x + (side - inner) / 2, y + (side - inner) / 2, inner,
              *wxWHITE, false);
}

// A light panel with a border and a soft shadow below and to the right.
void Panel(Canvas& canvas, const wxRect& panel)
{
    canvas.RoundRect(panel.x + 3, panel.y + 3, panel.width - 3, panel.height - 3, 4, WithAlpha(*wxBLACK, 60),
                     WithAlpha(*wxBLACK, 60));
    canvas.RoundRect(panel.x, panel.y, panel.width - 3, panel.height - 3, 4, Named("white"), Named("mist"),
                     Named("teallight"));
}

void Panel(Canvas& canvas, const ClipRow& row)
{
    Panel(canvas, wxRect(row.x, row.y, row.width, row.height));
}

// The start screen's tiles: three columns of round tiles, as many rows as fit.
void TileGrid(Canvas& canvas, const ClipRow& row)
{
    const double cell = row.width / 3.0, side = std::floor(cell * 0.6);
    int k = 0;
    for (double y = row.y + (cell - side) / 2; y + side <= row.y + row.height; y += cell)
        for (int c = 0; c < 3; ++c)
            Tile(canvas, row.x + c * cell + (cell - side) / 2, y, side, k++);
}

// The chosen contact's row: a pale band a list row high across the middle of the clip, and on it round
// buttons with symbols, side by side from its right end.
void Options(Canvas& canvas, const ClipRow& row)
{
    const double band = 26, top = row.y + (row.height - band) / 2, side = band - 4;
    canvas.RoundRect(row.x, top, row.width, band, 4, Lighter(Named("teal"), 0.75), Lighter(Named("teal"), 0.6),
                     Named("teal"));
    for (int k = 0; k < 3; ++k)
        Tile(canvas, row.x + row.width - (k + 1) * (side + 6), top + 2, side, k);
}

// --- The Windows Mobile screens: an icon beside each entry of a list, the big clock of the today screen, the
// reminder the pop-up shows, the start menu's shadow and the pressed start key.

// The mask text whose list the decor marks.
const ClipRow* MobileList(const ClipSheet& masks, const std::string& element)
{
    const std::string prefix = masks.rows.empty() ? "" : masks.PrefixOf(masks.rows.front());
    if (element == "arvast_today_screen_decor")
        return masks.Find(prefix + "_arvast_today_screen_text");
    if (element == "arvast_start_menu_decor")
        return masks.Find(prefix + "_arvast_start_menu_text");
    if (element == "contacts_screen_decors")
        return masks.Find(prefix + "_contacts_screen_text");
    return nullptr;
}

// The menu opened over the contact list: a panel round the column of its entries, from the top of the
// clip down to a little below its last entry, and the pale band behind its selected entry across the panel.
// Where the sheet names no entries, the panel fills the clip.
void OpenMenu(Canvas& canvas, const ClipSheet& masks, const ClipRow& row)
{
    const std::string prefix = masks.rows.empty() ? "" : masks.PrefixOf(masks.rows.front());
    const ClipRow* selected = masks.Find(prefix + "_contact_screen_menu_text_selected");
    const ClipRow* entries = masks.Find(prefix + "_contact_screen_menu_text");
    if (!selected || !entries)
    {
        Panel(canvas, row);
        return;
    }
    // the pop-up keeps the same margin either side of its entries, its frame whole inside the screen
    const int left = std::min(selected->x, entries->x) - 8;
    const int widest = std::max(selected->x + selected->width, entries->x + entries->width);
    const int right = std::min(row.x + row.width, widest + 8);
    const wxRect panel(left, row.y, right - left, entries->y + entries->height + 8 - row.y);
    Panel(canvas, panel);
    canvas.RoundRect(panel.x + 4, selected->y, panel.width - 11, selected->height, 4, Lighter(Named("teal"), 0.75),
                     Lighter(Named("teal"), 0.6), Named("teal"));
}

bool MobileShapes(Canvas& canvas, const ClipRow& row, const std::string& element, const ClipSheet& masks)
{
    if (const ClipRow* list = MobileList(masks, element))
    {
        for (const ListRow& entry : MobileRows(masks, *list))
        {
            // in a narrow column of its own, or at the left of a layer across the screen
            const double side = std::min(16, row.width - 2);
            const double x = row.width > 3 * side ? row.x + 4 : row.x + (row.width - side) / 2;
            const double y = entry.top + (MOBILE_LINE - side) / 2;
            canvas.RoundRect(x, y, side, side, 3, Lighter(Named("teal"), 0.3), Named("teal"), Darker(Named("teal"), 0.3));
            if (!entry.glyph.empty())
                DrawGlyph(canvas.Gc(), entry.glyph, x + 2, y + 2, side - 4, *wxWHITE, false);
        }
        return true;
    }
    if (element == "menu_background")
    {
        OpenMenu(canvas, masks, row);
        return true;
    }
    if (element == "arvast_start_menu_frame_decor")
    {
        // a soft shadow along the pop-up's right edge down to its foot, fading in from the top
        const int width = std::min(6, row.width), fade = 20;
        for (int y = 0; y < fade; ++y)
            canvas.HorizontalGradient(row.x, row.y + y, width, 1, WithAlpha(*wxBLACK, 90 * (y + 1) / fade),
                                      WithAlpha(*wxBLACK, 0));
        canvas.HorizontalGradient(row.x, row.y + fade, width, row.height - fade, WithAlpha(*wxBLACK, 90),
                                  WithAlpha(*wxBLACK, 0));
        return true;
    }
    if (element == "arvast_start_menu_pressed_background_decor")
    {
        // a pressed key darkens: the start text stays light on it
        canvas.RoundRect(row.x, row.y, row.width, row.height, row.height / 2.0, WithAlpha(*wxBLACK, 170),
                         WithAlpha(Named("tealdark"), 200));
        return true;
    }
    if (element == "arvast_popup_content_decor")
    {
        canvas.RoundRect(row.x, row.y, row.width, row.height, 4, Named("mist"), *wxWHITE, Named("slate"));
        canvas.Circle(row.x + 22, row.y + 24, 12, Lighter(Named("amber"), 0.2), Named("amber"), Darker(Named("amber"), 0.3));
        DrawGlyph(canvas.Gc(), "clock", row.x + 14, row.y + 16, 16, *wxWHITE, false);
        for (int i = 0; i < 2; ++i)
            canvas.RoundRect(row.x + 12 + i * (row.width - 24) / 2.0 + (i ? 4 : 0), row.y + row.height - 32,
                             (row.width - 24) / 2.0 - 4, 22, 4, WithAlpha(Named("teallight"), 255), Named("mist"),
                             Named("teal"));
        return true;
    }
    if (element == "today_screen_clock_decor")
        canvas.RoundRect(row.x + 4, row.y + 4, row.width - 8, row.height - 8, 8, WithAlpha(*wxBLACK, 80),
                         WithAlpha(*wxBLACK, 110));
    return element == "today_screen_clock_decor" || element == "arvast_popup_titlebar_text_decor";
}

void MobileWords(wxImage& picture, const ClipRow& row, const std::string& element)
{
    if (element == "today_screen_clock_decor")
    {
        const int big = std::min(row.height - 30, 44);
        const int top = row.y + (row.height - big - 18) / 2;
        const ShapeGrid clock = RasterLine("12:45", big, false);
        SetScreenWords(picture, row, "12:45", row.x + (row.width - clock.Width()) / 2, top, big, false, *wxWHITE,
                 row.x + row.width);
        const ShapeGrid date = RasterLine("Monday, 12 March", 13, false);
        SetScreenWords(picture, row, "Monday, 12 March", row.x + (row.width - date.Width()) / 2, top + big + 4, 13,
                 false, *wxWHITE, row.x + row.width);
    }
    // the title band under the reminder's title is pale in the phone's colours: its words are dark
    if (element == "arvast_popup_titlebar_text_decor")
        SetScreenWords(picture, row, "Reminder", row.x + 2, row.y + 3, row.height - 6, true, Named("ink"),
                       row.x + row.width);
    if (element == "arvast_popup_content_decor")
    {
        SetScreenWords(picture, row, "Meeting 10:00", row.x + 42, row.y + 12, 13, true, Named("ink"), row.x + row.width - 6);
        SetScreenWords(picture, row, "Room 4, with Anna", row.x + 42, row.y + 30, 12, false, Named("slate"),
                 row.x + row.width - 6);
        SetScreenWords(picture, row, "Starts in 15 minutes", row.x + 42, row.y + 47, 12, false, Named("slate"),
                 row.x + row.width - 6);
        const int keyWidth = (row.width - 24) / 2 - 4, keyTop = row.y + row.height - 27;
        const char* keys[] = {"Snooze", "Dismiss"};
        for (int i = 0; i < 2; ++i)
        {
            const ShapeGrid label = RasterLine(keys[i], 12, false);
            const int left = row.x + 12 + i * ((row.width - 24) / 2 + 4);
            SetScreenWords(picture, row, keys[i], left + (keyWidth - label.Width()) / 2, keyTop, 12, false, Named("ink"),
                     left + keyWidth);
        }
    }
}

bool DrawLayer(Canvas& canvas, const ClipRow& row, const std::vector<std::string>& words)
{
    if (row.name.find("stwater") != std::string::npos)
        Wallpaper(canvas, row);
    else if (HasWord(words, "dim"))
        canvas.FillRect(row.x, row.y, row.width, row.height, WithAlpha(*wxBLACK, 120));
    else if (HasWord(words, "glass"))
    {
        canvas.VerticalGradient(row.x, row.y, row.width, 12, WithAlpha(*wxWHITE, 110),
                                WithAlpha(*wxWHITE, 40));
        canvas.VerticalGradient(row.x, row.y + row.height - 24, row.width, 12, WithAlpha(*wxWHITE, 70),
                                WithAlpha(*wxWHITE, 15));
    }
    else if (Has(words, {"navigation", "barx"}))
    {
        TintedBar(canvas, row, row.y, 25);
        TintedBar(canvas, row, row.y + row.height - 25, 25);
    }
    else if (Has(words, {"navigation", "bar"}))
        Bar(canvas, row, row.y, row.height);
    else if (Has(words, {"default", "background"}))
        canvas.VerticalGradient(row.x, row.y, row.width, row.height, Named("mist"), Named("teallight"));
    else if (Has(words, {"text", "shadow"}))
        canvas.RoundRect(row.x, row.y, row.width, row.height, 6, WithAlpha(*wxBLACK, 90),
                         WithAlpha(*wxBLACK, 60));
    else if (Has(words, {"start", "screen", "decors"}))
        TileGrid(canvas, row);
    else if (Has(words, {"contacts", "background"}))
        canvas.VerticalGradient(row.x, row.y, row.width, row.height, Named("white"), Named("mist"));
    else if (Has(words, {"contact", "option"}))
        Options(canvas, row);
    else if (Has(words, {"menu", "background"}))
        Panel(canvas, row);
    else if (Has(words, {"start", "menu", "decor"}))
        canvas.RoundRect(row.x, row.y, row.width, row.height, 3, WithAlpha(Named("teal"), 170),
                         WithAlpha(Named("tealdark"), 120));
    else
        return false;
    return true;
}
} // namespace

bool DrawScreenLayer(const ClipRow& row, const std::string& element, const ClipSheet* masks, wxImage& picture)
{
    Canvas canvas(row.width, row.height, true);
    canvas.Gc().Translate(-row.x, -row.y);
    if (!(masks && MobileShapes(canvas, row, element, *masks)) && !DrawLayer(canvas, row, ElementWords(element)))
        return false;
    picture = canvas.TakeImage();
    MobileWords(picture, row, element);
    return true;
}

bool StacksScreenLayers(const ClipSheet& sheet)
{
    const std::string family = sheet.Family();
    return family == "ARVAST" || family == "BRENN";
}
