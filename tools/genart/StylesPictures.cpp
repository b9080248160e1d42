// Styles of whole pictures: the splash, the logos, default wallpapers, illustrations, cursors, file icons
// and animation strips.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <wx/brush.h>

#include "Glyphs.h"
#include "Styles.h"

using namespace Palette;

namespace
{
// The product's mark: three colour swatches fanned out, in a box `height` pixels high centred at (cx, cy).
void DrawMark(wxGraphicsContext& gc, double cx, double cy, double height, bool faded)
{
    // The measures follow from the height: at 84 a card is about 52 wide and 67 high, with corners
    // of 13.
    const double w = height * 0.62, h = height * 0.8, r = height * 0.16;
    const wxColour colours[3] = {Named("teallight"), Named("green"), Named("teal")};
    const double angles[3] = {-22, 0, 22};
    // The outer cards come first, so the middle one lies on top of both.
    const int order[3] = {0, 2, 1};
    for (int k : order)
    {
        // Saving and restoring the state gives each card a fresh start; without it the shifts and
        // turns would add up from card to card.
        gc.PushState();
        // The origin moves to the middle of the cards' lower edge before the turn, so they fan out
        // around that common point. Turning first would swing them around the corner of the
        // canvas. The card is then drawn upwards from there, from -h to 0.
        gc.Translate(cx, cy + h * 0.45);
        gc.Rotate(angles[k] * pi / 180);
        wxGraphicsPath card = gc.CreatePath();
        card.AddRoundedRectangle(-w / 2, -h, w, h, r);
        const wxColour c = faded ? Faded(colours[k]) : colours[k];
        gc.SetBrush(gc.CreateLinearGradientBrush(0, -h, 0, 0, Lighter(c, 0.25), c));
        // The white edge grows with the mark, 3.5 pixels at height 84, but is at least 1 pixel
        // wide in small logos.
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(WithAlpha(*wxWHITE, 230), std::max(1.0, height / 24))));
        gc.DrawPath(card);
        gc.PopState();
    }
}

wxImage Splash(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const double w = e.width, h = e.height;
    wxGraphicsContext& gc = c.Gc();
    c.VerticalGradient(0, 0, w, h, *wxWHITE, wxColour(232, 239, 241));
    // Waves sweep in from the right, leaving the left side light for the texts and the bar.
    const struct
    {
        // y1 and y0 are the heights of the curve's first and second control points. The wave ends
        // at the right edge 20 pixels above y0, so the first one ends at 10.
        double y0, y1, alpha;
        wxColour colour;
    } waves[] = {{30, 150, 255, Named("teal")},
                 {70, 190, 200, wxColour(123, 156, 165)},
                 {120, 230, 190, Named("green")}};
    for (const auto& wave : waves)
    {
        wxGraphicsPath p = gc.CreatePath();
        // Each wave is the area under a curve that climbs from the bottom, just right of the
        // middle, to the right edge. Later waves lie lower and cover part of the earlier ones.
        p.MoveToPoint(w * 0.52, h);
        p.AddCurveToPoint(w * 0.66, wave.y1, w * 0.78, wave.y0, w, wave.y0 - 20);
        p.AddLineToPoint(w, h);
        p.CloseSubpath();
        gc.SetPen(wxNullGraphicsPen);
        // The colour starts fully transparent at half the width, so the wave has no visible left
        // end. It reaches only 55% of the listed alpha at the right: 255 becomes 140.
        gc.SetBrush(
            gc.CreateLinearGradientBrush(w * 0.5, 0, w, 0, WithAlpha(wave.colour, 0),
                                         WithAlpha(wave.colour, static_cast<int>(wave.alpha * 0.55))));
        gc.FillPath(p);
    }
    c.VerticalGradient(0, 0, w, 12, wxColour(111, 147, 156), Named("teal"));
    c.Line(0, 12.5, w, 12.5, Named("green"), 1.0);
    // The mark and the well stand at fixed pixel positions, while the waves' sideways positions
    // scale with the width. A splash of another size needs these numbers looked at again. The mark
    // comes after the waves so that it lies on top of them.
    DrawMark(gc, 410, 100, 84, false);
    // A faint well for the progress bar.
    c.RoundRect(28, 228, w - 56, 14, 3, wxColour(236, 241, 242), *wxWHITE, wxColour(206, 216, 219));
    return c.TakeImage();
}

