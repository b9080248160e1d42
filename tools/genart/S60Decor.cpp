#include "S60Decor.h"

#include <algorithm>
#include <iterator>

#include <wx/brush.h>

#include "AppGrid.h"
#include "Glyphs.h"
#include "ScreenDecor.h"
#include "TextRaster.h"

using namespace Palette;

namespace
{
const char* const g_tones[] = {"teal", "green", "amber", "violet", "red", "slate"};

void IconTile(Canvas& canvas, double x, double y, double side, const std::string& glyph, int tone)
{
    const wxColour colour = Named(g_tones[tone % 6]);
    canvas.RoundRect(x, y, side, side, side * 0.22, Lighter(colour, 0.25), Darker(colour, 0.1),
                     Darker(colour, 0.3));
    const double inner = side * 0.64;
    DrawGlyph(canvas.Gc(), glyph, x + (side - inner) / 2, y + (side - inner) / 2, inner, *wxWHITE, false);
}

// A translucent dark panel with a light edge, as the themes lay behind their shortcuts.
void Panel(Canvas& canvas, double x, double y, double w, double h)
{
    canvas.RoundRect(x, y, w, h, 8, WithAlpha(*wxBLACK, 120), WithAlpha(*wxBLACK, 160),
                     WithAlpha(*wxWHITE, 90));
}

// A row of shortcut icons across the band.
void Shortcuts(Canvas& canvas, double x, double y, double w, double h, int count)
{
    static const char* const glyphs[] = {"phone", "document", "picture", "note", "computer", "clock"};
    const double side = std::min(h - 10, w / count - 10);
    for (int k = 0; k < count; ++k)
        IconTile(canvas, x + (w / count) * k + (w / count - side) / 2, y + (h - side) / 2, side,
                 glyphs[k % 6], k);
}

// The keys of the mini keyboard's letters: three rows, the lower ones set in by half a key.
struct Key
{
    wxRect box;
    std::string letter;
};

std::vector<Key> LetterKeys(const ClipRow& row)
{
    static const char* const rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    std::vector<Key> keys;
    const double pitch = row.width / 10.0, height = row.height / 3.0;
    for (int r = 0; r < 3; ++r)
    {
        const std::string letters = rows[r];
        const double left = row.x + (10 - static_cast<int>(letters.size())) * pitch / 2;
        for (size_t k = 0; k < letters.size(); ++k)
            keys.push_back(
                {wxRect(static_cast<int>(left + k * pitch) + 1, static_cast<int>(row.y + r * height) + 1,
                        static_cast<int>(pitch) - 2, static_cast<int>(height) - 2),
                 letters.substr(k, 1)});
    }
    return keys;
}

// A chevron of two strokes pointing `dx` (-1 left, 1 right) or, with dx 0, down; its point at (x, y).
void Chevron(Canvas& canvas, double x, double y, double size, int dx, const wxColour& colour,
             double stroke = 2)
{
    const double bx = dx == 0 ? size : -dx * size, by = dx == 0 ? -size : size;
    canvas.Line(x, y, x + (dx == 0 ? -bx : bx), y + (dx == 0 ? by : -by), colour, stroke);
    canvas.Line(x, y, x + bx, y + by, colour, stroke);
}

// The foot of the status band over the standbys.
const int STATUS_BOTTOM = 69;

// The standby's clock and date stand on a dark panel of their own, so they read on any wallpaper; the panel
// keeps clear of the status band.
wxRect StandbyClockPanel(const ClipRow& row)
{
    return wxRect(row.x + 60, STATUS_BOTTOM + 6, row.width - 120, 106);
}

// The standby's notices: what came in since the phone was last looked at, a line each on a dark panel of
// their own, centred in the free band (top, bottom) of the standby.
struct Notice
{
    const char* glyph;
    const char* words;
};

const Notice g_notices[] = {
    {"document", "2 new messages"}, {"clock", "Meeting 10:00"}, {"phone", "1 missed call"}};
const int NOTICE_PITCH = 28, NOTICE_ROWS = 16, NOTICE_ICON = 18;

wxRect NoticePanel(const ClipRow& row, int top, int bottom)
{
    const int height = NOTICE_PITCH * static_cast<int>(std::size(g_notices)) + 12;
    return wxRect(row.x + 20, (top + bottom - height) / 2, row.width - 40, height);
}

void NoticeShapes(Canvas& canvas, const wxRect& panel)
{
    Panel(canvas, panel.x, panel.y, panel.width, panel.height);
    for (size_t k = 0; k < std::size(g_notices); ++k)
        DrawGlyph(canvas.Gc(), g_notices[k].glyph, panel.x + 12,
                  panel.y + 6 + k * NOTICE_PITCH + (NOTICE_PITCH - NOTICE_ICON) / 2.0, NOTICE_ICON, *wxWHITE,
                  false);
}

void NoticeWords(wxImage& picture, const ClipRow& row, const wxRect& panel)
{
    for (size_t k = 0; k < std::size(g_notices); ++k)
        SetScreenWords(picture, row, g_notices[k].words, panel.x + 40,
                       panel.y + 6 + static_cast<int>(k) * NOTICE_PITCH + (NOTICE_PITCH - NOTICE_ROWS) / 2,
                       NOTICE_ROWS, false, *wxWHITE, panel.GetRight() - 8);
}

// The free band of the first model's standby: between its clock panel and its shortcuts.
wxRect PellorNotices(const ClipRow& row)
{
    return NoticePanel(row, StandbyClockPanel(row).GetBottom(), row.y + row.height - 120);
}

// The free band of the second model's standby: between the status band and the tab bar over its clock panel.
const int SOBRINT_TABS_TOP = 312;

wxRect SobrintNotices(const ClipRow& row)
{
    return NoticePanel(row, STATUS_BOTTOM, SOBRINT_TABS_TOP);
}

// The standby's soft keys: a dark strip along the foot of its picture.
wxRect StandbySoftKeys(const ClipRow& row)
{
    const int height = row.name.rfind("sobrint_", 0) == 0 ? 30 : 46;
    return wxRect(row.x, row.y + row.height - height, row.width, height);
}

void StandbySoftKeyWords(wxImage& picture, const ClipRow& row)
{
    const wxRect keys = StandbySoftKeys(row);
    const int rows = 14, top = keys.y + (keys.height - rows) / 2;
    SetScreenWords(picture, row, "Menu", keys.x + 6, top, rows, true, *wxWHITE, keys.x + keys.width / 2);
    const ShapeGrid right = RasterLine("Contacts", rows, true);
    SetScreenWords(picture, row, "Contacts", keys.GetRight() - 5 - right.Width(), top, rows, true, *wxWHITE,
                   keys.x + keys.width);
}

// The volume scale: six steps from left to right, each taller than the one before, standing on one foot line
// beside the ringing volume's name. Both volume clips share their top left corner; the level clip fills the
// steps that lie wholly inside it, the scale outlines them all.
void Volume(Canvas& canvas, const ClipRow& row, bool level)
{
    const int steps = 6;
    const double pitch = 6, width = 4, foot = row.y + 18;
    for (int k = 0; k < steps; ++k)
    {
        const double left = row.x + 1 + k * pitch, height = 6 + 2.4 * k;
        if (level && left + width > row.x + row.width)
            break;
        if (level)
            canvas.RoundRect(left, foot - height, width, height, 1, Lighter(Named("amber"), 0.2),
                             Darker(Named("amber"), 0.15), Darker(Named("amber"), 0.35));
        else
            canvas.RoundRect(left, foot - height, width, height, 1, WithAlpha(*wxWHITE, 160),
                             WithAlpha(*wxWHITE, 110), Named("slate"));
    }
}
} // namespace

