#include "app/SplashScreen.h"

#include "widgets/GuiToolbox.h"

#include <wx/dcmemory.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

namespace
{
constexpr int SPLASH_WIDTH = 500;
constexpr int SPLASH_HEIGHT = 280;
const wxColour BAR_START_COLOUR(210, 210, 210);
const wxColour BAR_END_COLOUR(50, 137, 50);
constexpr int FONT_SIZE = 10;
const wxChar* const CORNER_MASKS[] = {wxS("splash_upper_left_corner"), wxS("splash_upper_right_corner"),
                                      wxS("splash_lower_left_corner"), wxS("splash_lower_right_corner")};

unsigned char Channel(int from, int to, int i, int width)
{
    return static_cast<unsigned char>(static_cast<int>(from + i * static_cast<double>(to - from) / width) &
                                      0xff);
}
} // namespace

CSplashScreen::CSplashScreen(const wxBitmap& picture, const wxString& version, const wxString& firstText,
                             int milliseconds, int steps, const wxFont& font)
    : wxSplashScreen(picture, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, milliseconds, nullptr, wxID_ANY,
                     wxDefaultPosition, wxSize(SPLASH_WIDTH, SPLASH_HEIGHT), wxFRAME_SHAPED | wxBORDER_NONE),
      m_nMaxSteps(steps > 0 ? steps : 1)
{
    m_nStepWidth = (GetSize().x - 2 * m_progressBarPos.x) / m_nMaxSteps;
    // The texts stand at a point size: no pixel height need be fitted to find the face's font.
    m_versionFont =
        font.IsOk() ? font
                    : wxFont(wxFontInfo(FONT_SIZE).FaceName(GuiToolbox::MapFaceName(wxS("Helvetica Neue"))));
    m_versionFont.SetPointSize(FONT_SIZE);
    m_progressFont = m_versionFont;

    const wxBitmap& shown = Picture();
    const wxRect textRect(m_progressTextPos, wxSize(shown.GetWidth() - m_progressTextPos.x, 20));
    if (wxRect(wxPoint(0, 0), shown.GetSize()).Contains(textRect))
        m_textBackground = shown.GetSubBitmap(textRect);
    if (!version.empty())
        DrawText(version, m_versionPos, m_versionFont);
    if (!firstText.empty())
        DrawText(firstText, m_progressTextPos, m_progressFont);
    Bind(wxEVT_CLOSE_WINDOW, &CSplashScreen::OnClose, this);
    Refresh();
    Update();
}

wxBitmap& CSplashScreen::Picture()
{
    return GetSplashWindow()->GetBitmap();
}

const wxBitmap& CSplashScreen::GetPicture()
{
    return Picture();
}

void CSplashScreen::DrawText(const wxString& text, const wxPoint& at, const wxFont& font)
{
    wxMemoryDC dc(Picture());
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(font);
    dc.DrawText(text, at);
}

bool CSplashScreen::UpdateProgress(int count, const wxString& text)
{
    if (count > m_nMaxSteps || count <= m_nCurrentStep)
        return false;
    wxWindow* window = GetSplashWindow();
    const auto draw = [this, window] {
        window->Update();
        m_lastDrawn = ProgressClock::Now();
    };
    if (!text.empty())
    {
        if (m_textBackground.IsOk())
        {
            wxMemoryDC dc(Picture());
            dc.DrawBitmap(m_textBackground, m_progressTextPos);
        }
        DrawText(text, m_progressTextPos, m_progressFont);
        window->RefreshRect(wxRect(m_progressTextPos, m_textBackground.IsOk() ? m_textBackground.GetSize()
                                                                              : wxSize(GetSize().x, 20)));
    }
    // The bar grows one step at a time, STEP_PAUSE_MS apart. The length on the screen already is not drawn
    // again, and the caller's own work goes on at once after the last step: no pause adds to start-up. Nor
    // does one after the bar of no length, which shows nothing to wait on.
    const int first = m_bBarDrawn ? m_nCurrentStep + 1 : m_nCurrentStep;
    for (int i = first; i <= count; ++i)
    {
        if (i != first && i > 1)
        {
            wxMilliSleep(STEP_PAUSE_MS);
            ++m_nPauses;
        }
        const wxRect bar(m_progressBarPos, wxSize(i * m_nStepWidth, m_nBarHeight));
        {
            wxMemoryDC dc(Picture());
            DoGradientFillLinear(dc, bar, BAR_START_COLOUR, BAR_END_COLOUR);
        }
        window->RefreshRect(bar.Inflate(1, 1));
        if (i < count)
            draw();
    }
    // A new text is drawn at once; the last length of the bar only when the screen has not been drawn
    // within a frame, else with the next drawing: a quicker one would not be seen anyway.
    if (!text.empty() || ProgressClock::Now() - m_lastDrawn >= FRAME_MS)
        draw();
    m_bBarDrawn = true;
    m_nCurrentStep = count;
    return true;
}

