// Shows an SVG wallpaper through the SVG frame source, as a phone screen shows it (portrait, 240 x 320)
// and over the transparency checkerboard at a landscape size (320 x 240, margins left and right), then
// writes what the screen shows of the window. Fails when the screen does not show the wallpaper.
#include "foundation/ImageFile.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/svg/SvgFrameGrabber.h"
#include "support/OnScreen.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <cstdio>
#include <cstdlib>

namespace
{
// Shapes whose position and colour the check at the end relies on: the sun is centred at (170, 90)
// in #ffd34d. Moving or recolouring it means changing the sampled points too.
const char WALLPAPER[] = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="240" height="320" viewBox="0 0 240 320">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1b3a6b"/>
      <stop offset="1" stop-color="#6fa8dc"/>
    </linearGradient>
  </defs>
  <rect width="240" height="320" fill="url(#sky)"/>
  <circle cx="170" cy="90" r="36" fill="#ffd34d"/>
  <path d="M0 230 Q60 180 120 220 T240 200 V320 H0 Z" fill="#2e7d32"/>
  <path d="M0 270 Q80 240 160 270 T240 260 V320 H0 Z" fill="#1b5e20"/>
  <ellipse cx="70" cy="70" rx="50" ry="14" fill="#ffffff" fill-opacity="0.6"/>
  <text x="120" y="305" font-family="Vera" font-size="20" font-weight="bold" fill="#ffffff"
        text-anchor="middle">12:45</text>
</svg>
)svg";

const wxSize PORTRAIT(240, 320);
const wxSize LANDSCAPE(320, 240);
const int GAP = 20;
const wxColour BACKGROUND(64, 64, 64);

class WallpaperPanel : public wxPanel
{
public:
    WallpaperPanel(wxWindow* parent, const wxBitmap& portrait, const wxBitmap& landscape)
        : wxPanel(parent), m_portrait(portrait), m_landscape(landscape)
    {
        // wxAutoBufferedPaintDC needs this style. It also leaves the whole background to the paint
        // handler, which therefore clears before it draws.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &WallpaperPanel::OnPaint, this);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(wxBrush(BACKGROUND));
        dc.Clear();
        dc.DrawBitmap(m_portrait, GAP, GAP, true);
        // The second picture starts after two gaps and the first picture, at x = 2 * 20 + 240 =
        // 280. OnRun computes the same place when it samples the screen, so the two must change
        // together.
        dc.DrawBitmap(m_landscape, 2 * GAP + PORTRAIT.x, GAP, true);
    }

    wxBitmap m_portrait;
    wxBitmap m_landscape;
};

// Each channel may differ by up to 8, so 0xff accepts 247 to 255. The point must lie inside the
// image.
bool Near(const wxImage& image, wxPoint at, unsigned char red, unsigned char green, unsigned char blue)
{
    const int tolerance = 8;
    return std::abs(image.GetRed(at.x, at.y) - red) <= tolerance &&
           std::abs(image.GetGreen(at.x, at.y) - green) <= tolerance &&
           std::abs(image.GetBlue(at.x, at.y) - blue) <= tolerance;
}

class WallpaperApp : public wxApp
{
public:
    bool OnInit() override
    {
        // argc counts the program name, so 2 means one argument. Returning false ends the program
        // before OnRun.
        if (argc != 2)
        {
            std::fprintf(stderr, "usage: svg_wallpaper_window <file.png>\n");
            return false;
        }
        m_path = argv[1];
        // SaveFile in OnRun needs the PNG handler, and the SVG source must be registered before
        // OnRun creates its grabber.
        wxInitAllImageHandlers();
        RegisterSvgFrameSource();
        return true;
    }

    int OnRun() override
    {
        // The size leaves out the zero that ends the string literal, which is not part of the
        // document.
        const CMemoryFile bytes("wallpaper.svg", reinterpret_cast<const unsigned char*>(WALLPAPER),
                                sizeof WALLPAPER - 1);
        // Declared before the grabber, which is given its address, so that it is destroyed after
        // it.
        CImageFile file;
        file.Load(bytes, wxSize(), 0);
        AutoFrameGrabber source(&file, nullptr);
        // Each frame is drawn on the drawing queue: this program has nothing else to do meanwhile.
        source.ForceImageSize({PORTRAIT.x, PORTRAIT.y});
        source.WaitForPicture();
        const wxBitmap portrait = source.GetBitmap();
        // The portrait has been fetched by now; changing the size earlier would lose it. Each size
        // needs its own wait before its bitmap is taken.
        source.ForceImageSize({LANDSCAPE.x, LANDSCAPE.y});
        source.WaitForPicture();
        const wxBitmap landscape = source.GetBitmapWithTranspGrid();
        if (!portrait.IsOk() || !landscape.IsOk())
        {
            std::fprintf(stderr, "the SVG source gave no frame\n");
            return 1;
        }

        // Top-level windows are created with new and removed through Destroy, which takes the
        // child panel along.
        auto* frame = new wxFrame(nullptr, wxID_ANY, "SVG wallpaper");
        new WallpaperPanel(frame, portrait, landscape);
        // Three gaps and both widths make 620, two gaps and the taller picture make 360.
        frame->SetClientSize(3 * GAP + PORTRAIT.x + LANDSCAPE.x, 2 * GAP + PORTRAIT.y);
        frame->Show();
        // Must come while the frame is shown, so before Destroy.
        const wxImage shot = OnScreen::ClientArea(frame);
        frame->Destroy();
        // Written before the colours are checked, so a failed check still leaves a picture to look
        // at.
        if (!shot.SaveFile(m_path, wxBITMAP_TYPE_PNG))
        {
            std::fprintf(stderr, "could not write %s\n", static_cast<const char*>(m_path.utf8_str()));
            return 1;
        }

        // The sun in the portrait; in the landscape the wallpaper is 180 wide, centred between
        // checkerboard margins of 70 columns.
        const wxPoint portraitAt(GAP, GAP);
        const wxPoint landscapeAt(2 * GAP + PORTRAIT.x, GAP);
        // In the landscape the scale is 240 / 320 = 3 / 4, which puts the sun at 70 + 127 = 197
        // across and 67 down. The points at x = 5 and x = 15 lie in the left margin, in two
        // checkerboard cells of different shade.
        const bool shown =
            Near(shot, portraitAt + wxPoint(170, 90), 0xff, 0xd3, 0x4d) &&
            Near(shot, landscapeAt + wxPoint(70 + 170 * 3 / 4, 90 * 3 / 4), 0xff, 0xd3, 0x4d) &&
            Near(shot, landscapeAt + wxPoint(5, 5), 200, 200, 200) &&
            Near(shot, landscapeAt + wxPoint(15, 5), 255, 255, 255);
        if (!shown)
            std::fprintf(stderr, "the screen does not show the wallpaper\n");
        return shown ? 0 : 1;
    }

private:
    wxString m_path;
};
} // namespace

// The value OnRun returns becomes the exit code, which is how a caller learns that the check
// failed.
wxIMPLEMENT_APP(WallpaperApp);