// A splash corner mask: black marks the pixels cut away, row by row from the outer edge.
wxImage Corner(const ArtEntry& e, ArtState)
{
    // Each number says how many pixels of that row, counted from the outer side, are cut away. The
    // upper corners therefore start with their largest number and the lower ones end with it.
    static const std::map<std::string, std::array<int, 10>> cuts = {
        {"ul", {6, 4, 3, 2, 1, 1, 0, 0, 0, 0}},
        {"ur", {5, 3, 2, 1, 1, 0, 0, 0, 0, 0}},
        {"ll", {0, 0, 0, 0, 1, 1, 2, 3, 4, 6}},
        {"lr", {0, 0, 0, 0, 0, 0, 1, 2, 3, 5}},
    };
    const std::string corner = e.Param("corner");
    const auto it = cuts.find(corner);
    // The size is checked here because the tables hold exactly ten rows. DrawArt adds the entry's
    // name to the message.
    if (it == cuts.end() || e.width != 10 || e.height != 10)
        throw std::invalid_argument("a corner mask is 10 x 10 with corner=ul, ur, ll or lr");
    wxImage image(10, 10);
    // Reading the second letter needs no check of its own: the word was found in the table, where
    // the keys have two letters.
    const bool fromRight = corner[1] == 'r';
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
        {
            // Columns are counted from the right for right-hand corners. In the top row of "ur",
            // which cuts 5, column 5 is 4 from the edge and turns black, and column 4 is 5 from
            // the edge and stays white. Setting pixels directly keeps the mask free of the greys
            // that smoothed drawing would add.
            const int fromEdge = fromRight ? 9 - x : x;
            const unsigned char v = fromEdge < it->second[y] ? 0 : 255;
            image.SetRGB(x, y, v, v, v);
        }
    return image;
}

wxImage Logo(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    // The mark is sized by the height alone and fans out wider than it is high, so a picture
    // narrower than its height cuts the outer cards. Only Disabled changes the look.
    DrawMark(c.Gc(), e.width / 2.0, e.height / 2.0, e.height - 2, state == ArtState::Disabled);
    return c.TakeImage();
}

// The maker's logo button: a round emblem and a swoosh.
wxImage Brand(const ArtEntry& e, ArtState state)
{
    Canvas c = MakeCanvas(e);
    wxGraphicsContext& gc = c.Gc();
    const bool faded = state == ArtState::Disabled, over = state == ArtState::Over;
    // Every colour of the emblem and the swoosh goes through this, so one picture fades or lights
    // up evenly. The white wave and the black shadow are handled apart.
    const auto tint = [&](const wxColour& colour) {
        return faded ? Faded(colour) : over ? Lighter(colour, 0.18) : colour;
    };
    // The emblem's size comes from the height, and what follows is placed from its radius: at
    // height 40 the radius is 17, the disc spans 3 to 37 and its wave 6 to 34.
    const double h = e.height, r = h / 2 - 3;
    c.Circle(r + 4, h / 2 + 1, r, WithAlpha(*wxBLACK, 40), WithAlpha(*wxBLACK, 40));
    c.Circle(r + 3, h / 2, r, tint(wxColour(118, 151, 160)), tint(Named("tealdark")),
             tint(Named("tealdark")));
    wxGraphicsPath wave = gc.CreatePath();
    wave.MoveToPoint(6, h / 2 + 3);
    wave.AddCurveToPoint(r, h / 2 - 8, r + 6, h / 2 + 10, 2 * r, h / 2 - 3);
    gc.SetBrush(wxNullGraphicsBrush);
    gc.SetPen(
        gc.CreatePen(wxGraphicsPenInfo(faded ? WithAlpha(*wxWHITE, 200) : *wxWHITE, 3.0).Cap(wxCAP_ROUND)));
    gc.StrokePath(wave);
    wxGraphicsPath swoosh = gc.CreatePath();
    // The swoosh starts 11 pixels to the right of the emblem and stretches with the width of the
    // picture, ending 6 pixels before its right edge.
    swoosh.MoveToPoint(2 * r + 14, h * 0.62);
    swoosh.AddCurveToPoint(e.width * 0.55, h * 0.2, e.width * 0.8, h * 0.95, e.width - 6, h * 0.42);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(tint(Named("green")), 4.0).Cap(wxCAP_ROUND)));
    gc.StrokePath(swoosh);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(WithAlpha(tint(Named("teal")), 160), 2.0).Cap(wxCAP_ROUND)));
    gc.StrokeLine(2 * r + 14, h * 0.78, e.width - 10, h * 0.78);
    return c.TakeImage();
}

