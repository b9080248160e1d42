// The connected features as a person meets them with the service addresses left at their defaults (nothing
// ever leaves the machine then): the phone-information tool, "Check for newer version" and the side panel's
// "Log in" each say that their service is not set up and how to set it up, and none of them blames the
// network or the proxy.
#include "DriverTest.h"

#include <string>

namespace
{
const std::string kFirstModel = "[Default]\nPhoneID=0\nStartupMode=2\n";

class ServicesNotSetUp : public DriverTest
{
protected:
    void SetUp() override { RunTool("mkdir -p screenshots"); }
};
} // namespace

TEST_F(ServicesNotSetUp, EachConnectedFeatureSaysItsServiceIsNotSetUpAndHowToSetItUp)
{
    WriteConfig(kFirstModel);
    const std::string transcript = Drive({"person",
                                          "timelimit 90",
                                          "wait frame",
                                          "wait enabled info",
                                          "click tool info",
                                          "wait dialog An error occured",
                                          Shot("not-set-up-phone-info"),
                                          "read",
                                          "click label OK",
                                          "wait frame",
                                          "click tool settings",
                                          "wait dropdown",
                                          "click row Check for newer version",
                                          "wait dialog Morvane Vellumo",
                                          Shot("not-set-up-version-check"),
                                          "read",
                                          "click label OK",
                                          "wait frame",
                                          "login",
                                          "message",
                                          Shot("not-set-up-log-in"),
                                          "quit"});
    ExpectEveryStepReached(transcript);
    const std::string card = LineAfter(transcript, "read [An error occured] ");
    EXPECT_TRUE(Contains(card, "The phone-information service is not set up.")) << transcript;
    EXPECT_TRUE(Contains(card, "\"Phone Information Address\" in the section [Services]")) << transcript;
    EXPECT_TRUE(Contains(card, Home() + "/.config/vellumo/vellumo.conf")) << transcript;
    const std::string version = LineAfter(transcript, "read [Morvane Vellumo] ");
    EXPECT_TRUE(Contains(version, "the developer site is not set up")) << transcript;
    EXPECT_TRUE(Contains(version, "\"Developer Site Address\" in the section [Services]")) << transcript;
    const std::string online = LineAfter(transcript, "online message: ");
    EXPECT_TRUE(Contains(online, "The online service is not set up")) << transcript;
    EXPECT_TRUE(Contains(online, "\"Online Sign-In Address\" in the section [Services]")) << transcript;
    for (const std::string& told : {card, version, online})
    {
        EXPECT_FALSE(Contains(told, "proxy")) << told;
        EXPECT_FALSE(Contains(told, "firewall")) << told;
    }
    EXPECT_FALSE(Contains(transcript, "Go to proxy settings")) << transcript;
}
