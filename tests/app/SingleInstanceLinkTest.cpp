#include "app/DdeLink.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
using SingleInstanceLink::Request;

TEST(SingleInstanceLink, AcceptsOnlyTheProgramsTopicInAnyCase)
{
    for (const char* topic : {"Vellumo", "vellumo", "VELLUMO", "vElLuMo"})
        EXPECT_TRUE(SingleInstanceLink::AcceptsTopic(topic)) << topic;
    for (const char* topic : {"Vellumo1", "Vellumo ", " Vellumo", "Vellum", "", "vellumo\n"})
        EXPECT_FALSE(SingleInstanceLink::AcceptsTopic(topic)) << topic;
}

struct RequestCase
{
    const char* text;
    Request expected;
    const char* file;
};

class LinkRequest : public ::testing::TestWithParam<RequestCase>
{
};

TEST_P(LinkRequest, IsParsedExactly)
{
    wxString file = wxS("untouched");
    EXPECT_EQ(SingleInstanceLink::ParseRequest(wxString::FromUTF8(GetParam().text), &file),
              GetParam().expected)
        << GetParam().text;
    EXPECT_EQ(file, wxString::FromUTF8(GetParam().file)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, LinkRequest,
    ::testing::Values(RequestCase{"Vellumo", Request::RAISE, "untouched"},
                      RequestCase{"Vellumo\n/home/u/Themes/my theme.thm", Request::RAISE_AND_OPEN,
                                  "/home/u/Themes/my theme.thm"},
                      RequestCase{"Vellumo\n/tmp/\xc3\xa5ngstr\xc3\xb6m.utz", Request::RAISE_AND_OPEN,
                                  "/tmp/\xc3\xa5ngstr\xc3\xb6m.utz"},
                      // Any other text, a relative path, a second line or a different case is refused.
                      RequestCase{"vellumo", Request::REFUSED, "untouched"},
                      RequestCase{"Vellumo ", Request::REFUSED, "untouched"},
                      RequestCase{"", Request::REFUSED, "untouched"},
                      RequestCase{"Vellumo\n", Request::REFUSED, "untouched"},
                      RequestCase{"Vellumo\nrelative/theme.thm", Request::REFUSED, "untouched"},
                      RequestCase{"Vellumo\n/a.thm\n/b.thm", Request::REFUSED, "untouched"},
                      RequestCase{"Vellumo /a.thm", Request::REFUSED, "untouched"},
                      RequestCase{"open /a.thm", Request::REFUSED, "untouched"}));

TEST(SingleInstanceLink, TheRequestCarriesTheFileOnItsSecondLine)
{
    EXPECT_EQ(SingleInstanceLink::MakeRequest(wxString()), "Vellumo");
    wxString file;
    EXPECT_EQ(SingleInstanceLink::ParseRequest(SingleInstanceLink::MakeRequest(wxS("/x/y.thm")), &file),
              Request::RAISE_AND_OPEN);
    EXPECT_EQ(file, "/x/y.thm");
}

mode_t Mode(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST(SingleInstanceLink, TheSocketFolderIsPrivate)
{
    TempDir config;
    const wxString folder = SingleInstanceLink::LinkFolder(config.Path());
    ASSERT_EQ(folder, wxString(config / "link"));
    EXPECT_TRUE(S_ISDIR(Mode(config / "link")));
    EXPECT_EQ(Mode(config / "link") & 0777, 0700u);
    EXPECT_EQ(SingleInstanceLink::Service(folder, 9001), wxString(config / "link/9001"));

    // A folder others may enter is closed to them before it is used.
    ASSERT_EQ(::chmod((config / "link").c_str(), 0755), 0);
    EXPECT_EQ(SingleInstanceLink::LinkFolder(config.Path()), folder);
    EXPECT_EQ(Mode(config / "link") & 0777, 0700u);
}

TEST(SingleInstanceLink, ALinkOrAFileInPlaceOfTheFolderIsRefused)
{
    TempDir config;
    TempDir elsewhere;
    ASSERT_EQ(RunTool("ln -s '" + elsewhere.Path() + "' '" + (config / "link") + "'"), 0);
    EXPECT_TRUE(SingleInstanceLink::LinkFolder(config.Path()).empty());

    TempDir other;
    WriteFileBytes(other / "link", "not a folder");
    EXPECT_TRUE(SingleInstanceLink::LinkFolder(other.Path()).empty());
}
} // namespace
