#include "net/PopupInfo.h"

#include "foundation/PictureDecoding.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "net/CurlLibrary.h"
#include "net/HttpTransfer.h"
#include "net/PhoneInfo.h"
#include "net/ProxyPassword.h"
#include "net/ServiceSettings.h"
#include "widgets/GuiToolbox.h"
#include "widgets/MessageDialog.h"
#include "widgets/PopupWindow.h"
#include "widgets/ZoomingButton.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

wxDEFINE_EVENT(wxEVT_POPUP_INFO_SHOW, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_POPUP_INFO_HIDE, wxCommandEvent);

namespace
{
constexpr int FONT_SIZE = 10;
constexpr int DESCRIPTION_GAP = 20;
constexpr double PICTURE_SCALE = 0.75;
// The largest picture the card shows: half its text room wide, so that the descriptions keep a column.
const wxSize MAX_PICTURE_SIZE(180, 360);
// The display loop's pace while it waits for the press that ends it.
constexpr unsigned long DISPLAY_POLL_MS = 10;

// The phone's picture as the card shows it: through the program's decoder of outside pictures (which refuses
// one too large before decoding it), at three quarters of its size and no larger than the card has room for.
wxBitmap CardPicture(const CPhoneInfo& info, wxSize* size)
{
    *size = wxSize(0, 0);
    if (info.GetImageSize() == 0 || info.GetImageType() == wxBITMAP_TYPE_INVALID)
        return wxNullBitmap;
    wxImage image;
    {
        wxLogNull quiet;
        image = DecodePicture(info.GetImageData(), info.GetImageSize());
    }
    if (!image.IsOk())
        return wxNullBitmap;
    double scale = PICTURE_SCALE;
    scale = std::min({scale, static_cast<double>(MAX_PICTURE_SIZE.x) / image.GetWidth(),
                      static_cast<double>(MAX_PICTURE_SIZE.y) / image.GetHeight()});
    const int width = static_cast<int>(image.GetWidth() * scale);
    const int height = static_cast<int>(image.GetHeight() * scale);
    if (width <= 0 || height <= 0)
        return wxNullBitmap;
    image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    *size = wxSize(width, height);
    return wxBitmap(image);
}

// Whether the pixel (x, y) lies in rect with its corners rounded at radius.
bool InsideRoundedRect(const wxRect& rect, int radius, int x, int y)
{
    if (!rect.Contains(x, y))
        return false;
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double left = rect.x + radius;
    const double right = rect.x + rect.width - radius;
    const double top = rect.y + radius;
    const double bottom = rect.y + rect.height - radius;
    const double cx = px < left ? left : (px > right ? right : px);
    const double cy = py < top ? top : (py > bottom ? bottom : py);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= static_cast<double>(radius) * radius;
}

// The colour of column i of a gradient that runs from `from` in column 0 to `to` in column width.
wxColour GradientColumn(const wxColour& from, const wxColour& to, int width, int i)
{
    const auto channel = [&](unsigned char a, unsigned char b)
    { return static_cast<unsigned char>(a + (static_cast<double>(b) - a) * i / std::max(width, 1)); };
    return wxColour(channel(from.Red(), to.Red()), channel(from.Green(), to.Green()),
                    channel(from.Blue(), to.Blue()));
}

// While the card is displayed, the keys are the card's: Escape ends the display, as the library's pop-up
// closes on it; no other key reaches the windows below.
class CDisplayKeys : public wxEventFilter
{
public:
    CDisplayKeys() { wxEvtHandler::AddFilter(this); }
    ~CDisplayKeys() override { wxEvtHandler::RemoveFilter(this); }
    CDisplayKeys(const CDisplayKeys&) = delete;
    CDisplayKeys& operator=(const CDisplayKeys&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_CHAR_HOOK && type != wxEVT_KEY_DOWN && type != wxEVT_KEY_UP && type != wxEVT_CHAR)
            return Event_Skip;
        const auto& key = static_cast<wxKeyEvent&>(event);
        if ((type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN) && key.GetKeyCode() == WXK_ESCAPE &&
            !key.HasAnyModifiers())
            m_bEscaped = true;
        return Event_Processed;
    }
    bool Escaped() const { return m_bEscaped; }

private:
    bool m_bEscaped = false;
};

