/*
 * Drives the client's sign-in against the fake service and checks both its results and what went
 * over the wire. Authorise fetches a request token and hands the client the verifier a consenting
 * user would bring; LogIn then trades them for an access token and asks who the user is. The
 * fixture starts each test signed out, with its own settings and a secret store that lasts for the
 * session. Tests change the consumer key or the sign-in address to make a step fail, and read the
 * fake's request log to see what was sent.
 */
#include "online/VornClient.h"
#include "online/VornResource.h"
#include "OnlineSession.h"

#include "net/HttpTransfer.h"
#include "net/SecretStore.h"
#include "net/ServiceSettings.h"
#include "support/FakeServer.h"
#include "support/ScopedConfig.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The client signs in to the fake service; the consumer key setting chooses how the service behaves.
class VornClientTest : public ::testing::Test, public COnlineSession
{
};

// Follows one client through signing in, out and in again, since the session number can only be
// judged across two sessions.
TEST_F(VornClientTest, SignsInWithTheVerifierAndCountsSessions)
{
    ASSERT_EQ(Authorise(), CVornClient::SUCCESS);
    ASSERT_EQ(Client().LogIn(nullptr), CVornClient::SUCCESS);
    EXPECT_TRUE(Client().IsLoggedIn());
    EXPECT_EQ(Client().GetDisplayName(), wxS("Ana Vel"));
    EXPECT_EQ(Client().GetGuid(), wxS("guid-ana-7"));
    EXPECT_EQ(Client().GetUserHome(), wxString(FakeServer::Address("https", "/users/ana")));
    const int first = Client().GetSessionId();
    // Signing in twice is refused without starting a new session, as the number at the end shows.
    EXPECT_EQ(Client().LogIn(nullptr), CVornClient::ALREADY_LOGGED_IN);

    CToken token;
    ASSERT_TRUE(Client().CopyAccessToken(&token));
    wxString kept;
    ASSERT_TRUE(SecretStore::Get().Load(CVornClient::ACCESS_TOKEN_SECRET_NAME, &kept));
    EXPECT_EQ(std::string(kept.utf8_str()), token.secret) << "the token's secret lives in the secret store";

    Client().LogOut();
    EXPECT_FALSE(Client().IsLoggedIn());
    // The user's id outlives the sign-out, while the display name and the stored secret go.
    EXPECT_EQ(Client().GetGuid(), wxS("guid-ana-7"));
    EXPECT_TRUE(Client().GetDisplayName().empty());
    EXPECT_FALSE(SecretStore::Get().Load(CVornClient::ACCESS_TOKEN_SECRET_NAME, &kept));
    // A second sign-out must do no harm when nobody is signed in.
    Client().LogOut();

    ASSERT_EQ(Authorise(), CVornClient::SUCCESS);
    ASSERT_EQ(Client().LogIn(nullptr), CVornClient::SUCCESS);
    // Exactly one more: neither the refused sign-in nor the two sign-outs may count as a session.
    EXPECT_EQ(Client().GetSessionId(), first + 1);
}

TEST_F(VornClientTest, TokenRequestsArePostBodiesAndTheUserIsAGetWithTheHeader)
{
    ASSERT_EQ(Authorise(), CVornClient::SUCCESS);
    ASSERT_EQ(Client().LogIn(nullptr), CVornClient::SUCCESS);
    for (const char* endpoint : {"/oauth/request_token", "/oauth/access_token"})
    {
        // The log also holds the requests of earlier tests, so the last match is the one this
        // sign-in made.
        const auto requests = FakeServer::Requests(endpoint);
        ASSERT_FALSE(requests.empty());
        // The whole line is compared, which proves that no parameter slipped into the address.
        EXPECT_EQ(requests.back().line, std::string("POST ") + endpoint + " HTTP/1.1");
        EXPECT_TRUE(requests.back().authorization.empty());
    }
    const auto users = FakeServer::Requests("/current-user");
    ASSERT_FALSE(users.empty());
    EXPECT_EQ(users.back().line, "GET /current-user HTTP/1.1");
    EXPECT_EQ(users.back().authorization.rfind("OAuth ", 0), 0u);
    EXPECT_NE(users.back().authorization.find("oauth_signature=\""), std::string::npos);
}

