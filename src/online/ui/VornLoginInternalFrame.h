#pragma once

#include "widgets/BackgroundPanel.h"
#include "widgets/TransparentPanel.h"

#include <wx/weakref.h>

#include <memory>
#include <vector>

class CVornDialogButtonCtrl;
class CVornWebView;
class CWebKitStateChangedEvent;
class wxImage;

// The sign-in page the side panel opens over the whole main window: the main window dimmed, a dialog frame
// with the service's sign-in page in a web view, and a "Cancel >" button. When the web view finishes
// loading the service's completion page, the page hands the sign-in's verifier to the client and tells its
// listener with a selection event whose selection is 4. A page is shown once.
class CVornLoginInternalFrame : public CTransparentPanel
{
public:
    // The black panel over the main window's client area while the page is shown; it hides the main
    // window's other children meanwhile and shows them again when it goes.
    class CBlackBackground : public CBackgroundPanel
    {
    public:
        explicit CBlackBackground(wxWindow* parent);

        // Whether the panel's own visibility changed.
        bool Show(bool show = true) override;

    protected:
        void OnPaint(wxPaintEvent& event);
        void OnErase(wxEraseEvent&) {}

    private:
        std::vector<wxWeakRef<wxWindow>> _hiddenWindows;

        wxDECLARE_EVENT_TABLE();
    };

    // The selection the page reports when the sign-in has completed, and the id of its "Cancel >" button.
    static constexpr int SELECTION_AUTHORIZED = 4;
    static constexpr int ID_CANCEL = 16;
    // The text a completion page's address holds.
    static const wxString COMPLETION_MARK;

    // Builds the page over parent's client area, hidden; the dialog frame stands at dialogPos with
    // dialogSize, and the main window shows through darkened by opacity (0 to 1).
    CVornLoginInternalFrame(wxWindow* parent, const wxPoint& dialogPos, const wxSize& dialogSize, double opacity);
    ~CVornLoginInternalFrame() override;

    // Loads the address in the web view; nothing without a web view.
    void OpenURI(const wxString& address);
    // Shows or hides the page with its black background; whether the page's own visibility changed.
    bool Show(bool show = true) override;

    // The alpha of the dimmed main window for an opacity.
    static unsigned char DimmingAlpha(double opacity);
    // True for an https address on the configured sign-in host that holds the completion mark.
    static bool IsCompletionAddress(const wxString& address);

    // The listener of the "Cancel >" button and of the completion (the button bar's listener); null: none.
    void SetListener(wxEvtHandler* listener);

    CVornDialogButtonCtrl* GetButtonBar() const { return _buttonBar; }
    CVornWebView* GetWebView() const { return _webView; }

protected:
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent&) {}
    void OnAuthorizationComplete(CWebKitStateChangedEvent& event);

private:
    std::unique_ptr<wxImage> _snapshot;
    CVornWebView* _webView = nullptr;
    CVornDialogButtonCtrl* _buttonBar = nullptr;
    // Who hears of the completion: the listener of the button bar.
    wxEvtHandler* _listener = nullptr;

    wxDECLARE_EVENT_TABLE();
};
