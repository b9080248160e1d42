#include "widgets/ProgressFrame.h"

#include "widgets/ProgressBar.h"
#include "widgets/StaticText.h"

#include <wx/dcbuffer.h>
#include <wx/utils.h>

namespace
{
const wxPoint MESSAGE_POSITION(20, 20);
constexpr int BAR_SIDE = 20;   // space left and right of the bar
constexpr int BAR_BOTTOM = 32; // from the bar's top to the dialog's bottom
constexpr int BAR_HEIGHT = 12;
} // namespace

const wxSize CProgressFrame::SIZE(350, 80);

wxBEGIN_EVENT_TABLE(CProgressFrame::Panel, CBackgroundPanel)
    EVT_PAINT(CProgressFrame::Panel::OnPaint)
    EVT_ERASE_BACKGROUND(CProgressFrame::Panel::OnEraseBackground)
wxEND_EVENT_TABLE()

CProgressFrame::Panel::Panel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CBackgroundPanel(parent, wxID_ANY, "gui_list_bg", VK::Rect{1, 1, 1, 1}, pos, size, wxTAB_TRAVERSAL)
{
}

void CProgressFrame::Panel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    if (IsShown())
        DrawBackground(dc);
}

CProgressFrame::CProgressFrame(wxWindow* parent, const wxString& message, int range, const wxPoint&,
                               const wxSize&)
{
    wxDialog::Create(parent, wxID_ANY, wxString(), wxDefaultPosition, SIZE, 0);
    const wxSize client = GetClientSize();
    m_pPanel = new Panel(this, wxPoint(0, 0), client);
    m_pMessage = new CStaticText(m_pPanel, wxID_ANY, message, MESSAGE_POSITION, wxDefaultSize, 0);
    m_pBar = new CProgressBar(m_pPanel, wxID_ANY, range, wxPoint(BAR_SIDE, client.y - BAR_BOTTOM),
                              wxSize(client.x - 2 * BAR_SIDE, BAR_HEIGHT));
}

bool CProgressFrame::UpdateProgress(int position, const wxString& text)
{
    if (!text.empty())
        m_pMessage->SetLabel(text);
    m_pBar->SetProgress(position);
    wxSafeYield(nullptr, false);
    return true;
}
