#include "online/ui/VornMessagePanel.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "online/ui/VornProgressCtrl.h"
#include "widgets/BufferedPaint.h"
#include "widgets/Button.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>

namespace
{
const wxString FONT_NAME = wxS("Helvetica Neue");
const wxColour LINE_COLOUR(102, 102, 102);
const wxColour LINK_COLOUR(0, 89, 96);
const wxColour LINK_OVER_COLOUR(115, 115, 115);
const wxColour HEADLINE_COLOUR(51, 51, 51);
constexpr int HEADLINE_FONT_SIZE = 10;
// Room after the headline, to the bar's rounded end.
constexpr int HEADLINE_END = 12;

// The headline of each message, by index.
const unsigned long HEADLINES[CVornMessagePanel::MSG_COUNT] = {
    TextId::HEADLINE_LOADING,       TextId::HEADLINE_TIME_OUT,       TextId::HEADLINE_LOGIN_REFUSED,
    TextId::HEADLINE_SERVER_ERROR,  TextId::HEADLINE_CONNECT_FAILED, TextId::HEADLINE_NOT_SET_UP,
    TextId::HEADLINE_CERTIFICATE,   TextId::HEADLINE_PROXY_REFUSED,  TextId::HEADLINE_ANSWER_REFUSED,
    TextId::HEADLINE_LIST_FAILED,   TextId::HEADLINE_CERTIFICATE};

// Where the headline starts on a bar of that height: after the glyph the bar's picture draws at its left,
// whose size follows from the height.
int HeadlineStart(int height)
{
    const int glyph = std::min(height - 2, 24);
    return height / 2 + glyph / 2 + 2 + 6;
}
} // namespace

bool CVornMessagePanel::_bitmapsInitialized = false;
wxBitmap CVornMessagePanel::_loadingMsg;
wxBitmap CVornMessagePanel::_timeOutMsg;
wxBitmap CVornMessagePanel::_loginRefused;
wxBitmap CVornMessagePanel::_serverError;
wxBitmap CVornMessagePanel::_connectFailed;
wxBitmap CVornMessagePanel::_otherMessage;
wxBitmap CVornMessagePanel::_exclamationIcon;

const wxBitmap* const CVornMessagePanel::_messageBitmaps[MSG_COUNT] = {
    &_loadingMsg,   &_timeOutMsg,   &_loginRefused, &_serverError,  &_connectFailed, &_otherMessage,
    &_otherMessage, &_otherMessage, &_otherMessage, &_otherMessage, &_otherMessage};

wxBEGIN_EVENT_TABLE(CVornMessagePanel, CBackgroundPanel)
    EVT_PAINT(CVornMessagePanel::OnPaint)
    EVT_ERASE_BACKGROUND(CVornMessagePanel::OnEraseEvent)
wxEND_EVENT_TABLE()

CVornMessagePanel::CVornMessagePanel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CBackgroundPanel(parent, wxID_ANY, wxS("vorn_panel"), VK::Rect{1, 7, 1, 95}, pos, size, wxTAB_TRAVERSAL)
{
    _progress = new CVornProgressCtrl(this, wxPoint(_left, ICON_TOP_OFFSET));
    _line1 = MakeLine(12);
    _line2 = MakeLine(11);
    _linkButton = new CButton(this, wxID_ANY, wxString(), wxString(), VK::NullRect, wxDefaultPosition,
                              wxDefaultSize, CButton::FLAG_NO_SKIN);
    _linkButton->SetFont(GuiToolbox::MakeFont(11, FONT_NAME, wxFONTWEIGHT_BOLD));
    _linkButton->SetForegroundColour(LINK_COLOUR);
    _linkButton->SetMouseOverTextColor(LINK_OVER_COLOUR);
    _linkButton->SetTextMargins(VK::Rect{0, 0, 0, 0});
    _linkButton->Hide();
    new CVornMessageToolBar(this, wxID_ANY, wxPoint(0, 0), wxSize(GetClientSize().x, TOOL_BAR_HEIGHT),
                            L"vorn_toolbar", VK::Rect{2, 0, 2, 0});
}

void CVornMessagePanel::InitBitmaps()
{
    if (_bitmapsInitialized)
        return;
    _bitmapsInitialized = true;
    _loadingMsg = ImageFactory::LoadSkin(wxS("vorn_loading_msg"));
    _timeOutMsg = ImageFactory::LoadSkin(wxS("vorn_time_out_msg"));
    _loginRefused = ImageFactory::LoadSkin(wxS("vorn_login_error_msg"));
    _serverError = ImageFactory::LoadSkin(wxS("vorn_server_error_msg"));
    _connectFailed = ImageFactory::LoadSkin(wxS("vorn_connect_error_msg"));
    _otherMessage = ImageFactory::LoadSkin(wxS("vorn_error_msg"));
    _exclamationIcon = ImageFactory::LoadSkin(wxS("vorn_exclamation_icon"));
}

