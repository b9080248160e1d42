#include "net/ProxyPassword.h"

#include "foundation/Constants.h"
#include "host/UserMessages.h"
#include "net/CurlLibrary.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPasswordDialog.h"
#include "net/SecretStore.h"

#include <wx/app.h>
#include <wx/confbase.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{
constexpr long PROXY_AUTHENTICATION_REQUIRED = 407;
constexpr std::chrono::milliseconds STOP_POLL{100};

// What the program knows of the proxy's refusals. One question at a time: the workers refused meanwhile
// wait for its answer.
struct CState
{
    std::mutex lock;
    std::condition_variable answered;
    std::string declined;      // credentials the proxy refused and the user gave nothing new for
    unsigned answers = 0;      // one more with every question answered (or found needless)
    bool asking = false;       // a question is queued for the main thread or open there
    CProxyChoice refused;      // the credentials it asks about
};

CState& State()
{
    static CState* const state = new CState;
    return *state;
}

// The credentials a transfer goes out with, as one text: two choices with the same text are the same.
std::string Key(const CProxyChoice& choice)
{
    if (!choice.enabled)
        return std::string();
    return choice.host + '\n' + choice.port + '\n' + choice.user + '\n' + choice.password;
}

CProxyChoice Current()
{
    return CHttpProxySettings::Instance()->Choice();
}

wxString ProxyName(const CProxyChoice& choice)
{
    return wxString::FromAscii(choice.host.c_str()) + wxS(":") + wxString::FromAscii(choice.port.c_str());
}

// What the proxy wants, as the question and the messages say it.
wxString WhatItWants(const CProxyChoice& choice)
{
    if (choice.user.empty())
        return wxS("it asks for a user name and a password");
    const wxString user = wxString::FromAscii(choice.user.c_str());
    if (choice.password.empty())
        return wxString::Format(wxS("it asks for the password of the user \"%s\", which Vellumo does not know"),
                                user);
    return wxString::Format(wxS("it does not accept the password given for the user \"%s\""), user);
}

// The question, on the main thread: true when the user gave other credentials, which are kept (the password
// in the secret store) and in use from now on.
bool AskUser(const CProxyChoice& refused)
{
    wxConfigBase* config = wxConfigBase::Get(true);
    config->SetPath(wxS("/Default"));
    const wxString message =
        wxString::Format(wxS("The proxy %s refused Vellumo's request: %s."), ProxyName(refused), WhatItWants(refused));
    CProxyPasswordDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, message,
                                config->Read(PROXY_USERNAME, wxString()));
    dialog.CentreOnParent();
    // A sign-in asks under the busy cursor: the question takes typing all the same.
    wxBusyCursorSuspender typing;
    if (Host::ShowModal(dialog) != CProxyPasswordDialog::RESULT_OK)
        return false;
    config->Write(PROXY_USERNAME, dialog.GetUser());
    SecretStore::Keep(PROXY_PASSWORD, dialog.GetPassword());
    return Key(CHttpProxySettings::Instance()->Refresh()->Choice()) != Key(refused);
}

// Asks about the credentials the state holds, unless the settings changed since or they were declined; wakes
// the waiting workers with the answer. Main thread.
void AnswerQuestion()
{
    CState& state = State();
    CProxyChoice refused;
    {
        std::lock_guard<std::mutex> lock(state.lock);
        refused = state.refused;
    }
    const bool needless = Key(CHttpProxySettings::Instance()->Refresh()->Choice()) != Key(refused) ||
                          ProxyPassword::IsDeclined(refused);
    const bool renewed = !needless && AskUser(refused);
    std::lock_guard<std::mutex> lock(state.lock);
    if (!needless && !renewed)
        state.declined = Key(refused);
    state.asking = false;
    ++state.answers;
    state.answered.notify_all();
}
} // namespace

bool ProxyPassword::Refused(CURL* handle, const CProxyChoice& choice)
{
    if (!choice.enabled)
        return false;
    long tunnel = 0;
    long status = 0;
    const CCurl& curl = CurlLibrary::Opened();
    curl.easy_getinfo(handle, CURLINFO_HTTP_CONNECTCODE, &tunnel);
    curl.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return tunnel == PROXY_AUTHENTICATION_REQUIRED || status == PROXY_AUTHENTICATION_REQUIRED;
}

bool ProxyPassword::IsDeclined(const CProxyChoice& choice)
{
    CState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    return choice.enabled && state.declined == Key(choice);
}

bool ProxyPassword::Renew(CProxyChoice* choice, const std::function<bool()>& stopped)
{
    CState& state = State();
    const std::string refused = Key(*choice);
    std::unique_lock<std::mutex> lock(state.lock);
    if (state.declined == refused)
        return false;
    if (wxThread::IsMain())
    {
        // Asked at once, also when a worker's question is queued: that one then finds nothing left to ask.
        state.asking = true;
        state.refused = *choice;
        lock.unlock();
        AnswerQuestion();
    }
    else
    {
        if (!state.asking)
        {
            if (!wxTheApp)
                return false;
            state.asking = true;
            state.refused = *choice;
            wxTheApp->CallAfter([] { AnswerQuestion(); });
        }
        const unsigned seen = state.answers;
        while (state.answers == seen)
        {
            if ((stopped && stopped()) || HttpTransfer::IsShuttingDown())
                return false;
            state.answered.wait_for(lock, STOP_POLL);
        }
        lock.unlock();
    }
    const CProxyChoice current = Current();
    if (Key(current) == refused)
        return false;
    *choice = current;
    return true;
}

int ProxyPassword::PerformThrough(CURL* handle, CProxyChoice choice, const std::function<int()>& attempt,
                                  const std::function<bool()>& stopped, bool* refused)
{
    *refused = IsDeclined(choice);
    if (*refused)
        return CURLE_COULDNT_CONNECT;
    for (bool again = false;; again = true)
    {
        // Settings changed meanwhile may have turned the proxy off: the handle then goes straight out.
        if (again && !choice.enabled)
            CurlLibrary::Opened().easy_setopt(handle, CURLOPT_PROXY, "");
        choice.Apply(handle);
        const int code = attempt();
        if (!Refused(handle, choice))
            return code;
        if (!Renew(&choice, stopped))
        {
            *refused = true;
            return code;
        }
    }
}

wxString ProxyPassword::RefusalText(const CProxyChoice& choice)
{
    return wxString::Format(wxS("The proxy %s refused the request: %s. Give it under Tools and Settings > Proxy "
                                "Settings."),
                            ProxyName(choice), WhatItWants(choice));
}

void ProxyPassword::Forget()
{
    CState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    state.declined.clear();
}
