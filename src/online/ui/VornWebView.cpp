#include "online/ui/VornWebView.h"

#include "online/ui/VornToolkitWebView.h"

wxDEFINE_EVENT(wxEVT_WEBKIT_STATE_CHANGED, CWebKitStateChangedEvent);

namespace
{
CVornWebView::Factory& InstalledFactory()
{
    static CVornWebView::Factory factory;
    return factory;
}
} // namespace

CWebKitStateChangedEvent::CWebKitStateChangedEvent(int id, int state, const wxString& url)
    : wxCommandEvent(wxEVT_WEBKIT_STATE_CHANGED, id), _state(state), _url(url)
{
}

const wxString CVornWebView::WINDOW_NAME = wxS("webkitctrl");

CVornWebView* CVornWebView::Create(wxWindow* parent, const wxString& firstAddress, const wxSize& size)
{
    if (InstalledFactory())
        return InstalledFactory()(parent, firstAddress, size);
    return new CVornToolkitWebView(parent, firstAddress, size);
}

void CVornWebView::SetFactory(Factory factory)
{
    InstalledFactory() = std::move(factory);
}

CVornWebView::CVornWebView(wxWindow* parent, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, 0, WINDOW_NAME)
{
}

void CVornWebView::ReportLoad(int state, const wxString& address)
{
    CWebKitStateChangedEvent event(GetId(), state, address);
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}
