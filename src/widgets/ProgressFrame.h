#pragma once

#include "host/ProgressTracker.h"
#include "widgets/BackgroundPanel.h"

#include <wx/dialog.h>

#include <memory>

class CDialogButton;
class CProgressBar;
class CStaticText;

// The progress window of long work: a small borderless dialog, 350 x 80, with a message line and a gradient
// bar. It is made hidden; the caller centres and shows it, reports, then deletes it. A report lets the
// toolkit repaint while user input stays blocked: the first at once, the next ones once YIELD_INTERVAL_MS
// has passed since the last repaint. Work on a worker thread may offer a Cancel button (beside
// the bar; Escape presses it) and wait for its end with the window modal: the program repaints throughout
// and only the progress window takes input.
class CProgressFrame : public wxDialog, public CProgressTracker
{
public:
    static const wxSize SIZE;
    static constexpr int64_t YIELD_INTERVAL_MS = 40;

    // The dialog's skinned background.
    class Panel : public CBackgroundPanel
    {
    public:
        Panel(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    protected:
        void OnPaint(wxPaintEvent& event);

    private:
        wxDECLARE_EVENT_TABLE();
    };

    // pos and size are not used: the dialog is always SIZE at the default position.
    CProgressFrame(wxWindow* parent, const wxString& message, int range,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // A non-empty text replaces the message; the bar takes position; outside a modal wait, pending events
    // are handled with input to every window blocked, unless they were less than YIELD_INTERVAL_MS ago
    // (by ProgressClock).
    bool UpdateProgress(int position, const wxString& text) override;
    // The same report without handling any event: for work that the running event loop follows (from an
    // idle handler, say), where handling events in a loop of its own could keep that loop from ever ending.
    void ShowProgress(int position, const wxString& text);
    void OfferCancel(std::function<void()> cancel) override;
    void RunUntilDone() override;
    void Done() override;

    CStaticText* GetMessage() const { return m_pMessage; }
    CProgressBar* GetBar() const { return m_pBar; }
    // Null until a Cancel is offered.
    CDialogButton* GetCancelButton() const { return m_pCancelButton; }

private:
    void OnCancel(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void Cancel();

    Panel* m_pPanel;
    CStaticText* m_pMessage;
    CProgressBar* m_pBar;
    CDialogButton* m_pCancelButton = nullptr;
    bool m_bYielded = false;
    int64_t m_lastYield = 0;
};

// Opens a progress window over parent, centred and shown; it closes when the tracker goes.
std::unique_ptr<CProgressTracker> OpenProgressWindow(wxWindow* parent, const wxString& message, int total);
