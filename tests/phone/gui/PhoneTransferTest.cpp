// The two commands' transfers with the person's answers scripted: which port opens, what the user is told
// when the port, the connection, the folder listing or the file fails, and when the port is forgotten; the
// progress shown while a transfer runs, the windows repainting meanwhile, and Cancel.
#include "PhoneWindowSupport.h"

#include "../PhoneTestSupport.h"

#include "phone/ConnectDialog.h"
#include "phone/Obex.h"
#include "phone/PhoneBrowserDialog.h"
#include "phone/PhoneTransfer.h"
#include "phone/SerialPort.h"
#include "support/FakePhone.h"
#include "support/OnScreen.h"
#include "support/Pixels.h"
#include "support/TempDir.h"
#include "widgets/DialogButton.h"
#include "widgets/ProgressBar.h"
#include "widgets/ProgressFrame.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>

namespace
{
const wxString PICTURES_ONLY = wxS("*.png;*.jpg");

// The person types the port name into the connect dialog and presses OK.
CDialogRunningHost::Person TypesPort(const std::string& name)
{
    return [name](wxDialog& dialog) {
        auto& connect = dynamic_cast<CConnectDialog&>(dialog);
        connect.GetPortCombo()->SetValue(wxString::FromUTF8(name));
        return static_cast<int>(CConnectDialog::RESULT_OK);
    };
}

CDialogRunningHost::Person Answers(int result)
{
    return [result](wxDialog&) { return result; };
}

// The person picks the entry in the phone browser, after opening the folders of path, and downloads it.
CDialogRunningHost::Person Picks(const std::vector<wxString>& path, const wxString& entry)
{
    return [path, entry](wxDialog& dialog) {
        auto& browser = dynamic_cast<CPhoneBrowserDialog&>(dialog);
        wxListCtrl* list = browser.GetList();
        for (const wxString& folder : path)
        {
            wxListEvent open(wxEVT_LIST_ITEM_ACTIVATED, CPhoneBrowserDialog::ID_LIST);
            open.m_itemIndex = list->FindItem(-1, folder);
            browser.GetEventHandler()->ProcessEvent(open);
        }
        list->SetItemState(list->FindItem(-1, entry), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        return static_cast<int>(CPhoneBrowserDialog::RESULT_DOWNLOAD);
    };
}

std::string Bytes(const wxMemoryOutputStream* stream)
{
    return std::string(static_cast<const char*>(stream->GetOutputStreamBuffer()->GetBufferStart()),
                       stream->GetLength());
}

bool Send(CObex& client, const std::string& bytes, const wxString& name)
{
    wxMemoryOutputStream data;
    data.Write(bytes.data(), bytes.size());
    return PhoneTransfer::SendFile(client, data, name);
}

// Whether the phone was asked the request.
bool Asked(const FakePhone& phone, const std::string& request)
{
    const std::vector<std::string> requests = phone.Requests();
    return std::find(requests.begin(), requests.end(), request) != requests.end();
}

// A window of the program on the screen, which counts its paints and the presses it gets.
class PaintedWindow : public wxFrame
{
public:
    PaintedWindow() : wxFrame(nullptr, wxID_ANY, wxS("Theme"), wxPoint(40, 40), wxSize(500, 400))
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            ++m_nPaints;
        });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { ++m_nPresses; });
        Show();
    }
    int Paints() const { return m_nPaints; }
    int Presses() const { return m_nPresses; }

private:
    int m_nPaints = 0;
    int m_nPresses = 0;
};

// The program's own progress windows on the screen, with what their bar and message showed after each report
// of the fetch's window: "position message". The first time its bar shows part of the file, the window is
// saved as a screenshot, and the pixels of the bar's trough on the screen are counted.
class CWatchedProgressHost : public CProgressWindowHost
{
public:
    std::unique_ptr<CProgressTracker> OpenProgress(const wxString& message, int total) override
    {
        return std::make_unique<Watched>(*this, message, CProgressWindowHost::OpenProgress(message, total));
    }

