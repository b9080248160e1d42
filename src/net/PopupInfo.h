#pragma once

#include "widgets/Popup.h"
#include "widgets/ZoomingButton.h"

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

class CPhoneInfo;
class wxDC;

// Sent to the pop-up's owner (id 0, the pop-up as event object) when the card's display has ended and when
// a click on the card hid it.
wxDECLARE_EVENT(wxEVT_POPUP_INFO_SHOW, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_POPUP_INFO_HIDE, wxCommandEvent);

// The phone-information card: the selected phone's picture beside its short description in bold and its
// long description, word-wrapped, on a light gradient with rounded corners inside a translucent dark frame.
// Show() displays it over the owner until the next press of the left mouse button or Escape; without phone
// information it shows the error message, whose link opens the proxy settings.
class CPopupInfo : public CPopup, private wxEvtHandler
{
public:
    // The command the error message's link sends to the program's top window: the proxy settings, which
    // reload the network content when the user saves them.
    static constexpr int ID_PROXY_SETTINGS = 173;
    static constexpr int CARD_WIDTH = 410;
    static constexpr int FRAME_WIDTH = 10;
    static constexpr int LEFT_MARGIN = 10;
    static constexpr int GAP = 10;
    static constexpr int TOP_MARGIN = 10;
    static constexpr int BOTTOM_MARGIN = 10;
    static constexpr int LINE_SPACING = 3;
    static constexpr int CORNER_RADIUS = 15;
    static constexpr unsigned char FRAME_GREY = 100;
    static constexpr unsigned char FRAME_ALPHA = 100;

    // tool: the tool button that opens the card, disabled while the card is shown (none: no button).
    explicit CPopupInfo(wxWindow* owner, CZoomingButton* tool = nullptr);
    ~CPopupInfo() override;

    // Takes the phone information (null: none) and lays the card out at the next Show().
    void SetPhoneInfo(CPhoneInfo* info);
    void Show();
    // Nothing to do: the card is a window of its own.
    void Redraw() {}

    // Lays the card out for the held phone information: the picture, the texts and the background.
    void LayOutCard();
    // The height of text wrapped to width in font; the width is the limit.
    wxSize GetTextBlockHeight(const wxString& text, const wxFont& font, int width);
    // Draws text wrapped to width with dc's font from (x, y); answers the height used.
    int DrawString(const wxString& text, int x, int y, int width, wxDC& dc);
    // The lines text wraps into at width in dc's font: breaks at blanks; a word wider than the width stands
    // on a line of its own.
    static std::vector<wxString> WrapLines(const wxString& text, int width, wxDC& dc);
    // The outer picture (card and frame) of that card size, and its alpha: transparent outside the rounded
    // frame, the frame's grey at FRAME_ALPHA, the card opaque.
    void PrepareBackground(int cardWidth, int cardHeight);

    CPhoneInfo* GetPhoneInfo() const { return m_pPhoneInfo.get(); }
    bool NeedsLayout() const { return m_bNeedsLayout; }
    int GetCardHeight() const { return m_nCardHeight; }
    int GetTextColumnWidth() const { return m_nTextWidth; }
    wxSize GetPictureSize() const { return m_pictureSize; }
    // The card as shown: outer width by outer height, with alpha.
    const wxImage& GetCardImage() const { return m_card; }
    const wxFont& GetHeadingFont() const { return m_headingFont; }
    const wxFont& GetBodyFont() const { return m_bodyFont; }

    // The error message with its link to the proxy settings, which sends ID_PROXY_SETTINGS.
    static void ShowErrorMessage();

private:
    // False when the card went (with its owner) in a yield of the display.
    bool RunDisplay(const wxWeakRef<wxEvtHandler>& alive);
    void OnClick(wxMouseEvent& event);
    void OnDisplayPress(wxMouseEvent& event);
    void OnDisplayCaptureLost(wxMouseCaptureLostEvent& event);
    void SendToOwner(wxEventType type);

    std::unique_ptr<CPhoneInfo> m_pPhoneInfo;
    int m_nCardWidth = CARD_WIDTH;
    int m_nCardHeight = 250;
    int m_nOuterWidth = 0;
    int m_nOuterHeight = 0;
    int m_nTextWidth = 0;
    wxSize m_pictureSize;
    wxFont m_headingFont;
    wxFont m_bodyFont;
    wxImage m_background; // outer size, no alpha
    std::vector<unsigned char> m_alpha;
    wxImage m_card;
    bool m_bNeedsLayout = false;
    bool m_bPressed = false; // a press ended the display
    wxWindow* m_pOwner;
    wxWeakRef<CZoomingButton> m_pTool;
};