// Lays `count` translucent bands over the lower part of the picture. Each one is filled down to
// the bottom, so the bands overlap and the colour grows denser downwards although the alpha is the
// same for all. At height 100 the bands start at 45, 57 and 69 on the left.
void Waves(Canvas& c, double w, double h, const wxColour& colour, int count, double alpha)
{
    wxGraphicsContext& gc = c.Gc();
    for (int i = 0; i < count; ++i)
    {
        const double y = h * (0.45 + 0.12 * i);
        wxGraphicsPath p = gc.CreatePath();
        p.MoveToPoint(0, y);
        p.AddCurveToPoint(w * 0.35, y - h * 0.12, w * 0.6, y + h * 0.1, w, y - h * 0.06);
        p.AddLineToPoint(w, h);
        p.AddLineToPoint(0, h);
        p.CloseSubpath();
        gc.SetPen(wxNullGraphicsPen);
        gc.SetBrush(gc.CreateBrush(wxBrush(WithAlpha(colour, static_cast<int>(alpha)))));
        gc.FillPath(p);
    }
}

// The parameter "kind" picks the whole composition, and within each one the order of drawing is
// the order of depth, from the background forward. An unknown kind throws, and DrawArt adds the
// entry's name.
wxImage Scene(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const double w = e.width, h = e.height;
    const std::string kind = e.Param("kind");
    if (kind == "placeholder")
    {
        c.VerticalGradient(0, 0, w, h, wxColour(236, 242, 243), wxColour(210, 222, 225));
        Waves(c, w, h, *wxWHITE, 2, 70);
        const double s = std::min(w, h) * 0.36;
        DrawGlyph(c.Gc(), "picture", (w - s) / 2, (h - s) / 2, s, WithAlpha(Named("teal"), 170));
    }
    else if (kind == "water")
    {
        // Sky and water share this line: the sky fills the rows above it and the water the rest,
        // so moving it keeps the two joined.
        const double horizon = h * 0.42;
        c.VerticalGradient(0, 0, w, horizon, wxColour(156, 192, 203), wxColour(234, 241, 240));
        c.Circle(w * 0.68, horizon * 0.55, w * 0.09, wxColour(255, 252, 238), wxColour(250, 242, 214));
        wxGraphicsContext& gc = c.Gc();
        wxGraphicsPath hills = gc.CreatePath();
        hills.MoveToPoint(0, horizon);
        // The hills spread with the width, but their heights above the horizon are fixed in
        // pixels, so they look flatter in a larger picture.
        hills.AddCurveToPoint(w * 0.2, horizon - 40, w * 0.45, horizon - 10, w * 0.6, horizon - 26);
        hills.AddCurveToPoint(w * 0.78, horizon - 42, w * 0.9, horizon - 12, w, horizon - 18);
        hills.AddLineToPoint(w, horizon);
        hills.CloseSubpath();
        gc.SetPen(wxNullGraphicsPen);
        gc.SetBrush(gc.CreateBrush(wxBrush(wxColour(110, 142, 150))));
        gc.FillPath(hills);
        c.VerticalGradient(0, horizon, w, h - horizon, wxColour(126, 160, 168), Named("tealdark"));
        // The light on the water runs from 60% to 76% of the width, which centres it under the sun
        // at 68%. Move the two together.
        c.VerticalGradient(w * 0.6, horizon, w * 0.16, h * 0.3, WithAlpha(*wxWHITE, 90),
                           WithAlpha(*wxWHITE, 0));
        for (int i = 0; i < 22; ++i)
        {
            // The square makes the gaps grow towards the viewer: the first ripple lies 6 pixels
            // below the horizon, the next only 0.55 further and the last about 249 below it.
            // Ripples past the lower edge of a small picture are simply not seen.
            const double y = horizon + 6 + i * i * 0.55;
            // The remainder scatters the ripples without random numbers, so each run gives the
            // same picture. At width 200 the range is 160, and the fourth ripple, at 201, comes
            // back to 41.
            const double x = std::fmod(i * 67.0, w * 0.8);
            // Nearer ripples are longer, thicker and fainter. The alpha falls from 70 to 28 at the
            // last one, so more than 35 of them would take it below zero.
            c.Line(x, y, x + 30 + i * 2.5, y, WithAlpha(*wxWHITE, 70 - i * 2), 1.0 + i * 0.08);
        }
    }
    else if (kind == "s60" || kind == "s60_idle")
    {
        const bool idle = kind == "s60_idle";
        c.VerticalGradient(0, 0, w, h, idle ? wxColour(120, 156, 165) : wxColour(64, 96, 106),
                           idle ? wxColour(226, 236, 238) : wxColour(150, 182, 190));
        Waves(c, w, h, idle ? *wxWHITE : Named("mist"), 3, idle ? 50 : 36);
        // A box larger than the picture stretches the green wave, so its curve does not run
        // parallel to the others; the overhang is cut off.
        Waves(c, w * 1.3, h * 1.05, Named("green"), 1, 40);
    }
    else
        throw std::invalid_argument("unknown scene '" + kind + "'");
    return c.TakeImage();
}