    std::vector<std::string> m_fetch;
    int m_troughPixels = 0;
    // Run once the first part's progress is on the screen and shot.
    std::function<void()> m_shot;

private:
    class Watched : public CProgressTracker
    {
    public:
        Watched(CWatchedProgressHost& host, const wxString& message, std::unique_ptr<CProgressTracker> window)
            : m_host(host), m_bFetch(message.StartsWith(wxS("Fetching"))), m_window(std::move(window))
        {
        }
        bool UpdateProgress(int position, const wxString& text) override
        {
            const bool taken = m_window->UpdateProgress(position, text);
            CProgressFrame* shown = ShownProgressWindow();
            if (!m_bFetch || !shown)
                return taken;
            const int bar = shown->GetBar()->GetProgress();
            m_host.m_fetch.push_back(std::to_string(bar) + " " + shown->GetMessage()->GetLabel().ToStdString());
            if (!m_bShot && bar > 0 && bar < shown->GetBar()->GetRange())
            {
                m_bShot = true;
                SaveScreenshot(shown, wxS("phone-fetch-progress"));
                m_host.m_troughPixels =
                    CountColour(OnScreen::ClientArea(shown->GetBar()), CProgressBar::TROUGH_COLOR);
                if (m_host.m_shot)
                    m_host.m_shot();
            }
            return taken;
        }
        void OfferCancel(std::function<void()> cancel) override { m_window->OfferCancel(std::move(cancel)); }
        void RunUntilDone() override { m_window->RunUntilDone(); }
        void Done() override { m_window->Done(); }

    private:
        CWatchedProgressHost& m_host;
        const bool m_bFetch;
        bool m_bShot = false;
        std::unique_ptr<CProgressTracker> m_window;
    };
};

class PhoneTransferTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterPhoneResources(); }

    bool Open() { return PhoneTransfer::OpenPort(*m_client, nullptr, m_noPorts.Path()); }

    bool Send(const std::string& bytes, const wxString& name) { return ::Send(*m_client, bytes, name); }

    TempDir m_noPorts;
    CDialogRunningHost m_host;
    PhoneClient m_client;
};
} // namespace

TEST_F(PhoneTransferTest, TheThemeGoesToThePhonesRootOverThePortChosenAndThePortIsKeptForNextTime)
{
    FakePhone phone;
    m_host.ExpectPerson(TypesPort(phone.PortName()));
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Send("theme bytes", wxS("My theme.thm")));
    EXPECT_EQ(phone.Received()["My theme.thm"], "theme bytes");
    EXPECT_FALSE(m_client->IsOpen());
    // The next command opens the same port without asking.
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Send("again", wxS("My theme.thm")));
    EXPECT_EQ(phone.Received()["My theme.thm"], "again");
    EXPECT_TRUE(m_host.m_messages.empty());
}

TEST_F(PhoneTransferTest, TheConnectDialogComesAgainAfterTheWizardAndGivingUpEndsQuietly)
{
    m_host.ExpectPerson(Answers(CConnectDialog::RESULT_AGAIN));
    m_host.ExpectPerson(Answers(CConnectDialog::RESULT_CANCEL));
    EXPECT_FALSE(Open());
    EXPECT_TRUE(m_host.m_messages.empty());
    EXPECT_FALSE(m_client->IsOpen());
}

TEST_F(PhoneTransferTest, APortThatDoesNotOpenIsReported)
{
    m_host.ExpectPerson(TypesPort("no-such-port"));
    m_host.ExpectMessage(EMessageAnswer::Ok);
    EXPECT_FALSE(Open());
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_TRUE(m_host.m_messages[0].text.StartsWith(wxS("Unable to open serial port.")));
    EXPECT_EQ(m_host.m_messages[0].caption, wxS("Message"));
}

// Whatever failed, the user is told that the theme was not sent, and why; the port is forgotten.
TEST_F(PhoneTransferTest, ASendThatFailsIsToldAndForgottenSoThatTheNextOneAsks)
{
    struct Case
    {
        FakePhone::Fault fault;
        int on;
        const char* told;
    };
    const Case cases[] = {
        {FakePhone::Fault::Silence, 0, "Unable to establish connection. Make sure that you have selected the "
                                       "correct outgoing port"},
        {FakePhone::Fault::HangUp, -1, "The theme 't.thm' was not sent to the phone: the phone stopped answering."},
        {FakePhone::Fault::Silence, 0x82, "The theme 't.thm' was not sent to the phone: the phone stopped "
                                          "answering."},
        {FakePhone::Fault::RefuseLastPut, -1, "The theme 't.thm' was not sent to the phone: the phone refused it "
                                              "(forbidden)."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.told);
        FakePhone::Options options;
        options.fault = c.fault;
        options.faultOn = c.on;
        FakePhone phone(options);
        CDialogRunningHost host;
        PhoneClient client(phone);
        ASSERT_TRUE(client->ConnectPort(phone.PortName()));
        host.ExpectMessage(EMessageAnswer::Ok);
        wxMemoryOutputStream data;
        data.Write("theme", 5);
        EXPECT_FALSE(PhoneTransfer::SendFile(*client, data, wxS("t.thm")));
        EXPECT_TRUE(client->GetPortPath().empty());
        EXPECT_FALSE(client->IsOpen());
        ASSERT_EQ(host.m_messages.size(), 1u);
        EXPECT_EQ(host.m_messages[0].text, wxString::FromUTF8(c.told));
        EXPECT_EQ(host.m_messages[0].caption, wxS("Message"));
    }
}

