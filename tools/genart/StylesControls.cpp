// Styles of skinned controls: buttons, tool icons, choices, check boxes, tabs, scroll bar parts.
#include <algorithm>
#include <cmath>

#include <wx/brush.h>

#include "Glyphs.h"
#include "Styles.h"

using namespace Palette;

namespace
{
// A white line just inside the top edge makes a gradient control read as slightly raised.
void TopHighlight(Canvas& c, double x, double y, double w, double r, int alpha)
{
    // Starting and ending r in from the sides keeps the line clear of the rounded corners. The 1.5
    // centres it on the second pixel row, just below the border.
    c.Line(x + r, y + 1.5, x + w - r, y + 1.5, WithAlpha(*wxWHITE, alpha), 1.0);
}

// The pen is 2 wide and centred on a path 1 pixel inside the box, so the stroke covers the outer
// two pixels without being cut off at the picture's edge. The corner radius shrinks by the same
// pixel, but not below 0.
void FocusRing(Canvas& c, double x, double y, double w, double h, double r)
{
    wxGraphicsContext& gc = c.Gc();
    wxGraphicsPath ring = gc.CreatePath();
    ring.AddRoundedRectangle(x + 1, y + 1, w - 2, h - 2, std::max(0.0, r - 1));
    gc.SetBrush(wxNullGraphicsBrush);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(WithAlpha(Named("green"), 230), 2.0)));
    gc.StrokePath(ring);
}

wxImage Button(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const bool selected = e.Param("look") == "selected";
    // The selected look changes the tone only in the Disabled state; ControlTone ignores the flag
    // in the others.
    const Tone tone = ControlTone(e.Param("tone", "dark"), state, selected);
    const double top = e.IntParam("topgap", 0);
    const double w = e.width;
    const double h = e.height - top;
    const bool round = e.Param("shape") == "round";
    double gx, gy, gsize;
    if (round)
    {
        const double d = std::min(w, h);
        const double cx = w / 2, cy = top + h / 2;
        // From 20 pixels up, the disc gives up a pixel of radius to make room for a shadow one
        // pixel lower: at 24 the disc has radius 11 and the shadow 11.5. At 16 there is no shadow
        // and the disc has the full radius 8.
        if (d >= 20)
            c.Circle(cx, cy + 1, d / 2 - 0.5, WithAlpha(*wxBLACK, 40), WithAlpha(*wxBLACK, 40));
        c.Circle(cx, cy, d / 2 - (d >= 20 ? 1 : 0), tone.top, tone.bottom, tone.border, d >= 20 ? 1.4 : 1.0);
        gsize = d * 0.56;
        gx = cx - gsize / 2;
        gy = cy - gsize / 2;
    }
    else
    {
        // Half the shorter side is the largest radius that fits: a button 30 by 8 gets 4, not the
        // default 5.
        const double r = std::min<double>(e.IntParam("radius", 5), std::min(w, h) / 2);
        c.RoundRect(0, top, w, h, r, tone.top, tone.bottom, tone.border);
        // The highlight makes a control look raised, so the sunken and the disabled looks go
        // without it.
        if (state != ArtState::Pressed && state != ArtState::Disabled)
            TopHighlight(c, 0, top, w, r, e.Param("tone") == "light" ? 255 : 70);
        if (state == ArtState::Focus)
            FocusRing(c, 0, top, w, h, r);
        // The symbol takes 64% of the height unless that would leave less than 2 pixels at either
        // side: at 20 wide and 40 high it is 16, not 25.6, and starts at x = 2.
        gsize = std::min(h * 0.64, w - 4.0);
        gx = (w - gsize) / 2;
        gy = top + (h - gsize) / 2;
    }
    if (!e.Param("glyph").empty())
    {
        const double shift = state == ArtState::Pressed ? 1 : 0;
        // A white symbol first gets a soft shadow one pixel lower, which the symbol then partly
        // covers. The light tone's dark symbol and the translucent disabled ones are not equal to
        // white and get none.
        if (tone.glyph == *wxWHITE)
            DrawGlyph(c.Gc(), e.Param("glyph"), gx, gy + 1, gsize, WithAlpha(*wxBLACK, 60), false);
        DrawGlyph(c.Gc(), e.Param("glyph"), gx + shift, gy + shift, gsize, tone.glyph,
                  state != ArtState::Disabled || selected);
    }
    return c.TakeImage();
}