void CSplashScreen::DoGradientFillLinear(wxDC& dc, const wxRect& rect, const wxColour& from,
                                         const wxColour& to)
{
    const int width = rect.width;
    if (width < 0 || rect.height <= 0)
        return;
    // The columns are put together as a picture and drawn in one go: a line drawn for each costs the
    // toolkit as much as the whole picture.
    wxImage bar(width + 1, rect.height, false);
    unsigned char* column = bar.GetData();
    for (int i = 0; i <= width; ++i, column += 3)
    {
        column[0] = width == 0 ? from.Red() : Channel(from.Red(), to.Red(), i, width);
        column[1] = width == 0 ? from.Green() : Channel(from.Green(), to.Green(), i, width);
        column[2] = width == 0 ? from.Blue() : Channel(from.Blue(), to.Blue(), i, width);
    }
    const size_t rowBytes = 3 * static_cast<size_t>(width + 1);
    for (int y = 1; y < rect.height; ++y)
        std::copy_n(bar.GetData(), rowBytes, bar.GetData() + y * rowBytes);
    dc.DrawBitmap(wxBitmap(bar), rect.x, rect.y);
}

wxRegion CSplashScreen::MakeShape(const wxSize& size, const wxImage masks[4])
{
    const wxPoint corners[4] = {{0, 0},
                                {size.x - CORNER_SIZE, 0},
                                {0, size.y - CORNER_SIZE},
                                {size.x - CORNER_SIZE, size.y - CORNER_SIZE}};
    wxRegion shape(0, 0, size.x, size.y);
    for (const wxPoint& corner : corners)
        shape.Subtract(wxRect(corner, wxSize(CORNER_SIZE, CORNER_SIZE)));
    for (int c = 0; c < 4; ++c)
    {
        const wxImage& mask = masks[c];
        if (!mask.IsOk() || mask.GetWidth() != CORNER_SIZE || mask.GetHeight() != CORNER_SIZE)
            continue;
        for (int y = 0; y < CORNER_SIZE; ++y)
        {
            for (int x = 0; x < CORNER_SIZE; ++x)
            {
                if (mask.GetRed(x, y) != 0 || mask.GetGreen(x, y) != 0 || mask.GetBlue(x, y) != 0)
                    shape.Union(corners[c].x + x, corners[c].y + y, 1, 1);
            }
        }
    }
    return shape;
}

void CSplashScreen::TrimCorners()
{
    wxImage masks[4];
    for (int c = 0; c < 4; ++c)
    {
        const wxBitmap mask = wxXmlResource::Get()->LoadBitmap(CORNER_MASKS[c]);
        if (mask.IsOk())
            masks[c] = mask.ConvertToImage();
    }
    SetShape(MakeShape(GetSize(), masks));
}

void CSplashScreen::Release()
{
    m_bHeld = false;
    if (m_bClosed)
        Destroy();
}

void CSplashScreen::EndWith(wxWindow& frame)
{
    wxWeakRef<CSplashScreen> self(this);
    frame.Bind(wxEVT_DESTROY, [self, &frame](wxWindowDestroyEvent& event) {
        event.Skip();
        if (self && event.GetEventObject() == &frame)
            self->Destroy();
    });
}

void CSplashScreen::OnClose(wxCloseEvent& event)
{
    if (!m_bHeld)
    {
        event.Skip();
        return;
    }
    m_bClosed = true;
    Hide();
}
