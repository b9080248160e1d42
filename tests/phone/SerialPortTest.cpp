// The serial port on a pseudo-terminal: opening and closing, the line settings as they read back, the pause
// after each write and reads in blocks within the reply time-out.
#include "phone/SerialPort.h"

#include <gtest/gtest.h>
#include <wx/stopwatch.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace
{
// A pseudo-terminal: the test speaks on the master side as the phone would; the port opens the other side.
class Terminal
{
public:
    Terminal()
    {
        char name[128];
        // EXPECT is used because ASSERT returns from its function and so does not compile in a
        // constructor; a failure here is recorded and the test runs on.
        EXPECT_EQ(openpty(&m_master, &m_slave, name, nullptr, nullptr), 0);
        m_path = name;
    }
    ~Terminal()
    {
        close(m_master);
        close(m_slave);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    const std::string& Path() const { return m_path; }
    void Send(const std::string& bytes) const
    {
        // ASSERT leaves only Send, not the test that called it, so the caller's next lines still
        // run after a short or failed write.
        ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Whether bytes wait to be read on the port's side, within 20 s.
    bool Arrived() const
    {
        // Polling the test's own descriptor for the port's side takes no bytes out of the queue,
        // so they are still there for the port to read or discard.
        pollfd wait{m_slave, POLLIN, 0};
        return poll(&wait, 1, 20000) > 0;
    }
    // What reached the phone side within a moment.
    std::string Received() const
    {
        std::string bytes;
        char block[512];
        pollfd wait{m_master, POLLIN, 0};
        // Each round waits up to 100 ms for more, so the first quiet spell of that length ends the
        // collection. Call it once the writes are done.
        while (poll(&wait, 1, 100) > 0)
        {
            const ssize_t got = read(m_master, block, sizeof(block));
            if (got <= 0)
                break;
            bytes.append(block, static_cast<size_t>(got));
        }
        return bytes;
    }

private:
    int m_master = -1;
    // Held open for the terminal's whole life: on Linux, reads on the master fail once the last
    // descriptor of this side is closed.
    int m_slave = -1;
    std::string m_path;
};

// The reply time-out of 3 tenths is 300 ms, which keeps tests that wait for silence short.
SerialTiming Quick(int pauseMs = 0)
{
    SerialTiming timing;
    timing.pauseAfterWriteMs = pauseMs;
    timing.replyTimeoutTenths = 3;
    return timing;
}

// Asks the terminal through the port's own descriptor, so the port must be open.
struct termios Settings(const CSerialPortBasic& port)
{
    struct termios settings = {};
    EXPECT_EQ(tcgetattr(port.GetDescriptor(), &settings), 0);
    return settings;
}
} // namespace

TEST(SerialPort, APathThatDoesNotOpenLeavesThePortClosed)
{
    CSerialPortBasic port;
    EXPECT_EQ(port.Open(wxS("/dev/no-such-phone")), -1);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.GetDescriptor(), -1);
    port.Close();
    // A failed Open leaves -1 and Close leaves 0, so the descriptor's value differs between the
    // two closed states.
    EXPECT_EQ(port.GetDescriptor(), 0);
    char buffer[ISerialPort::READ_BLOCK];
    // Starts at a value that Read has to overwrite, which shows that the count is reset even when
    // the port is closed.
    unsigned long count = 99;
    EXPECT_EQ(port.Read(buffer, &count), 1);
    EXPECT_EQ(count, 0u);
}

TEST(SerialPort, OpeningASecondDeviceClosesTheFirst)
{
    Terminal first;
    Terminal second;
    CSerialPortBasic port(Quick());
    ASSERT_EQ(port.Open(first.Path()), 0);
    const int firstDescriptor = port.GetDescriptor();
    ASSERT_EQ(port.Open(second.Path()), 0);
    EXPECT_STREQ(ttyname(port.GetDescriptor()), second.Path().c_str());
    // The system hands out the lowest free descriptor, so the second device may get the first
    // one's number. The check for a closed descriptor means something only when the numbers
    // differ.
    if (port.GetDescriptor() != firstDescriptor)
    {
        EXPECT_EQ(fcntl(firstDescriptor, F_GETFD), -1) << "the first device is still open";
    }
    // Reads block within the time-out once the device is open.
    EXPECT_EQ(fcntl(port.GetDescriptor(), F_GETFL) & O_NONBLOCK, 0);
}

TEST(SerialPort, TheStandardSettingsReadBackAsARawLineAt9600Baud)
{
    Terminal terminal;
    CSerialPortBasic port;
    ASSERT_EQ(port.Open(terminal.Path()), 0);
    port.Init();
    const struct termios settings = Settings(port);
    EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B9600));
    EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(settings.c_cflag & (CLOCAL | HUPCL | CREAD), static_cast<tcflag_t>(CLOCAL | HUPCL | CREAD));
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
    EXPECT_EQ(settings.c_iflag & (ICRNL | IXON | ISTRIP), 0u);
    // With VMIN at 0 a read returns as soon as some bytes are there, or empty once VTIME, counted
    // in tenths of a second, has run out.
    EXPECT_EQ(settings.c_cc[VMIN], 0);
    EXPECT_EQ(settings.c_cc[VTIME], 100) << "a ten-second reply time-out";
}