// The parts are fractions of the phone's width and height, so the drawing holds at any size: the
// screen takes 14% to 76% of the height, the key 83% to 89%, both centred across. The shadow has
// to come first, as the body covers most of it.
void PhoneShape(Canvas& c, double x, double y, double w, double h)
{
    c.RoundRect(x + 2, y + 3, w, h, w * 0.16, WithAlpha(*wxBLACK, 40), WithAlpha(*wxBLACK, 40));
    c.RoundRect(x, y, w, h, w * 0.16, wxColour(92, 106, 112), Named("ink"), wxColour(30, 40, 44), 1.5);
    c.RoundRect(x + w * 0.1, y + h * 0.14, w * 0.8, h * 0.62, 2, wxColour(160, 196, 205), Named("teal"));
    c.RoundRect(x + w * 0.38, y + h * 0.83, w * 0.24, h * 0.06, 2, wxColour(150, 160, 164),
                wxColour(120, 130, 134));
}

wxImage Illustration(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    // Only the width is read. Heights are fixed in pixels, and the tallest kind, "pc_phone", needs
    // 231 rows: the phone ends at 228 and its shadow 3 lower.
    const double w = e.width;
    const std::string kind = e.Param("kind");
    wxGraphicsContext& gc = c.Gc();
    const wxColour accent = Named("green");
    if (kind == "pc_phone")
    {
        c.RoundRect(18, 14, w - 36, 84, 6, wxColour(96, 110, 116), Named("ink"), wxColour(30, 40, 44), 1.5);
        c.RoundRect(26, 22, w - 52, 66, 2, wxColour(170, 204, 212), Named("teal"));
        // The stand fills the gap between the monitor, which ends at 98, and the foot, which
        // starts at 110.
        c.RoundRect(w / 2 - 10, 98, 20, 12, 2, wxColour(140, 150, 154), wxColour(110, 120, 124));
        c.RoundRect(w / 2 - 34, 110, 68, 6, 3, wxColour(140, 150, 154), wxColour(100, 110, 114));
        PhoneShape(c, w / 2 - 26, 140, 52, 88);
        DrawGlyph(gc, "up", w * 0.73, 120, 26, accent);
        DrawGlyph(gc, "down", w * 0.73, 148, 26, accent);
    }
    else if (kind == "usb")
    {
        PhoneShape(c, w / 2 - 28, 12, 56, 96);
        wxGraphicsPath cable = gc.CreatePath();
        // The cable starts at the phone's lower edge, 12 + 96 = 108. Its two curves meet at height
        // 176, with the control points on either side nearly in line with that point, so that the
        // join shows no corner.
        cable.MoveToPoint(w / 2, 108);
        cable.AddCurveToPoint(w / 2, 150, w * 0.2, 140, w * 0.3, 176);
        cable.AddCurveToPoint(w * 0.36, 196, w / 2, 186, w / 2, 196);
        gc.SetBrush(wxNullGraphicsBrush);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(Named("ink"), 4.0).Cap(wxCAP_ROUND)));
        gc.StrokePath(cable);
        // Drawn after the cable, whose end at 196 disappears under the plug starting at 194.
        c.RoundRect(w / 2 - 12, 194, 24, 22, 3, wxColour(110, 122, 128), Named("ink"));
        c.RoundRect(w / 2 - 9, 214, 18, 16, 1, wxColour(214, 220, 222), wxColour(176, 184, 187),
                    wxColour(120, 128, 131));
        c.FillRect(w / 2 - 5, 219, 3, 3, wxColour(100, 108, 112));
        c.FillRect(w / 2 + 2, 219, 3, 3, wxColour(100, 108, 112));
    }
    else if (kind == "bluetooth")
    {
        PhoneShape(c, w / 2 - 28, 112, 56, 96);
        const double cx = w / 2, cy = 56;
        c.Circle(cx, cy, 30, wxColour(84, 144, 214), wxColour(42, 98, 170));
        gc.SetBrush(wxNullGraphicsBrush);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(*wxWHITE, 3.5).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
        wxGraphicsPath rune = gc.CreatePath();
        // The sign is a single stroke that crosses itself, so the pen's round joins apply at its
        // turns. Heights grow downwards: it goes from upper left to lower right, to the foot,
        // straight up to the top, then to the upper right and down to the lower left.
        rune.MoveToPoint(cx - 10, cy - 9);
        rune.AddLineToPoint(cx + 10, cy + 9);
        rune.AddLineToPoint(cx, cy + 18);
        rune.AddLineToPoint(cx, cy - 18);
        rune.AddLineToPoint(cx + 10, cy - 9);
        rune.AddLineToPoint(cx - 10, cy + 9);
        gc.StrokePath(rune);
        for (int i = 1; i <= 2; ++i)
        {
            wxGraphicsPath arc = gc.CreatePath();
            // With heights growing downwards, -90 degrees points up, so each arc spans 60 degrees
            // above its centre. The radii 54 and 68 put their tops at 96 and 82, and the outer arc
            // is the fainter, at alpha 120 against 170.
            arc.AddArc(cx, 150, 40 + i * 14, (-90 - 30) * pi / 180, (-90 + 30) * pi / 180, true);
            gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(WithAlpha(accent, 220 - i * 50), 3.0).Cap(wxCAP_ROUND)));
            gc.StrokePath(arc);
        }
    }
    else
        throw std::invalid_argument("unknown illustration '" + kind + "'");
    return c.TakeImage();
}

