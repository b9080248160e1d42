#include "widgets/ProgressFrame.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/DialogButton.h"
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
constexpr int CANCEL_GAP = 10; // between the bar and the Cancel button

// The progress window a tracker owns: it closes when the tracker goes.
class CProgressWindow : public CProgressTracker
{
public:
    CProgressWindow(wxWindow* parent, const wxString& message, int total)
        : m_pFrame(new CProgressFrame(parent, message, total))
    {
        m_pFrame->Centre(wxBOTH);
        m_pFrame->Show();
    }
    ~CProgressWindow() override { m_pFrame->Destroy(); }

    bool UpdateProgress(int position, const wxString& text) override
    {
        return m_pFrame->UpdateProgress(position, text);
    }
    void OfferCancel(std::function<void()> cancel) override { m_pFrame->OfferCancel(std::move(cancel)); }
    void RunUntilDone() override { m_pFrame->RunUntilDone(); }
    void Done() override { m_pFrame->Done(); }

private:
    CProgressFrame* m_pFrame;
};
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

void CProgressFrame::ShowProgress(int position, const wxString& text)
{
    if (!text.empty())
        m_pMessage->SetLabel(text);
    m_pBar->SetProgress(position);
}

bool CProgressFrame::UpdateProgress(int position, const wxString& text)
{
    ShowProgress(position, text);
    // A modal wait runs the events already. Each yield blocks and unblocks every window and repaints what
    // that changed, which costs more than a small step of work: reports that come closer together than the
    // eye follows are only shown at the next yield.
    const int64_t now = ProgressClock::Now();
    if (!IsModal() && (!m_bYielded || now - m_lastYield >= YIELD_INTERVAL_MS))
    {
        wxSafeYield(nullptr, false);
        m_bYielded = true;
        m_lastYield = ProgressClock::Now();
    }
    return true;
}

void CProgressFrame::OfferCancel(std::function<void()> cancel)
{
    CProgressTracker::OfferCancel(std::move(cancel));
    if (m_pCancelButton)
        return;
    // The button stands at the bar's right end, centred on it; the bar makes room.
    m_pCancelButton = new CDialogButton(m_pPanel, wxID_CANCEL, GetTextString(TextId::CANCEL));
    const wxSize button = m_pCancelButton->GetSize();
    const wxRect bar = m_pBar->GetRect();
    m_pBar->SetSize(bar.width - button.x - CANCEL_GAP, bar.height);
    m_pCancelButton->Move(bar.GetRight() + 1 - button.x, bar.y + (bar.height - button.y) / 2);
    m_pCancelButton->Bind(wxEVT_BUTTON, &CProgressFrame::OnCancel, this);
    Bind(wxEVT_CHAR_HOOK, &CProgressFrame::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CProgressFrame::OnClose, this);
}

void CProgressFrame::RunUntilDone()
{
    if (!IsDone())
        ShowModal();
}

void CProgressFrame::Done()
{
    CProgressTracker::Done();
    if (IsModal())
        EndModal(wxID_OK);
}

void CProgressFrame::Cancel()
{
    if (!m_pCancelButton->IsEnabled())
        return;
    m_pCancelButton->Disable();
    RequestCancel();
}

void CProgressFrame::OnCancel(wxCommandEvent&)
{
    Cancel();
}

void CProgressFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        Cancel();
    else
        event.Skip();
}

// The window goes when the work is done, never before: closing it is asking to cancel.
void CProgressFrame::OnClose(wxCloseEvent& event)
{
    if (!event.CanVeto())
    {
        event.Skip();
        return;
    }
    event.Veto();
    Cancel();
}

std::unique_ptr<CProgressTracker> OpenProgressWindow(wxWindow* parent, const wxString& message, int total)
{
    return std::make_unique<CProgressWindow>(parent, message, total);
}
