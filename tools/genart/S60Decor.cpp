#include "S60Decor.h"

#include <algorithm>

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
    canvas.RoundRect(x, y, side, side, side * 0.22, Lighter(colour, 0.25), Darker(colour, 0.1), Darker(colour, 0.3));
    const double inner = side * 0.64;
    DrawGlyph(canvas.Gc(), glyph, x + (side - inner) / 2, y + (side - inner) / 2, inner, *wxWHITE, false);
}

// A translucent dark panel with a light edge, as the themes lay behind their shortcuts.
void Panel(Canvas& canvas, double x, double y, double w, double h)
{
    canvas.RoundRect(x, y, w, h, 8, WithAlpha(*wxBLACK, 120), WithAlpha(*wxBLACK, 160), WithAlpha(*wxWHITE, 90));
}

// A row of shortcut icons across the band.
void Shortcuts(Canvas& canvas, double x, double y, double w, double h, int count)
{
    static const char* const glyphs[] = {"phone", "document", "picture", "note", "computer", "clock"};
    const double side = std::min(h - 10, w / count - 10);
    for (int k = 0; k < count; ++k)
        IconTile(canvas, x + (w / count) * k + (w / count - side) / 2, y + (h - side) / 2, side, glyphs[k % 6], k);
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
            keys.push_back({wxRect(static_cast<int>(left + k * pitch) + 1, static_cast<int>(row.y + r * height) + 1,
                                   static_cast<int>(pitch) - 2, static_cast<int>(height) - 2),
                            letters.substr(k, 1)});
    }
    return keys;
}

void Volume(Canvas& canvas, const ClipRow& row, bool level)
{
    if (level)
    {
        canvas.RoundRect(row.x + 2, row.y, row.width - 4, row.height, 4, Lighter(Named("amber"), 0.2),
                         Darker(Named("amber"), 0.15));
        return;
    }
    canvas.RoundRect(row.x, row.y, row.width, row.height, row.width / 2.0, WithAlpha(*wxWHITE, 90),
                     WithAlpha(*wxWHITE, 50), WithAlpha(*wxWHITE, 160));
}
} // namespace

bool S60Shapes(Canvas& canvas, const ClipRow& row, const std::string& element, const ClipSheet& masks)
{
    const bool sobrint = row.name.rfind("sobrint_", 0) == 0;
    if (element == "standby_theme_zorv_decor")
        Shortcuts(canvas, row.x + 10, row.y + row.height - 120, row.width - 20, 60, 5);
    else if (element == "standby_theme_zorv_bottom_decor")
    {
        Panel(canvas, row.x, row.y, row.width, row.height);
        Shortcuts(canvas, row.x + row.width * 0.45, row.y + 10, row.width * 0.55 - 6, row.height - 20, 3);
    }
    else if (element == "standby_theme_zorv_tabs_decor")
    {
        static const char* const glyphs[] = {"clock", "document", "note", "hat"};
        const double w = row.width / 4.0;
        canvas.RoundRect(row.x + 4, row.y + 4, w - 8, row.height - 8, 6, WithAlpha(*wxWHITE, 120),
                         WithAlpha(*wxWHITE, 70));
        for (int k = 0; k < 4; ++k)
            DrawGlyph(canvas.Gc(), glyphs[k], row.x + k * w + (w - 22) / 2, row.y + (row.height - 22) / 2, 22,
                      *wxWHITE, false);
    }
    else if (element == "desktop_decor_icon")
    {
        // the menu's applications that have no icon clip of their own
        const auto cells = S60Grid(masks, sobrint);
        for (size_t i = sobrint ? 1 : 8; i < cells.size(); ++i)
        {
            const AppCell& cell = cells[i];
            IconTile(canvas, cell.left + (cell.width - cell.iconSide) / 2.0, cell.iconTop, cell.iconSide, cell.glyph,
                     static_cast<int>(i));
        }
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
        canvas.RoundRect(row.x, row.y, row.width, row.height, 5, Named("mist"), Named("teallight"), Named("teal"));
    else if (element == "qwerty_mini_done_decor")
        IconTile(canvas, row.x, row.y, std::min(row.width, row.height), "check", 1);
    else if (element == "settings_volume_bg_volume" || element == "settings_volume_volume")
        Volume(canvas, row, element == "settings_volume_volume");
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
        SetScreenWords(picture, row, "12:45", row.x + (row.width - clock.Width()) / 2, row.y + 40, 44, false,
                       *wxWHITE, row.x + row.width);
        const ShapeGrid date = RasterLine("Monday, 12 March", 16, false);
        SetScreenWords(picture, row, "Monday, 12 March", row.x + (row.width - date.Width()) / 2, row.y + 92, 16,
                       false, *wxWHITE, row.x + row.width);
    }
    else if (element == "standby_theme_zorv_bottom_decor")
    {
        SetScreenWords(picture, row, "12:45", row.x + 12, row.y + 14, 36, false, *wxWHITE, row.x + row.width / 2);
        SetScreenWords(picture, row, "Mon 12 March", row.x + 12, row.y + 58, 14, false, *wxWHITE,
                       row.x + row.width / 2);
    }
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
