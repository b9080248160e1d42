#include "online/ui/VornWebView.h"

#include "foundation/PrivateFolder.h"
#include "foundation/ProgramModule.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "net/HttpProxySettings.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"
#include "net/ProxyRelay.h"
#include "net/ServiceSettings.h"

#include <algorithm>

#include <glib.h>

#include <wx/sizer.h>
#include <wx/stattext.h>

wxDEFINE_EVENT(wxEVT_WEBKIT_STATE_CHANGED, CWebKitStateChangedEvent);

namespace
{
// The module with the toolkit's web view, next to the program, and the function that makes one.
const wxString MODULE_NAME = wxS("vellumo_webview");
const char* const MODULE_FACTORY = "VornCreateToolkitWebView";
using ModuleFactory = CVornWebView* (*)(wxWindow*, const wxString&, const wxSize&);

CVornWebView::Factory& InstalledFactory()
{
    static CVornWebView::Factory factory;
    return factory;
}

// The web view in place of the toolkit's when the module cannot be opened: it says so and loads nothing.
class CMissingWebView : public CVornWebView
{
public:
    CMissingWebView(wxWindow* parent, const wxSize& size) : CVornWebView(parent, size)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* text = new wxStaticText(this, wxID_ANY, CVornWebView::MISSING_MODULE_TEXT);
        text->Wrap(std::max(size.x - 24, 100));
        sizer->Add(text, 0, wxALL, 12);
        SetSizer(sizer);
        Layout();
    }

    bool HasNativeView() const override { return false; }
    void LoadURL(const wxString&) override {}
    wxString GetCurrentURL() const override { return wxString(); }
};

// The module's factory, the module opened on first use; null when it is missing.
ModuleFactory LoadModuleFactory()
{
    return reinterpret_cast<ModuleFactory>(ProgramModuleFunction(MODULE_NAME, MODULE_FACTORY));
}

// The browser engine keeps its cache and its sites' data in folders named after the program, in the user's
// cache and data folders: like the program's own cache they are the user's alone. Made before the engine
// first writes to them, and taken back from others when they were there already.
void MakeEngineFoldersPrivate()
{
    const char* program = g_get_prgname();
    if (!program || !*program)
        return;
    const wxString name = wxFILE_SEP_PATH + wxString::FromUTF8(program);
    MakePrivateFolder(wxString::FromUTF8(g_get_user_cache_dir()) + name);
    MakePrivateFolder(wxString::FromUTF8(g_get_user_data_dir()) + name);
}
} // namespace

const wxString CVornWebView::MISSING_MODULE_TEXT =
    wxS("The sign-in page cannot be shown: the program's web view module (vellumo_webview) is missing.");

std::string CVornWebView::TrustedAuthoritiesFile()
{
    return HttpTransfer::Policy().caFile;
}

wxString CVornWebView::UntrustedCertificateText(const wxString& host)
{
    const wxString setting = ServiceSettings::WhereSettingIs(ServiceSettings::CERTIFICATE_AUTHORITY_FILE_KEY);
    const wxString file = wxString::FromUTF8(TrustedAuthoritiesFile());
    const wxString refused =
        wxString::Format(wxS("The sign-in page cannot be shown: the certificate of %s is not trusted"), host);
    if (file.empty())
        return refused +
               wxS(".\n\nIf an authority of your own (a company's, a test server's) signed it, put that "
                   "authority's certificate in a file and name the file as ") +
               setting + wxS(" while Vellumo is not running.");
    return refused +
           wxString::Format(wxS(", neither by the system nor by the authorities of %s, named as "), file) +
           setting + wxS(".");
}

wxString CVornWebView::OtherHostCertificateText(const wxString& host)
{
    return wxString::Format(GetTextString(TextId::PAGE_CERTIFICATE_OF_OTHER_HOST), host) + wxS("\n\n") +
           GetTextString(TextId::CERTIFICATE_OF_OTHER_HOST_WHY);
}

CProxyChoice CVornWebView::PageProxy()
{
    return CHttpProxySettings::Instance()->Refresh()->Choice();
}

wxString CVornWebView::ProxyRefusalText()
{
    return wxS("The sign-in page cannot be shown. ") + ProxyPassword::RefusalText(PageProxy());
}

CWebKitStateChangedEvent::CWebKitStateChangedEvent(int id, int state, const wxString& url)
    : wxCommandEvent(wxEVT_WEBKIT_STATE_CHANGED, id), _state(state), _url(url)
{
}

const wxString CVornWebView::WINDOW_NAME = wxS("webkitctrl");

CVornWebView* CVornWebView::Create(wxWindow* parent, const wxString& firstAddress, const wxSize& size)
{
    if (InstalledFactory())
        return InstalledFactory()(parent, firstAddress, size);
    if (ModuleFactory factory = LoadModuleFactory())
    {
        MakeEngineFoldersPrivate();
        return factory(parent, firstAddress, size);
    }
    return new CMissingWebView(parent, size);
}

void CVornWebView::SetFactory(Factory factory)
{
    InstalledFactory() = std::move(factory);
}

CVornWebView::CVornWebView(wxWindow* parent, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, 0, WINDOW_NAME)
{
}

CVornWebView::~CVornWebView() = default;

std::string CVornWebView::PageProxyAddress()
{
    const CProxyChoice proxy = PageProxy();
    if (!proxy.enabled)
        return std::string();
    if (!_relay)
        _relay = CProxyRelay::Start();
    return _relay ? _relay->Address() : "http://" + proxy.host + ":" + proxy.port;
}

void CVornWebView::ReportLoad(int state, const wxString& address)
{
    CWebKitStateChangedEvent event(GetId(), state, address);
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}