// Whether a window of the program's has the keyboard: a key pressed while another application has it is
// none of the program's.
bool ProgramHasKeyboard()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* top = wxDynamicCast(window, wxTopLevelWindow);
        if (top && top->IsShown() && top->IsActive())
            return true;
    }
    return false;
}

int TextHeight(wxDC& dc, const wxString& line)
{
    const int height = dc.GetTextExtent(line).y;
    return height > 0 ? height : dc.GetCharHeight();
}
} // namespace

CPopupInfo::CPopupInfo(wxWindow* owner, CZoomingButton* tool)
    : CPopup(owner), m_headingFont(GuiToolbox::MakeFont(FONT_SIZE, wxS("Arial"), wxFONTWEIGHT_BOLD)),
      m_bodyFont(GuiToolbox::MakeFont(FONT_SIZE, wxS("Arial"))), m_pOwner(owner), m_pTool(tool)
{
    m_pWindow->Bind(wxEVT_LEFT_UP, &CPopupInfo::OnClick, this);
}

CPopupInfo::~CPopupInfo()
{
    // A display still running (its owner closed meanwhile) holds the pointer, and the window goes right after.
    if (m_pWindow->HasCapture())
        m_pWindow->ReleaseMouse();
    if (m_bShown)
        Hide();
    m_pWindow->Unbind(wxEVT_LEFT_UP, &CPopupInfo::OnClick, this);
}

void CPopupInfo::SetPhoneInfo(CPhoneInfo* info)
{
    m_pPhoneInfo.reset(info);
    m_bNeedsLayout = true;
}

void CPopupInfo::Show()
{
    if (!m_pPhoneInfo)
    {
        ShowErrorMessage();
        return;
    }
    if (m_bNeedsLayout)
    {
        m_bNeedsLayout = false;
        LayOutCard();
    }
    CPopup::Show();
    if (m_pTool)
        m_pTool->Enable(false);
    // The yields run what is pending, a close of the owner among it (the desktop session ending, a close
    // queued meanwhile), which destroys the owner with this card and the tool: nothing of them is touched then.
    const wxWeakRef<wxEvtHandler> alive(static_cast<wxEvtHandler*>(this));
    if (!RunDisplay(alive))
        return;
    CPopup::Hide();
    wxSafeYield(nullptr, false);
    if (!alive)
        return;
    if (m_pTool)
        m_pTool->PokeToEnable();
    SendToOwner(wxEVT_POPUP_INFO_SHOW);
}

bool CPopupInfo::RunDisplay(const wxWeakRef<wxEvtHandler>& alive)
{
    // Ends on the next press of the left button anywhere, on Escape, or when something hid the card. The
    // card holds the pointer and the keys meanwhile, so that a press anywhere reaches it however quick, and
    // the other windows take no input.
    m_bPressed = false;
    m_pWindow->Bind(wxEVT_LEFT_DOWN, &CPopupInfo::OnDisplayPress, this);
    m_pWindow->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CPopupInfo::OnDisplayCaptureLost, this);
    {
        wxWindowDisabler others(m_pWindow);
        CDisplayKeys keys;
        m_pWindow->CaptureMouse();
        // The toolkit may hand no key to a pop-up that cannot take the focus: Escape is also read from the
        // keyboard, once it was seen up (a press from before the display does not end it), and only while the
        // program has the keyboard.
        bool escapeUp = false;
        const auto escaped = [&keys, &escapeUp]
        {
            const bool down = ProgramHasKeyboard() && wxGetKeyState(WXK_ESCAPE);
            const bool pressed = escapeUp && down;
            escapeUp = escapeUp || !down;
            return keys.Escaped() || pressed;
        };
        while (m_bShown && !m_bPressed && !escaped() && !wxGetMouseState().LeftIsDown())
        {
            wxTheApp->Yield(true);
            if (!alive)
                return false;
            wxMilliSleep(DISPLAY_POLL_MS);
        }
        if (m_pWindow->HasCapture())
            m_pWindow->ReleaseMouse();
    }
    m_pWindow->Unbind(wxEVT_LEFT_DOWN, &CPopupInfo::OnDisplayPress, this);
    m_pWindow->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &CPopupInfo::OnDisplayCaptureLost, this);
    return true;
}