TEST_F(PhoneTransferTest, APictureChosenInTheBrowserIsFetchedUnderAPlainName)
{
    FakePhone phone;
    phone.AddFile("Pictures/Summer/sun.png", "PNG bytes");
    ASSERT_TRUE(m_client->ConnectPort(phone.PortName()));
    m_host.ExpectPerson(Picks({wxS("Pictures"), wxS("Summer")}, wxS("sun.png")));
    EXPECT_EQ(PhoneTransfer::FetchFile(*m_client, nullptr, PICTURES_ONLY), wxS("sun.png"));
    EXPECT_EQ(Bytes(m_client->GetFileStream()), "PNG bytes");
    EXPECT_FALSE(m_client->IsOpen());
    EXPECT_EQ(phone.Requests().back(), "DISCONNECT");
    EXPECT_TRUE(m_host.m_messages.empty());
}

// A picture deleted on the phone while the browser listed it: the phone refuses it, and the message says so.
TEST_F(PhoneTransferTest, APictureThatDoesNotComeIsReportedWithWhy)
{
    FakePhone phone;
    phone.AddFile("Pictures/gone.png", "bytes");
    ASSERT_TRUE(m_client->ConnectPort(phone.PortName()));
    m_host.ExpectPerson([&phone](wxDialog& dialog) {
        phone.RemoveFile("Pictures/gone.png");
        return Picks({wxS("Pictures")}, wxS("gone.png"))(dialog);
    });
    m_host.ExpectMessage(EMessageAnswer::Ok);
    EXPECT_TRUE(PhoneTransfer::FetchFile(*m_client, nullptr, PICTURES_ONLY).empty());
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_EQ(m_host.m_messages[0].text, wxS("Unable to retrieve file: the phone refused it (not found)."));
    EXPECT_EQ(m_host.m_messages[0].caption, wxS("Download Error"));
    EXPECT_FALSE(m_client->IsOpen());
}

TEST_F(PhoneTransferTest, APhoneThatStopsAnsweringWhenItsFoldersAreListedIsReportedAndNoBrowserOpens)
{
    FakePhone::Options options;
    options.fault = FakePhone::Fault::Silence;
    options.faultOn = 0x83;
    FakePhone phone(options);
    phone.AddFile("Pictures/sun.png", "sun");
    PhoneClient client(phone);
    ASSERT_TRUE(client->ConnectPort(phone.PortName()));
    m_host.ExpectPerson([](wxDialog& dialog) {
        ADD_FAILURE() << "an empty browser opened: " << dialog.GetTitle();
        return static_cast<int>(CPhoneBrowserDialog::RESULT_CANCEL);
    });
    m_host.ExpectMessage(EMessageAnswer::Ok);
    EXPECT_TRUE(PhoneTransfer::FetchFile(*client, nullptr, PICTURES_ONLY).empty());
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_EQ(m_host.m_messages[0].text,
              wxS("The phone's folder listing could not be read: the phone stopped answering."));
    EXPECT_FALSE(client->IsOpen());
    // A phone that stopped answering is not asked again.
    EXPECT_EQ(phone.Requests().back(), "LIST");
}

TEST_F(PhoneTransferTest, TheProgressOfASendGrowsToTheWhole)
{
    FakePhone::Options options;
    options.maxPacket = 300;
    FakePhone phone(options);
    PhoneClient client(phone);
    ASSERT_TRUE(client->ConnectPort(phone.PortName()));
    ASSERT_TRUE(::Send(*client, std::string(1000, 't'), wxS("t.thm")));
    const std::vector<std::string>& progress = m_host.m_progress;
    ASSERT_GE(progress.size(), 4u);
    EXPECT_EQ(progress.front(), "open Sending t.thm to the phone... 100");
    // Three full packets of 294 bytes, then the rest.
    EXPECT_EQ(std::vector<std::string>(progress.begin() + 1, progress.end()),
              (std::vector<std::string>{"29 ", "58 ", "88 ", "100 ", "close"}));
}