// The hand cursors, on black, which their users make transparent.
wxImage Hand(const ArtEntry& e, ArtState)
{
    // Does not use MakeCanvas, so the ground is black whatever the entry's format.
    Canvas c(e.width, e.height, false, *wxBLACK);
    // The outline is dark grey because pure black would turn transparent together with the ground.
    const wxColour fill = *wxWHITE, line = wxColour(64, 64, 64);
    const bool open = e.Param("kind") == "open";
    if (open)
    {
        const double fingers[4][2] = {{5.5, 5}, {9.5, 2}, {13.5, 2.5}, {17.5, 6}};
        for (const auto& f : fingers)
            c.RoundRect(f[0], f[1], 4, 16, 2, fill, fill, line);
        wxGraphicsContext& gc = c.Gc();
        gc.PushState();
        // The thumb is turned around its own base at (4, 17), by 0.7 radians or about 40 degrees
        // against the clock. The saved state keeps the palm, drawn next, upright.
        gc.Translate(4, 17);
        gc.Rotate(-0.7);
        c.RoundRect(-2, -1, 4, 11, 2, fill, fill, line);
        gc.PopState();
        // The palm covers the lower ends of the fingers and the thumb. The white strip after it
        // wipes out the palm's upper outline, so that the fingers run into the palm; it stops a
        // pixel short of each side to spare the side outlines.
        c.RoundRect(5.5, 12, 16, 15, 5, fill, fill, line);
        c.FillRect(6.5, 11, 14, 4, fill);
    }
    else
    {
        for (int i = 0; i < 4; ++i)
            c.RoundRect(5.5 + i * 4, 9, 4, 8, 2, fill, fill, line);
        c.RoundRect(4.5, 12, 17, 15, 5, fill, fill, line);
        c.FillRect(5.5, 13, 15, 3, fill);
        // The palm has covered the lines between the four fingers, so the three gaps, at 9.5, 13.5
        // and 17.5, are drawn again on top of it.
        for (int i = 1; i < 4; ++i)
            c.Line(5.5 + i * 4, 13, 5.5 + i * 4, 16, line, 1.0);
        // The thumb comes last, as it lies across the closed hand.
        c.RoundRect(3, 15, 9, 4, 2, fill, fill, line);
    }
    return c.TakeImage();
}

