// The driver's rule that the window never waits: a run whose main thread is held longer than 2 s at a time
// fails with status 4 and says where, unless its script allows that hold with a reason; a shorter hold passes.
#include "DriverTest.h"

#include <string>

namespace
{
class WindowHoldRule : public DriverTest
{
protected:
    void SetUp() override { WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n[Services]\nSend Usage Ping=0\n"); }
};
} // namespace

TEST_F(WindowHoldRule, AHoldPastTwoSecondsFailsTheRunUnlessTheScriptSaysWhyItMay)
{
    const struct
    {
        const char* name;
        std::vector<std::string> top; // the script's lines before the hold
        const char* hold;
        int status;
    } cases[] = {
        {"short", {}, "hold 300", 0},
        {"long", {}, "hold 2600", 4},
        {"allowed", {"allowhold 10000 the test holds the window on purpose"}, "hold 2600", 0},
        {"allowed less than it takes", {"allowhold 2200 the test holds the window on purpose"}, "hold 2600", 4},
        {"allowance without a reason", {"allowhold 10000"}, "hold 2600", 4},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> steps = c.top;
        for (const char* step : {"timelimit 90", "wait frame"})
            steps.push_back(step);
        steps.insert(steps.begin(), "person");
        steps.push_back(c.hold);
        steps.push_back("quit");
        std::string transcript;
        EXPECT_EQ(DriveForStatus(steps, &transcript), c.status) << c.name << "\n" << transcript;
        EXPECT_TRUE(Contains(transcript, "\nlongest hold ")) << c.name << "\n" << transcript;
        EXPECT_EQ(Contains(transcript, "the window was held "), c.status != 0) << c.name << "\n" << transcript;
        if (c.status != 0)
            EXPECT_TRUE(Contains(LineAfter(transcript, "the window was held "), " at step " + std::string(c.hold)))
                << c.name << "\n" << transcript;
    }
}