// A tool-bar icon: a coloured rounded tile holding a white symbol.
wxImage Tool(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const double s = std::min(e.width, e.height);
    // The tile is centred with a pixel to spare around it. In a 32 by 32 picture it starts at 1, 1
    // and is 30 wide but 29 high, so that the shadow, one pixel lower and 30 high, shows beneath
    // it and ends at the lower edge.
    const double x = (e.width - s) / 2 + 1, y = (e.height - s) / 2 + 1, side = s - 2;
    wxColour base = ParamColour(e, "tone", "teal");
    wxColour top = Lighter(base, 0.30), bottom = Darker(base, 0.08), glyph = *wxWHITE;
    // Focus and Pressed have no branch and look like Normal. The border is derived from the bottom
    // colour further down, so it follows whatever is set here.
    if (state == ArtState::Disabled)
    {
        top = Faded(top);
        bottom = Faded(bottom);
        glyph = WithAlpha(*wxWHITE, 200);
    }
    else if (state == ArtState::Over)
    {
        top = Lighter(top, 0.2);
        bottom = Lighter(bottom, 0.15);
    }
    const double r = side * 0.24;
    c.RoundRect(x, y + 1, side, side, r, WithAlpha(*wxBLACK, 45), WithAlpha(*wxBLACK, 45));
    c.RoundRect(x, y, side, side - 1, r, top, bottom, Darker(bottom, 0.18));
    c.Line(x + r, y + 1.5, x + side - r, y + 1.5, WithAlpha(*wxWHITE, 110));
    const double g = side * 0.62;
    DrawGlyph(c.Gc(), e.Param("glyph"), x + (side - g) / 2, y + (side - 1 - g) / 2, g, glyph, false);
    return c.TakeImage();
}

// A symbol alone, on a transparent ground.
wxImage Glyph(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    wxColour colour = ParamColour(e, "tone", "ink");
    // Compared with plain white, so a white symbol lights up in pale green and one of another
    // colour in dark green.
    if (state == ArtState::Over)
        colour = colour == *wxWHITE ? Lighter(Named("green"), 0.35) : Named("greendark");
    else if (state == ArtState::Disabled)
        colour = WithAlpha(Faded(colour), 170);
    const double pad = e.IntParam("pad", 1);
    if (e.Param("fit") == "stretch")
    {
        c.Gc().PushState();
        // Each axis has its own scale, so the symbol gives up its proportions: with pad 0, a
        // picture 48 by 24 doubles the widths and keeps the heights.
        c.Gc().Scale((e.width - 2 * pad) / 24.0, (e.height - 2 * pad) / 24.0);
        DrawGlyph(c.Gc(), e.Param("glyph"), pad, pad, 24, colour);
        c.Gc().PopState();
        return c.TakeImage();
    }
    // Without stretching, the symbol keeps its shape in a centred square as large as the shorter
    // side less the padding.
    const double s = std::min(e.width, e.height) - 2 * pad;
    DrawGlyph(c.Gc(), e.Param("glyph"), (e.width - s) / 2, (e.height - s) / 2, s, colour,
              state != ArtState::Disabled);
    return c.TakeImage();
}

// A drop-down choice: a field with the choice's text on the left and a chevron in the last 28 pixels.
wxImage Select(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    // Any tone but "dark" means the light one, so a misspelt tone raises no error here.
    const bool dark = e.Param("tone") == "dark";
    Tone tone = ControlTone(dark ? "dark" : "light", state);
    if (dark && state != ArtState::Disabled)
    {
        // The dark field lets a little of its ground show through, at alpha 235. The disabled one
        // keeps the colours ControlTone gave it.
        tone.top = WithAlpha(Lighter(tone.top, 0.1), 235);
        tone.bottom = WithAlpha(tone.bottom, 235);
    }
    const double w = e.width, h = e.height;
    c.RoundRect(0, 0, w, h, 4, tone.top, tone.bottom, tone.border);
    TopHighlight(c, 0, 0, w, 4, dark ? 60 : 255);
    // A dark and a white line side by side read as an engraved divider. They lie in the 28th and
    // 27th pixel columns from the right; the 18-pixel chevron then runs from w - 23 to w - 5, in
    // the middle of that end.
    c.Line(w - 27.5, 5, w - 27.5, h - 5, WithAlpha(tone.border, 150));
    c.Line(w - 26.5, 5, w - 26.5, h - 5, WithAlpha(*wxWHITE, dark ? 40 : 160));
    DrawGlyph(c.Gc(), "chevron_down", w - 23, (h - 18) / 2, 18, tone.glyph);
    return c.TakeImage();
}

