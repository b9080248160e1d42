// Styles of surfaces: panels, bars, lines, shadows, frames and the service's banners and messages.
#include <algorithm>
#include <cmath>

#include <wx/brush.h>

#include "Glyphs.h"
#include "Styles.h"

using namespace Palette;

namespace
{
bool Has(const std::string& sides, char side)
{
    return sides.find(side) != std::string::npos;
}

// fill=A or fill=A:B (top to bottom), border=C on the sides listed in sides= ("lrtb"), radius=R on the
// corners between two bordered sides, shade=N darkening the last N pixels towards the bottom (or the side
// that shadeside= names), band=N a teal title band of N pixels.
wxImage Panel(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const std::string fill = e.Param("fill", "white");
    const auto colon = fill.find(':');
    const wxColour top = Named(fill.substr(0, colon));
    const wxColour bottom = colon == std::string::npos ? top : Named(fill.substr(colon + 1));
    const std::string sides = e.Param("sides", "");
    const double r = e.IntParam("radius", 0);
    const double w = e.width, h = e.height;
    // A side without a border runs on past the picture's edge, so its corners are neither drawn nor rounded.
    const double reach = r + 2;
    const double x0 = Has(sides, 'l') || sides.empty() ? 0 : -reach;
    const double y0 = Has(sides, 't') || sides.empty() ? 0 : -reach;
    const double x1 = Has(sides, 'r') || sides.empty() ? w : w + reach;
    const double y1 = Has(sides, 'b') || sides.empty() ? h : h + reach;
    const wxColour border = sides.empty() ? wxNullColour : ParamColour(e, "border", "teallight");
    c.RoundRect(x0, y0, x1 - x0, y1 - y0, r, top, bottom, border);
    const int band = e.IntParam("band", 0);
    if (band > 0)
    {
        c.Gc().PushState();
        c.Gc().Clip(1, 1, w - 2, band);
        c.RoundRect(1, 1, w - 2, band + r, std::max(0.0, r - 1), wxColour(111, 147, 156), Named("teal"));
        c.Gc().PopState();
    }
    const int shade = e.IntParam("shade", 0);
    if (shade > 0)
    {
        if (e.Param("shadeside", "b") == "r")
            c.HorizontalGradient(w - shade, 0, shade, h, WithAlpha(*wxBLACK, 0), WithAlpha(*wxBLACK, 40));
        else
            c.VerticalGradient(0, h - shade, w, shade, WithAlpha(*wxBLACK, 0), WithAlpha(*wxBLACK, 40));
    }
    return c.TakeImage();
}

wxImage Gradient(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    c.VerticalGradient(0, 0, e.width, e.height, ParamColour(e, "from", "teal"),
                       ParamColour(e, "to", "white"));
    return c.TakeImage();
}

// A horizontal bar: a vertical gradient with a highlight on top and a closing line at the bottom.
wxImage Bar(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    c.VerticalGradient(0, 0, e.width, e.height, ParamColour(e, "from", "white"),
                       ParamColour(e, "to", "mist"));
    c.Line(0, 0.5, e.width, 0.5, WithAlpha(*wxWHITE, 70));
    if (!e.Param("line").empty())
        c.Line(0, e.height - 0.5, e.width, e.height - 0.5, ParamColour(e, "line", "tealdark"));
    return c.TakeImage();
}

// An engraved separator: a dark line beside a light one, fading out at its ends.
wxImage Separator(const ArtEntry& e, ArtState)
{
    wxImage image = MakeCanvas(e).TakeImage();
    const bool vertical = e.Param("dir") == "v";
    const int length = vertical ? e.height : e.width;
    for (int i = 0; i < length; ++i)
    {
        const double fade = vertical ? std::min(1.0, std::min(i + 1, length - i) / 6.0) : 1.0;
        for (int k = 0; k < 2; ++k)
        {
            const int x = vertical ? k : i, y = vertical ? i : k;
            const bool dark = k == 0;
            image.SetRGB(x, y, dark ? 52 : 255, dark ? 79 : 255, dark ? 88 : 255);
            image.SetAlpha(x, y, static_cast<unsigned char>((dark ? 110 : 150) * fade));
        }
    }
    return image;
}

// A one-pixel line across the picture at row= (every row when absent), faded over fade= pixels at each end.
wxImage Line(const ArtEntry& e, ArtState)
{
    wxImage image = MakeCanvas(e).TakeImage();
    const wxColour colour = ParamColour(e, "color", "teal");
    const int fade = e.IntParam("fade", 0);
    const int row = e.IntParam("row", -1);
    for (int y = 0; y < e.height; ++y)
    {
        if (row >= 0 && y != row)
            continue;
        for (int x = 0; x < e.width; ++x)
        {
            const int edge = std::min(x, e.width - 1 - x);
            const double a = fade > 0 ? std::min(1.0, (edge + 1.0) / (fade + 1.0)) : 1.0;
            image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
            image.SetAlpha(x, y, static_cast<unsigned char>(colour.Alpha() * a));
        }
    }
    return image;
}

// A shadow falling downwards from the top edge.
wxImage Shadow(const ArtEntry& e, ArtState)
{
    wxImage image = MakeCanvas(e).TakeImage();
    const int alpha = e.IntParam("alpha", 60);
    for (int y = 0; y < e.height; ++y)
    {
        const double t = 1.0 - static_cast<double>(y) / e.height;
        for (int x = 0; x < e.width; ++x)
            image.SetAlpha(x, y, static_cast<unsigned char>(alpha * t * t));
    }
    return image;
}

// The soft shadow under a square that stands `inset` pixels inside the picture.
wxImage DropShadow(const ArtEntry& e, ArtState)
{
    wxImage image = MakeCanvas(e).TakeImage();
    const double inset = e.IntParam("inset", 6);
    const double x0 = inset + 1, y0 = inset + 2, x1 = e.width - inset + 1, y1 = e.height - inset + 2;
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x)
        {
            const double dx = std::max({x0 - x, 0.0, x - x1}), dy = std::max({y0 - y, 0.0, y - y1});
            const double d = std::hypot(dx, dy);
            image.SetAlpha(x, y, static_cast<unsigned char>(80 * std::exp(-d * d / 9.0)));
        }
    return image;
}

