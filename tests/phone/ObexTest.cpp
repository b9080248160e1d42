// The OBEX client against a fake phone on a pseudo-terminal: connecting, sending files of sizes around the
// packet size, fetching files and folder listings, and every way the phone can misbehave, each ending in
// the operation's result and never in a hang.
#include "phone/Obex.h"
#include "phone/SerialPort.h"

#include "support/FakePhone.h"

#include "PhoneTestSupport.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace
{
using Fault = FakePhone::Fault;

std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + i / 256) & 0xFF);
    return bytes;
}

bool Put(CObex& client, const std::string& bytes, const wxString& name)
{
    wxMemoryOutputStream data;
    data.Write(bytes.data(), bytes.size());
    return client.OpPutFile(data, name);
}

std::string Fetched(const CObex& client)
{
    const wxMemoryOutputStream* stream = client.GetFileStream();
    if (!stream || stream->GetLength() == 0)
        return std::string();
    return std::string(static_cast<const char*>(stream->GetOutputStreamBuffer()->GetBufferStart()),
                       stream->GetLength());
}

// A client connected to the phone over its terminal.
class Connected : public ::testing::Test
{
protected:
    explicit Connected(const FakePhone::Options& options = FakePhone::Options()) : m_phone(options) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_client->ConnectPort(m_phone.PortName()));
        ASSERT_TRUE(m_client->OpConnect());
    }

    FakePhone m_phone;
    PhoneClient m_client{m_phone};
};

FakePhone::Options SmallPackets()
{
    FakePhone::Options options;
    options.maxPacket = 300;
    return options;
}

class ConnectedWithSmallPackets : public Connected
{
protected:
    ConnectedWithSmallPackets() : Connected(SmallPackets()) {}
};
} // namespace

TEST(Obex, NoPortIsOpenedWithoutAName)
{
    PhoneClient client;
    EXPECT_FALSE(client->ConnectPort(wxString()));
    EXPECT_FALSE(client->IsOpen());
    EXPECT_FALSE(client->ConnectPort(wxS("no-such-port")));
    EXPECT_TRUE(client->GetPortPath().empty()) << "a port that did not open is forgotten";
    EXPECT_FALSE(client->ConnectPort(wxString()));
    EXPECT_EQ(CObex::GetInstance(), CObex::GetInstance());
}

TEST(Obex, TheLastPortOpensAgainUntilItIsForgotten)
{
    FakePhone phone;
    PhoneClient client(phone);
    ASSERT_TRUE(client->ConnectPort(wxString::FromUTF8(phone.PortName())));
    EXPECT_EQ(client->GetPortPath(), wxString::FromUTF8("/dev/" + phone.PortName()));
    client->ClosePort();
    EXPECT_FALSE(client->IsOpen());
    EXPECT_TRUE(client->ConnectPort(wxString()));
    EXPECT_TRUE(client->IsOpen());
    client->ClosePort();
    client->ForgetPort();
    EXPECT_FALSE(client->ConnectPort(wxString()));
}

TEST_F(Connected, ConnectsToTheFolderBrowsingServiceWithTheModemInObexMode)
{
    EXPECT_EQ(m_client->GetMaxPacketLength(), 0x2000);
    const std::vector<std::string> requests = m_phone.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], "AT");
    // A terminal that is no USB port gets the largest packets proposed.
    EXPECT_EQ(requests[1], "CONNECT 65535");
    EXPECT_TRUE(m_client->OpDisconnect());
    EXPECT_TRUE(m_client->OpAbort());
}

TEST_F(ConnectedWithSmallPackets, FilesAroundThePacketSizeArriveWholeInTheRightPackets)
{
    // The phone takes 300-byte packets: 294 bytes of data each.
    struct Case
    {
        size_t size;
        std::vector<std::string> packets;
    };
    const Case cases[] = {{0, {"LAST 0"}},
                          {1, {"LAST 1"}},
                          {294, {"LAST 294"}},
                          {295, {"BODY 294", "LAST 1"}},
                          {588, {"BODY 294", "BODY 294", "LAST 0"}},
                          {1000, {"BODY 294", "BODY 294", "BODY 294", "LAST 118"}}};
    ASSERT_TRUE(m_client->OpSetPathRoot());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        const size_t before = m_phone.Requests().size();
        const wxString name = wxString::Format(wxS("theme %zu.thm"), c.size);
        ASSERT_TRUE(Put(*m_client, Pattern(c.size), name));
        const std::vector<std::string> requests = m_phone.Requests();
        std::vector<std::string> packets(requests.begin() + static_cast<long>(before) + 1, requests.end());
        EXPECT_EQ(requests[before], "PUT " + name.ToStdString() + " " + std::to_string(c.size));
        EXPECT_EQ(packets, c.packets);
        EXPECT_EQ(m_phone.Received()[name.ToStdString()], Pattern(c.size));
    }
}