// Small icons of the phone browser: folders, and a page with a coloured band for each file type.
wxImage FileIcon(const ArtEntry& e, ArtState)
{
    // The shapes are given in pixels for a 16 by 16 icon and do not scale. Coordinates ending in
    // .5 put the 1-pixel pen on the middle of a pixel, which keeps straight edges sharp.
    Canvas c = MakeCanvas(e);
    const std::string kind = e.Param("kind");
    wxGraphicsContext& gc = c.Gc();
    if (kind == "folder" || kind == "folder_up")
    {
        wxGraphicsPath folder = gc.CreatePath();
        folder.MoveToPoint(0.5, 2.5);
        folder.AddLineToPoint(6, 2.5);
        folder.AddLineToPoint(7.5, 4.5);
        folder.AddLineToPoint(15.5, 4.5);
        folder.AddLineToPoint(15.5, 13.5);
        folder.AddLineToPoint(0.5, 13.5);
        folder.CloseSubpath();
        gc.SetBrush(
            gc.CreateLinearGradientBrush(0, 2, 0, 14, wxColour(252, 210, 120), wxColour(230, 160, 50)));
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(wxColour(176, 116, 26), 1.0)));
        gc.DrawPath(folder);
        c.Line(1, 6.5, 15, 6.5, WithAlpha(*wxWHITE, 150));
        if (kind == "folder_up")
            DrawGlyph(gc, "up", 3.5, 5, 9, wxColour(120, 72, 10));
        // Folders leave here, as they have no entry in the table of bands below.
        return c.TakeImage();
    }
    static const std::map<std::string, wxColour> bands = {
        {"bmp", wxColour(62, 128, 204)},     {"gif", wxColour(142, 82, 188)}, {"jpg", wxColour(232, 128, 40)},
        {"png", wxColour(40, 160, 120)},     {"svg", wxColour(222, 176, 30)}, {"swf", wxColour(204, 60, 50)},
        {"unknown", wxColour(150, 158, 162)}};
    // A kind that is not listed is an error and does not fall back to "unknown", which has to be
    // asked for by name.
    const auto band = bands.find(kind);
    if (band == bands.end())
        throw std::invalid_argument("unknown file icon '" + kind + "'");
    wxGraphicsPath page = gc.CreatePath();
    page.MoveToPoint(2.5, 0.5);
    page.AddLineToPoint(10, 0.5);
    page.AddLineToPoint(13.5, 4);
    page.AddLineToPoint(13.5, 15.5);
    page.AddLineToPoint(2.5, 15.5);
    page.CloseSubpath();
    gc.SetBrush(gc.CreateBrush(wxBrush(*wxWHITE)));
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(wxColour(128, 144, 149), 1.0)));
    gc.DrawPath(page);
    // Two short lines meeting at (10, 4) turn the cut corner of the page into a fold.
    c.Line(10, 0.5, 10, 4, wxColour(128, 144, 149));
    c.Line(10, 4, 13.5, 4, wxColour(128, 144, 149));
    c.Line(5, 4.5, 8.5, 4.5, wxColour(184, 196, 199));
    c.Line(5, 6.5, 11, 6.5, wxColour(184, 196, 199));
    // The band stays half a pixel inside the page's outline at the sides, so the outline remains
    // visible around it.
    c.FillRect(3, 9, 10, 6, band->second);
    c.Line(3, 9.5, 13, 9.5, WithAlpha(*wxWHITE, 90));
    return c.TakeImage();
}