// The caption of a skinned list panel: a teal tab, fixed at its left 92 and right 54 pixels.
wxImage Caption(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const double w = e.width, h = e.height;
    wxGraphicsContext& gc = c.Gc();
    wxGraphicsPath tab = gc.CreatePath();
    tab.MoveToPoint(0.5, h);
    tab.AddLineToPoint(0.5, 6.5);
    tab.AddArc(6.5, 6.5, 6, M_PI, M_PI * 1.5, true);
    tab.AddLineToPoint(w - 48, 0.5);
    tab.AddCurveToPoint(w - 26, 0.5, w - 26, h - 0.5, w - 0.5, h - 0.5);
    tab.CloseSubpath();
    gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, h, wxColour(112, 146, 155), wxColour(74, 105, 114)));
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(Named("tealdark"), 1.0)));
    gc.DrawPath(tab);
    c.Line(6, 1.5, w - 50, 1.5, WithAlpha(*wxWHITE, 80));
    return c.TakeImage();
}

// The background of skinned dialogs: a 42-pixel title band, dark enough for the white title, over a
// light body, rounded corners.
wxImage Dialog(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const double w = e.width, h = e.height;
    c.RoundRect(0, 0, w, h, 9, *wxWHITE, wxColour(244, 248, 248), Named("tealdark"));
    c.Gc().PushState();
    c.Gc().Clip(1, 1, w - 2, 40);
    c.RoundRect(1, 1, w - 2, 50, 8, wxColour(84, 116, 125), wxColour(60, 88, 97));
    c.Gc().PopState();
    c.Line(1, 41.5, w - 1, 41.5, Named("tealdark"));
    c.Line(1, 42.5, w - 1, 42.5, WithAlpha(*wxWHITE, 200));
    return c.TakeImage();
}

