/*
 * Draws small named symbols with vector paths into a square of the caller's choice. A table keyed
 * by name holds one drawing function per symbol; DrawGlyph looks the name up, maps the grid onto
 * the square and hands the function a Pen bound to the context and the colour. The functions build
 * their pictures from Pen's strokes and fills, some by way of shared shapes such as the folder or
 * the magnifier. Helpers that move, turn or mirror the grid save the context's state and restore
 * it, so that later strokes land on the plain grid again.
 */
#include "Glyphs.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include <wx/brush.h>
#include <wx/graphics.h>

// Every symbol is drawn on a 24 x 24 grid with strokes about two units wide, so that the set looks
// like one family at every size.
namespace
{
// Binds a graphics context to one colour and offers the strokes and fills the symbols are made of.
// Coordinates and widths are in grid units, because the context is already scaled when a symbol
// draws: at a side of 12 pixels the default width of 2.2 comes out as 1.1 pixels. It keeps a
// reference to the context, so it must not outlive it.
class Pen
{
public:
    Pen(wxGraphicsContext& gc, const wxColour& colour) : m_gc(gc), m_colour(colour) {}

    wxGraphicsPath Path() { return m_gc.CreatePath(); }
    // Sets both the pen and the brush, as Fill does, so the two may follow each other in any order
    // without one inheriting the other's settings. Round caps make a line reach half its width
    // beyond its end points, which closes small gaps between strokes that nearly meet.
    void Stroke(const wxGraphicsPath& path, double width = 2.2)
    {
        m_gc.SetPen(m_gc.CreatePen(wxGraphicsPenInfo(m_colour, width).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
        m_gc.SetBrush(wxNullGraphicsBrush);
        m_gc.StrokePath(path);
    }
    // An invalid colour, the default, stands for the pen's own colour; the colour wheel passes its
    // slices' colours instead.
    void Fill(const wxGraphicsPath& path, const wxColour& colour = wxNullColour)
    {
        m_gc.SetPen(wxNullGraphicsPen);
        m_gc.SetBrush(m_gc.CreateBrush(wxBrush(colour.IsOk() ? colour : m_colour)));
        m_gc.FillPath(path);
    }
    void Polyline(std::initializer_list<std::pair<double, double>> points, double width = 2.2,
                  bool close = false)
    {
        wxGraphicsPath path = Path();
        bool first = true;
        for (const auto& [px, py] : points)
        {
            if (first)
                path.MoveToPoint(px, py);
            else
                path.AddLineToPoint(px, py);
            first = false;
        }
        if (close)
            path.CloseSubpath();
        Stroke(path, width);
    }
    // The filled counterpart of Polyline: the last point is joined back to the first, so a
    // triangle needs just its three corners.
    void Polygon(std::initializer_list<std::pair<double, double>> points)
    {
        wxGraphicsPath path = Path();
        bool first = true;
        for (const auto& [px, py] : points)
        {
            if (first)
                path.MoveToPoint(px, py);
            else
                path.AddLineToPoint(px, py);
            first = false;
        }
        path.CloseSubpath();
        Fill(path);
    }
    // With `fill` set the width has no effect and the shape ends exactly at its rectangle; a
    // stroked outline is centred on the edge and reaches half its width outside.
    void RoundRect(double x, double y, double w, double h, double r, bool fill, double width = 2.2)
    {
        wxGraphicsPath path = Path();
        path.AddRoundedRectangle(x, y, w, h, r);
        fill ? Fill(path) : Stroke(path, width);
    }
    void Circle(double cx, double cy, double r, bool fill, double width = 2.2)
    {
        wxGraphicsPath path = Path();
        path.AddCircle(cx, cy, r);
        fill ? Fill(path) : Stroke(path, width);
    }
    // Angles are in degrees and the sweep is clockwise. As y grows downwards, 0 is at the right,
    // 90 at the bottom, 180 at the left and 270 at the top, so 180 to 360 is the upper half of a
    // circle. The end may pass 360 to sweep across the right side: 160 to 400 covers 240 degrees.
    void Arc(double cx, double cy, double r, double fromDeg, double toDeg, double width = 2.2)
    {
        wxGraphicsPath path = Path();
        path.AddArc(cx, cy, r, fromDeg * pi / 180, toDeg * pi / 180, true);
        Stroke(path, width);
    }
    const wxColour& Colour() const { return m_colour; }
    wxGraphicsContext& Gc() { return m_gc; }

private:
    wxGraphicsContext& m_gc;
    wxColour m_colour;
};

// The chevron is given pointing up around the origin, and the origin is moved to the grid's middle
// before the turn, so that it turns about its own centre. Positive angles turn clockwise: at 90
// the tip (0, -3.5) goes to (3.5, 0), which is (15.5, 12) on the grid, and the arrow points right.
void Arrow(Pen& p, double angleDeg)
{
    p.Gc().PushState();
    p.Gc().Translate(12, 12);
    p.Gc().Rotate(angleDeg * pi / 180);
    p.Polyline({{-7, 3.5}, {0, -3.5}, {7, 3.5}}, 2.8);
    p.Gc().PopState();
}

void Triangle(Pen& p, double angleDeg)
{
    p.Gc().PushState();
    p.Gc().Translate(12, 12);
    p.Gc().Rotate(angleDeg * pi / 180);
    p.Polygon({{-6, 4}, {0, -5}, {6, 4}});
    p.Gc().PopState();
}

// The lens is centred on (10, 10), not on the grid's middle; the signs of zoom_in and zoom_out are
// placed round that point and must move with it.
void Magnifier(Pen& p)
{
    p.Circle(10, 10, 6.5, false, 2.4);
    p.Polyline({{15, 15}, {20.5, 20.5}}, 3.2);
}

// The clockwise form is the one given by coordinates. For the other, the translation and the
// negative scale together map x to 24 - x, which mirrors arc and head about the grid's vertical
// middle line.
void RotateArrow(Pen& p, bool clockwise)
{
    p.Gc().PushState();
    if (!clockwise)
    {
        p.Gc().Translate(24, 0);
        p.Gc().Scale(-1, 1);
    }
    // The arc runs over the top and ends at about (19.1, 10.4), inside the triangle that forms its
    // head; a change to the radius or the end angle has to move the head too.
    p.Arc(12, 13, 7.5, 160, 340, 2.6);
    p.Polygon({{22.2, 8.2}, {15.4, 10.7}, {20.5, 14.8}});
    p.Gc().PopState();
}

void DiskShape(Pen& p)
{
    wxGraphicsPath body = p.Path();
    body.MoveToPoint(4, 3.5);
    body.AddLineToPoint(16.5, 3.5);
    body.AddLineToPoint(20.5, 7.5);
    body.AddLineToPoint(20.5, 20.5);
    body.AddLineToPoint(4, 20.5);
    body.CloseSubpath();
    p.Stroke(body, 2.2);
    p.RoundRect(8, 3.5, 7.5, 5, 0.5, true);
    p.RoundRect(7.5, 13, 9, 7.5, 1, false, 1.8);
}

void Folder(Pen& p)
{
    wxGraphicsPath path = p.Path();
    path.MoveToPoint(3, 6);
    path.AddLineToPoint(9, 6);
    path.AddLineToPoint(11, 8.5);
    path.AddLineToPoint(21, 8.5);
    path.AddLineToPoint(21, 19);
    path.AddLineToPoint(3, 19);
    path.CloseSubpath();
    p.Stroke(path, 2.2);
    p.Polyline({{3, 11.5}, {21, 11.5}}, 1.6);
}

// A single line draws the page and its folded corner: after coming back to (14, 3) it goes on down
// and right to (18, 7), which adds the fold.
void DocumentOutline(Pen& p)
{
    p.Polyline({{14, 3}, {6, 3}, {6, 21}, {18, 21}, {18, 7}, {14, 3}, {14, 7}, {18, 7}}, 2.0);
}

// The offset is applied before the scale, so x and y are in units of the surrounding grid and do
// not shrink with the phone.
void Phone(Pen& p, double x, double y, double scale)
{
    p.Gc().PushState();
    p.Gc().Translate(x, y);
    p.Gc().Scale(scale, scale);
    p.RoundRect(7, 2.5, 10, 19, 2, false, 2.0);
    p.Polyline({{10.5, 18}, {13.5, 18}}, 1.6);
    p.Gc().PopState();
}

// Six slices of 60 degrees, clockwise from the top, with a filled hub over the point where they
// meet. In one colour the slices alternate between the pen's colour and the same colour at alpha
// 150, so neighbours stay apart; as six is even, the last slice differs from the first as well.
void ColourWheel(Pen& p, bool colourful)
{
    const wxColour hues[6] = {wxColour(226, 64, 52), wxColour(240, 170, 32), wxColour(238, 222, 60),
                              wxColour(91, 175, 3),  wxColour(52, 132, 210), wxColour(142, 82, 188)};
    for (int i = 0; i < 6; ++i)
    {
        wxGraphicsPath slice = p.Path();
        slice.MoveToPoint(12, 12);
        // Starting at the centre, the path runs out to the rim and along it, and closing it brings
        // it back to the centre. The 90 degrees taken off move the first slice's start from the
        // right to the top.
        slice.AddArc(12, 12, 9, (i * 60 - 90) * pi / 180, ((i + 1) * 60 - 90) * pi / 180, true);
        slice.CloseSubpath();
        p.Fill(slice, colourful
                          ? hues[i]
                          : (i % 2 ? p.Colour()
                                   : wxColour(p.Colour().Red(), p.Colour().Green(), p.Colour().Blue(), 150)));
    }
    p.Circle(12, 12, 3.2, true);
}

using GlyphFunction = std::function<void(Pen&, bool colourful)>;

// The one list of symbols, built on the first call and shared afterwards; a new entry is at once
// known to IsGlyph and DrawGlyph. Every function takes the `colourful` flag so that all fit one
// type, though the wheel alone reads it.
const std::map<std::string, GlyphFunction>& Glyphs()
{
    static const std::map<std::string, GlyphFunction> glyphs = {
        {"up", [](Pen& p, bool) { Arrow(p, 0); }},
        {"right", [](Pen& p, bool) { Arrow(p, 90); }},
        {"down", [](Pen& p, bool) { Arrow(p, 180); }},
        {"left", [](Pen& p, bool) { Arrow(p, 270); }},
        {"chevron_up",
         [](Pen& p, bool) {
             p.Polyline({{5, 15}, {12, 8}, {19, 15}}, 3.0);
         }},
        {"chevron_down",
         [](Pen& p, bool) {
             p.Polyline({{5, 9}, {12, 16}, {19, 9}}, 3.0);
         }},
        {"pointer",
         [](Pen& p, bool) {
             // The corners lie on the grid's edges, so this triangle fills the square from side to
             // side and from top to bottom without a margin.
             p.Polygon({{0, 0}, {24, 0}, {12, 24}});
         }},
        {"play", [](Pen& p, bool) { Triangle(p, 90); }},
        {"stop", [](Pen& p, bool) { p.RoundRect(6.5, 6.5, 11, 11, 1.5, true); }},
        {"forward",
         [](Pen& p, bool)
         {
             // The first triangle's tip touches the middle of the second one's base at x 12;
             // rewind is the same pair mirrored.
             p.Polygon({{3, 6}, {12, 12}, {3, 18}});
             p.Polygon({{12, 6}, {21, 12}, {12, 18}});
         }},
        {"rewind",
         [](Pen& p, bool)
         {
             p.Polygon({{21, 6}, {12, 12}, {21, 18}});
             p.Polygon({{12, 6}, {3, 12}, {12, 18}});
         }},
        {"close",
         [](Pen& p, bool)
         {
             p.Polyline({{6.5, 6.5}, {17.5, 17.5}}, 3.0);
             p.Polyline({{17.5, 6.5}, {6.5, 17.5}}, 3.0);
         }},
        {"close_circle",
         [](Pen& p, bool)
         {
             p.Circle(12, 12, 8.5, false, 2.0);
             p.Polyline({{8.5, 8.5}, {15.5, 15.5}}, 2.4);
             p.Polyline({{15.5, 8.5}, {8.5, 15.5}}, 2.4);
         }},
        {"check",
         [](Pen& p, bool) {
             p.Polyline({{4.5, 12.5}, {9.5, 17.5}, {19.5, 6.5}}, 3.2);
         }},
        {"apply",
         [](Pen& p, bool)
         {
             p.Circle(12, 12, 8.5, false, 2.0);
             p.Polyline({{8, 12.5}, {11, 15.5}, {16.5, 9}}, 2.4);
         }},
        {"zoom_in",
         [](Pen& p, bool)
         {
             Magnifier(p);
             p.Polyline({{7, 10}, {13, 10}}, 2.0);
             p.Polyline({{10, 7}, {10, 13}}, 2.0);
         }},
        {"zoom_out",
         [](Pen& p, bool)
         {
             Magnifier(p);
             p.Polyline({{7, 10}, {13, 10}}, 2.0);
         }},
        {"magnifier", [](Pen& p, bool) { Magnifier(p); }},
        {"rotate_cw", [](Pen& p, bool) { RotateArrow(p, true); }},
        {"rotate_ccw", [](Pen& p, bool) { RotateArrow(p, false); }},
        {"refresh",
         [](Pen& p, bool)
         {
             // Two arcs of 140 degrees leave gaps at the right and the left for the arrowheads.
             // The second arc and head are the first ones turned by half a circle about (12, 12):
             // the corner (19.5, 6) becomes (4.5, 18). A change to one half needs the same change
             // in the other.
             p.Arc(12, 12, 7, 200, 340);
             p.Polygon({{19.5, 6}, {20.5, 13}, {14, 11}});
             p.Arc(12, 12, 7, 20, 160);
             p.Polygon({{4.5, 18}, {3.5, 11}, {10, 13}});
         }},
        {"reset",
         [](Pen& p, bool)
         {
             p.Arc(12, 13, 7, 160, 400);
             p.Polygon({{2.5, 9}, {9.5, 8.5}, {5.5, 14.5}});
         }},
        {"fit",
         [](Pen& p, bool)
         {
             p.RoundRect(3, 5, 18, 14, 1.5, false, 1.8);
             p.Polyline({{7, 9}, {7, 15}}, 1.8);
             p.Polyline({{17, 9}, {17, 15}}, 1.8);
             p.Polyline({{7, 12}, {17, 12}}, 1.8);
         }},
        {"import",
         [](Pen& p, bool)
         {
             p.Polyline({{12, 3}, {12, 14}}, 2.6);
             p.Polyline({{7.5, 9.5}, {12, 14}, {16.5, 9.5}}, 2.6);
             p.Polyline({{4, 14}, {4, 20}, {20, 20}, {20, 14}}, 2.2);
         }},
        {"export",
         [](Pen& p, bool)
         {
             p.Polyline({{12, 15}, {12, 3.5}}, 2.6);
             p.Polyline({{7.5, 8}, {12, 3.5}, {16.5, 8}}, 2.6);
             p.Polyline({{4, 13}, {4, 20}, {20, 20}, {20, 13}}, 2.2);
         }},
        {"upload",
         [](Pen& p, bool)
         {
             // Scaled to 0.85 and moved by 4, the phone's body spans x 9.95 to 18.45, which leaves
             // the left of the grid to the arrow.
             Phone(p, 4, 0, 0.85);
             p.Polyline({{5, 20}, {5, 10}}, 2.4);
             p.Polyline({{2, 13}, {5, 10}, {8, 13}}, 2.4);
         }},
        {"publish",
         [](Pen& p, bool)
         {
             wxGraphicsPath cloud = p.Path();
             // Three arcs, each clockwise, form the left side, the top and the right side of the
             // cloud. The last goes from 270 degrees through 0 to 90, so its end angle is the
             // smaller one. Closing the path draws the flat foot at y 18.5 from (17.5, 18.5) back
             // to (8, 18.5).
             cloud.AddArc(8, 14, 4.5, pi * 0.5, pi * 1.5, true);
             cloud.AddArc(13, 9.5, 5.5, pi, pi * 2, true);
             cloud.AddArc(17.5, 14, 4.5, pi * 1.5, pi * 0.5, true);
             cloud.CloseSubpath();
             p.Stroke(cloud, 2.0);
             p.Polyline({{12.5, 20}, {12.5, 12}}, 2.2);
             p.Polyline({{9.5, 15}, {12.5, 12}, {15.5, 15}}, 2.2);
         }},
        {"trash",
         [](Pen& p, bool)
         {
             p.Polyline({{4, 6.5}, {20, 6.5}}, 2.2);
             p.Polyline({{9.5, 6.5}, {9.5, 3.5}, {14.5, 3.5}, {14.5, 6.5}}, 2.0);
             p.Polyline({{6, 6.5}, {7.5, 21}, {16.5, 21}, {18, 6.5}}, 2.2);
             p.Polyline({{10.5, 10}, {10.5, 17.5}}, 1.6);
             p.Polyline({{13.5, 10}, {13.5, 17.5}}, 1.6);
         }},
        {"insert",
         [](Pen& p, bool)
         {
             DocumentOutline(p);
             p.Polyline({{12, 9}, {12, 17}}, 2.2);
             p.Polyline({{8, 13}, {16, 13}}, 2.2);
         }},
        {"document",
         [](Pen& p, bool)
         {
             DocumentOutline(p);
             p.Polyline({{9, 12}, {15, 12}}, 1.8);
             p.Polyline({{9, 16}, {15, 16}}, 1.8);
         }},
        {"folder", [](Pen& p, bool) { Folder(p); }},
        {"folder_up",
         [](Pen& p, bool)
         {
             Folder(p);
             p.Polyline({{12, 17.5}, {12, 13}}, 2.0);
         }},
        {"disk", [](Pen& p, bool) { DiskShape(p); }},
        {"disk_pen",
         [](Pen& p, bool)
         {
             // The disk is shrunk and shifted to the left, its right side going from x 20.5 to
             // about 15.9, to make room for the pen. The state is restored before the pen is
             // drawn, so the pen's points and width are in full grid units.
             p.Gc().PushState();
             p.Gc().Translate(-1.5, 1.5);
             p.Gc().Scale(0.85, 0.85);
             DiskShape(p);
             p.Gc().PopState();
             p.Polyline({{13.5, 21}, {22, 12.5}}, 3.2);
         }},
        {"wrench",
         [](Pen& p, bool)
         {
             p.Polyline({{4.5, 19.5}, {12.5, 11.5}}, 3.6);
             // The jaw is a circle with 70 degrees left open, from 280 to 350, which is towards
             // the upper right, opposite the handle.
             p.Arc(15.5, 8.5, 4.8, -10, 280, 3.0);
         }},
        {"basket",
         [](Pen& p, bool)
         {
             p.Polyline({{3, 9.5}, {21, 9.5}}, 2.4);
             p.Polyline({{5, 9.5}, {7, 20}, {17, 20}, {19, 9.5}}, 2.2);
             p.Polyline({{8, 9.5}, {11, 3.5}}, 2.0);
             p.Polyline({{16, 9.5}, {13, 3.5}}, 2.0);
             p.Polyline({{10, 13}, {10, 17}}, 1.6);
             p.Polyline({{14, 13}, {14, 17}}, 1.6);
         }},
        {"hat",
         [](Pen& p, bool)
         {
             p.Polygon({{12, 2}, {17.5, 16}, {6.5, 16}});
             wxGraphicsPath brim = p.Path();
             // An ellipse is given by the corner and size of its box, not by its centre: this one
             // spans x 2.5 to 21.5 and y 15 to 20, so it covers the cone's foot at y 16.
             brim.AddEllipse(2.5, 15, 19, 5);
             p.Fill(brim);
             p.Circle(17.5, 7, 1.3, true);
             p.Circle(5, 8.5, 1.0, true);
         }},
        {"code",
         [](Pen& p, bool)
         {
             p.Polyline({{8, 6.5}, {2.5, 12}, {8, 17.5}}, 2.4);
             p.Polyline({{16, 6.5}, {21.5, 12}, {16, 17.5}}, 2.4);
             p.Polyline({{13.5, 5}, {10.5, 19}}, 2.0);
         }},
        {"info",
         [](Pen& p, bool)
         {
             p.Circle(12, 12, 9, false, 2.0);
             p.Circle(12, 7.5, 1.5, true);
             p.Polyline({{12, 11}, {12, 17}}, 2.6);
         }},
        {"exclamation",
         [](Pen& p, bool)
         {
             wxGraphicsPath sign = p.Path();
             sign.MoveToPoint(12, 2.5);
             sign.AddLineToPoint(22, 20.5);
             sign.AddLineToPoint(2, 20.5);
             sign.CloseSubpath();
             p.Stroke(sign, 2.0);
             p.Polyline({{12, 9}, {12, 14}}, 2.6);
             p.Circle(12, 17.3, 1.4, true);
         }},
        {"computer",
         [](Pen& p, bool)
         {
             p.RoundRect(2.5, 4, 19, 12.5, 1.2, false, 2.0);
             p.Polyline({{12, 16.5}, {12, 19.5}}, 2.0);
             p.Polyline({{7.5, 20}, {16.5, 20}}, 2.2);
         }},
        {"phone", [](Pen& p, bool) { Phone(p, 0, 0, 1); }},
        {"wheel", [](Pen& p, bool colourful) { ColourWheel(p, colourful); }},
        {"picture",
         [](Pen& p, bool)
         {
             p.RoundRect(3, 4.5, 18, 15, 1.5, false, 2.0);
             p.Polygon({{5, 18}, {10, 11}, {14, 16}, {16, 13.5}, {19, 18}});
             p.Circle(15.5, 8.8, 1.8, true);
         }},
        {"broken_photo",
         [](Pen& p, bool)
         {
             // The two halves of the frame are open lines whose ends stand apart at the top and
             // the bottom. The tear below starts at the left half's upper end, (12.5, 4.5), and
             // finishes at the right half's lower end, (13.5, 19.5).
             p.Polyline({{12.5, 4.5}, {3, 4.5}, {3, 19.5}, {10.5, 19.5}}, 2.0);
             p.Polyline({{13.5, 19.5}, {21, 19.5}, {21, 4.5}, {15.5, 4.5}}, 2.0);
             p.Polyline({{12.5, 4.5}, {14.5, 9}, {11, 13}, {13.5, 19.5}}, 1.6);
             p.Polygon({{5, 17.5}, {8.5, 12}, {11, 15.5}, {11.5, 17.5}});
         }},
        {"eye",
         [](Pen& p, bool)
         {
             wxGraphicsPath eye = p.Path();
             eye.MoveToPoint(2.5, 12);
             // A quadratic curve goes just halfway towards its control point here: the lids reach
             // y 7.25 and 16.75, not 2.5 and 21.5. The pupil, from y 8.8 to 15.2, fits between
             // them.
             eye.AddQuadCurveToPoint(12, 2.5, 21.5, 12);
             eye.AddQuadCurveToPoint(12, 21.5, 2.5, 12);
             p.Stroke(eye, 2.0);
             p.Circle(12, 12, 3.2, true);
         }},
        {"palette",
         [](Pen& p, bool)
         {
             wxGraphicsPath board = p.Path();
             // The rim leaves out 45 degrees at the right, from 342 to 27, where the curve that
             // follows bends inwards to form the notch.
             board.AddArc(12, 12, 9, pi * 0.15, pi * 1.9, true);
             board.AddQuadCurveToPoint(15, 14, 18, 17);
             p.Stroke(board, 2.0);
             p.Circle(8, 9, 1.6, true);
             p.Circle(12.5, 7, 1.6, true);
             p.Circle(7.5, 14, 1.6, true);
         }},
        {"drop",
         [](Pen& p, bool)
         {
             wxGraphicsPath drop = p.Path();
             drop.MoveToPoint(12, 2.5);
             // The right side ends at (19, 15), where the half circle of radius 7 begins; it
             // passes the bottom and ends at (5, 15). The last curve repeats the first one's
             // control points mirrored about x 12 and in reverse order, so the two sides match.
             drop.AddCurveToPoint(16, 9, 19, 12, 19, 15);
             drop.AddArc(12, 15, 7, 0, pi, true);
             drop.AddCurveToPoint(5, 12, 8, 9, 12, 2.5);
             p.Fill(drop);
         }},
        {"hourglass",
         [](Pen& p, bool)
         {
             p.Polyline({{5, 3}, {19, 3}}, 2.2);
             p.Polyline({{5, 21}, {19, 21}}, 2.2);
             p.Polyline({{7, 3}, {7, 6}, {12, 12}, {7, 18}, {7, 21}}, 2.0);
             p.Polyline({{17, 3}, {17, 6}, {12, 12}, {17, 18}, {17, 21}}, 2.0);
             p.Polygon({{8.5, 20}, {12, 15.5}, {15.5, 20}});
         }},
        {"clock",
         [](Pen& p, bool)
         {
             p.Circle(12, 12, 9, false, 2.0);
             p.Polyline({{12, 6.5}, {12, 12}, {16, 14}}, 2.2);
         }},
        {"lock",
         [](Pen& p, bool)
         {
             p.RoundRect(5, 10.5, 14, 10.5, 1.5, true);
             // The shackle's ends lie at y 10, half a unit above the body; the round caps carry
             // the stroke into it.
             p.Arc(12, 10, 4.5, 180, 360, 2.4);
         }},
        {"unplugged",
         [](Pen& p, bool)
         {
             p.Polyline({{2.5, 12}, {7, 12}}, 2.2);
             p.RoundRect(7, 8, 4, 8, 1, true);
             p.RoundRect(13, 8, 4, 8, 1, true);
             p.Polyline({{17, 12}, {21.5, 12}}, 2.2);
         }},
        {"note",
         [](Pen& p, bool)
         {
             p.Polyline({{9, 17}, {9, 4.5}, {19, 2.5}, {19, 15}}, 2.2);
             wxGraphicsPath heads = p.Path();
             heads.AddEllipse(3.5, 14, 6.5, 5);
             heads.AddEllipse(13.5, 12, 6.5, 5);
             p.Fill(heads);
         }},
    };
    return glyphs;
}
} // namespace

// Reads the table that DrawGlyph uses, so a name accepted here does not make DrawGlyph throw.
bool IsGlyph(const std::string& name)
{
    return Glyphs().count(name) != 0;
}

void DrawGlyph(wxGraphicsContext& gc, const std::string& name, double x, double y, double size,
               const wxColour& colour, bool colourful)
{
    // The lookup comes before any change to the context, so an unknown name throws with the
    // caller's state untouched.
    const auto it = Glyphs().find(name);
    if (it == Glyphs().end())
        throw std::invalid_argument("unknown glyph '" + name + "'");
    gc.PushState();
    // Translating before scaling keeps x and y in the caller's units. With x 10 and a side of 48,
    // the grid's middle at 12 lands on 10 + 12 * 2 = 34. Nothing is clipped to the square, so a
    // stroke near the grid's edge may reach past it.
    gc.Translate(x, y);
    gc.Scale(size / 24.0, size / 24.0);
    Pen pen(gc, colour);
    it->second(pen, colourful);
    gc.PopState();
}