// The box is a square as wide as the picture and starts at the top, so further rows of a taller
// picture stay empty. A checked box differs from an empty one in its tone as well as in its tick.
wxImage Check(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const bool checked = e.Param("checked") == "1";
    Tone tone = ControlTone(checked ? "green" : "light", state);
    if (!checked && state == ArtState::Over)
        tone.border = Named("green");
    const double s = e.width;
    c.RoundRect(0, 0, s, s, s * 0.2, tone.top, tone.bottom, tone.border);
    if (checked)
        DrawGlyph(c.Gc(), "check", 1, 1.5, s - 2, tone.glyph);
    return c.TakeImage();
}

// A selected button that is disabled is drawn as Normal: being disabled is how it shows the
// current choice, so it must not fade. Hover brightens the dot as well as the ground.
wxImage Radio(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const bool selected = e.Param("look") == "selected";
    Tone tone = ControlTone("light", selected && state == ArtState::Disabled ? ArtState::Normal : state);
    const double s = e.width, r = s / 2;
    c.Circle(r, r, r - 0.5, tone.top, tone.bottom, selected ? Named("greendark") : tone.border);
    if (selected)
    {
        const wxColour dot = state == ArtState::Over ? Lighter(Named("green"), 0.2) : Named("green");
        c.Circle(r, r, r * 0.45, Lighter(dot, 0.25), Darker(dot, 0.15));
    }
    return c.TakeImage();
}

// A tab with rounded upper corners; the bottom edge is open.
wxImage Tab(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const double r = e.IntParam("radius", 4);
    // White labels stay readable (4.5:1) on the normal and the lit tab; the visible tab (the disabled
    // image) is light like the page it opens, under its dark green label.
    wxColour top(72, 104, 113), bottom(56, 84, 93), border(40, 64, 72);
    if (state == ArtState::Over)
    {
        top = wxColour(86, 118, 127);
        bottom = wxColour(68, 98, 107);
    }
    else if (state == ArtState::Disabled)
    {
        top = *wxWHITE;
        bottom = wxColour(236, 241, 242);
        border = Named("teallight");
    }
    // The shape is r + 1 pixels higher than the picture, so its lower corners and border fall
    // outside and the sides run straight down to the edge. At height 24 and radius 4 it ends at 29
    // and its corners begin at 25.
    c.RoundRect(0, 0, e.width, e.height + r + 1, r, top, bottom, border);
    c.Line(r, 1.5, e.width - r, 1.5, WithAlpha(*wxWHITE, 80));
    return c.TakeImage();
}

// A text link with a round symbol at its right end (the last `height - 1` pixels).
wxImage LinkButton(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const Tone tone = ControlTone(e.Param("tone") == "red" ? "red" : "dark", state);
    // The symbol stops growing at 16 pixels and stays in the upper right corner: in a picture 20
    // high, its centre is 8.5 from the top and from the right edge.
    const double d = std::min(e.height, 17) - 1;
    const double cx = e.width - d / 2 - 0.5, cy = d / 2 + 0.5;
    c.Circle(cx, cy, d / 2, tone.top, tone.bottom, tone.border);
    DrawGlyph(c.Gc(), e.Param("glyph"), cx - d * 0.32, cy - d * 0.32, d * 0.64, tone.glyph, false);
    return c.TakeImage();
}

// The frame drawn over a colour swatch: a bevelled border around a clear window.
wxImage SwatchFrame(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const double s = e.width;
    wxGraphicsContext& gc = c.Gc();
    // Both rectangles go into one path. Under the odd-even rule a point in the inner one is
    // enclosed twice and stays unfilled, which opens the window, while the pen still outlines both
    // edges.
    wxGraphicsPath frame = gc.CreatePath();
    frame.AddRoundedRectangle(0.5, 0.5, s - 1, s - 1, 4);
    frame.AddRoundedRectangle(4, 4, s - 8, s - 8, 2);
    wxColour top = *wxWHITE, bottom = wxColour(214, 224, 227), border = Named("teallight");
    if (state == ArtState::Over)
        border = Named("green");
    else if (state == ArtState::Disabled)
    {
        bottom = Faded(bottom);
        border = Faded(border);
    }
    gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, s, top, bottom));
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(border, 1.0)));
    gc.DrawPath(frame, wxODDEVEN_RULE);
    // The disabled window gets a grey veil over its whole area, the others a faint gloss on the
    // upper half. Both are translucent, so the swatch beneath still shows.
    if (state == ArtState::Disabled)
        c.RoundRect(4, 4, s - 8, s - 8, 2, WithAlpha(wxColour(235, 238, 239), 170),
                    WithAlpha(wxColour(235, 238, 239), 170));
    else
        c.RoundRect(4, 4, s - 8, (s - 8) / 2, 2, WithAlpha(*wxWHITE, 70), WithAlpha(*wxWHITE, 10));
    return c.TakeImage();
}