bool S60Shapes(Canvas& canvas, const ClipRow& row, const std::string& element, const ClipSheet& masks)
{
    const bool sobrint = row.name.rfind("sobrint_", 0) == 0;
    if (element == "standby_theme_zorv_decor")
    {
        const wxRect clock = StandbyClockPanel(row);
        Panel(canvas, clock.x, clock.y, clock.width, clock.height);
        Shortcuts(canvas, row.x + 10, row.y + row.height - 120, row.width - 20, 60, 5);
        NoticeShapes(canvas, PellorNotices(row));
        const wxRect keys = StandbySoftKeys(row);
        canvas.VerticalGradient(keys.x, keys.y, keys.width, keys.height, WithAlpha(*wxBLACK, 150),
                                WithAlpha(*wxBLACK, 200));
    }
    else if (element == "standby_theme_zorv_bottom_decor")
    {
        const wxRect keys = StandbySoftKeys(row);
        const double height = keys.y - 4 - row.y;
        Panel(canvas, row.x, row.y, row.width, height);
        Shortcuts(canvas, row.x + row.width * 0.45, row.y + 8, row.width * 0.55 - 6, height - 16, 3);
        Panel(canvas, keys.x, keys.y, keys.width, keys.height);
    }
    else if (element == "standby_bg_unlimited_270_480")
        NoticeShapes(canvas, SobrintNotices(row));
    else if (element == "standby_theme_zorv_tabs_decor")
    {
        static const char* const glyphs[] = {"clock", "document", "note", "hat"};
        const double w = row.width / 4.0;
        Panel(canvas, row.x + 2, row.y + 2, row.width - 4, row.height - 4);
        canvas.RoundRect(row.x + 4, row.y + 4, w - 8, row.height - 8, 6, WithAlpha(*wxWHITE, 120),
                         WithAlpha(*wxWHITE, 70));
        for (int k = 0; k < 4; ++k)
            DrawGlyph(canvas.Gc(), glyphs[k], row.x + k * w + (w - 22) / 2, row.y + (row.height - 22) / 2, 22,
                      *wxWHITE, false);
    }
    else if (element == "desktop_decor_icon")
    {
        // the menu's applications that have no icon clip of their own, and on the second model also the
        // first, whose clip is too low for its tile: the decor shows the tile's foot
        const auto cells = S60Grid(masks, sobrint);
        for (size_t i = sobrint ? 0 : 8; i < cells.size(); ++i)
        {
            const AppCell& cell = cells[i];
            IconTile(canvas, cell.left + (cell.width - cell.iconSide) / 2.0, cell.iconTop, cell.iconSide,
                     cell.glyph, static_cast<int>(i));
        }
    }
    else if (element == "desktop_icon_vossel")
    {
        // the first application's tile at the size and height of its row's tiles
        const auto cells = S60Grid(masks, true);
        if (cells.empty())
            return false;
        const AppCell& cell = cells.front();
        IconTile(canvas, cell.left + (cell.width - cell.iconSide) / 2.0, cell.iconTop, cell.iconSide,
                 cell.glyph, 0);
    }
    else if (element == "qwerty_mini_keyboard_background")
        canvas.VerticalGradient(row.x, row.y, row.width, row.height, Named("slate"), Named("ink"));
    else if (element == "qwerty_mini_normal_aphanum_button")
        for (const Key& key : LetterKeys(row))
            canvas.RoundRect(key.box.x, key.box.y, key.box.width, key.box.height, 3, *wxWHITE, Named("mist"),
                             Named("slate"));
    else if (element == "qwerty_mini_navi_pane_decor")
        canvas.VerticalGradient(row.x, row.y, row.width, row.height, WithAlpha(*wxWHITE, 60),
                                WithAlpha(*wxWHITE, 20));
    else if (element == "qwerty_mini_navi_pane_recipient_button")
        canvas.RoundRect(row.x, row.y, row.width, row.height, 5, Named("mist"), Named("teallight"),
                         Named("teal"));
    else if (element == "qwerty_mini_done_decor")
        IconTile(canvas, row.x, row.y, std::min(row.width, row.height), "check", 1);
    else if (element == "settings_volume_bg_volume" || element == "settings_volume_volume")
        Volume(canvas, row, element == "settings_volume_volume");
    else if (element == "calendar_navi_pane_left_arrow" || element == "calendar_navi_pane_right_arrow")
    {
        const int dx = element == "calendar_navi_pane_left_arrow" ? -1 : 1;
        Chevron(canvas, row.x + row.width / 2.0 + dx * row.width / 4.0, row.y + row.height / 2.0,
                row.width / 3.0, dx, Named("slate"));
    }
    else if (element == "navigation_slider_volume_decor")
    {
        // the chosen setting opens a list of its own; a light chevron edged dark reads on pale and deep
        // highlights
        const double x = row.x + row.width - 6, y = row.y + row.height / 2.0;
        Chevron(canvas, x, y, 5, 1, Named("slate"), 4);
        Chevron(canvas, x, y, 5, 1, *wxWHITE);
    }
    else if (element == "contacts_control_decor")
        // more names below the search field
        Chevron(canvas, row.x + row.width / 2.0, row.y + row.height - 8, 6, 0, Named("slate"));
    else if (element == "qwerty_mini_keyboard_input_context_frame")
        canvas.RoundRect(row.x + 0.5, row.y + 0.5, row.width - 1, row.height - 1, 5, wxTransparentColour,
                         wxTransparentColour, Named("slate"));
    else if (element == "popup_light_mask")
    {
        // the screen under an open pop-up dims between its status band and its soft keys
        const ClipRow* status = masks.Find("pellor_bg_idle_status");
        const ClipRow* keys = masks.Find("pellor_softkey_bg_image");
        const int top = status ? status->y + status->height : row.y;
        const int bottom = keys ? keys->y : row.y + row.height;
        canvas.FillRect(row.x, top, row.width, bottom - top, WithAlpha(*wxBLACK, 70));
    }
    else if (element == "popup_subpopup_background")
    {
        // the sub-pop-up's own frame and the shadow under it, so that it stands over the pop-up it opens from
        const auto window = S60SubPopupWindow(masks);
        if (!window)
            return false;
        canvas.VerticalGradient(window->x + 3, window->GetBottom() + 1, window->width - 3, 4,
                                WithAlpha(*wxBLACK, 90), WithAlpha(*wxBLACK, 0));
        canvas.RoundRect(window->x + 1, window->y + 1, window->width - 2, window->height - 2, 3,
                         wxTransparentColour, wxTransparentColour, Named("slate"), 2);
    }
    else if (element == "calendar_decor")
        canvas.VerticalGradient(row.x, row.y, row.width, row.height, WithAlpha(*wxWHITE, 0),
                                WithAlpha(Named("slate"), 60));
    else if (element == "contacts_input_highlight")
        // the search field inside the focused frame: the theme's highlight colour stays its border
        canvas.RoundRect(row.x + 3, row.y + 3, row.width - 6, row.height - 6, 5, *wxWHITE, Named("mist"));
    else if (element == "softkey_background_top")
        canvas.VerticalGradient(row.x, row.y, row.width, row.height / 2.0, WithAlpha(*wxWHITE, 60),
                                WithAlpha(*wxWHITE, 0));
    else
        return false;
    return true;
}

