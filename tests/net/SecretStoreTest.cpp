/*
 * Checks how secrets are kept, replaced and forgotten, and how a password leaves the configuration
 * file for the store in use. That store is shared by the whole program: tests put a session or
 * refusing store in place and finish with a null one, so that none of theirs stays behind. Two
 * helpers supply the surroundings, a private session bus and a configuration file on disk with a
 * password in it.
 */
#include "net/SecretStore.h"

#include "net/DesktopSecretStore.h"
#include "net/RefusingSecretStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/utils.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace
{
// Serves both as the entry's name in the configuration and as the secret's name in the store, so
// it must match the entry that CConfigWithPassword writes.
const wxString PASSWORD_KEY = wxS("Proxy Password");

// A session bus of the test's own with no secret service on it, as on a desktop without a keyring. The bus
// ends with the test program (through the parent-death signal), so no connection to it closes while the
// program runs.
class CPrivateSessionBus
{
public:
    CPrivateSessionBus()
    {
        const std::string socket = m_dir / "bus";
        const std::string config = m_dir / "bus.conf";
        WriteFileBytes(
            config,
            "<busconfig><type>session</type><listen>unix:path=" + socket +
                "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        // Built before the fork, so that the child has no string to allocate between fork and
        // exec.
        const std::string configArgument = "--config-file=" + config;
        if (fork() == 0)
        {
            // The setting survives the exec below, so it applies to the daemon itself.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            // With --nofork the daemon stays in this child process. If it forked into the
            // background, the death signal set above would not reach it.
            execlp("dbus-daemon", "dbus-daemon", configArgument.c_str(), "--nofork", "--nopidfile",
                   static_cast<char*>(nullptr));
            // Reached only if the daemon could not be started. _exit leaves without running the
            // exit handlers and flushing the buffers copied from the test program.
            _exit(127);
        }
        // The daemon creates the socket when it is ready to listen. The wait is at most 200 times
        // 50 ms, about 10 seconds.
        for (int wait = 0; wait < 200 && access(socket.c_str(), F_OK) != 0; ++wait)
            usleep(50000);
        m_up = access(socket.c_str(), F_OK) == 0;
        // Remembers whether the variable was set at all, so that the destructor can tell an unset
        // variable from an empty one.
        m_hadAddress = wxGetEnv(wxS("DBUS_SESSION_BUS_ADDRESS"), &m_address);
        wxSetEnv(wxS("DBUS_SESSION_BUS_ADDRESS"), wxString("unix:path=" + socket));
    }
    ~CPrivateSessionBus()
    {
        if (m_hadAddress)
            wxSetEnv(wxS("DBUS_SESSION_BUS_ADDRESS"), m_address);
        else
            wxUnsetEnv(wxS("DBUS_SESSION_BUS_ADDRESS"));
    }
    bool IsUp() const { return m_up; }

private:
    TempDir m_dir;
    bool m_up = false;
    bool m_hadAddress = false;
    wxString m_address;
};

// A configuration file of the test's own that holds a password as an older version wrote it.
class CConfigWithPassword
{
public:
    CConfigWithPassword() : m_path(m_dir / "vellumo.conf")
    {
        // Written first, because wxFileConfig reads the file in its constructor.
        WriteFileBytes(m_path, "[Default]\nProxy Host=proxy.example\nProxy Password=old secret\n");
        m_config = std::make_unique<wxFileConfig>(wxString(), wxString(), wxString(m_path), wxString(),
                                                  wxCONFIG_USE_LOCAL_FILE);
        // Makes plain key names resolve inside the [Default] section, where the password stands.
        m_config->SetPath(wxS("/Default"));
    }
    wxConfigBase& Config() { return *m_config; }
    // Reads the file and not the object's memory, so a password counts as gone only once the
    // change has been written to disk.
    std::string Text() const { return ReadFileBytes(m_path); }

private:
    // Declared first and so destroyed last: the configuration object, which may write on
    // destruction, still finds its directory.
    TempDir m_dir;
    std::string m_path;
    std::unique_ptr<wxFileConfig> m_config;
};

// Ignores whether the load succeeded, so a missing secret shows up as whatever Load leaves in the
// empty string.
wxString Stored(const wxString& name)
{
    wxString secret;
    SecretStore::Get().Load(name, &secret);
    return secret;
}

TEST(SessionSecretStore, KeepsReplacesAndForgetsSecretsByName)
{
    CSessionSecretStore store;
    // A preset value shows that a failed load leaves the caller's string alone.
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
    // The new store starts empty, so the secret saved in the one before it is gone.
    SecretStore::Set(std::make_unique<CSessionSecretStore>());
    EXPECT_FALSE(SecretStore::Get().Load(wxS("k"), &secret));
    SecretStore::Set(nullptr);
}

TEST(SecretStore, ASecretTheStoreRefusesIsKeptForTheSession)
{
    SecretStore::Set(std::make_unique<CRefusingSecretStore>());
    SecretStore::Keep(PASSWORD_KEY, wxS("typed"));
    // The refusal makes Keep put a session store in place of the refusing one, and the secret is
    // then found there.
    EXPECT_NE(dynamic_cast<CSessionSecretStore*>(&SecretStore::Get()), nullptr);
    EXPECT_EQ(Stored(PASSWORD_KEY), "typed");
    SecretStore::Set(nullptr);
}

TEST(SecretStore, APasswordInTheConfigurationLeavesItWhateverTheStoreDoes)
{
    for (bool refusing : {false, true})
    {
        SCOPED_TRACE(refusing ? "refusing store" : "session store");
        if (refusing)
            SecretStore::Set(std::make_unique<CRefusingSecretStore>());
        else
            SecretStore::Set(std::make_unique<CSessionSecretStore>());
        // Each pass needs a new file, since the move takes the password out of it.
        CConfigWithPassword file;
        SecretStore::MoveOutOfConfiguration(file.Config(), PASSWORD_KEY);
        EXPECT_EQ(file.Text().find("secret"), std::string::npos) << file.Text();
        // Only the password entry may go; its neighbour in the same section stays.
        EXPECT_NE(file.Text().find("proxy.example"), std::string::npos) << file.Text();
        EXPECT_EQ(Stored(PASSWORD_KEY), "old secret");
        SecretStore::Set(nullptr);
    }
}

TEST(DesktopSecretStore, ASessionBusWithoutASecretServiceIsNoStore)
{
    // Must come before the first question about the desktop store, which finds the bus through the
    // environment variable set here.
    CPrivateSessionBus bus;
    ASSERT_TRUE(bus.IsUp());
    EXPECT_FALSE(CDesktopSecretStore::IsAvailable());
    CDesktopSecretStore desktop;
    EXPECT_FALSE(desktop.Save(PASSWORD_KEY, wxS("secret")));

    // The store in use is the session's, and a password of an older configuration moves there.
    SecretStore::Set(nullptr);
    EXPECT_NE(dynamic_cast<CSessionSecretStore*>(&SecretStore::Get()), nullptr);
    CConfigWithPassword file;
    SecretStore::MoveOutOfConfiguration(file.Config(), PASSWORD_KEY);
    EXPECT_EQ(file.Text().find("secret"), std::string::npos) << file.Text();
    EXPECT_EQ(Stored(PASSWORD_KEY), "old secret");
    SecretStore::Set(nullptr);
}
} // namespace
