#include "online/ui/VornLoginInternalFrame.h"

#include "foundation/Events.h"
#include "net/ServiceSettings.h"
#include "online/VornClient.h"
#include "online/ui/VornDialogButtonCtrl.h"
#include "online/ui/VornWebView.h"
#include "widgets/BufferedPaint.h"
#include "widgets/ImageFactory.h"
#include "widgets/ScreenCapture.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/uri.h>

#include <cmath>

namespace
{
// Where the web view and the button bar stand inside the dialog frame.
constexpr int WEB_VIEW_LEFT = 36;
constexpr int WEB_VIEW_TOP = 45;
constexpr int WEB_VIEW_WIDTH_LESS = 72;
constexpr int WEB_VIEW_HEIGHT_LESS = 119;
constexpr int BUTTON_BAR_RIGHT = 103;
constexpr int BUTTON_BAR_BOTTOM = 61;
const wxSize BUTTON_BAR_SIZE(90, 20);
constexpr VK::Rect SIGN_IN_FRAME_MARGINS{31, 31, 31, 31};

// The port of an address, the scheme's default when it names none.
wxString PortOf(const wxURI& uri)
{
    if (uri.HasPort())
        return uri.GetPort();
    return uri.GetScheme().IsSameAs(wxS("https"), false) ? wxS("443") : wxS("80");
}
} // namespace

const wxString CVornLoginInternalFrame::COMPLETION_MARK = wxS("authorization_completed");

wxBEGIN_EVENT_TABLE(CVornLoginInternalFrame::CBlackBackground, CBackgroundPanel)
    EVT_PAINT(CVornLoginInternalFrame::CBlackBackground::OnPaint)
    EVT_ERASE_BACKGROUND(CVornLoginInternalFrame::CBlackBackground::OnErase)
wxEND_EVENT_TABLE()

CVornLoginInternalFrame::CBlackBackground::CBlackBackground(wxWindow* parent)
{
    Hide();
    Create(parent, wxID_ANY, wxNullBitmap, VK::Rect{0, 0, 0, 0}, wxPoint(0, 0), parent->GetClientSize(),
           wxTAB_TRAVERSAL);
    SetBackgroundColour(*wxBLACK);
}

bool CVornLoginInternalFrame::CBlackBackground::Show(bool show)
{
    wxWindow* parent = GetParent();
    if (!parent)
        return CBackgroundPanel::Show(show);
    if (!show)
    {
        for (const wxWeakRef<wxWindow>& window : _hiddenWindows)
        {
            if (window)
                window->Show();
        }
        _hiddenWindows.clear();
        return CBackgroundPanel::Show(false);
    }
    const bool changed = CBackgroundPanel::Show(true);
    // A copy: hiding a child may change the parent's list.
    const wxWindowList children = parent->GetChildren();
    for (wxWindow* child : children)
    {
        // Windows of their own (dialogs owned by the main window) are not in its client area.
        if (child != this && child->IsShown() && !child->IsTopLevel())
        {
            child->Hide();
            _hiddenWindows.emplace_back(child);
        }
    }
    return changed;
}

void CVornLoginInternalFrame::CBlackBackground::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintBuffered(*this, dc, [this](wxMemoryDC& memory) { DrawBackground(memory); });
}

wxBEGIN_EVENT_TABLE(CVornLoginInternalFrame, CTransparentPanel)
    EVT_PAINT(CVornLoginInternalFrame::OnPaint)
    EVT_ERASE_BACKGROUND(CVornLoginInternalFrame::OnErase)
    EVT_WEBKIT_STATE_CHANGED(wxID_ANY, CVornLoginInternalFrame::OnAuthorizationComplete)
wxEND_EVENT_TABLE()

