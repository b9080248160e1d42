// The phone link as a person uses it, with a fake phone on a pseudo-terminal that the test starts and stops:
// the saved theme sent to the phone through the tool bar's upload and the connect dialog, a picture fetched
// from the phone's folders through the phone browser onto the basic editor's background, the guide the
// connect dialog's link opens, a phone that stops answering when its folders are listed, and phones pulled
// away while a theme goes to them or a picture comes from them. The
// screenshots go to the suite's build folder under "screenshots/".
#include "DriverTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
// The fake phone as a program of its own, running while it lives.
class PhoneProcess
{
public:
    PhoneProcess(const std::string& portFile, const std::string& files, const std::string& received,
                 const std::string& fault = std::string())
    {
        std::vector<std::string> args = {FAKE_PHONE, portFile, files, received};
        if (!fault.empty())
            args.push_back(fault);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&m_pid, FAKE_PHONE, nullptr, nullptr, argv.data(), environ), 0);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (m_port.empty() && std::chrono::steady_clock::now() < end)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            m_port = ReadFileBytes(portFile);
        }
        EXPECT_FALSE(m_port.empty()) << "the phone did not start";
    }
    ~PhoneProcess()
    {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    PhoneProcess(const PhoneProcess&) = delete;
    PhoneProcess& operator=(const PhoneProcess&) = delete;

    const std::string& Port() const { return m_port; }

private:
    pid_t m_pid = 0;
    std::string m_port;
};

class PhoneEndToEnd : public DriverTest
{
protected:
    void SetUp() override
    {
        RunTool("mkdir -p screenshots '" + Work("phone/Pictures") + "' '" + Work("received") + "'");
        WriteConfig("[Default]\nPhoneID=23\nStartupMode=1\n");
    }

    static std::string Shot(const std::string& name) { return "shot screenshots/" + name + ".png"; }

    static std::vector<std::string> Join(std::vector<std::string> steps, const std::vector<std::string>& more)
    {
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    }

    // In the connect dialog the person types the phone's port over the one offered and presses OK.
    static std::vector<std::string> ConnectTo(const std::string& port, const std::string& shot)
    {
        return {"wait dialog Select connection:", Shot(shot), "click field 0", "key Ctrl+a", "type " + port,
                "wait field 0 " + port, "click id 136"};
    }

    // The person clicks the phone button of the basic editor's Background tab and connects to the phone.
    static std::vector<std::string> PhoneButtonTo(const std::string& port, const std::string& shot)
    {
        return Join({"person", "timelimit 150", "wait frame", "click tab Background", "click phone"},
                    ConnectTo(port, shot));
    }

    static std::vector<std::string> ChooseFile(const std::string& path)
    {
        return {"choose " + path};
    }

    static void ExpectEveryStepReached(const std::string& transcript)
    {
        for (const char* failure : {"waited in vain", "nothing to click", "aborted", "message"})
            EXPECT_FALSE(Contains(transcript, failure)) << failure << " in\n" << transcript;
    }

    std::string Phone() const { return Work("phone"); }
    std::string PortFile() const { return Work("port"); }
    std::string Received() const { return Work("received"); }
};
} // namespace

