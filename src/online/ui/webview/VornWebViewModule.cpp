// The entry point of the web-view module: the program finds it by name after opening the module.
#include "online/ui/VornWebView.h"
#include "online/ui/webview/VornToolkitWebView.h"

extern "C" CVornWebView* VornCreateToolkitWebView(wxWindow* parent, const wxString& firstAddress,
                                                  const wxSize& size)
{
    return new CVornToolkitWebView(parent, firstAddress, size);
}