// The frame a hovered button shows: a soft rounded outline.
wxImage HoverFrame(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const bool black = e.Param("tone") == "black";
    wxGraphicsContext& gc = c.Gc();
    wxGraphicsPath ring = gc.CreatePath();
    // The path lies 1 pixel in so that the 2-pixel pen fits inside the picture.
    ring.AddRoundedRectangle(1, 1, e.width - 2, e.height - 2, 4);
    gc.SetBrush(wxNullGraphicsBrush);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(
        black ? WithAlpha(wxColour(24, 30, 32), 200) : WithAlpha(Named("green"), 220), 2.0)));
    gc.StrokePath(ring);
    return c.TakeImage();
}

// The row highlight of menus and lists: nothing but under the pointer, where the row's white label stands
// on it, so it is dark enough for white.
wxImage Highlight(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    // In the other states the canvas goes back untouched, which for a "png" entry means fully
    // transparent.
    if (state == ArtState::Over)
    {
        c.VerticalGradient(0, 0, e.width, e.height, wxColour(58, 128, 62), wxColour(40, 106, 46));
        c.Line(0, 0.5, e.width, 0.5, wxColour(52, 120, 56));
        c.Line(0, e.height - 0.5, e.width, e.height - 0.5, wxColour(30, 84, 36));
    }
    return c.TakeImage();
}

// A list row: plain, tinted under the pointer (over=teal: a dark highlight), with a faint rule at its bottom.
wxImage Row(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const bool glass = e.Param("tone") == "glass";
    wxColour top = glass ? WithAlpha(*wxWHITE, 150) : *wxWHITE;
    wxColour bottom = glass ? WithAlpha(wxColour(240, 245, 246), 120) : wxColour(246, 249, 249);
    // This must come before the general Over branch, which would otherwise take these rows too.
    if (state == ArtState::Over && e.Param("over") == "teal")
    {
        // A strong highlight that white text stands on.
        top = wxColour(76, 110, 119);
        bottom = wxColour(58, 88, 97);
    }
    else if (state == ArtState::Over)
    {
        top = wxColour(238, 247, 230, glass ? 200 : 255);
        bottom = wxColour(214, 236, 196, glass ? 200 : 255);
    }
    else if (state == ArtState::Disabled)
    {
        // The alpha the row had before is put back after fading, so a disabled glass row stays as
        // translucent as a normal one, at 150 above and 120 below.
        top = WithAlpha(Faded(top), top.Alpha());
        bottom = WithAlpha(Faded(bottom), bottom.Alpha());
    }
    c.VerticalGradient(0, 0, e.width, e.height, top, bottom);
    c.Line(0, e.height - 0.5, e.width, e.height - 0.5, WithAlpha(Named("teallight"), 110));
    return c.TakeImage();
}

// The shading runs from left to right, as suits an upright scroll bar, and the state makes no
// difference.
wxImage Track(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    c.HorizontalGradient(0, 0, e.width, e.height, wxColour(214, 224, 227), wxColour(238, 243, 244));
    c.Line(0.5, 0, 0.5, e.height, wxColour(190, 204, 208));
    return c.TakeImage();
}

wxImage Slider(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const Tone tone = ControlTone("dark", state);
    // Three pixels stay free at each side, so the thumb is narrower than its picture: 11 wide in
    // one of 17.
    c.RoundRect(3, 0, e.width - 6, e.height, 3, tone.top, tone.bottom, tone.border);
    return c.TakeImage();
}

// The grip drawn in the middle of the scroll bar's thumb.
wxImage Grip(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    // Any state but Normal gets the stronger lines, Disabled included.
    const int alpha = state == ArtState::Normal ? 150 : 230;
    for (int i = 0; i < 3; ++i)
    {
        // The lines are centred at 1.5, 4 and 6.5, so a picture less than 7 pixels high cuts into
        // the last one.
        const double y = 1.5 + i * 2.5;
        c.Line(1, y, e.width - 1, y, WithAlpha(*wxWHITE, alpha), 1.0);
    }
    return c.TakeImage();
}