void CPopupInfo::OnDisplayPress(wxMouseEvent&)
{
    m_bPressed = true;
}

void CPopupInfo::OnDisplayCaptureLost(wxMouseCaptureLostEvent&)
{
    m_bPressed = true;
}

void CPopupInfo::OnClick(wxMouseEvent&)
{
    // The release of the press that ended the display reaches the card too, which held the pointer.
    if (!m_bShown || m_bPressed)
        return;
    CPopup::Hide();
    SendToOwner(wxEVT_POPUP_INFO_HIDE);
}

void CPopupInfo::SendToOwner(wxEventType type)
{
    wxCommandEvent event(type, 0);
    event.SetEventObject(m_pWindow);
    m_pOwner->GetEventHandler()->ProcessEvent(event);
}

void CPopupInfo::LayOutCard()
{
    const wxBitmap picture = CardPicture(*m_pPhoneInfo, &m_pictureSize);
    m_nTextWidth = m_nCardWidth - 2 * FRAME_WIDTH - LEFT_MARGIN - 2 * GAP - m_pictureSize.x;
    const wxString shortText = m_pPhoneInfo->getShortDescription();
    const wxString longText = m_pPhoneInfo->getLongDescription();
    const int h1 = GetTextBlockHeight(shortText, m_headingFont, m_nTextWidth).y;
    const int h2 = GetTextBlockHeight(longText, m_bodyFont, m_nTextWidth).y;
    const int block = h1 + h2 + DESCRIPTION_GAP;
    m_nCardHeight = std::max(m_pictureSize.y, block) + TOP_MARGIN + BOTTOM_MARGIN;
    PrepareBackground(m_nCardWidth, m_nCardHeight);

    wxBitmap drawn(m_background);
    {
        wxMemoryDC dc(drawn);
        if (picture.IsOk())
            dc.DrawBitmap(picture, FRAME_WIDTH + LEFT_MARGIN,
                          FRAME_WIDTH + (m_nCardHeight - m_pictureSize.y) / 2, true);
        const int textX = FRAME_WIDTH + LEFT_MARGIN + m_pictureSize.x + GAP;
        const int textTop = FRAME_WIDTH + (m_nCardHeight - block) / 2;
        dc.SetTextForeground(*wxBLACK);
        dc.SetFont(m_headingFont);
        DrawString(shortText, textX, textTop, m_nTextWidth, dc);
        dc.SetFont(m_bodyFont);
        DrawString(longText, textX, textTop + h1 + DESCRIPTION_GAP, m_nTextWidth, dc);
        dc.SelectObject(wxNullBitmap);
    }
    m_card = drawn.ConvertToImage();
    if (!m_card.HasAlpha())
        m_card.InitAlpha();
    std::copy(m_alpha.begin(), m_alpha.end(), m_card.GetAlpha());
    m_pWindow->SetBitmap(wxBitmap(m_card));
}

void CPopupInfo::PrepareBackground(int cardWidth, int cardHeight)
{
    m_nOuterWidth = cardWidth + 2 * FRAME_WIDTH;
    m_nOuterHeight = cardHeight + 2 * FRAME_WIDTH;
    const wxRect outer(0, 0, m_nOuterWidth, m_nOuterHeight);
    const wxRect card(FRAME_WIDTH, FRAME_WIDTH, cardWidth, cardHeight);
    m_background = wxImage(m_nOuterWidth, m_nOuterHeight, true);
    m_alpha.assign(static_cast<size_t>(m_nOuterWidth) * m_nOuterHeight, wxIMAGE_ALPHA_OPAQUE);
    const wxColour from(255, 255, 255);
    const wxColour to(230, 230, 230);
    for (int y = 0; y < m_nOuterHeight; ++y)
    {
        for (int x = 0; x < m_nOuterWidth; ++x)
        {
            unsigned char& alpha = m_alpha[static_cast<size_t>(y) * m_nOuterWidth + x];
            if (InsideRoundedRect(card, CORNER_RADIUS, x, y))
            {
                const wxColour shade = GradientColumn(from, to, cardWidth, x - FRAME_WIDTH);
                m_background.SetRGB(x, y, shade.Red(), shade.Green(), shade.Blue());
            }
            else if (InsideRoundedRect(outer, FRAME_WIDTH + CORNER_RADIUS, x, y))
            {
                m_background.SetRGB(x, y, FRAME_GREY, FRAME_GREY, FRAME_GREY);
                alpha = FRAME_ALPHA;
            }
            else
                alpha = wxIMAGE_ALPHA_TRANSPARENT;
        }
    }
}

