#include "net/PhoneInfo.h"
#include "net/SecretStore.h"
#include "net/ServiceSettings.h"
#include "support/FakeServer.h"
#include "support/ScopedConfig.h"

#include <gtest/gtest.h>
#include <wx/base64.h>
#include <wx/bitmap.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace
{
std::unique_ptr<CPhoneInfo> Described(const char* xml)
{
    auto info = std::make_unique<CPhoneInfo>(wxS("phone"));
    info->SetDocument(wxString::FromUTF8(xml));
    return info;
}

class PhoneInformation : public ::testing::Test
{
protected:
    PhoneInformation() { SecretStore::Set(std::make_unique<CSessionSecretStore>()); }
    ~PhoneInformation() override { SecretStore::Set(nullptr); }

    void PointAtFakeServer()
    {
        m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::PHONE_INFO_ADDRESS_KEY,
                       wxString::FromUTF8(FakeServer::Address("http", "/restful-server-webapp/")));
    }

    // Polls the fetch as the main frame's idle handler does; answers its last result and the steps seen.
    static int Poll(CPhoneInfoProvider& provider, int first, std::vector<int>* steps = nullptr)
    {
        int result = first;
        wxStopWatch watch;
        while (result > 0 && watch.Time() < 20000)
        {
            if (steps && (steps->empty() || steps->back() != result))
                steps->push_back(result);
            wxMilliSleep(5);
            result = provider.GettingPhoneInfo();
        }
        return result;
    }

    ScopedConfig m_config;
    CQuickTransfers m_quick;
};

std::string Basic(const wxString& credential)
{
    const std::string bytes = credential.ToStdString();
    return "Basic " + wxBase64Encode(bytes.data(), bytes.size()).ToStdString();
}
} // namespace

TEST(PhoneInfo, ReadsTheRootsDirectChildrenByExactName)
{
    const std::unique_ptr<CPhoneInfo> described =
        Described("<anything><shortDescription>Slim</shortDescription><frontImage href='http://a/1.png'/>"
                  "<frontImage href='http://a/2.png'/><screenSize href='http://a/sizes/240x320'/>"
                  "<inner><longDescription>deep</longDescription></inner><LongDescription>case</"
                  "LongDescription></anything>");
    const CPhoneInfo& info = *described;
    EXPECT_EQ(info.getShortDescription(), wxS("Slim"));
    EXPECT_EQ(info.getLongDescription(), wxS(""));
    EXPECT_EQ(info.getImageLink(), wxS("http://a/1.png"));
    EXPECT_EQ(info.getTechSpecsLink(), wxS(""));
    EXPECT_EQ(info.getScreenSize(), wxS("240x320"));
    EXPECT_EQ(Described("<p><screenSize href='QVGA'/></p>")->getScreenSize(), wxS("QVGA"));
}

TEST(PhoneInfo, ADescriptionNestedTooDeeplyOrTooLargeDescribesNothing)
{
    // 300,000 levels in less than the 1 MB a description may take: the toolkit's tree of them would overflow
    // the stack when freed.
    std::string deep = "<phone><shortDescription>Slim</shortDescription>";
    for (int i = 0; i < 300000; ++i)
        deep += "<a>";
    const std::string large =
        "<phone><shortDescription>Slim</shortDescription><!--" + std::string(1 << 20, ' ') + "--></phone>";
    for (const std::string& xml : {deep, large})
        EXPECT_EQ(Described(xml.c_str())->getShortDescription(), wxS(""));
}

TEST(PhoneInfo, ABodyThatIsNoXmlDescribesNothing)
{
    const std::unique_ptr<CPhoneInfo> described = Described("this is <not xml");
    const CPhoneInfo& info = *described;
    EXPECT_EQ(info.getShortDescription(), wxS(""));
    EXPECT_EQ(info.getImageLink(), wxS(""));
    EXPECT_EQ(info.getNode(wxS("frontImage")), nullptr);
}

TEST_F(PhoneInformation, FetchesTheDescriptionThenTheImageWithTheServicesCredential)
{
    PointAtFakeServer();
    // A phone no other test asks about: the fake's log holds the requests of every test run beside this one.
    CPhoneInfoProvider provider;
    std::vector<int> steps;
    EXPECT_EQ(Poll(provider, provider.StartGettingPhoneInfo(wxS("Brenn Solo")), &steps), 0);
    EXPECT_EQ(steps, (std::vector<int>{2, 3}));
    std::unique_ptr<CPhoneInfo> info(provider.TakePhoneInfo());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getShortDescription(), wxS("Morvane Brenn Solo"));
    EXPECT_TRUE(info->getLongDescription().StartsWith(wxS("The Morvane Brenn Solo is a slim phone")));
    EXPECT_EQ(info->GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_GT(info->GetImageSize(), 100u);

    const auto description = FakeServer::Requests("/phones/Brenn%20Solo ");
    ASSERT_EQ(description.size(), 1u);
    EXPECT_EQ(description[0].authorization, Basic(ServiceSettings::DEFAULT_PHONE_INFO_CREDENTIAL));
    const auto image = FakeServer::Requests("/images/Brenn%20Solo.png");
    ASSERT_EQ(image.size(), 1u);
    EXPECT_EQ(image[0].authorization, Basic(ServiceSettings::DEFAULT_PHONE_INFO_CREDENTIAL));
}

