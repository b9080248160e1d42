#pragma once

#include "widgets/BackgroundPanel.h"
#include "widgets/ToolBar.h"

#include <wx/bitmap.h>

class CButton;
class CStaticText;
class CVornProgressCtrl;

// The skinned strip across the top of the message panel; it carries no items.
class CVornMessageToolBar : public CToolBar
{
public:
    using CToolBar::CToolBar;
};

// The content panel of the side panel while it waits for the service or when something went wrong: a
// headline bar (the message picture of the message's kind, with its headline written on it), a busy wheel
// or warning icon left of it, up to two grey lines under it and a link after the second line whose click
// rises to the side panel with the id the caller chose. It decides nothing.
class CVornMessagePanel : public CBackgroundPanel
{
public:
    enum Index
    {
        MSG_LOADING = 0,
        MSG_TIME_OUT = 1,
        MSG_LOGIN_REFUSED = 2,
        MSG_SERVER_ERROR = 3,
        MSG_CONNECT_FAILED = 4,
        // These share one picture, under the headline of their own.
        MSG_NOT_SET_UP = 5,
        MSG_UNTRUSTED_CERTIFICATE = 6,
        MSG_PROXY_REFUSED = 7,
        MSG_ANSWER_REFUSED = 8,
        MSG_LIST_FAILED = 9,
        MSG_CERTIFICATE_OF_OTHER_HOST = 10,
        MSG_COUNT = 11,
    };
    enum Kind
    {
        KIND_PLAIN = 0,
        KIND_BUSY = 1,
        KIND_WARNING = 2,
    };
    static constexpr int NO_LINK = -3;
    static constexpr int TOOL_BAR_HEIGHT = 35;
    static constexpr int ICON_TOP_OFFSET = 58;
    static constexpr int TEXT_ICON_BETWEEN = 63;
    static constexpr int LINE1_TOP_OFFSET = 80;
    static constexpr int LINE2_TOP_OFFSET = 98;

    CVornMessagePanel(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    // index is one of Index; a kind outside Kind keeps the icon and busy wheel as they were; a link shows
    // only with a label and a linkId other than NO_LINK.
    void SetMessage(int index, int kind, int left, const wxString& line1, const wxString& line2,
                    const wxString& linkLabel, int linkId);

    const wxBitmap* GetIcon() const { return _icon; }
    // The two lines under the picture, empty when hidden.
    wxString GetFirstLine() const;
    wxString GetSecondLine() const;
    const wxBitmap* GetPicture() const { return _picture; }
    // The headline of the message shown, as its bar says it; empty before the first message.
    const wxString& GetHeadline() const { return _headline; }
    // The headline of a message of that index.
    static wxString HeadlineOf(int index);
    // The headline's bar: the picture, drawn out where the headline needs more room; the headline is written
    // on it after the picture's glyph.
    const wxBitmap& GetHeadlineBar() const { return _headlineBar; }
    static const wxFont& HeadlineFont();
    // The link after the second line; hidden when the message has none.
    CButton* GetLinkButton() const { return _linkButton; }
    static const wxBitmap* GetMessageBitmap(int index)
    {
        InitBitmaps();
        return _messageBitmaps[index];
    }
    static const wxBitmap& GetExclamationIcon()
    {
        InitBitmaps();
        return _exclamationIcon;
    }

protected:
    void OnPaint(wxPaintEvent& event);
    void OnEraseEvent(wxEraseEvent&) {}

private:
    static void InitBitmaps();
    CStaticText* MakeLine(int fontSize);
    static void PlaceLine(CStaticText* line, const wxString& text, wxPoint at);
    // The picture as the headline's bar: wider than the picture where the headline needs more room.
    static wxBitmap MakeHeadlineBar(const wxBitmap& picture, const wxString& headline);

    CVornProgressCtrl* _progress = nullptr;
    const wxBitmap* _icon = nullptr;
    const wxBitmap* _picture = nullptr;
    CStaticText* _line1 = nullptr;
    CStaticText* _line2 = nullptr;
    CButton* _linkButton = nullptr;
    int _left = 0;
    wxString _headline;
    wxBitmap _headlineBar;

    static bool _bitmapsInitialized;
    static wxBitmap _loadingMsg;
    static wxBitmap _timeOutMsg;
    static wxBitmap _loginRefused;
    static wxBitmap _serverError;
    static wxBitmap _connectFailed;
    static wxBitmap _otherMessage;
    static wxBitmap _exclamationIcon;
    static const wxBitmap* const _messageBitmaps[MSG_COUNT];

    wxDECLARE_EVENT_TABLE();
};