wxSize CPopupInfo::GetTextBlockHeight(const wxString& text, const wxFont& font, int width)
{
    wxBitmap scratch(10, 10);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    int height = 0;
    for (const wxString& line : WrapLines(text, width, dc))
        height += TextHeight(dc, line) + LINE_SPACING;
    return wxSize(width, height);
}

int CPopupInfo::DrawString(const wxString& text, int x, int y, int width, wxDC& dc)
{
    int line_y = y;
    for (const wxString& line : WrapLines(text, width, dc))
    {
        dc.DrawText(line, x, line_y);
        line_y += TextHeight(dc, line) + LINE_SPACING;
    }
    return line_y - y;
}

std::vector<wxString> CPopupInfo::WrapLines(const wxString& text, int width, wxDC& dc)
{
    std::vector<wxString> lines;
    wxString rest = text;
    const auto fits = [&](const wxString& part) { return dc.GetTextExtent(part).x <= width; };
    while (!rest.empty())
    {
        if (fits(rest))
        {
            lines.push_back(rest);
            break;
        }
        int lastBreak = -1;
        int cut = -1;
        bool overflowAt = false;
        for (size_t i = 0; i < rest.length(); ++i)
        {
            if (rest[i] != ' ')
                continue;
            if (fits(rest.Left(i)))
            {
                lastBreak = static_cast<int>(i);
                continue;
            }
            overflowAt = true;
            break;
        }
        if ((overflowAt && lastBreak >= 0) || (!overflowAt && lastBreak > 0))
            cut = lastBreak;
        else
        {
            // A word wider than the column: it stands alone on its line.
            const size_t blank = rest.find(' ', 1);
            cut = blank == wxString::npos ? static_cast<int>(rest.length()) : static_cast<int>(blank);
        }
        lines.push_back(rest.Left(cut));
        rest = cut < static_cast<int>(rest.length()) ? rest.Mid(cut + 1) : wxString();
    }
    return lines;
}

void CPopupInfo::ShowErrorMessage()
{
    wxString message =
        GetTextString(TextId::PHONE_INFO_FAILED) + GetTextString(TextId::PHONE_INFO_PROXY_HINT);
    wxString link = GetTextString(TextId::PHONE_INFO_PROXY_LINK);
    if (CurlLibrary::IsMissing())
    {
        message = GetTextString(TextId::PHONE_INFO_NOT_FETCHED) + wxS("\n\n") + HttpTransfer::LibraryMissingText();
        link.clear();
    }
    else if (!ServiceSettings::IsSetUp(ServiceSettings::PhoneInfoAddress()))
    {
        // Nothing was asked of any network: the proxy is not to blame.
        message = wxS("The phone-information service is not set up.\n\n") +
                  ServiceSettings::HowToSetUp(ServiceSettings::PHONE_INFO_ADDRESS_KEY);
        link.clear();
    }
    else if (const CProxyChoice proxy = CProxyChoice::Read(); ProxyPassword::IsDeclined(proxy))
        message = GetTextString(TextId::PHONE_INFO_NOT_FETCHED) + wxS("\n\n") + ProxyPassword::RefusalText(proxy);
    const wxString caption = GetTextString(TextId::PHONE_INFO_ERROR_CAPTION);
    wxWindow* top = wxTheApp->GetTopWindow();
    CMessageDialog measuring(nullptr, wxID_ANY, caption, message, CMessageDialog::STYLE_OK, wxDefaultPosition,
                             wxDefaultSize, true, link);
    CMessageDialog dialog(top, wxID_ANY, caption, message, CMessageDialog::STYLE_OK, wxDefaultPosition,
                          measuring.GetSize(), false, link);
    dialog.CentreOnParent(wxBOTH);
    if (Host::ShowModal(dialog) != CMessageDialog::RESULT_LINK || !top)
        return;
    wxCommandEvent proxySettings(wxEVT_MENU, ID_PROXY_SETTINGS);
    proxySettings.SetEventObject(top);
    top->GetEventHandler()->ProcessEvent(proxySettings);
}