// Animation strips: every frame is as wide as the picture and stands below the one before.
wxImage Strip(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const std::string kind = e.Param("kind");
    const int frames = e.frames;
    // The frame height is not rounded, so the picture's height should be a multiple of the frame
    // count; otherwise frames begin between two pixel rows.
    const double fw = e.width, fh = static_cast<double>(e.height) / frames;
    wxGraphicsContext& gc = c.Gc();
    for (int i = 0; i < frames; ++i)
    {
        // t runs from 0 up to, but not including, 1. The last frame is thus one step before the
        // first, and a looping strip shows no frame twice.
        const double y = i * fh, t = static_cast<double>(i) / frames;
        const double cx = fw / 2, cy = y + fh / 2;
        if (kind == "wheel")
        {
            for (int k = 0; k < 12; ++k)
            {
                // A quarter turn back puts dot 0 at the top.
                const double angle = k * 2 * pi / 12 - pi / 2;
                // Counts how many places a dot lies behind the leading one; adding 24 keeps the
                // value positive for fmod. With 12 frames, in frame 3 dot 3 leads with 0, dot 1 is
                // 2 behind and gets strength 0.78, and dot 4 is 11 behind and gets none. The tail
                // ends 9 places back.
                double behind = std::fmod(t * 12 - k + 24, 12.0);
                const double strength = std::max(0.0, 1 - behind / 9);
                const wxColour dot = Mix(wxColour(196, 210, 214), Named("teal"), strength);
                const double rr = fw * 0.36;
                c.Circle(cx + rr * std::cos(angle), cy + rr * std::sin(angle),
                         fw * 0.065 + strength * fw * 0.015, dot, dot);
            }
        }
        else if (kind == "throbber" || kind == "progress")
        {
            const double r = fw * (kind == "throbber" ? 0.36 : 0.38);
            const double width = fw * (kind == "throbber" ? 0.12 : 0.1);
            gc.SetBrush(wxNullGraphicsBrush);
            wxGraphicsPath track = gc.CreatePath();
            track.AddCircle(cx, cy, r);
            gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(WithAlpha(Named("teallight"), 110), width)));
            gc.StrokePath(track);
            const double start = kind == "throbber" ? t * 2 * pi - pi / 2 : -pi / 2;
            // The throbber moves an arc of fixed length around the ring. Progress keeps its start
            // at the top and lengthens the arc, dividing by frames - 1 so that the last frame is a
            // full turn: with 11 frames each step is 36 degrees.
            const double sweep = kind == "throbber" ? pi * 0.6 : 2 * pi * i / (frames - 1);
            // Leaves the first progress frame with the bare track; an arc of no length could still
            // show as a dot because of the round pen ends.
            if (sweep > 0.01)
            {
                wxGraphicsPath arc = gc.CreatePath();
                arc.AddArc(cx, cy, r, start, start + sweep, true);
                gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(Named("green"), width).Cap(wxCAP_ROUND)));
                gc.StrokePath(arc);
            }
            if (kind == "progress")
                c.Circle(cx, cy, r - width, WithAlpha(*wxWHITE, 150), WithAlpha(*wxWHITE, 90));
        }
        else if (kind == "slide")
        {
            c.VerticalGradient(0, y, fw, fh, wxColour(100, 134, 143), wxColour(66, 97, 106));
            // The light is 280 wide and centred here. In the first frame it lies from -280 to 0,
            // just outside the left edge, and it moves towards a place just outside the right
            // edge, so the loop restarts without a jump.
            const double glow = -140 + t * (fw + 280);
            // Two gradients meet at the centre, both at alpha 46, and make one soft band.
            c.HorizontalGradient(glow - 140, y, 140, fh, WithAlpha(*wxWHITE, 0), WithAlpha(*wxWHITE, 46));
            c.HorizontalGradient(glow, y, 140, fh, WithAlpha(*wxWHITE, 46), WithAlpha(*wxWHITE, 0));
            c.Line(0, y + 0.5, fw, y + 0.5, WithAlpha(*wxWHITE, 60));
            c.Line(0, y + fh - 0.5, fw, y + fh - 0.5, Named("tealdark"));
        }
        else
            throw std::invalid_argument("unknown strip '" + kind + "'");
    }
    return c.TakeImage();
}

