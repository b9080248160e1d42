#include "app/SecretStore.h"

#include <gtest/gtest.h>

namespace
{
TEST(SessionSecretStore, KeepsReplacesAndForgetsSecretsByName)
{
    CSessionSecretStore store;
    wxString secret = wxS("unchanged");
    EXPECT_FALSE(store.Load(wxS("Proxy Password"), &secret));
    EXPECT_EQ(secret, "unchanged");

    EXPECT_TRUE(store.Save(wxS("Proxy Password"), wxS("s3cr\u00e9t with blanks")));
    EXPECT_TRUE(store.Save(wxS("Other"), wxS("x")));
    ASSERT_TRUE(store.Load(wxS("Proxy Password"), &secret));
    EXPECT_EQ(secret, wxS("s3cr\u00e9t with blanks"));

    EXPECT_TRUE(store.Save(wxS("Proxy Password"), wxS("second")));
    ASSERT_TRUE(store.Load(wxS("Proxy Password"), &secret));
    EXPECT_EQ(secret, "second");

    // An empty secret removes it.
    EXPECT_TRUE(store.Save(wxS("Proxy Password"), wxString()));
    EXPECT_FALSE(store.Load(wxS("Proxy Password"), &secret));
    EXPECT_TRUE(store.Load(wxS("Other"), &secret));
}

TEST(SecretStore, TheStoreInUseCanBeReplaced)
{
    SecretStore::Set(std::make_unique<CSessionSecretStore>());
    SecretStore::Get().Save(wxS("k"), wxS("v"));
    wxString secret;
    EXPECT_TRUE(SecretStore::Get().Load(wxS("k"), &secret));
    SecretStore::Set(std::make_unique<CSessionSecretStore>());
    EXPECT_FALSE(SecretStore::Get().Load(wxS("k"), &secret));
    SecretStore::Set(nullptr);
}
} // namespace