TEST_F(PhoneEndToEnd, TheSavedThemeArrivesOnThePhoneByteForByte)
{
    PhoneProcess phone(PortFile(), Phone(), Received());
    const std::string theme = Work("sent.thm");
    std::vector<std::string> steps = Join({"person", "timelimit 150", "wait frame", "click tool saveas"},
                                          ChooseFile(theme));
    steps = Join(steps, {"wait title Morvane Vellumo - sent.thm", "wait frame", "click tool upload"});
    steps = Join(steps, ConnectTo(phone.Port(), "phone-connect-dialog"));
    steps = Join(steps, {"wait frame", "title", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    const std::string saved = ReadFileBytes(theme);
    ASSERT_FALSE(saved.empty()) << transcript;
    std::string arrived;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (arrived != saved && std::chrono::steady_clock::now() < end)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        arrived = ReadFileBytes(Received() + "/sent.thm");
    }
    EXPECT_EQ(arrived.size(), saved.size());
    EXPECT_TRUE(arrived == saved) << "the theme on the phone differs from the saved one";
}

TEST_F(PhoneEndToEnd, APictureFromThePhonesFoldersBecomesTheBackground)
{
    RunTool("cp '" + WriteDawnPicture() + "' '" + Phone() + "/Pictures/sunrise.png' && echo notes > '" + Phone() +
            "/Pictures/notes.txt'");
    PhoneProcess phone(PortFile(), Phone(), Received());
    const std::string theme = Work("fetched.thm");
    std::vector<std::string> steps = PhoneButtonTo(phone.Port(), "phone-connect-for-picture");
    steps = Join(steps, {"wait dialog Download image from phone", "wait entry Pictures", "wait text Path: /",
                         "doubleclick entry Pictures", "wait entry sunrise.png", "wait text Path: /Pictures",
                         Shot("phone-browser-pictures"), "click entry sunrise.png",
                         "click id 136", "wait frame", Shot("phone-picture-background"), "click tool saveas"});
    steps = Join(Join(steps, ChooseFile(theme)),
                 {"wait title Morvane Vellumo - fetched.thm", "wait frame", "title", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(CaptureTool("tar -tf '" + theme + "'"), "sunrise")) << transcript;
}

// A person who cannot connect follows the connect dialog's link to the troubleshooting guide; closing the
// guide gives the command up.
TEST_F(PhoneEndToEnd, TheConnectDialogsLinkOpensTheGuide)
{
    const std::vector<std::string> steps = {"person",
                                            "timelimit 150",
                                            "wait frame",
                                            "click tab Background",
                                            "click phone",
                                            "wait dialog Select connection:",
                                            "click label How to connect",
                                            "wait dialog How to connect",
                                            "wait text How would you like to connect?",
                                            Shot("phone-connect-guide"),
                                            "click id 5101",
                                            "wait frame",
                                            "title",
                                            "quit"};
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_TRUE(Contains(transcript, "saw dialog How to connect")) << transcript;
}

// The phone stops answering when its folders are listed: the person waits under the progress window, is
// told what failed, and no empty browser opens.
TEST_F(PhoneEndToEnd, APhoneThatStopsAnsweringIsReportedInsteadOfAnEmptyBrowser)
{
    RunTool("echo notes > '" + Phone() + "/Pictures/notes.txt'");
    PhoneProcess phone(PortFile(), Phone(), Received(), "silent-listing");
    std::vector<std::string> steps = PhoneButtonTo(phone.Port(), "phone-connect-silent");
    steps = Join(steps, {"wait text Reading the phone's folders...", Shot("phone-progress-listing"),
                         "wait text the phone stopped answering.", Shot("phone-listing-failed"), "click label OK",
                         "wait frame", "title", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(Contains(transcript, "saw dialog Download image from phone")) << transcript;
}

// The phone is pulled away once the upload has begun: the progress window does not close as after a good
// upload; the person is told that the theme was not sent and why, and the phone keeps nothing.
TEST_F(PhoneEndToEnd, AnUploadThatLosesThePhoneIsReportedAsNotSent)
{
    PhoneProcess phone(PortFile(), Phone(), Received(), "hang-up-mid-put");
    const std::string theme = Work("lost.thm");
    std::vector<std::string> steps = Join({"person", "timelimit 150", "wait frame", "click tool saveas"},
                                          ChooseFile(theme));
    steps = Join(steps, {"wait title Morvane Vellumo - lost.thm", "wait frame", "click tool upload"});
    steps = Join(steps, ConnectTo(phone.Port(), "phone-connect-lost"));
    steps = Join(steps, {"wait text The theme 'lost.thm' was not sent to the phone: the phone stopped answering.",
                         Shot("phone-upload-lost"), "click label OK", "wait frame", "title", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
    EXPECT_FALSE(ReadFileBytes(theme).empty()) << transcript;
    EXPECT_TRUE(ReadFileBytes(Received() + "/lost.thm").empty()) << "the phone kept a theme it never got whole";
}

// The phone is pulled away while a picture comes from it: the person is told that the file was not
// retrieved and why.
TEST_F(PhoneEndToEnd, AFetchThatLosesThePhoneSaysWhy)
{
    // Larger than one packet of the phone's, so that it goes after the first part.
    RunTool("head -c 40000 /dev/zero > '" + Phone() + "/Pictures/large.png'");
    PhoneProcess phone(PortFile(), Phone(), Received(), "hang-up-mid-get");
    std::vector<std::string> steps = PhoneButtonTo(phone.Port(), "phone-connect-for-lost-fetch");
    steps = Join(steps, {"wait dialog Download image from phone", "wait entry Pictures",
                         "doubleclick entry Pictures", "wait entry large.png", "wait text Path: /Pictures",
                         "click entry large.png", "click id 136", "wait dialog Download Error",
                         "wait text Unable to retrieve file: the phone stopped answering.",
                         Shot("phone-fetch-lost"), "click label OK", "wait frame", "title", "quit"});
    const std::string transcript = Drive(steps);
    ExpectEveryStepReached(transcript);
}
