#include "net/HtmlBrowserLauncher.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HtmlBrowserLauncher, HandsOnlyWebAddressesToTheBrowserWhole)
{
    std::vector<wxString> opened;
    CHtmlBrowserLauncher::SetBrowser(
        [&](const wxString& url)
        {
            opened.push_back(url);
            return true;
        });
    const struct
    {
        const char* url;
        bool opened;
    } cases[] = {
        {"http://developer.example/site/news?id=1&x=2", true},
        {"HTTPS://developer.example:8443/a%20b", true},
        {"https://developer.example/a;b|c$(d)", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://developer.example/file", false},
        {"--help", false},
        {"developer.example/page", false},
        {"http://developer.example/a b", false},
        {"http://developer.example/a\nb", false},
        {"", false},
    };
    for (const auto& c : cases)
    {
        opened.clear();
        const wxString url = wxString::FromUTF8(c.url);
        EXPECT_EQ(CHtmlBrowserLauncher::OpenUrl(url), c.opened) << c.url;
        EXPECT_EQ(opened, c.opened ? std::vector<wxString>{url} : std::vector<wxString>{}) << c.url;
    }
    CHtmlBrowserLauncher::SetBrowser(nullptr);
}
