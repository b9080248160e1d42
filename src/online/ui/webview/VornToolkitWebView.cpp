#include "online/ui/webview/VornToolkitWebView.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/webview.h>

CVornToolkitWebView::CVornToolkitWebView(wxWindow* parent, const wxString& firstAddress, const wxSize& size)
    : CVornWebView(parent, size)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        _view = wxWebView::New(this, wxID_ANY, firstAddress);
    if (_view)
    {
        _view->Bind(wxEVT_WEBVIEW_LOADED, &CVornToolkitWebView::OnLoaded, this);
        _view->Bind(wxEVT_WEBVIEW_ERROR, &CVornToolkitWebView::OnError, this);
        sizer->Add(_view, 1, wxEXPAND);
    }
    else
    {
        sizer->Add(new wxStaticText(this, wxID_ANY, wxS("This system has no web browser component to sign in with.")),
                   0, wxALL, 12);
    }
    SetSizer(sizer);
    Layout();
}

void CVornToolkitWebView::LoadURL(const wxString& address)
{
    if (_view)
        _view->LoadURL(address);
}

wxString CVornToolkitWebView::GetCurrentURL() const
{
    return _view ? _view->GetCurrentURL() : wxString();
}

void CVornToolkitWebView::OnLoaded(wxWebViewEvent& event)
{
    ReportLoad(CWebKitStateChangedEvent::STATE_STOP, event.GetURL());
}

void CVornToolkitWebView::OnError(wxWebViewEvent& event)
{
    ReportLoad(CWebKitStateChangedEvent::STATE_FAILED, event.GetURL());
}
