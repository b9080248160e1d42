#pragma once

#include "host/ProgressTracker.h"
#include "widgets/BackgroundPanel.h"

#include <wx/dialog.h>

class CProgressBar;
class CStaticText;

// The progress window of long work on the main thread: a small borderless dialog, 350 x 80, with a
// message line and a gradient bar. It is made hidden; the caller centres and shows it, reports, then
// deletes it. Each report lets the toolkit repaint while user input stays blocked.
class CProgressFrame : public wxDialog, public CProgressTracker
{
public:
    static const wxSize SIZE;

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

    // A non-empty text replaces the message; the bar takes position; pending events are handled with
    // input to every window blocked.
    bool UpdateProgress(int position, const wxString& text) override;

    CStaticText* GetMessage() const { return m_pMessage; }
    CProgressBar* GetBar() const { return m_pBar; }

private:
    Panel* m_pPanel;
    CStaticText* m_pMessage;
    CProgressBar* m_pBar;
};
