#pragma once

#include "host/ProgressTracker.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/region.h>
#include <wx/splash.h>

#include <cstdint>
#include <limits>

// The borderless picture with rounded corners that stands in the middle of the screen while the program
// starts: the version, a line of progress text and a progress bar that grows with a green gradient while the
// main frame creates the first theme. It closes itself after its display time, or earlier on a click or key.
class CSplashScreen : public wxSplashScreen, public CProgressTracker
{
public:
    static constexpr int BAR_HEIGHT = 10;
    static constexpr int CORNER_SIZE = 10;
    static constexpr int STEP_PAUSE_MS = 30;
    // Bar steps that come closer together than this are drawn together.
    static constexpr int FRAME_MS = 16;

    // font may be wxNullFont: the default face is taken then. The splash holds itself open (see Release).
    CSplashScreen(const wxBitmap& picture, const wxString& version, const wxString& firstText,
                  int milliseconds, int steps, const wxFont& font);

    // Gives the window its rounded shape from the four corner masks of the resources.
    void TrimCorners();
    bool UpdateProgress(int count, const wxString& text) override;
    // Until released, a close (the display time, a click, a key) only hides the splash, so that whoever
    // reports progress to it can keep doing so; a splash closed meanwhile goes away on release.
    void Release();
    // A splash still within its display time goes when the main frame does, so that it never keeps the
    // program running after the user has closed the frame.
    void EndWith(wxWindow& frame);

    // The window's outline: the rectangle less the four corner squares, with the pixels of each mask that
    // are not black added back (upper left, upper right, lower left, lower right). A mask that is not a
    // CORNER_SIZE square leaves its corner cut away.
    static wxRegion MakeShape(const wxSize& size, const wxImage masks[4]);
    // Columns 0 to rect.width (both included) of the rectangle's rows, each in a + i * (b - a) / width.
    static void DoGradientFillLinear(wxDC& dc, const wxRect& rect, const wxColour& from, const wxColour& to);

    int GetMaxSteps() const { return m_nMaxSteps; }
    int GetCurrentStep() const { return m_nCurrentStep; }
    int GetStepWidth() const { return m_nStepWidth; }
    // How many times the bar has paused between two steps so far.
    int GetPauses() const { return m_nPauses; }
    // The picture as the window shows it.
    const wxBitmap& GetPicture();

private:
    wxBitmap& Picture();
    void DrawText(const wxString& text, const wxPoint& at, const wxFont& font);
    void OnClose(wxCloseEvent& event);

    const wxPoint m_versionPos{30, 40};
    const wxPoint m_progressTextPos{30, 210};
    const wxPoint m_progressBarPos{30, 230};
    wxFont m_versionFont;
    wxFont m_progressFont;
    int m_nMaxSteps;
    int m_nCurrentStep = 0;
    bool m_bBarDrawn = false; // the bar at m_nCurrentStep is on the picture
    int m_nStepWidth;
    int m_nPauses = 0;
    int64_t m_lastDrawn = std::numeric_limits<int64_t>::min() / 2; // when the bar was last drawn on the screen
    int m_nBarHeight = BAR_HEIGHT;
    wxBitmap m_textBackground;
    bool m_bHeld = true;
    bool m_bClosed = false;
};