// Parts of the default S60 skin in the program's palette.
wxImage S60(const ArtEntry& e, ArtState)
{
    Canvas c = MakeCanvas(e);
    const std::string part = e.Param("part");
    const std::string piece = e.Param("piece");
    const double w = e.width, h = e.height;
    // Found anywhere in the word, so it combines with a position such as top or bottom. Only the
    // scroll handle makes use of it.
    const bool pressed = piece.find("pressed") != std::string::npos;
    if (part == "tab_active" || part == "tab_passive")
    {
        const bool active = part == "tab_active";
        // The shape ends 10 pixels below the picture and its lower corners begin 2 below, so the
        // tab is open at the bottom.
        c.RoundRect(1, 2, w - 2, h + 8, 8, active ? *wxWHITE : WithAlpha(Named("teallight"), 200),
                    active ? Named("mist") : WithAlpha(Named("teal"), 200), Named("tealdark"), 1.5);
    }
    else if (part == "control" || part == "status" || part == "status_idle")
    {
        const bool control = part == "control";
        const int alpha = part == "status_idle" ? 150 : 230;
        c.VerticalGradient(0, 0, w, h,
                           WithAlpha(control ? wxColour(62, 92, 101) : wxColour(104, 138, 147), alpha),
                           WithAlpha(control ? wxColour(30, 48, 54) : wxColour(58, 88, 97), alpha));
        // The green line marks the side facing the middle of the screen: the top of the control
        // bar and the bottom of the status bar.
        c.Line(0, control ? 0.5 : h - 0.5, w, control ? 0.5 : h - 0.5, WithAlpha(Named("green"), 200), 1.0);
    }
    else if (part == "scroll_bg" || part == "scroll_handle")
    {
        const bool handle = part == "scroll_handle";
        const wxColour left =
            handle ? (pressed ? Named("green") : wxColour(122, 156, 165)) : WithAlpha(Named("mist"), 200);
        const wxColour right =
            handle ? (pressed ? Named("greendark") : Named("teal")) : WithAlpha(wxColour(200, 212, 215), 200);
        // The bar is put together from pieces. A piece whose name begins with "top" or "bottom"
        // shows a rounded end 4 pixels inside the picture; elsewhere the capsule runs 20 pixels
        // past the edge, so neighbouring pieces join in straight sides. The round ends stay out of
        // sight up to a width of 50, where the radius reaches 20.
        const double top = piece.rfind("top", 0) == 0 ? 4 : -20;
        const double bottom = piece.rfind("bottom", 0) == 0 ? h - 4 : h + 20;
        wxGraphicsContext& gc = c.Gc();
        wxGraphicsPath capsule = gc.CreatePath();
        capsule.AddRoundedRectangle(5, top, w - 10, bottom - top, (w - 10) / 2);
        gc.SetBrush(gc.CreateLinearGradientBrush(5, 0, w - 5, 0, left, right));
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(WithAlpha(Named("tealdark"), handle ? 220 : 90), 1.0)));
        gc.DrawPath(capsule);
    }
    else if (part == "heading")
        c.RoundRect(0, 0, w, h, 6, wxColour(111, 147, 156), Named("teal"), Named("tealdark"));
    else if (part == "focus")
        c.RoundRect(0, 0, w, h, 6, wxColour(150, 206, 92), wxColour(84, 156, 26), Named("greendark"));
    else if (part == "fbutton" || part == "fbutton_inactive" || part == "fbutton_pressed")
    {
        // Pressed is shown by the green tone in its normal state, not by ControlTone's Pressed
        // look.
        const Tone tone = ControlTone(part == "fbutton_pressed" ? "green" : "light",
                                      part == "fbutton_inactive" ? ArtState::Disabled : ArtState::Normal);
        c.RoundRect(0, 0, w, h, 6, tone.top, tone.bottom, tone.border);
    }
    else if (part == "grid" || part == "grid_alt")
    {
        const wxColour edge = part == "grid" ? Named("green") : Named("teal");
        // The fill is a pale, translucent version of the edge colour, so the cell's content stays
        // visible under the marking.
        c.RoundRect(1, 1, w - 2, h - 2, 8, WithAlpha(Lighter(edge, 0.6), 90),
                    WithAlpha(Lighter(edge, 0.4), 90), edge, 2.5);
    }
    else if (part == "frame" || part == "side" || part == "popup" || part == "list")
    {
        // The panel leaves 2 pixels free at the right and below, where this shadow, drawn first,
        // shows past it.
        c.RoundRect(2, 3, w - 3, h - 3, 9, WithAlpha(*wxBLACK, 40), WithAlpha(*wxBLACK, 40));
        c.RoundRect(0, 0, w - 2, h - 2, 9, WithAlpha(*wxWHITE, 240), WithAlpha(Named("mist"), 235),
                    Named("teal"), 1.5);
    }
    else
        throw std::invalid_argument("unknown S60 part '" + part + "'");
    return c.TakeImage();
}
} // namespace

// DrawArt calls this after the control and surface styles and on the same table, so a key used
// there, such as "button", would be replaced here without a warning.
void AddPictureStyles(StyleTable& table)
{
    table["splash"] = Splash;
    table["corner"] = Corner;
    table["logo"] = Logo;
    table["brand"] = Brand;
    table["scene"] = Scene;
    table["illustration"] = Illustration;
    table["hand"] = Hand;
    table["fileicon"] = FileIcon;
    table["strip"] = Strip;
    table["s60"] = S60;
}