// One piece of the 9-pixel picture frame, cut from a whole frame so that tiles and corners meet.
wxImage Frame(const ArtEntry& e, ArtState state)
{
    const int fw = 9, inner = 16, whole = 2 * fw + inner;
    Canvas c(whole, whole, true);
    const bool over = state == ArtState::Over;
    const wxColour border = over ? wxColour(104, 168, 48) : wxColour(168, 186, 191);
    c.RoundRect(0, 1, whole, whole - 1, 6, WithAlpha(*wxBLACK, 30), WithAlpha(*wxBLACK, 30));
    c.RoundRect(0, 0, whole, whole - 1, 6, over ? wxColour(246, 252, 240) : *wxWHITE,
                over ? wxColour(214, 236, 194) : wxColour(226, 234, 236), border);
    c.Gc().SetCompositionMode(wxCOMPOSITION_CLEAR);
    c.FillRect(fw, fw, inner, inner, *wxBLACK);
    c.Gc().SetCompositionMode(wxCOMPOSITION_OVER);
    wxGraphicsContext& gc = c.Gc();
    gc.SetBrush(wxNullGraphicsBrush);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(over ? wxColour(150, 196, 110) : wxColour(196, 208, 212), 1.0)));
    gc.DrawRectangle(fw - 0.5, fw - 0.5, inner + 1, inner + 1);
    const wxImage frame = c.TakeImage();
    const std::string piece = e.Param("piece");
    const int x = piece.find("left") != std::string::npos    ? 0
                  : piece.find("right") != std::string::npos ? whole - fw
                                                             : fw;
    const int y = piece.find("upper") != std::string::npos   ? 0
                  : piece.find("lower") != std::string::npos ? whole - fw
                                                             : fw;
    return frame.GetSubImage(wxRect(x, y, e.width, e.height));
}

// The side strip's curve: white outside a quarter circle, so the page's corner looks rounded.
wxImage Curve(const ArtEntry& e, ArtState)
{
    wxImage image = MakeCanvas(e).TakeImage();
    const bool upper = e.Param("corner") == "ul";
    const double cx = e.width, cy = upper ? e.width : -5.0 + e.height, r = e.width - 3;
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x)
        {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double coverage = std::clamp(d - r + 0.5, 0.0, 1.0);
            const bool inQuadrant = upper ? (x + 0.5 < cx && y + 0.5 < cy) : (x + 0.5 < cx);
            image.SetRGB(x, y, 255, 255, 255);
            image.SetAlpha(x, y, static_cast<unsigned char>(255 * (inQuadrant ? coverage : 0)));
        }
    return image;
}

// The service's information pop-up: a light box with a grey border and soft shadow, and an arrow
// pointing down in its bottom rows.
wxImage Callout(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const double w = e.width, boxBottom = e.height - 14;
    wxGraphicsContext& gc = c.Gc();
    const auto shape = [&](double dx, double dy)
    {
        wxGraphicsPath p = gc.CreatePath();
        p.AddRoundedRectangle(3 + dx, 2 + dy, w - 6, boxBottom - 2, 6);
        p.MoveToPoint(18 + dx, boxBottom - 0.5 + dy);
        p.AddLineToPoint(30.5 + dx, e.height - 3 + dy);
        p.AddLineToPoint(43 + dx, boxBottom - 0.5 + dy);
        p.CloseSubpath();
        return p;
    };
    for (int i = 3; i >= 1; --i)
    {
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(WithAlpha(*wxBLACK, 22), i * 2.0)));
        gc.SetBrush(wxNullGraphicsBrush);
        gc.StrokePath(shape(0, 1.5));
    }
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(wxColour(150, 160, 163), 1.0)));
    gc.SetBrush(gc.CreateBrush(wxBrush(wxColour(241, 241, 241))));
    gc.DrawPath(shape(0, 0), wxWINDING_RULE);
    // The arrow's join with the box loses the box's border line.
    c.FillRect(18.5, boxBottom - 1.5, 24, 1.6, wxColour(241, 241, 241));
    return c.TakeImage();
}

