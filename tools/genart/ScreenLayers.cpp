#include "ScreenLayers.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Glyphs.h"
#include "SampleText.h"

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

// Tiles down the clip's left edge, one every `pitch` rows.
void TileColumn(Canvas& canvas, const ClipRow& row, double pitch)
{
    const double side = std::min<double>(row.width - 2, pitch - 4);
    int k = 0;
    for (double y = row.y + 2; y + side <= row.y + row.height; y += pitch)
        Tile(canvas, row.x + 1, y, side, k++);
}

// A light panel with a border and a soft shadow below and to the right.
void Panel(Canvas& canvas, const ClipRow& row)
{
    canvas.RoundRect(row.x + 3, row.y + 3, row.width - 3, row.height - 3, 4, WithAlpha(*wxBLACK, 60),
                     WithAlpha(*wxBLACK, 60));
    canvas.RoundRect(row.x, row.y, row.width - 3, row.height - 3, 4, Named("white"), Named("mist"),
                     Named("teallight"));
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

// Round buttons with symbols, side by side from the right end of the clip.
void Options(Canvas& canvas, const ClipRow& row)
{
    const double side = row.height - 8;
    for (int k = 0; k < 3; ++k)
        Tile(canvas, row.x + row.width - (k + 1) * (side + 6), row.y + 4, side, k);
}

// The clock panel: a translucent band with the clock symbol at its left.
void ClockPanel(Canvas& canvas, const ClipRow& row)
{
    canvas.RoundRect(row.x + 4, row.y + 4, row.width - 8, row.height - 8, 8, WithAlpha(*wxBLACK, 80),
                     WithAlpha(*wxBLACK, 110));
    const double side = row.height - 24;
    DrawGlyph(canvas.Gc(), "clock", row.x + 14, row.y + 12, side, WithAlpha(*wxWHITE, 230), false);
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
        Bar(canvas, row, row.y, 25);
        Bar(canvas, row, row.y + row.height - 25, 25);
    }
    else if (Has(words, {"navigation", "bar"}))
        Bar(canvas, row, row.y, row.height);
    else if (Has(words, {"default", "background"}))
        canvas.VerticalGradient(row.x, row.y, row.width, row.height, Named("mist"), Named("teallight"));
    else if (Has(words, {"text", "shadow"}))
        canvas.RoundRect(row.x, row.y, row.width, row.height, 6, WithAlpha(*wxBLACK, 90),
                         WithAlpha(*wxBLACK, 60));
    else if (Has(words, {"clock", "decor"}))
        ClockPanel(canvas, row);
    else if (Has(words, {"start", "screen", "decors"}))
        TileGrid(canvas, row);
    else if (Has(words, {"contacts", "decors"}))
        TileColumn(canvas, row, 33);
    else if (Has(words, {"contacts", "background"}))
        canvas.VerticalGradient(row.x, row.y, row.width, row.height, Named("white"), Named("mist"));
    else if (Has(words, {"contact", "option"}))
        Options(canvas, row);
    else if (Has(words, {"menu", "background"}) || Has(words, {"popup", "content"}))
        Panel(canvas, row);
    else if (Has(words, {"frame", "decor"}))
        canvas.HorizontalGradient(row.x, row.y, row.width, row.height, WithAlpha(*wxBLACK, 90),
                                  WithAlpha(*wxBLACK, 0));
    else if (Has(words, {"pressed", "background"}))
        canvas.RoundRect(row.x, row.y, row.width, row.height, 3, WithAlpha(*wxWHITE, 90),
                         WithAlpha(*wxWHITE, 50));
    else if (Has(words, {"start", "menu", "decor"}))
        canvas.RoundRect(row.x, row.y, row.width, row.height, 3, WithAlpha(Named("teal"), 170),
                         WithAlpha(Named("tealdark"), 120));
    else if (Has(words, {"today", "screen", "decor"}))
        TileColumn(canvas, row, 21);
    else if (Has(words, {"titlebar", "text", "decor"}))
        Tile(canvas, row.x, row.y, std::min(row.width, row.height), 7);
    else
        return false;
    return true;
}
} // namespace

bool DrawScreenLayer(const ClipRow& row, const std::string& element, wxImage& picture)
{
    Canvas canvas(row.width, row.height, true);
    canvas.Gc().Translate(-row.x, -row.y);
    if (!DrawLayer(canvas, row, ElementWords(element)))
        return false;
    picture = canvas.TakeImage();
    return true;
}

bool StacksScreenLayers(const ClipSheet& sheet)
{
    const std::string family = sheet.Family();
    return family == "ARVAST" || family == "BRENN";
}