TEST(SerialPort, RawModeDecidesDataBitsAndParityWhileSpeedAndStopBitsFollowTheArguments)
{
    struct Case
    {
        int baud, dataBits, parity, stopBits;
        speed_t speed;
        bool twoStopBits;
    };
    // The line runs at 19200 before each case; an unlisted rate keeps it.
    const Case cases[] = {{9600, 7, 2, 2, B9600, true},
                          {115200, 5, 1, 1, B115200, false},
                          {14400, 8, 0, 2, B19200, true},
                          {300, 6, 7, 3, B300, false}};
    for (const Case& c : cases)
    {
        Terminal terminal;
        CSerialPortBasic port(Quick());
        ASSERT_EQ(port.Open(terminal.Path()), 0);
        struct termios before = Settings(port);
        cfsetospeed(&before, B19200);
        before.c_cflag &= ~CSTOPB;
        tcsetattr(port.GetDescriptor(), TCSANOW, &before);
        // The first case asks for 7 data bits and parity 2, yet 8 bits without parity must read
        // back. The third asks for 14400, which leaves the line at 19200.
        port.SetupPort(c.baud, c.dataBits, c.parity, c.stopBits);
        const struct termios after = Settings(port);
        SCOPED_TRACE(c.baud);
        EXPECT_EQ(cfgetospeed(&after), c.speed);
        EXPECT_EQ(after.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(after.c_cflag & PARENB, 0u);
        EXPECT_EQ((after.c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_EQ(after.c_cc[VTIME], 3);
    }
}

TEST(SerialPort, EveryWriteOnAnOpenPortPausesAndAClosedPortWritesNothing)
{
    Terminal terminal;
    // A pause of a minute on the closed port: a write that paused would outlast the generous bound.
    {
        CSerialPortBasic closedPort(Quick(60000));
        wxStopWatch closed;
        closedPort.Write("AT\r");
        EXPECT_LT(closed.Time(), 30000) << "a closed port pauses";
    }

    CSerialPortBasic port(Quick(200));
    ASSERT_EQ(port.Open(terminal.Path()), 0);
    port.Init();
    wxStopWatch empty;
    port.Write("", 0);
    // Ten milliseconds below the 200 ms pause, as slack for the timer.
    EXPECT_GE(empty.Time(), 190) << "an empty write pauses too";
    port.Write("AT+CPROT=0\r");
    // The length is given because the second byte is zero and would end a C string after one byte.
    port.Write("\x80\x00\x03", 3);
    // 11 bytes of the command and 3 binary ones make 14; the zero byte needs the explicit length
    // here too.
    EXPECT_EQ(terminal.Received(), std::string("AT+CPROT=0\r\x80\x00\x03", 14));
}

TEST(SerialPort, ALargeReplyIsReadInBlocksOfAtMostTheReadBlock)
{
    Terminal terminal;
    CSerialPortBasic port(Quick());
    ASSERT_EQ(port.Open(terminal.Path()), 0);
    // Comes before the bytes are sent: a terminal still in line mode would translate or act on
    // some of them and hold the rest back for a line end.
    port.Init();
    std::string sent(10000, '\0');
    // As 7 and 256 share no factor, each run of 256 bytes holds every byte value once, control
    // characters included, so a translated or dropped byte shows.
    for (size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<char>(i * 7);
    terminal.Send(sent);

    std::string read;
    int reads = 0;
    // The spare 64 bytes let a slightly oversized read fail the count check below instead of
    // overrunning the buffer.
    char buffer[ISerialPort::READ_BLOCK + 64];
    unsigned long count = 0;
    // A read that times out also ends the loop, so lost bytes show as a mismatch and not as a
    // hang.
    while (read.size() < sent.size() && port.Read(buffer, &count) == 0)
    {
        ++reads;
        EXPECT_LE(count, static_cast<unsigned long>(ISerialPort::READ_BLOCK));
        read.append(buffer, count);
    }
    EXPECT_EQ(read, sent);
    EXPECT_GE(reads, 2);
}

TEST(SerialPort, AReadWithNothingArrivingEndsAfterTheReplyTimeOut)
{
    Terminal terminal;
    CSerialPortBasic port(Quick());
    ASSERT_EQ(port.Open(terminal.Path()), 0);
    port.Init();
    char buffer[ISerialPort::READ_BLOCK];
    unsigned long count = 5;
    wxStopWatch watch;
    EXPECT_EQ(port.Read(buffer, &count), 1);
    EXPECT_EQ(count, 0u);
    // Slightly under the 300 ms time-out, to allow for timer rounding.
    EXPECT_GE(watch.Time(), 250);

    // The port stays usable after a time-out, and Read works without a count.
    terminal.Send("OK");
    EXPECT_EQ(port.Read(buffer), 0);
}

TEST(SerialPort, DiscardedInputIsNotReadLater)
{
    Terminal terminal;
    CSerialPortBasic port(Quick());
    ASSERT_EQ(port.Open(terminal.Path()), 0);
    port.Init();
    terminal.Send("stale");
    // Without this wait the discard could run before the bytes had crossed over, and they would
    // turn up in the later read.
    ASSERT_TRUE(terminal.Arrived()) << "the stale bytes wait on the port's side";
    port.DiscardInput();
    terminal.Send("fresh");
    char buffer[ISerialPort::READ_BLOCK];
    unsigned long count = 0;
    ASSERT_EQ(port.Read(buffer, &count), 0);
    EXPECT_EQ(std::string(buffer, count), "fresh");
}
