#pragma once

#include "online/VornClient.h"

#include "net/SecretStore.h"
#include "net/ServiceSettings.h"
#include "support/FakeServer.h"
#include "support/ScopedConfig.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// The program's file cache lives under the home folder: the test program gets a home of its own.
inline void UsePrivateHome()
{
    static const TempDir home;
    wxSetEnv(wxS("HOME"), wxString::FromUTF8(home.Path()));
}

// The online service pointed at the fake server (sign-in and home on its HTTPS server), the token secrets in
// a session store, nobody signed in at the start and the end.
class COnlineSession
{
public:
    COnlineSession()
    {
        UsePrivateHome();
        SecretStore::Set(std::make_unique<CSessionSecretStore>());
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY,
                       wxString(FakeServer::Address("https", "")));
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_COMMUNITY_ADDRESS_KEY,
                       wxString(FakeServer::Address("http", "/community")));
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_CONSUMER_SECRET_KEY,
                       wxS("fake-consumer-secret"));
        UseConsumer(wxS("vellumo"));
        Client().LogOut();
    }
    ~COnlineSession()
    {
        Client().LogOut();
        SecretStore::Set(nullptr);
    }

    static CVornClient& Client() { return *CVornClient::Instance(); }

    void UseConsumer(const wxString& key)
    {
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_CONSUMER_KEY_KEY, key);
    }

    // The first two steps as the sign-in panel takes them, with the user's consent given on the page.
    int Authorise()
    {
        wxString url;
        const int code = Client().GetAuthorizeUrl(url);
        if (code == CVornClient::SUCCESS)
        {
            EXPECT_TRUE(url.StartsWith(wxString(FakeServer::Address("https", "/oauth/authorize?oauth_token="))));
            Client().SetVerifier(wxS("verifier-") + wxString::FromUTF8(Unescape(url.AfterFirst('='))));
        }
        return code;
    }

    // Signs in as the fake's user, whose home is /users/ana on its HTTPS server.
    bool SignIn() { return Authorise() == CVornClient::SUCCESS && Client().LogIn(nullptr) == CVornClient::SUCCESS; }

    static std::string Unescape(const wxString& text)
    {
        return OAuthSigning::FormValue("v=" + std::string(text.utf8_str()), "v");
    }

    ScopedConfig m_config;
    CQuickTransfers m_quick;
};

// Runs the main thread's queue, as the main loop does, until done() holds; false after the time-out.
inline bool DeliverUntil(const std::function<bool()>& done, std::chrono::seconds timeout = std::chrono::seconds(20))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        wxTheApp->ProcessPendingEvents();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