TEST_F(Connected, FilesComeBackWholeInOneReplyOrInManyWithTheirLengthFirst)
{
    m_phone.AddFile("Pictures/small.png", Pattern(100));
    m_phone.AddFile("Pictures/large.jpg", Pattern(30000));
    m_phone.AddFile("Pictures/empty.gif", std::string());
    ASSERT_TRUE(m_client->OpSetPathRoot());
    ASSERT_TRUE(m_client->OpSetPathDir(wxS("Pictures")));
    const std::pair<const char*, size_t> pictures[] = {{"small.png", 100}, {"large.jpg", 30000}, {"empty.gif", 0}};
    for (const auto& [name, size] : pictures)
    {
        ASSERT_TRUE(m_client->OpGetFile(name)) << name;
        EXPECT_EQ(Fetched(*m_client), Pattern(size)) << name;
    }
    EXPECT_FALSE(m_client->OpGetFile(wxS("missing.png")));
    EXPECT_FALSE(m_client->OpSetPathDir(wxS("No such folder")));
}

TEST_F(Connected, ListingsNameTheFoldersAndFilesOfTheCurrentFolder)
{
    m_phone.AddFile("Pictures/Summer/sun.png", "sun");
    m_phone.AddFile("Pictures/a.jpg", "a");
    m_phone.AddFile("readme.txt", "r");
    m_phone.AddFolder("Music");
    m_phone.AddFolder(std::string(123, 'F'));

    wxArrayString folders;
    wxArrayString files;
    ASSERT_TRUE(m_client->OpSetPathRoot());
    ASSERT_TRUE(m_client->OpGetFolderListing(folders, files));
    EXPECT_EQ(Utf8Names(folders), (std::vector<std::string>{std::string(123, 'F'), "Music", "Pictures"}));
    EXPECT_EQ(Utf8Names(files), std::vector<std::string>{"readme.txt"});

    // The longest folder name of a 256-byte request.
    EXPECT_TRUE(m_client->OpSetPathDir(wxString(123, 'F')));
    ASSERT_TRUE(m_client->OpSetPathRoot());
    ASSERT_TRUE(m_client->OpSetPathDir(wxS("Pictures")));
    folders.clear();
    files.clear();
    ASSERT_TRUE(m_client->OpGetFolderListing(folders, files));
    EXPECT_EQ(Utf8Names(folders), std::vector<std::string>{"Summer"});
    EXPECT_EQ(Utf8Names(files), std::vector<std::string>{"a.jpg"});
    EXPECT_TRUE(m_client->GetListingError().empty());
}

TEST(Obex, LongListingsAndFilesComeInContinueRepliesOfAnySize)
{
    FakePhone::Options options;
    options.bodyChunk = 40;
    FakePhone phone(options);
    for (int i = 0; i < 20; ++i)
        phone.AddFile("Pictures/picture " + std::to_string(i) + ".png", Pattern(static_cast<size_t>(i)));
    phone.AddFile("Pictures/big.png", Pattern(1000));
    PhoneClient client(phone);
    ASSERT_TRUE(client->ConnectPort(phone.PortName()));
    ASSERT_TRUE(client->OpConnect());
    ASSERT_TRUE(client->OpSetPathDir(wxS("Pictures")));
    wxArrayString folders;
    wxArrayString files;
    ASSERT_TRUE(client->OpGetFolderListing(folders, files));
    EXPECT_EQ(files.size(), 21u);
    ASSERT_TRUE(client->OpGetFile(wxS("big.png")));
    EXPECT_EQ(Fetched(*client), Pattern(1000));
}

TEST(Obex, ContinueRepliesWithoutALengthHeaderAreReadToo)
{
    FakePhone::Options options;
    options.bodyChunk = 100;
    options.lengthBeforeBody = false;
    FakePhone phone(options);
    phone.AddFile("photo.jpg", Pattern(450));
    PhoneClient client(phone);
    ASSERT_TRUE(client->ConnectPort(phone.PortName()));
    ASSERT_TRUE(client->OpConnect());
    ASSERT_TRUE(client->OpGetFile(wxS("photo.jpg")));
    EXPECT_EQ(Fetched(*client), Pattern(450));
}

