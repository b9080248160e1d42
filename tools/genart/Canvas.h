#pragma once

#include <memory>
#include <string>

#include <wx/colour.h>
#include <wx/graphics.h>
#include <wx/image.h>

// The program's palette: the frame gradient runs from teal to white; green is the accent.
namespace Palette
{
// A palette name ("teal", "mist", "green", ...) or "#rrggbb" / "#rrggbbaa". Throws std::invalid_argument.
wxColour Named(const std::string& name);
// a + (b - a) * t, alpha included.
wxColour Mix(const wxColour& a, const wxColour& b, double t);
wxColour Lighter(const wxColour& c, double t);
wxColour Darker(const wxColour& c, double t);
wxColour WithAlpha(const wxColour& c, int alpha);
// The same colour faded towards a light grey, as controls look when they are disabled.
wxColour Faded(const wxColour& c);
// The relative luminance of an opaque colour, 0 (black) to 1 (white).
double RelativeLuminance(const wxColour& c);
// The colour mixed towards white or black until its relative luminance is `luminance`.
wxColour AtLuminance(const wxColour& c, double luminance);
} // namespace Palette

// The state of a control that a picture shows.
enum class ArtState
{
    Normal,
    Over,
    Pressed,
    Disabled,
    Focus
};
// The state a name's ending gives ("_over", "_pressed", "_disabled", "_s_disabled", "_focus"), else Normal.
ArtState StateFromName(const std::string& name);
ArtState StateFromWord(const std::string& word);

// A picture being drawn: an image and an antialiased graphics context on it. The context writes its
// drawing back into the image when the canvas hands the image over.
class Canvas
{
public:
    // A transparent picture, or an opaque one filled with `background`.
    Canvas(int width, int height, bool alpha, const wxColour& background = *wxWHITE);
    ~Canvas();

    wxGraphicsContext& Gc() { return *m_gc; }

    // Ends drawing with the context and returns the picture; pixel work continues on it afterwards.
    wxImage TakeImage();

    // Shapes, filled with a vertical gradient and stroked with a pen of the given width when the
    // border colour is valid (wxNullColour for none).
    void RoundRect(double x, double y, double w, double h, double r, const wxColour& top,
                   const wxColour& bottom, const wxColour& border = wxNullColour, double penWidth = 1.0);
    void Circle(double cx, double cy, double r, const wxColour& top, const wxColour& bottom,
                const wxColour& border = wxNullColour, double penWidth = 1.0);
    void FillRect(double x, double y, double w, double h, const wxColour& colour);
    void VerticalGradient(double x, double y, double w, double h, const wxColour& top,
                          const wxColour& bottom);
    void HorizontalGradient(double x, double y, double w, double h, const wxColour& left,
                            const wxColour& right);
    void Line(double x1, double y1, double x2, double y2, const wxColour& colour, double width = 1.0);

private:
    wxImage m_image;
    std::unique_ptr<wxGraphicsContext> m_gc;
};

// Makes every pixel black and, when the image has alpha, fully transparent.
void ClearImage(wxImage& image);