// Pieces of the hover pop-up's frame. The pop-up paints black around a grey (100) border 9 pixels wide and a
// light (247) inside, then makes exact black transparent and exact grey translucent; the pieces use only
// those three colours, without smoothing, so they join that pass. Corners are 18 x 18; an arrow is
// 44 x 40 and reaches from the pop-up's light inside (its last 10 columns) out to its tip.
wxImage Popup(const ArtEntry& e, ArtState)
{
    const std::string piece = e.Param("piece");
    wxImage image(e.width, e.height);
    const auto put = [&](int x, int y, int v) { image.SetRGB(x, y, v, v, v); };
    if (piece == "arrow_left" || piece == "arrow_right")
    {
        const double tipY = e.height / 2.0, baseX = 34, slope = (e.height / 2.0 - 1) / (baseX - 1);
        for (int y = 0; y < e.height; ++y)
            for (int ix = 0; ix < e.width; ++ix)
            {
                const int x = piece == "arrow_left" ? ix : e.width - 1 - ix;
                const double px = x + 0.5, py = y + 0.5;
                const double halfHeight = (px - 1) * slope;
                // Distance from the wedge's slanted edges, measured across them.
                const double inside = (halfHeight - std::abs(py - tipY)) / std::sqrt(1 + slope * slope);
                int value = x >= 25 ? 100 : 0;
                if (x >= baseX)
                    value = 247;
                else if (px > 1 && inside >= 0)
                    value = inside < 9 ? 100 : 247;
                put(ix, y, value);
            }
        return image;
    }
    if (piece.size() != 2 || (piece[0] != 'u' && piece[0] != 'l') || (piece[1] != 'l' && piece[1] != 'r'))
        throw std::invalid_argument("unknown pop-up piece '" + piece + "'");
    const double cx = piece[1] == 'l' ? e.width : 0, cy = piece[0] == 'u' ? e.height : 0;
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x)
        {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            put(x, y, d > e.width ? 0 : d > e.width - 9 ? 100 : 247);
        }
    return image;
}

// A shape mask: white inside a rounded rectangle, black outside.
wxImage Mask(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    c.FillRect(0, 0, e.width, e.height, *wxBLACK);
    c.RoundRect(0, 0, e.width, e.height, e.IntParam("radius", 5), *wxWHITE, *wxWHITE);
    return c.TakeImage();
}

wxImage Transparent(const ArtEntry& e, ArtState)
{
    return MakeCanvas(e).TakeImage();
}

// The service's wide panels: a light body under a teal band; art= pixels at the left carry soft waves.
wxImage Banner(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const double w = e.width, h = e.height;
    c.VerticalGradient(0, 0, w, h, *wxWHITE, Named("mist"));
    c.VerticalGradient(0, 0, w, 7, wxColour(111, 147, 156), Named("teal"));
    const int art = e.IntParam("art", 0);
    wxGraphicsContext& gc = c.Gc();
    for (int i = 0; i < 3 && art > 0; ++i)
    {
        wxGraphicsPath wave = gc.CreatePath();
        const double y = 40 + i * 16;
        wave.MoveToPoint(0, y);
        wave.AddCurveToPoint(art * 0.3, y - 34, art * 0.55, y + 40, art, y - 8 - i * 6);
        wave.AddLineToPoint(art, h);
        wave.AddLineToPoint(0, h);
        wave.CloseSubpath();
        const wxColour colour = i == 1 ? Named("green") : Named("teal");
        gc.SetPen(wxNullGraphicsPen);
        gc.SetBrush(
            gc.CreateLinearGradientBrush(0, 0, art, 0, WithAlpha(colour, 60 - i * 12), WithAlpha(colour, 0)));
        gc.FillPath(wave);
    }
    c.Gc().SetPen(gc.CreatePen(wxGraphicsPenInfo(Named("teallight"), 1.0)));
    c.Gc().SetBrush(wxNullGraphicsBrush);
    c.Gc().DrawRectangle(0.5, 0.5, w - 1, h - 1);
    return c.TakeImage();
}

