#include "online/OAuthSigning.h"

#include <gtest/gtest.h>

namespace
{
// The published examples name their nonce and timestamp; the address carries them, so liboauth signs with
// them instead of fresh ones. liboauth always adds oauth_version=1.0, which the examples of RFC 5849 leave
// out: for those the expected signature was worked out apart from the program (Python's hmac and base64
// over the RFC's base string with that one parameter added), and the published one is checked the same way.
const OAuthSigning::CCredentials PHOTOS{"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "nnch734d00sl2jdk",
                                        "pfkkdhi9sl3r4s00"};

TEST(OAuthSigning, HeaderFormMatchesThePublishedOAuthExample)
{
    std::string target;
    const std::string header = OAuthSigning::SignHeader(
        "http://photos.example.net/photos?file=vacation.jpg&size=original&oauth_nonce=kllo9940pd9333jh"
        "&oauth_timestamp=1191242096",
        "GET", PHOTOS, &target);
    EXPECT_EQ(target, "http://photos.example.net/photos?file=vacation.jpg&size=original");
    EXPECT_NE(header.find("oauth_signature=\"tR3%2BTy81lMeYAr%2FFid0kMTYa%2FWM%3D\""), std::string::npos) << header;
    for (const char* pair : {"oauth_consumer_key=\"dpf43f3p2l4k3l03\"", "oauth_token=\"nnch734d00sl2jdk\"",
                             "oauth_signature_method=\"HMAC-SHA1\"", "oauth_version=\"1.0\""})
        EXPECT_NE(header.find(pair), std::string::npos) << pair;
    EXPECT_EQ(header.find("file="), std::string::npos) << "the request's own parameters stay in the address";
    EXPECT_EQ(header.find("pfkkdhi9sl3r4s00"), std::string::npos) << "no secret leaves the program";
}

TEST(OAuthSigning, PostBodyFormMatchesTheRfc5849Examples)
{
    std::string endpoint;
    const std::string initiate = OAuthSigning::SignPostBody(
        "https://photos.example.net/initiate?oauth_callback=http%3A%2F%2Fprinter.example.com%2Fready"
        "&oauth_nonce=wIjqoS&oauth_timestamp=137131200",
        {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "", ""}, &endpoint);
    EXPECT_EQ(endpoint, "https://photos.example.net/initiate");
    EXPECT_EQ(OAuthSigning::FormValue(initiate, "oauth_signature"), "msrTmwtDEKqeVXeJaufuiXOpbJI=");
    EXPECT_EQ(OAuthSigning::FormValue(initiate, "oauth_callback"), "http://printer.example.com/ready");
    EXPECT_EQ(OAuthSigning::FormValue(initiate, "oauth_token"), "");

    const std::string token = OAuthSigning::SignPostBody(
        "https://photos.example.net/token?oauth_verifier=hfdp7dh39dks9884&oauth_nonce=walatlh"
        "&oauth_timestamp=137131201",
        {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "hh5s93j4hdidpola", "hdhd0244k9j7ao03"}, &endpoint);
    EXPECT_EQ(endpoint, "https://photos.example.net/token");
    EXPECT_EQ(OAuthSigning::FormValue(token, "oauth_signature"), "TTfFVvlRAvmVe2B4CvOBMQlgJNw=");
    EXPECT_EQ(OAuthSigning::FormValue(token, "oauth_verifier"), "hfdp7dh39dks9884");
}

TEST(OAuthSigning, FreshRequestsGetFreshNoncesAndFormValuesAreDecoded)
{
    std::string endpoint;
    const OAuthSigning::CCredentials consumer{"key", "secret", "", ""};
    const std::string first = OAuthSigning::SignPostBody("https://a.test/x", consumer, &endpoint);
    const std::string second = OAuthSigning::SignPostBody("https://a.test/x", consumer, &endpoint);
    EXPECT_FALSE(OAuthSigning::FormValue(first, "oauth_nonce").empty());
    EXPECT_NE(OAuthSigning::FormValue(first, "oauth_nonce"), OAuthSigning::FormValue(second, "oauth_nonce"));

    EXPECT_EQ(OAuthSigning::FormValue("oauth_token=a%2Fb%2Bc&oauth_token_secret=s", "oauth_token"), "a/b+c");
    EXPECT_EQ(OAuthSigning::FormValue("oauth_token_secret=s&oauth_token=t", "oauth_token"), "t");
    EXPECT_EQ(OAuthSigning::FormValue("oauth_token=t", "oauth_token_secret"), "");
    EXPECT_EQ(OAuthSigning::Escape("a/b+c d"), "a%2Fb%2Bc%20d");
}
} // namespace