CVornLoginInternalFrame::CVornLoginInternalFrame(wxWindow* parent, const wxPoint& dialogPos,
                                                 const wxSize& dialogSize, double opacity)
{
    Hide();
    const wxSize client = parent->GetClientSize();
    auto* black = new CBlackBackground(parent);
    Create(black, wxID_ANY, wxPoint(0, 0), client, wxTAB_TRAVERSAL);

    // What the main window shows now: the page has not been shown yet.
    const wxBitmap shot = ScreenCapture::GrabClientArea(*parent);
    _snapshot = std::make_unique<wxImage>(shot.ConvertToImage());
    wxImage dimmed = shot.ConvertToImage();
    dimmed.InitAlpha();
    const size_t pixels = static_cast<size_t>(dimmed.GetWidth()) * dimmed.GetHeight();
    std::fill(dimmed.GetAlpha(), dimmed.GetAlpha() + pixels, DimmingAlpha(opacity));
    AddDecor(wxBitmap(dimmed), 0, 0);
    AddDecor(ImageFactory::CreateNineSlice(wxS("vorn_login_iframe2"), dialogSize, SIGN_IN_FRAME_MARGINS), dialogPos.x,
             dialogPos.y);

    _webView = CVornWebView::Create(this, wxS("about:blank"),
                                    wxSize(dialogSize.x - WEB_VIEW_WIDTH_LESS, dialogSize.y - WEB_VIEW_HEIGHT_LESS));
    _webView->Move(dialogPos.x + WEB_VIEW_LEFT, dialogPos.y + WEB_VIEW_TOP);

    _buttonBar = new CVornDialogButtonCtrl(this,
                                           wxPoint(dialogPos.x + dialogSize.x - BUTTON_BAR_RIGHT,
                                                   dialogPos.y + dialogSize.y - BUTTON_BAR_BOTTOM),
                                           BUTTON_BAR_SIZE);
    _buttonBar->AddButton(ID_CANCEL, wxS("Cancel >"));
    // The bar shows the dialog frame behind its button.
    _buttonBar->DrawOnBackground(GetBackground(_buttonBar->GetRect()), 0, 0, true);
    SetListener(parent);
}

CVornLoginInternalFrame::~CVornLoginInternalFrame() = default;

void CVornLoginInternalFrame::SetListener(wxEvtHandler* listener)
{
    _listener = listener;
    _buttonBar->SetSelectionChangedEvent(listener);
}

void CVornLoginInternalFrame::OpenURI(const wxString& address)
{
    if (_webView && _webView->HasNativeView())
        _webView->LoadURL(address);
}

bool CVornLoginInternalFrame::Show(bool show)
{
    auto* black = dynamic_cast<CBlackBackground*>(GetParent());
    if (!black)
        return CTransparentPanel::Show(show);
    if (!show)
    {
        // One last picture of the main window as it was, while the black background goes.
        _webView->Hide();
        _buttonBar->Hide();
        ClearDecors();
        AddDecor(wxBitmap(*_snapshot), 0, 0);
        ForceRefresh();
        Update();
    }
    if (black->Show(show))
        return CTransparentPanel::Show(show);
    return false;
}

unsigned char CVornLoginInternalFrame::DimmingAlpha(double opacity)
{
    return static_cast<unsigned char>(std::floor(255.0 - 255.0 * opacity));
}

bool CVornLoginInternalFrame::IsCompletionAddress(const wxString& address)
{
    if (!address.Contains(COMPLETION_MARK))
        return false;
    const wxURI page(address);
    const wxURI service(ServiceSettings::OnlineSignInAddress());
    return page.GetScheme().IsSameAs(wxS("https"), false) && page.HasServer() &&
           page.GetServer().IsSameAs(service.GetServer(), false) && PortOf(page) == PortOf(service);
}

void CVornLoginInternalFrame::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintBuffered(*this, dc, [this](wxMemoryDC& memory) { DrawBackground(memory, nullptr); });
}

void CVornLoginInternalFrame::OnAuthorizationComplete(CWebKitStateChangedEvent& event)
{
    if (event.GetState() != CWebKitStateChangedEvent::STATE_STOP || !IsCompletionAddress(event.GetURL()))
        return;
    if (!_listener)
        return;
    CVornClient::Instance()->SetVerifier(CVornClient::VerifierFromAddress(event.GetURL()));
    CSelectionChangedEvent selection(wxEVT_SELECTION_CHANGED, GetId(), SELECTION_AUTHORIZED, wxString());
    _listener->AddPendingEvent(selection);
}