TEST_F(VornClientTest, AWrongOrMissingVerifierIsDeclined)
{
    ASSERT_EQ(Authorise(), CVornClient::SUCCESS);
    Client().SetVerifier(wxS("verifier-of-someone-else"));
    // A declined verifier does not use up the request token, so the next LogIn can follow without
    // another Authorise.
    EXPECT_EQ(Client().LogIn(nullptr), CVornClient::DECLINED);
    EXPECT_FALSE(Client().IsLoggedIn());
    Client().SetVerifier(wxString());
    EXPECT_EQ(Client().LogIn(nullptr), CVornClient::DECLINED) << "the request token stays for another try";

    // The verifier is decoded on the way out, "x%2By" becoming "x+y"; an address without one gives
    // an empty text.
    EXPECT_EQ(CVornClient::VerifierFromAddress(wxS("https://s.test/authorization_completed?oauth_token=a&oauth_verifier=x%2By")),
              wxS("x+y"));
    EXPECT_EQ(CVornClient::VerifierFromAddress(wxS("https://s.test/authorization_completed")), wxString());
}

TEST_F(VornClientTest, AnswersMapToTheirResults)
{
    // Each consumer key makes the fake answer the token request in its own way. The refusal 401 is
    // told apart from a service that is down (404, 410, 500), and the unusual 418 counts as no
    // connection.
    const struct
    {
        const wchar_t* consumer;
        int authorize;
    } cases[] = {
        {L"status-401", CVornClient::DECLINED},      {L"status-404", CVornClient::SERVER_DOWN},
        {L"status-410", CVornClient::SERVER_DOWN},   {L"status-500", CVornClient::SERVER_DOWN},
        {L"status-418", CVornClient::NO_CONNECTION}, {L"status-302", CVornClient::SUCCESS},
        {L"swapped", CVornClient::SUCCESS},          {L"no-secret", CVornClient::UNEXPECTED_RESPONSE},
    };
    for (const auto& c : cases)
    {
        UseConsumer(c.consumer);
        wxString url = wxS("unchanged");
        EXPECT_EQ(Client().GetAuthorizeUrl(url), c.authorize) << c.consumer;
        if (c.authorize != CVornClient::SUCCESS)
        {
            // On failure the caller's address must stay as it was, so that no half-made page is
            // opened.
            EXPECT_EQ(url, wxS("unchanged")) << c.consumer;
        }
    }

    // Back to the key that signs in normally, so that the wrong secret alone, through the
    // signature made with it, causes the refusal.
    UseConsumer(wxS("vellumo"));
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_CONSUMER_SECRET_KEY, wxS("not-the-secret"));
    wxString url;
    EXPECT_EQ(Client().GetAuthorizeUrl(url), CVornClient::DECLINED) << "a bad signature is refused";
}

TEST_F(VornClientTest, SignInStepsFailCleanly)
{
    CToken* token = nullptr;
    wxString url;
    EXPECT_EQ(Client().GetAuthorizeUrl(url), CVornClient::SUCCESS);
    Client().LogOut();
    UseConsumer(wxS("no-home"));
    ASSERT_EQ(Authorise(), CVornClient::SUCCESS);
    // Here the service accepts the verifier but the sign-in still fails. Unlike after a declined
    // verifier, the request token is gone, so the user has to authorise again.
    EXPECT_EQ(Client().LogIn(nullptr), CVornClient::UNEXPECTED_RESPONSE);
    EXPECT_FALSE(Client().IsLoggedIn());
    EXPECT_EQ(Client().GetAccessToken(token), CVornClient::NO_REQUEST_TOKEN) << "the user starts again";
    EXPECT_TRUE(Client().GetUserHome().empty());

    // The same fake service without TLS: the address alone is enough to be refused.
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY,
                   wxString(FakeServer::Address("http", "")));
    EXPECT_EQ(Client().GetAuthorizeUrl(url), CVornClient::NO_CONNECTION) << "sign-in only over TLS";
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY,
                   ServiceSettings::DEFAULT_ONLINE_SIGN_IN_ADDRESS);
    EXPECT_EQ(Client().GetAuthorizeUrl(url), CVornClient::NO_CONNECTION);
}

// A certificate that no trusted authority signed, or one for another host, is told apart from a service that
// cannot be reached: the sign-in says which.
TEST_F(VornClientTest, AnUntrustedCertificateIsToldApartFromNoConnection)
{
    const struct
    {
        const char* server;
        bool authorities; // the fake service's authority trusted
        int result;
    } cases[] = {
        {"https", false, CVornClient::UNTRUSTED_CERTIFICATE},
        {"https_wrong_name", true, CVornClient::CERTIFICATE_OF_OTHER_HOST},
        // Made out to another host and signed by an authority nobody trusts: the authority is what to fix.
        {"https_wrong_name", false, CVornClient::UNTRUSTED_CERTIFICATE},
        {"http", true, CVornClient::NO_CONNECTION}, // TLS spoken to a server that speaks none
    };
    for (const auto& c : cases)
    {
        // Made afresh for each case on top of the fixture's own: it trusts the fake's authority
        // again and, at the end of the round, takes back the policy set below. Otherwise one
        // case's missing authority would carry over to the next.
        CQuickTransfers transfers;
        if (!c.authorities)
        {
            HttpTransfer::CPolicy policy = HttpTransfer::Policy();
            policy.caFile.clear();
            HttpTransfer::SetPolicy(policy);
        }
        const std::string address = FakeServer::Address(c.server, "");
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::ONLINE_SIGN_IN_ADDRESS_KEY,
                       wxString::FromUTF8("https" + address.substr(address.find(':'))));
        wxString url;
        EXPECT_EQ(Client().GetAuthorizeUrl(url), c.result) << c.server;
    }
}