// Each fault of the phone, on the request it hits, and the result of the client's operation: false where
// the phone did not do what was asked, true where the phone's answer is whole in spite of it. The phone
// then behaves again; the client works on after every fault.
TEST(Obex, EveryFaultOfThePhoneEndsInTheOperationsResult)
{
    enum Operation
    {
        CONNECT,
        SETPATH,
        PUT,
        GET,
        LIST,
        DISCONNECT
    };
    struct Case
    {
        Fault fault;
        int on;
        Operation operation;
        bool result;
    };
    const Case cases[] = {
        {Fault::Silence, 0, CONNECT, false},    {Fault::Silence, 0x80, CONNECT, false},
        {Fault::Silence, 0x85, SETPATH, false}, {Fault::Silence, 0x02, PUT, false},
        {Fault::Silence, 0x82, PUT, false},     {Fault::Silence, 0x83, GET, false},
        {Fault::Silence, 0x83, LIST, false},    {Fault::Silence, 0x81, DISCONNECT, false},
        {Fault::Short, 0x85, SETPATH, false},   {Fault::Short, 0x02, PUT, false},
        {Fault::Short, 0x82, PUT, false},       {Fault::Short, 0x83, GET, false},
        {Fault::Short, 0x83, LIST, false},      {Fault::Oversized, -1, CONNECT, true},
        {Fault::Oversized, -1, PUT, true},      {Fault::Oversized, -1, GET, true},
        {Fault::Oversized, -1, LIST, true},     {Fault::BadHeader, 0x80, CONNECT, true},
        {Fault::BadHeader, 0x83, GET, false},   {Fault::BadHeader, 0x83, LIST, false},
        {Fault::Split, -1, CONNECT, true},      {Fault::Split, -1, PUT, true},
        {Fault::Split, -1, GET, true},          {Fault::Split, -1, LIST, true},
        {Fault::RefusePut, -1, PUT, false},     {Fault::RefuseLastPut, -1, PUT, false},
        {Fault::BadListing, -1, LIST, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(c.fault) << " on " << c.on << " operation "
                                        << c.operation);
        FakePhone::Options options;
        options.fault = c.fault;
        options.faultOn = c.on;
        options.maxPacket = 600;
        FakePhone phone(options);
        phone.AddFile("Pictures/p.png", Pattern(2000));
        PhoneClient client(phone);
        ASSERT_TRUE(client->ConnectPort(phone.PortName()));
        const bool connected = client->OpConnect();
        if (c.operation == CONNECT)
        {
            EXPECT_EQ(connected, c.result);
            continue;
        }
        ASSERT_TRUE(connected);
        wxArrayString folders;
        wxArrayString files;
        bool result = false;
        switch (c.operation)
        {
        case SETPATH:
            result = client->OpSetPathDir(wxS("Pictures"));
            break;
        case PUT:
            result = Put(*client, Pattern(1500), wxS("sent.thm"));
            // A phone that kept its answer to the last packet to itself has the file all the same.
            EXPECT_EQ(phone.Received().count("sent.thm") == 1, c.result || c.on == 0x82);
            break;
        case GET:
            client->OpSetPathDir(wxS("Pictures"));
            result = client->OpGetFile(wxS("p.png"));
            if (result)
            {
                EXPECT_EQ(Fetched(*client), Pattern(2000));
            }
            break;
        case LIST:
            result = client->OpGetFolderListing(folders, files);
            EXPECT_EQ(Utf8Names(folders), result ? std::vector<std::string>{"Pictures"} : std::vector<std::string>{});
            if (c.fault == Fault::BadListing)
            {
                EXPECT_TRUE(client->GetListingError().Contains(wxS("could not be read")));
            }
            break;
        default:
            result = client->OpDisconnect();
        }
        EXPECT_EQ(result, c.result);
    }
}

// A phone that answers every GET with Continue and never sends a byte of the file or the listing: the client
// gives up after a bounded number of rounds instead of asking for good, and says why for a listing.
TEST(Obex, APhoneThatOnlyEverAnswersContinueIsGivenUp)
{
    FakePhone::Options options;
    options.fault = Fault::Endless;
    for (const bool listing : {false, true})
    {
        SCOPED_TRACE(listing ? "listing" : "file");
        FakePhone phone(options);
        phone.AddFile("p.png", Pattern(10));
        PhoneClient client(phone);
        ASSERT_TRUE(client->ConnectPort(phone.PortName()));
        ASSERT_TRUE(client->OpConnect());
        wxArrayString folders;
        wxArrayString files;
        EXPECT_FALSE(listing ? client->OpGetFolderListing(folders, files) : client->OpGetFile(wxS("p.png")));
        EXPECT_EQ(phone.EmptyRounds(), CObex::MAX_EMPTY_ROUNDS);
        if (listing)
        {
            EXPECT_EQ(client->GetListingError(), wxS("The phone's folder listing could not be read: the phone "
                                                     "answered again and again without sending it."));
        }
    }
}

