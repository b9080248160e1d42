#include "net/HttpProxySettings.h"
#include "net/SecretStore.h"
#include "support/ScopedConfig.h"

#include <gtest/gtest.h>

namespace
{
class ProxySettings : public ::testing::Test
{
protected:
    ProxySettings() { SecretStore::Set(std::make_unique<CSessionSecretStore>()); }
    ~ProxySettings() override { SecretStore::Set(nullptr); }

    void Choose(long use, const wxString& host, const wxString& port, const wxString& user,
                const wxString& password)
    {
        m_config.Set(wxS("Use Proxy"), use);
        m_config.Set(wxS("Proxy Host"), host);
        m_config.Set(wxS("Proxy Port"), port);
        m_config.Set(wxS("Proxy Username"), user);
        SecretStore::Keep(wxS("Proxy Password"), password);
    }

    ScopedConfig m_config;
};
} // namespace

TEST_F(ProxySettings, OnlyUseProxyOfExactlyOneTurnsTheProxyOn)
{
    for (long use : {0L, 2L, -1L})
    {
        Choose(use, wxS("proxy.example"), wxS("3128"), wxS("u"), wxS("p"));
        const CProxyChoice choice = CProxyChoice::Read();
        EXPECT_FALSE(choice.enabled) << use;
        EXPECT_TRUE(choice.host.empty()) << use;
    }
    Choose(1, wxS("proxy.example"), wxS("3128"), wxString(), wxString());
    const CProxyChoice choice = CProxyChoice::Read();
    EXPECT_TRUE(choice.enabled);
    EXPECT_EQ(choice.host, "proxy.example");
    EXPECT_EQ(choice.port, "3128");
    EXPECT_EQ(choice.user, "");
}

TEST_F(ProxySettings, WithoutKeysThereIsNoProxy)
{
    EXPECT_FALSE(CProxyChoice::Read().enabled);
}

TEST_F(ProxySettings, ThePasswordComesFromTheSecretStoreAndTextsReachLibcurlAsAscii)
{
    Choose(1, wxString::FromUTF8("pr\xC3\xB6xy"), wxS("80"), wxS("k"),
           wxString::FromUTF8("s\xC3\xA9"
                              "cret"));
    const CProxyChoice choice = CProxyChoice::Read();
    EXPECT_EQ(choice.host, "pr_xy");
    EXPECT_EQ(choice.user, "k");
    EXPECT_EQ(choice.password, "s_cret");
    EXPECT_EQ(m_config.Text().find("cret"), std::string::npos) << m_config.Text();
}

TEST_F(ProxySettings, TheRecordKeepsItsOldTextsWhenTheProxyIsSwitchedOff)
{
    CHttpProxySettings* settings = CHttpProxySettings::Instance();
    Choose(1, wxS("proxy.example"), wxS("8080"), wxString(), wxString());
    settings->Refresh();
    EXPECT_TRUE(settings->IsEnabled());
    m_config.Set(wxS("Use Proxy"), 0L);
    EXPECT_EQ(settings->Refresh(), settings);
    EXPECT_FALSE(settings->IsEnabled());
    const CProxyChoice kept = settings->Choice();
    EXPECT_FALSE(kept.enabled);
    EXPECT_EQ(kept.host, "proxy.example");
    EXPECT_EQ(kept.port, "8080");
}

TEST_F(ProxySettings, UpdateWritesTheKeysThePasswordIntoTheStoreAndReadsThemAgain)
{
    CHttpProxySettings* settings =
        CHttpProxySettings::Instance()->Update(true, wxS("h"), wxS("1"), wxS("u"), wxS("pw"));
    EXPECT_TRUE(settings->IsEnabled());
    EXPECT_EQ(settings->Choice().password, "pw");
    EXPECT_EQ(CHttpProxySettings::LoadPassword(), wxS("pw"));
    const std::string text = m_config.Text();
    EXPECT_NE(text.find("Use\\ Proxy=1"), std::string::npos) << text;
    EXPECT_EQ(text.find("pw"), std::string::npos) << text;
    settings->Update(false, wxS("h"), wxS("1"), wxS("u"), wxS("pw"));
}