// A heading: its symbol and a rule that fades out to the right.
wxImage Label(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const double s = e.height - 2;
    DrawGlyph(c.Gc(), e.Param("glyph"), 1, 1, s, Named("teal"));
    c.HorizontalGradient(s + 5, e.height / 2.0 - 1, e.width - s - 6, 2, WithAlpha(Named("teal"), 200),
                         WithAlpha(Named("teal"), 0));
    return c.TakeImage();
}

// A service message strip: a tinted pill with the message's symbol at its left.
wxImage Message(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const wxColour tone = ParamColour(e, "tone", "teal");
    const double h = e.height;
    c.RoundRect(0, 0, e.width, h, h / 2, WithAlpha(tone, 24), WithAlpha(tone, 40), WithAlpha(tone, 110));
    const double s = std::min(h - 2, 24.0);
    DrawGlyph(c.Gc(), e.Param("glyph"), h / 2 - s / 2 + 2, (h - s) / 2, s, tone);
    return c.TakeImage();
}

// The colour wheel's glass: a light rounded pane with a round recess where the wheel sits.
wxImage Glass(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const double w = e.width, h = e.height;
    c.RoundRect(0, 0, w, h, 14, WithAlpha(*wxWHITE, 235), WithAlpha(wxColour(226, 234, 236), 220),
                Named("teallight"));
    c.RoundRect(1.5, 1.5, w - 3, h / 3, 13, WithAlpha(*wxWHITE, 160), WithAlpha(*wxWHITE, 0));
    const double d = e.IntParam("wheel", 228);
    const double cx = e.IntParam("wheel_x", 7) + d / 2, cy = e.IntParam("wheel_y", 48) + d / 2;
    for (int i = 4; i >= 1; --i)
        c.Circle(cx, cy + 1, d / 2 + i, WithAlpha(*wxBLACK, 14), WithAlpha(*wxBLACK, 14));
    c.Circle(cx, cy, d / 2 + 1, wxColour(238, 243, 244), *wxWHITE, WithAlpha(Named("teallight"), 200));
    return c.TakeImage();
}

// The colour wheel's cursor rings.
wxImage Ring(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const std::string tone = e.Param("tone", "white");
    const double r = e.width / 2.0;
    wxGraphicsContext& gc = c.Gc();
    const auto ring = [&](double radius, const wxColour& colour, double width)
    {
        wxGraphicsPath p = gc.CreatePath();
        p.AddCircle(r, r, radius);
        gc.SetBrush(wxNullGraphicsBrush);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour, width)));
        gc.StrokePath(p);
    };
    if (tone == "shadow")
    {
        ring(r - 3, WithAlpha(*wxBLACK, 50), 4.0);
        ring(r - 3, WithAlpha(*wxBLACK, 90), 2.0);
        return c.TakeImage();
    }
    ring(r - 2, WithAlpha(Named("ink"), 200), 3.6);
    ring(r - 2, tone == "green" ? Named("green") : *wxWHITE, 2.0);
    return c.TakeImage();
}
} // namespace

void AddSurfaceStyles(StyleTable& table)
{
    table["panel"] = Panel;
    table["gradient"] = Gradient;
    table["bar"] = Bar;
    table["separator"] = Separator;
    table["line"] = Line;
    table["shadow"] = Shadow;
    table["dropshadow"] = DropShadow;
    table["caption"] = Caption;
    table["dialog"] = Dialog;
    table["frame"] = Frame;
    table["curve"] = Curve;
    table["callout"] = Callout;
    table["popup"] = Popup;
    table["mask"] = Mask;
    table["transparent"] = Transparent;
    table["banner"] = Banner;
    table["label"] = Label;
    table["message"] = Message;
    table["glass"] = Glass;
    table["ring"] = Ring;
}