void S60Words(wxImage& picture, const ClipRow& row, const std::string& element)
{
    if (element == "standby_theme_zorv_decor")
    {
        const ShapeGrid clock = RasterLine("12:45", 44, false);
        const wxRect panel = StandbyClockPanel(row);
        SetScreenWords(picture, row, "12:45", row.x + (row.width - clock.Width()) / 2, panel.y + 8, 44, false,
                       *wxWHITE, row.x + row.width);
        const ShapeGrid date = RasterLine("Monday, 12 March", 16, false);
        SetScreenWords(picture, row, "Monday, 12 March", row.x + (row.width - date.Width()) / 2, panel.y + 68,
                       16, false, *wxWHITE, row.x + row.width);
        NoticeWords(picture, row, PellorNotices(row));
        StandbySoftKeyWords(picture, row);
    }
    else if (element == "standby_theme_zorv_bottom_decor")
    {
        SetScreenWords(picture, row, "12:45", row.x + 12, row.y + 10, 36, false, *wxWHITE,
                       row.x + row.width / 2);
        SetScreenWords(picture, row, "Mon 12 March", row.x + 12, row.y + 52, 14, false, *wxWHITE,
                       row.x + row.width / 2);
        StandbySoftKeyWords(picture, row);
    }
    else if (element == "standby_bg_unlimited_270_480")
        NoticeWords(picture, row, SobrintNotices(row));
    else if (element == "qwerty_mini_normal_aphanum_button")
        for (const Key& key : LetterKeys(row))
        {
            const int rows = std::min(key.box.height - 8, 16);
            const ShapeGrid glyph = RasterLine(key.letter, rows, false);
            SetScreenWords(picture, row, key.letter, key.box.x + (key.box.width - glyph.Width()) / 2,
                           key.box.y + (key.box.height - rows) / 2, rows, false, Named("ink"),
                           key.box.x + key.box.width);
        }
    else if (element == "contacts_input_highlight")
    {
        // the first letters of a name typed into the search field, after its magnifier, and the cursor
        const int rows = std::min(row.height - 16, 16), top = row.y + (row.height - rows) / 2;
        const ShapeGrid typed = RasterLine("Ca", rows, false);
        SetScreenWords(picture, row, "Ca", row.x + 34, top, rows, false, Named("ink"), row.x + row.width);
        const wxColour ink = Named("ink");
        for (int y = top - row.y - 1; y < top - row.y + rows + 1; ++y)
        {
            picture.SetRGB(36 + typed.Width(), y, ink.Red(), ink.Green(), ink.Blue());
            picture.SetAlpha(36 + typed.Width(), y, 255);
        }
    }
    else if (element == "qwerty_mini_navi_pane_recipient_button")
        SetScreenWords(picture, row, "To", row.x + 14, row.y + 6, row.height - 12, true, Named("ink"),
                       row.x + row.width);
}