TEST_F(VornClientTest, TokenAnswersAreReadInAnyOrder)
{
    CToken* token = nullptr;
    for (const char* body : {"oauth_token=a&oauth_token_secret=b", "oauth_token_secret=b&oauth_token=a"})
    {
        ASSERT_EQ(CVornClient::ParseToken(token, body), CVornClient::SUCCESS) << body;
        // ParseToken hands over a new token that the caller must delete. The plain pointer is
        // cleared below, so that it does not dangle into the next round.
        const std::unique_ptr<CToken> owned(token);
        EXPECT_EQ(owned->key, "a");
        EXPECT_EQ(owned->secret, "b");
        token = nullptr;
    }
    EXPECT_EQ(CVornClient::ParseToken(token, "oauth_token=a"), CVornClient::UNEXPECTED_RESPONSE);
    EXPECT_EQ(token, nullptr);
    // The text is the complete header line, name included, not just the value.
    EXPECT_EQ(CVornClient::GetUserAgent(), wxS("User-Agent: Morvane Vellumo/4.16.2.6"));
}

// A token or verifier is kept and sent as text: one whose bytes are no UTF-8 is none.
TEST_F(VornClientTest, TokensAndVerifiersThatAreNoTextAreRefused)
{
    CToken* token = nullptr;
    // The first secret decodes to a number above U+10FFFF, the last code point there is; the
    // second body's token is the surrogate U+D800, which UTF-8 does not allow. One bad half is
    // enough to refuse the pair.
    for (const char* body :
         {"oauth_token=a&oauth_token_secret=%F4%92%9E%98", "oauth_token=%ED%A0%80&oauth_token_secret=b"})
    {
        EXPECT_EQ(CVornClient::ParseToken(token, body), CVornClient::UNEXPECTED_RESPONSE) << body;
        EXPECT_EQ(token, nullptr);
    }
    EXPECT_EQ(CVornClient::VerifierFromAddress(
                  wxS("https://s.test/authorization_completed?oauth_token=a&oauth_verifier=x%F4%92%9E%98")),
              wxString());
}

TEST_F(VornClientTest, CheckLoggedInTellsTheUserOnlyWhenSignedOut)
{
    CScriptedHost host;
    // Just one answer is scripted, for the message shown while signed out.
    host.ExpectMessage(EMessageAnswer::Ok);
    EXPECT_FALSE(Client().CheckLoggedIn());
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_EQ(host.m_messages[0].text, wxS("You are not logged in."));
    EXPECT_EQ(host.m_messages[0].caption, wxS("Morvane Vellumo"));

    ASSERT_EQ(Authorise(), CVornClient::SUCCESS);
    ASSERT_EQ(Client().LogIn(nullptr), CVornClient::SUCCESS);
    EXPECT_TRUE(Client().CheckLoggedIn());
    // Still the one message from before: the check made while signed in was silent.
    EXPECT_EQ(host.m_messages.size(), 1u);
}

// The author is matched with the display name the service gave at sign-in, "Ana Vel", not with the
// user's id.
TEST_F(VornClientTest, ItemsAreEditableByTheirAuthorOrTheCommunity)
{
    CVornResource mine, theirs, shared;
    mine._authorUserName = wxS("Ana Vel");
    theirs._authorUserName = wxS("ben");
    shared._authorUserName = wxS("ben");
    shared._communityEditable = true;
    // Being the author is not enough: without a sign-in there is no name to compare with.
    EXPECT_FALSE(mine.IsEditable()) << "nobody is signed in";
    ASSERT_EQ(Authorise(), CVornClient::SUCCESS);
    ASSERT_EQ(Client().LogIn(nullptr), CVornClient::SUCCESS);
    EXPECT_TRUE(mine.IsEditable());
    EXPECT_FALSE(theirs.IsEditable());
    EXPECT_TRUE(shared.IsEditable());
}
} // namespace