CStaticText* CVornMessagePanel::MakeLine(int fontSize)
{
    auto* line = new CStaticText(this, wxID_ANY, wxString());
    line->SetFont(GuiToolbox::MakeFont(fontSize, FONT_NAME));
    line->SetForegroundColor(LINE_COLOUR);
    line->Hide();
    return line;
}

void CVornMessagePanel::PlaceLine(CStaticText* line, const wxString& text, wxPoint at)
{
    if (text.empty())
    {
        line->Hide();
        return;
    }
    line->SetLabel(text);
    line->Move(at);
    line->Show();
}

void CVornMessagePanel::SetMessage(int index, int kind, int left, const wxString& line1, const wxString& line2,
                                   const wxString& linkLabel, int linkId)
{
    wxCHECK_RET(index >= 0 && index < MSG_COUNT, "no such service message");
    // The pictures of the messages are read when the first message shows.
    InitBitmaps();
    _left = left;
    if (kind == KIND_BUSY)
    {
        _progress->Move(left, ICON_TOP_OFFSET);
        _progress->Show();
        _icon = nullptr;
    }
    else if (kind == KIND_WARNING || kind == KIND_PLAIN)
    {
        _progress->Hide();
        _icon = kind == KIND_WARNING ? &_exclamationIcon : nullptr;
    }
    _picture = _messageBitmaps[index];
    _headline = HeadlineOf(index);
    _headlineBar = _picture->IsOk() ? MakeHeadlineBar(*_picture, _headline) : wxNullBitmap;
    const int textX = left + TEXT_ICON_BETWEEN;
    PlaceLine(_line1, line1, wxPoint(textX, LINE1_TOP_OFFSET));
    PlaceLine(_line2, line2, wxPoint(textX, LINE2_TOP_OFFSET));
    if (linkLabel.empty() || linkId == NO_LINK)
    {
        _linkButton->Hide();
        Refresh();
        return;
    }
    const int linkX = textX + (line2.empty() ? 0 : _line2->GetSize().x);
    _linkButton->SetLabel(linkLabel);
    _linkButton->SetId(linkId);
    _linkButton->Move(linkX, LINE2_TOP_OFFSET);
    _linkButton->Show();
    Refresh();
}

wxString CVornMessagePanel::HeadlineOf(int index)
{
    return index >= 0 && index < MSG_COUNT ? GetTextString(HEADLINES[index]) : wxString();
}

const wxFont& CVornMessagePanel::HeadlineFont()
{
    static const wxFont font = GuiToolbox::MakeFont(HEADLINE_FONT_SIZE, FONT_NAME, wxFONTWEIGHT_BOLD);
    return font;
}

wxBitmap CVornMessagePanel::MakeHeadlineBar(const wxBitmap& picture, const wxString& headline)
{
    wxSize text;
    {
        wxBitmap measuring(1, 1);
        wxMemoryDC dc(measuring);
        dc.SetFont(HeadlineFont());
        text = dc.GetTextExtent(headline);
    }
    const int height = picture.GetHeight();
    const int width = std::max(picture.GetWidth(), HeadlineStart(height) + text.x + HEADLINE_END);
    if (width == picture.GetWidth())
        return picture;
    // The glyph's end and the rounded end keep their pixels; a column of the plain middle fills the room
    // between them.
    wxImage bar = picture.ConvertToImage();
    if (!bar.HasAlpha())
        bar.InitAlpha();
    const int end = height / 2 + 1;
    const int middle = bar.GetWidth() / 2;
    wxImage wide(width, height);
    wide.InitAlpha();
    for (int x = 0; x < width; ++x)
    {
        const int from = x < middle ? x : x >= width - end ? bar.GetWidth() - (width - x) : middle;
        for (int y = 0; y < height; ++y)
        {
            wide.SetRGB(x, y, bar.GetRed(from, y), bar.GetGreen(from, y), bar.GetBlue(from, y));
            wide.SetAlpha(x, y, bar.GetAlpha(from, y));
        }
    }
    return wxBitmap(wide, 32);
}

wxString CVornMessagePanel::GetFirstLine() const
{
    return _line1->IsShown() ? _line1->GetLabel() : wxString();
}

wxString CVornMessagePanel::GetSecondLine() const
{
    return _line2->IsShown() ? _line2->GetLabel() : wxString();
}

void CVornMessagePanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintBuffered(*this, dc, [this](wxMemoryDC& memory) {
        DrawBackground(memory);
        if (_icon && _icon->IsOk())
            memory.DrawBitmap(*_icon, _left, ICON_TOP_OFFSET, true);
        if (_headlineBar.IsOk())
        {
            const wxPoint at(_left + TEXT_ICON_BETWEEN, ICON_TOP_OFFSET);
            memory.DrawBitmap(_headlineBar, at, true);
            memory.SetFont(HeadlineFont());
            memory.SetTextForeground(HEADLINE_COLOUR);
            const int height = _headlineBar.GetHeight();
            memory.DrawText(_headline, at.x + HeadlineStart(height),
                            at.y + (height - memory.GetTextExtent(_headline).y) / 2);
        }
    });
}