// Bytes of a description that are no UTF-8 (a character past U+10FFFF) show as replacement characters; the
// rest of the description reads as usual.
TEST_F(PhoneInformation, BytesOfADescriptionThatAreNoTextAreReplaced)
{
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::PHONE_INFO_ADDRESS_KEY,
                   wxString::FromUTF8(FakeServer::Address("http", "/beyond/restful-server-webapp/")));
    CPhoneInfoProvider provider;
    EXPECT_EQ(Poll(provider, provider.StartGettingPhoneInfo(wxS("Brenn X1"))), 0);
    std::unique_ptr<CPhoneInfo> info(provider.TakePhoneInfo());
    ASSERT_NE(info, nullptr);
    const wxString replaced(wxUniChar(0xFFFD), 4);
    EXPECT_EQ(info->getShortDescription(), wxS("Morvane ") + replaced + wxS(" Brenn X1"));
    EXPECT_TRUE(info->getLongDescription().StartsWith(wxS("The Morvane ") + replaced + wxS(" Brenn X1 is")))
        << info->getLongDescription();
    EXPECT_TRUE(info->getImageLink().EndsWith(wxS("/images/Brenn%20X1.png"))) << info->getImageLink();
}

TEST_F(PhoneInformation, TheCredentialNeverFollowsAnAddressFromTheAnswer)
{
    PointAtFakeServer();
    m_config.SetIn(ServiceSettings::SECTION, ServiceSettings::PHONE_INFO_CREDENTIAL_KEY, wxS("own:key"));
    CPhoneInfoProvider provider;
    EXPECT_EQ(Poll(provider, provider.StartGettingPhoneInfo(wxS("Abroad"))), 0);
    delete provider.TakePhoneInfo();
    const auto description = FakeServer::Requests("/phones/Abroad");
    ASSERT_EQ(description.size(), 1u);
    EXPECT_EQ(description[0].authorization, Basic(wxS("own:key")));
    const auto image = FakeServer::Requests("/images/Abroad.png");
    ASSERT_EQ(image.size(), 1u);
    EXPECT_EQ(image[0].host.rfind("localhost:", 0), 0u) << image[0].host;
    EXPECT_EQ(image[0].authorization, "");
}

// A description that declares entities ("Padded") is refused: it fails at its own step, at once, not later
// at the empty image link it would leave.
TEST_F(PhoneInformation, AnswersOfTheWrongKindFailAtTheirStep)
{
    PointAtFakeServer();
    const struct
    {
        const char* phone;
        int result;
    } cases[] = {{"Textual", -2}, {"Padded", -2}, {"Faceless", -3}, {"Plainpng", -3}};
    CPhoneInfoProvider provider;
    for (const auto& test : cases)
    {
        EXPECT_EQ(Poll(provider, provider.StartGettingPhoneInfo(wxString::FromUTF8(test.phone))), test.result)
            << test.phone;
        provider.Abort();
    }
}

TEST_F(PhoneInformation, TheNameIsOnePercentEncodedPathSegment)
{
    PointAtFakeServer();
    const CPhoneInfoProvider provider;
    EXPECT_EQ(provider.DescriptionAddress(wxString::FromUTF8("Brenn X1/../\xC3\xA9?")),
              provider.GetPhonesUrl() + wxS("Brenn%20X1%2F..%2F_%3F"));
}

TEST_F(PhoneInformation, ANewFetchWaitsForTheRequestOfTheAbandonedOne)
{
    PointAtFakeServer();
    CPhoneInfoProvider provider;
    EXPECT_EQ(provider.StartGettingPhoneInfo(wxS("Brenn X1")), 2);
    provider.Abort();
    std::vector<int> steps;
    EXPECT_EQ(Poll(provider, provider.StartGettingPhoneInfo(wxS("Brenn X2")), &steps), 0);
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(steps.front() == 1 || steps.front() == 2);
    std::unique_ptr<CPhoneInfo> info(provider.TakePhoneInfo());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getShortDescription(), wxS("Morvane Brenn X2"));
}

// Not one attempt: an attempt that failed would be followed by an hour's pause before the next, and the
// fetch would still be going when the poll gives up.
TEST_F(PhoneInformation, WithTheDefaultSettingsNothingIsAskedOfTheNetwork)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    policy.retryPause = std::chrono::hours(1);
    HttpTransfer::SetPolicy(policy);
    CPhoneInfoProvider provider;
    EXPECT_TRUE(provider.GetPhonesUrl().StartsWith(ServiceSettings::DEFAULT_PHONE_INFO_ADDRESS));
    EXPECT_EQ(Poll(provider, provider.StartGettingPhoneInfo(wxS("Brenn X1"))), -2);
}
