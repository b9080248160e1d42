#include "online/ui/VornMessagePanel.h"

#include "online/ui/VornProgressCtrl.h"
#include "widgets/BufferedPaint.h"
#include "widgets/Button.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace
{
const wxString FONT_NAME = wxS("Helvetica Neue");
const wxColour LINE_COLOUR(102, 102, 102);
const wxColour LINK_COLOUR(0, 89, 96);
const wxColour LINK_OVER_COLOUR(115, 115, 115);
} // namespace

bool CVornMessagePanel::_bitmapsInitialized = false;
wxBitmap CVornMessagePanel::_loadingMsg;
wxBitmap CVornMessagePanel::_timeOutMsg;
wxBitmap CVornMessagePanel::_loginRefused;
wxBitmap CVornMessagePanel::_serverError;
wxBitmap CVornMessagePanel::_connectFailed;
wxBitmap CVornMessagePanel::_exclamationIcon;
namespace
{
const wxBitmap NO_PICTURE;
} // namespace

const wxBitmap* const CVornMessagePanel::_messageBitmaps[MSG_COUNT] = {
    &_loadingMsg, &_timeOutMsg, &_loginRefused, &_serverError, &_connectFailed, &NO_PICTURE,
    &NO_PICTURE,  &NO_PICTURE,  &NO_PICTURE,    &NO_PICTURE,   &NO_PICTURE};

wxBEGIN_EVENT_TABLE(CVornMessagePanel, CBackgroundPanel)
    EVT_PAINT(CVornMessagePanel::OnPaint)
    EVT_ERASE_BACKGROUND(CVornMessagePanel::OnEraseEvent)
wxEND_EVENT_TABLE()

CVornMessagePanel::CVornMessagePanel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CBackgroundPanel(parent, wxID_ANY, wxS("vorn_panel"), VK::Rect{1, 7, 1, 95}, pos, size, wxTAB_TRAVERSAL)
{
    InitBitmaps();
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
        if (_picture && _picture->IsOk())
            memory.DrawBitmap(*_picture, _left + TEXT_ICON_BETWEEN, ICON_TOP_OFFSET, true);
    });
}