// Why a listing failed, as the user is told: nothing when the user cancelled.
TEST(Obex, AFailedListingSaysWhatFailed)
{
    struct Case
    {
        Fault fault;
        const char* error;
    };
    const Case cases[] = {
        {Fault::Silence, "The phone's folder listing could not be read: the phone stopped answering."},
        {Fault::Short, "The phone's folder listing could not be read: the phone stopped answering."},
        {Fault::BadHeader, "The phone's folder listing could not be read: a reply packet is malformed."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        FakePhone::Options options;
        options.fault = c.fault;
        options.faultOn = 0x83;
        FakePhone phone(options);
        PhoneClient client(phone);
        ASSERT_TRUE(client->ConnectPort(phone.PortName()));
        ASSERT_TRUE(client->OpConnect());
        wxArrayString folders;
        wxArrayString files;
        EXPECT_FALSE(client->OpGetFolderListing(folders, files));
        EXPECT_EQ(client->GetListingError(), wxString::FromUTF8(c.error));
        EXPECT_TRUE(client->HasStoppedAnswering() == (c.fault != Fault::BadHeader));
    }

    // A cancelled listing tells nothing; once the cancel is cleared, the client works again.
    FakePhone phone;
    PhoneClient client(phone);
    ASSERT_TRUE(client->ConnectPort(phone.PortName()));
    ASSERT_TRUE(client->OpConnect());
    client->Cancel();
    wxArrayString folders;
    wxArrayString files;
    EXPECT_FALSE(client->OpGetFolderListing(folders, files));
    EXPECT_TRUE(client->GetListingError().empty());
    client->ClearCancel();
    EXPECT_TRUE(client->OpGetFolderListing(folders, files));
}

// Why a send or a fetch failed, as the user is told: a phone that hangs up or goes silent half way stopped
// answering; one that refuses the first or the last packet of a send, or has no such file, refused it, with
// its answer named; a reply whose header runs past it is malformed; a phone that answers Continue without
// sending anything gave nothing.
TEST(Obex, AFailedSendOrFetchSaysWhatFailed)
{
    struct Case
    {
        bool fetch;
        Fault fault;
        int on;
        const char* error;
    };
    const Case cases[] = {
        {false, Fault::HangUp, -1, "the phone stopped answering"},
        {false, Fault::Silence, 0x02, "the phone stopped answering"},
        {false, Fault::Short, 0x82, "the phone stopped answering"},
        {false, Fault::RefusePut, -1, "the phone refused it (forbidden)"},
        {false, Fault::RefuseLastPut, -1, "the phone refused it (forbidden)"},
        {true, Fault::Silence, 0x83, "the phone stopped answering"},
        {true, Fault::Short, 0x83, "the phone stopped answering"},
        {true, Fault::None, -1, "the phone refused it (not found)"},
        {true, Fault::BadHeader, 0x83, "a reply packet is malformed"},
        {true, Fault::Endless, -1, "the phone answered again and again without sending it"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        FakePhone::Options options;
        options.fault = c.fault;
        options.faultOn = c.on;
        options.maxPacket = 600;
        FakePhone phone(options);
        // The fetch that the phone has no file for asks for another name.
        phone.AddFile("p.png", Pattern(1500));
        PhoneClient client(phone);
        ASSERT_TRUE(client->ConnectPort(phone.PortName()));
        ASSERT_TRUE(client->OpConnect());
        if (c.fetch)
            EXPECT_FALSE(client->OpGetFile(c.fault == Fault::None ? wxS("gone.png") : wxS("p.png")));
        else
            EXPECT_FALSE(Put(*client, Pattern(1500), wxS("sent.thm")));
        EXPECT_EQ(client->GetTransferError(), wxString::FromUTF8(c.error));
    }

    // A file the phone confirmed, or sent whole, leaves no reason behind; nor does a cancelled transfer.
    FakePhone phone;
    phone.AddFile("p.png", Pattern(1500));
    PhoneClient client(phone);
    ASSERT_TRUE(client->ConnectPort(phone.PortName()));
    ASSERT_TRUE(client->OpConnect());
    EXPECT_FALSE(client->OpGetFile(wxS("gone.png")));
    EXPECT_TRUE(Put(*client, Pattern(1500), wxS("sent.thm")));
    EXPECT_TRUE(client->GetTransferError().empty());
    EXPECT_FALSE(client->OpGetFile(wxS("gone.png")));
    EXPECT_TRUE(client->OpGetFile(wxS("p.png")));
    EXPECT_TRUE(client->GetTransferError().empty());
    client->Cancel();
    EXPECT_FALSE(Put(*client, Pattern(1500), wxS("again.thm")));
    EXPECT_TRUE(client->GetTransferError().empty());
    EXPECT_FALSE(client->OpGetFile(wxS("p.png")));
    EXPECT_TRUE(client->GetTransferError().empty());
}