// The phone keeps its answer to the file's first packet to itself; the client would wait ten seconds for
// it. Meanwhile the program's windows repaint, the progress window shows over them, and its Cancel, pressed
// with the pointer, ends the transfer at once.
TEST_F(PhoneTransferTest, WhileThePhoneIsSilentTheWindowsRepaintAndCancelEndsTheTransfer)
{
    FakePhone::Options options;
    options.fault = FakePhone::Fault::Silence;
    options.faultOn = 0x02;
    FakePhone phone(options);
    PhoneClient client;
    ASSERT_TRUE(client->ConnectPort(phone.PortName()));
    CProgressWindowHost host;
    PaintedWindow window;
    RealInput::PointerReturn pointer;
    WhenShown([&] {
        ASSERT_TRUE(RealInput::RunUntil([&] { return Asked(phone, "PUT t.thm 5"); }, 30000));
        CProgressFrame* progress = ShownProgressWindow();
        ASSERT_NE(progress, nullptr) << "no progress window";
        EXPECT_TRUE(progress->IsModal());
        RealInput::ClickAt(window.ClientToScreen(wxPoint(30, 30)));
        EXPECT_EQ(window.Presses(), 0) << "the window below takes input";
        EXPECT_EQ(progress->GetMessage()->GetLabel(), wxS("Sending t.thm to the phone..."));
        const int paints = window.Paints();
        window.Refresh();
        EXPECT_TRUE(RealInput::RunUntil([&] { return window.Paints() > paints; }, 30000)) << "no repaint";
        EXPECT_TRUE(SaveScreenshot(progress, wxS("phone-progress")));
        ASSERT_NE(progress->GetCancelButton(), nullptr);
        ClickOn(progress->GetCancelButton());
    });
    EXPECT_FALSE(::Send(*client, "theme", wxS("t.thm")));
    EXPECT_TRUE(client->IsCancelled()) << "the transfer ended by itself, not by Cancel";
    EXPECT_TRUE(host.m_messages.empty());
    EXPECT_EQ(ShownProgressWindow(), nullptr);
    // The cancelled send is given up: nothing more goes to the phone, and the next command asks for a port.
    EXPECT_EQ(phone.Requests().back(), "PUT t.thm 5");
    EXPECT_FALSE(client->IsOpen());
    EXPECT_TRUE(client->GetPortPath().empty());
}

// A picture comes in packets of 500 bytes: the fetch's window shows its bar growing with each of them, whether
// the phone gives the size in its replies or only in its folder listing; a phone that gives it nowhere has the
// amount come so far shown after the message.
TEST_F(PhoneTransferTest, TheFetchsBarAdvancesWithEveryPacketFromThePhone)
{
    const std::string picture(2000, 'p');
    const std::vector<std::string> grows = {"25 Fetching real.png from the phone...", "50 Fetching real.png from the phone...",
                                            "75 Fetching real.png from the phone...",
                                            "100 Fetching real.png from the phone..."};
    struct Case
    {
        bool lengthInReplies;
        bool sizeInListing;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {true, true, grows},
        {false, true, grows},
        {false, false,
         {"0 Fetching real.png from the phone... 500 bytes", "0 Fetching real.png from the phone... 1000 bytes",
          "0 Fetching real.png from the phone... 1.5 KB", "0 Fetching real.png from the phone... 2.0 KB"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "length in replies " << c.lengthInReplies << ", size in listing "
                                        << c.sizeInListing);
        FakePhone::Options options;
        options.bodyChunk = 500;
        options.lengthBeforeBody = c.lengthInReplies;
        options.sizeInListing = c.sizeInListing;
        FakePhone phone(options);
        phone.AddFile("Pictures/real.png", picture);
        PhoneClient client(phone);
        ASSERT_TRUE(client->ConnectPort(phone.PortName()));
        CWatchedProgressHost host;
        // The phone waits after its first part until the window showing it has been shot: the rest would
        // otherwise come, and the window close, while the window is still being put on the screen.
        std::promise<void> shot;
        std::shared_future<void> shotTaken = shot.get_future().share();
        host.m_shot = [&shot] { shot.set_value(); };
        if (c.seen == grows)
            phone.WhenPartSent(
                [shotTaken](size_t sent)
                {
                    if (sent == 500)
                        shotTaken.wait_for(std::chrono::seconds(60));
                });
        host.ExpectPerson(Picks({wxS("Pictures")}, wxS("real.png")));
        EXPECT_EQ(PhoneTransfer::FetchFile(*client, nullptr, PICTURES_ONLY), wxS("real.png"));
        EXPECT_EQ(Bytes(client->GetFileStream()), picture);
        EXPECT_EQ(host.m_fetch, c.seen);
        if (c.seen == grows)
        {
            EXPECT_GT(host.m_troughPixels, 1000) << "the part still to come shows on the white window";
        }
        EXPECT_EQ(ShownProgressWindow(), nullptr);
    }
}