// A page button of the thumbnail view: a tall translucent bar holding an arrow.
wxImage Pager(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    const int alpha = state == ArtState::Over ? 210 : 150;
    c.RoundRect(1, 1, e.width - 2, e.height - 2, 6, WithAlpha(Named("teallight"), alpha),
                WithAlpha(Named("teal"), alpha));
    // The arrow is sized by the width alone, with 3 pixels free at each side, and centred in the
    // height.
    const double s = e.width - 6;
    DrawGlyph(c.Gc(), e.Param("glyph"), 3, (e.height - s) / 2, s, *wxWHITE);
    return c.TakeImage();
}

// The search field's left end: a magnifier in front of the white field.
wxImage Search(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    // Drawn 6 pixels wider than the picture, so the right border falls outside and the field looks
    // open where the text part joins it.
    c.RoundRect(0, 0, e.width + 6, e.height, e.height / 2.0, *wxWHITE, wxColour(246, 249, 249),
                Named("teallight"));
    DrawGlyph(c.Gc(), "magnifier", 4, (e.height - 12) / 2.0, 12, Named("teal"));
    return c.TakeImage();
}

// Between two tabs of the service's tab bar; the active tab is light, the others teal.
wxImage TabEdge(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const std::string active = e.Param("active", "none");
    const double w = e.width, h = e.height;
    c.VerticalGradient(0, 0, w, h, wxColour(111, 147, 156), Named("teal"));
    wxGraphicsContext& gc = c.Gc();
    if (active != "none")
    {
        // Any value but "none" and "left" counts as right.
        const bool left = active == "left";
        wxGraphicsPath light = gc.CreatePath();
        // The light area starts at the active tab's outer side and widens towards the bottom. At
        // width 20, a left tab reaches 11 at the top and 20 at the bottom; a right tab mirrors
        // this, with 9 and 0.
        const double x0 = left ? 0 : w, edge = left ? w * 0.55 : w * 0.45;
        light.MoveToPoint(x0, 0);
        light.AddLineToPoint(edge, 0);
        light.AddCurveToPoint(left ? edge + 6 : edge - 6, h * 0.4, left ? edge + 2 : edge - 2, h,
                              left ? w : 0, h);
        light.AddLineToPoint(x0, h);
        light.CloseSubpath();
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(Named("tealdark"), 1.0)));
        gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, h, *wxWHITE, Named("mist")));
        gc.DrawPath(light);
    }
    else
        c.Line(w / 2, 6, w / 2, h - 6, WithAlpha(*wxWHITE, 90));
    // The bottom line is weaker beside an active tab, which should seem to run into the page
    // below.
    c.Line(0, h - 0.5, w, h - 0.5, active == "none" ? Named("tealdark") : WithAlpha(Named("tealdark"), 120));
    return c.TakeImage();
}

// The left end of the active tab: light, with a rounded outer corner on the teal bar.
wxImage TabCap(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    // The same gradient as in TabEdge: change both together, or the bar shows a seam where the
    // pictures meet.
    c.VerticalGradient(0, 0, e.width, e.height, wxColour(111, 147, 156), Named("teal"));
    // The shape runs past the right and lower edges, so the outline stays open there and only the
    // left and top borders show.
    c.RoundRect(4, 3, e.width + 8, e.height, 6, *wxWHITE, Named("mist"), Named("tealdark"));
    return c.TakeImage();
}
} // namespace

// The keys are the style words of the manifest. The functions are local to this file, so a new
// style can be reached only once it is entered here. Assignment replaces an entry that has the
// same key, without an error.
void AddControlStyles(StyleTable& table)
{
    table["button"] = Button;
    table["tool"] = Tool;
    table["glyph"] = Glyph;
    table["select"] = Select;
    table["check"] = Check;
    table["radio"] = Radio;
    table["tab"] = Tab;
    table["linkbutton"] = LinkButton;
    table["swatchframe"] = SwatchFrame;
    table["hoverframe"] = HoverFrame;
    table["highlight"] = Highlight;
    table["row"] = Row;
    table["track"] = Track;
    table["slider"] = Slider;
    table["grip"] = Grip;
    table["pager"] = Pager;
    table["search"] = Search;
    table["tabedge"] = TabEdge;
    table["tabcap"] = TabCap;
}
