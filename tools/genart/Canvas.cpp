/*
 * Draws shapes on a wxImage through a graphics context, and works out the colours and control
 * states that go with them. The Canvas constructor fills the pixels and then opens the context;
 * the shape methods set the pen and brush they need, so none depends on what an earlier call left
 * behind. TakeImage closes the context, so it must come after the last shape. Lighter, Darker,
 * Faded and AtLuminance all get their result from Mix.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <wx/brush.h>
#include <wx/pen.h>

namespace Palette
{
wxColour Named(const std::string& name)
{
    static const std::map<std::string, wxColour> names = {
        {"teal", wxColour(88, 120, 129)},       {"tealdark", wxColour(52, 79, 88)},
        {"teallight", wxColour(143, 170, 177)}, {"mist", wxColour(225, 233, 235)},
        {"white", wxColour(255, 255, 255)},     {"ink", wxColour(44, 60, 66)},
        {"green", wxColour(91, 175, 3)},        {"greendark", wxColour(50, 137, 50)},
        {"red", wxColour(204, 66, 54)},         {"amber", wxColour(226, 150, 36)},
        {"slate", wxColour(84, 98, 118)},       {"violet", wxColour(118, 96, 168)},
        {"grey", wxColour(168, 175, 178)},      {"black", wxColour(0, 0, 0)},
    };
    const auto it = names.find(name);
    if (it != names.end())
        return it->second;
    // '#' with six digits, or with eight when alpha is given; other lengths fall through to the
    // throw.
    if (name.size() == 7 || name.size() == 9)
    {
        if (name[0] == '#' && name.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
        {
            // The characters are known to be hex digits here, so stoi cannot throw. "#5baf03"
            // gives 91, 175 and 3, the same as "green".
            const auto byte = [&](size_t at) { return std::stoi(name.substr(at, 2), nullptr, 16); };
            return wxColour(byte(1), byte(3), byte(5), name.size() == 9 ? byte(7) : 255);
        }
    }
    throw std::invalid_argument("unknown colour '" + name + "'");
}

// Expects t from 0 to 1; beyond that a channel can leave 0 to 255, and the cast does not clamp it.
// From 200 to 100 at 0.25 a channel becomes 175.
wxColour Mix(const wxColour& a, const wxColour& b, double t)
{
    const auto channel = [t](int x, int y)
    { return static_cast<unsigned char>(std::lround(x + (y - x) * t)); };
    return wxColour(channel(a.Red(), b.Red()), channel(a.Green(), b.Green()), channel(a.Blue(), b.Blue()),
                    channel(a.Alpha(), b.Alpha()));
}

wxColour Lighter(const wxColour& c, double t)
{
    // White takes the alpha of c, so the mix leaves the transparency unchanged.
    return Mix(c, wxColour(255, 255, 255, c.Alpha()), t);
}

wxColour Darker(const wxColour& c, double t)
{
    return Mix(c, wxColour(0, 0, 0, c.Alpha()), t);
}

wxColour WithAlpha(const wxColour& c, int alpha)
{
    return wxColour(c.Red(), c.Green(), c.Blue(), static_cast<unsigned char>(std::clamp(alpha, 0, 255)));
}

wxColour Faded(const wxColour& c)
{
    // The weights add up to 100, so white stays 255 and a grey keeps its value.
    const int grey = (c.Red() * 30 + c.Green() * 59 + c.Blue() * 11) / 100;
    // Goes 55% of the way to the light grey: black becomes (118, 120, 122). Even the darkest
    // colour thus ends up mid-grey, and contrast shrinks.
    return Mix(wxColour(grey, grey, grey, c.Alpha()), wxColour(214, 219, 221, c.Alpha()), 0.55);
}

double RelativeLuminance(const wxColour& c)
{
    // Undoes the sRGB curve, as the weights below apply to linear light: a byte of 128 is about
    // 0.216, not 0.5.
    const auto linear = [](unsigned char byte)
    {
        const double v = byte / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.Red()) + 0.7152 * linear(c.Green()) + 0.0722 * linear(c.Blue());
}

// Finds the mix by halving the range of t, which works because luminance moves one way from c to
// white or black.
wxColour AtLuminance(const wxColour& c, double luminance)
{
    const bool lighter = RelativeLuminance(c) < luminance;
    const wxColour end = lighter ? wxColour(255, 255, 255, c.Alpha()) : wxColour(0, 0, 0, c.Alpha());
    double near = 0, far = 1;
    for (int step = 0; step < 20; ++step)
    {
        const double t = (near + far) / 2;
        // Keeps near on c's own side of the target, whichever way the search runs, and far on the
        // other side or at the end colour.
        if ((RelativeLuminance(Mix(c, end, t)) < luminance) == lighter)
            near = t;
        else
            far = t;
    }
    // Taking near means the result stops just short of the target and does not cross it.
    return Mix(c, end, near);
}
} // namespace Palette

ArtState StateFromWord(const std::string& word)
{
    if (word == "over")
        return ArtState::Over;
    if (word == "pressed")
        return ArtState::Pressed;
    if (word == "disabled")
        return ArtState::Disabled;
    if (word == "focus")
        return ArtState::Focus;
    if (word == "normal" || word.empty())
        return ArtState::Normal;
    throw std::invalid_argument("unknown state '" + word + "'");
}

// Only what follows the last underscore counts, so "ok_s_disabled" gives Disabled, while "over"
// without an underscore gives Normal.
ArtState StateFromName(const std::string& name)
{
    const auto underscore = name.rfind('_');
    const std::string ending = underscore == std::string::npos ? "" : name.substr(underscore + 1);
    // Tested before the call because StateFromWord throws on unknown words, and a name such as
    // "button_left" is simply Normal.
    if (ending == "over" || ending == "pressed" || ending == "disabled" || ending == "focus")
        return StateFromWord(ending);
    return ArtState::Normal;
}

// The image is created without clearing its pixels, so both branches below have to fill them.
Canvas::Canvas(int width, int height, bool alpha, const wxColour& background) : m_image(width, height, false)
{
    if (alpha)
    {
        // The alpha plane must exist before ClearImage runs, which clears alpha only where the
        // image has it.
        m_image.SetAlpha();
        ClearImage(m_image);
    }
    else
        m_image.SetRGB(wxRect(0, 0, width, height), background.Red(), background.Green(), background.Blue());
    // Opened only after the pixels are filled, so that the drawing starts from the finished
    // background.
    m_gc.reset(wxGraphicsContext::Create(m_image));
    if (!m_gc)
        throw std::runtime_error("no graphics context for an image");
    m_gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    m_gc->SetInterpolationQuality(wxINTERPOLATION_BEST);
}

Canvas::~Canvas() = default;

wxImage Canvas::TakeImage()
{
    // Destroying the context writes the drawing into m_image, so this must precede the return.
    // Gc() and the shape methods have no context to use afterwards.
    m_gc.reset();
    return m_image;
}

void Canvas::RoundRect(double x, double y, double w, double h, double r, const wxColour& top,
                       const wxColour& bottom, const wxColour& border, double penWidth)
{
    wxGraphicsPath path = m_gc->CreatePath();
    // A pen is centred on its path, so the path moves in by half the pen's width to keep the
    // border inside the box. With w 20 and a pen of 2 the path is 18 wide and the stroke's outer
    // edges are 20 apart.
    const double inset = border.IsOk() ? penWidth / 2 : 0;
    path.AddRoundedRectangle(x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, r - inset));
    m_gc->SetBrush(m_gc->CreateLinearGradientBrush(0, y, 0, y + h, top, bottom));
    if (border.IsOk())
        m_gc->SetPen(m_gc->CreatePen(wxGraphicsPenInfo(border, penWidth)));
    else
        m_gc->SetPen(wxNullGraphicsPen);
    m_gc->DrawPath(path);
}

void Canvas::Circle(double cx, double cy, double r, const wxColour& top, const wxColour& bottom,
                    const wxColour& border, double penWidth)
{
    wxGraphicsPath path = m_gc->CreatePath();
    // The radius shrinks by half the pen's width for the same reason, so the outer edge of the
    // border lies at r.
    path.AddCircle(cx, cy, border.IsOk() ? r - penWidth / 2 : r);
    m_gc->SetBrush(m_gc->CreateLinearGradientBrush(0, cy - r, 0, cy + r, top, bottom));
    if (border.IsOk())
        m_gc->SetPen(m_gc->CreatePen(wxGraphicsPenInfo(border, penWidth)));
    else
        m_gc->SetPen(wxNullGraphicsPen);
    m_gc->DrawPath(path);
}

void Canvas::FillRect(double x, double y, double w, double h, const wxColour& colour)
{
    // The context keeps its last pen; without this reset a border set by an earlier shape would be
    // stroked here too.
    m_gc->SetPen(wxNullGraphicsPen);
    m_gc->SetBrush(m_gc->CreateBrush(wxBrush(colour)));
    m_gc->DrawRectangle(x, y, w, h);
}

void Canvas::VerticalGradient(double x, double y, double w, double h, const wxColour& top,
                              const wxColour& bottom)
{
    m_gc->SetPen(wxNullGraphicsPen);
    // Equal x values make the gradient run straight down, from top at y to bottom at y + h.
    m_gc->SetBrush(m_gc->CreateLinearGradientBrush(0, y, 0, y + h, top, bottom));
    m_gc->DrawRectangle(x, y, w, h);
}

void Canvas::HorizontalGradient(double x, double y, double w, double h, const wxColour& left,
                                const wxColour& right)
{
    m_gc->SetPen(wxNullGraphicsPen);
    m_gc->SetBrush(m_gc->CreateLinearGradientBrush(x, 0, x + w, 0, left, right));
    m_gc->DrawRectangle(x, y, w, h);
}

void Canvas::Line(double x1, double y1, double x2, double y2, const wxColour& colour, double width)
{
    // Butt caps end the line exactly at its end points; the default round caps would add half the
    // width at either end.
    m_gc->SetPen(m_gc->CreatePen(wxGraphicsPenInfo(colour, width).Cap(wxCAP_BUTT)));
    m_gc->StrokeLine(x1, y1, x2, y2);
}

void ClearImage(wxImage& image)
{
    // Widened before multiplying, so the product is not computed in int.
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    // Colour takes three bytes a pixel, while alpha is a separate plane of one byte a pixel.
    std::fill_n(image.GetData(), pixels * 3, 0);
    if (image.HasAlpha())
        std::fill_n(image.GetAlpha(), pixels, 0);
}
