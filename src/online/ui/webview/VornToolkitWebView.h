#pragma once

#include "online/ui/VornWebView.h"

class wxWebView;
class wxWebViewEvent;

// The program's web view: the toolkit's, filling the window. Where the toolkit has no browser engine, the
// window says so and loads nothing.
class CVornToolkitWebView : public CVornWebView
{
public:
    CVornToolkitWebView(wxWindow* parent, const wxString& firstAddress, const wxSize& size);

    bool HasNativeView() const override { return _view != nullptr; }
    void LoadURL(const wxString& address) override;
    wxString GetCurrentURL() const override;

private:
    void OnLoaded(wxWebViewEvent& event);
    void OnError(wxWebViewEvent& event);

    wxWebView* _view = nullptr;
};
