/*
 * Drives a terminal device through POSIX calls so that another thread can cut its waiting short. A
 * port is opened, then set up, then written and read; the pause that ends a write and the wait
 * that starts a read both go through Wait, which polls the device together with two event
 * counters. One counter stays raised from Interrupt to Resume, the other is spent one time-out at
 * a time. An atomic flag mirrors the interruption, so that new reads and writes give up before
 * they touch the device.
 */
#include "phone/SerialPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace
{
// The rates the line accepts, with the terminal constants for them.
struct Rate
{
    int baud;
    speed_t constant;
};

constexpr Rate RATES[] = {{50, B50},       {75, B75},       {110, B110},     {134, B134},     {150, B150},
                          {200, B200},     {300, B300},     {600, B600},     {1200, B1200},   {1800, B1800},
                          {2400, B2400},   {4800, B4800},   {9600, B9600},   {19200, B19200}, {38400, B38400},
                          {57600, B57600}, {115200, B115200}};

constexpr tcflag_t CHARACTER_SIZES[] = {CS5, CS6, CS7, CS8};

void Raise(int counter)
{
    const std::uint64_t one = 1;
    while (write(counter, &one, sizeof(one)) < 0 && errno == EINTR)
    {
    }
}

// Takes one from the counter (all of it, unless it counts one at a time); false when it was 0.
bool Lower(int counter)
{
    std::uint64_t value = 0;
    return read(counter, &value, sizeof(value)) == static_cast<ssize_t>(sizeof(value));
}
} // namespace

// Both counters are non-blocking, so lowering one that stands at 0 fails instead of hanging; the
// loop in Resume ends that way. With EFD_SEMAPHORE a read takes just one, so two calls of
// TimeOutNow end two waits.
CSerialPortBasic::CSerialPortBasic(const SerialTiming& timing)
    : m_timing(timing), m_nInterruption(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_nTimeOuts(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE))
{
}

CSerialPortBasic::~CSerialPortBasic()
{
    Close();
    close(m_nInterruption);
    close(m_nTimeOuts);
}

void CSerialPortBasic::Interrupt()
{
    // The counter ends a wait under way, the flag stops calls that come later. An interruption
    // that lands between a call's flag check and its wait still counts, because the counter stays
    // readable until Resume.
    m_bInterrupted = true;
    Raise(m_nInterruption);
}

void CSerialPortBasic::Resume()
{
    m_bInterrupted = false;
    Lower(m_nInterruption);
    // Time-outs nobody used are dropped here; one left over would cut a later read short.
    while (Lower(m_nTimeOuts))
    {
    }
}

void CSerialPortBasic::TimeOutNow()
{
    Raise(m_nTimeOuts);
}

bool CSerialPortBasic::Wait(int milliseconds, bool input)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    // The order matters: the interruption comes first, so that a pause can poll that entry alone.
    pollfd waits[] = {{m_nInterruption, POLLIN, 0}, {m_nDescriptor, POLLIN, 0}, {m_nTimeOuts, POLLIN, 0}};
    for (;;)
    {
        // Worked out again on each round, so signals don't lengthen the wait. It is held at 0
        // because poll takes a negative time as no limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        const int ready = poll(waits, input ? 3 : 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || waits[0].revents != 0)
            return false;
        // Input that is there is taken before a time-out let run out.
        if (waits[1].revents != 0)
            return true;
        Lower(m_nTimeOuts);
        return false;
    }
}

int CSerialPortBasic::Open(const wxString& path)
{
    Close();
    const wxCharBuffer narrow = path.ToAscii();
    // O_NONBLOCK keeps the open from waiting for a carrier, and O_NOCTTY keeps the device from
    // becoming the program's controlling terminal.
    m_nDescriptor = open(narrow.data(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_nDescriptor < 0)
    {
        m_nDescriptor = -1;
        return -1;
    }
    // Blocking from here on: reads wait within the line's time-out.
    fcntl(m_nDescriptor, F_SETFL, 0);
    return 0;
}

void CSerialPortBasic::Close()
{
    if (m_nDescriptor > 0)
        close(m_nDescriptor);
    m_nDescriptor = 0;
}

int CSerialPortBasic::Init()
{
    return SetupPort(9600, 8, 0, 1);
}

int CSerialPortBasic::SetupPort(int baud, int dataBits, int parity, int stopBits)
{
    // Starting from the device's present settings is what lets an unlisted rate, say 14400, leave
    // the speed alone.
    tcgetattr(m_nDescriptor, &m_settings);
    tcflush(m_nDescriptor, TCIFLUSH);
    if (baud == 0)
        cfsetospeed(&m_settings, B0);
    for (const Rate& rate : RATES)
        if (rate.baud == baud)
            cfsetospeed(&m_settings, rate.constant);
    if (dataBits >= 5 && dataBits <= 8)
        m_settings.c_cflag |= CHARACTER_SIZES[dataBits - 5];
    if (stopBits == 1)
        m_settings.c_cflag &= ~CSTOPB;
    else if (stopBits == 2)
        m_settings.c_cflag |= CSTOPB;
    if (parity == 0)
        m_settings.c_cflag &= ~PARENB;
    else if (parity == 1)
        m_settings.c_cflag |= PARENB | PARODD;
    else if (parity == 2)
        m_settings.c_cflag |= PARENB;
    m_settings.c_cflag |= CLOCAL | HUPCL | CREAD;
    m_settings.c_cflag &= ~CSIZE;
    // Raw mode settles the character: 8 data bits, no parity.
    cfmakeraw(&m_settings);
    // Set after cfmakeraw, which may write these two itself. With VMIN at 0 a read returns once a
    // byte is there, or with nothing after VTIME: 100 tenths are 10 seconds.
    m_settings.c_cc[VMIN] = 0;
    m_settings.c_cc[VTIME] = static_cast<cc_t>(m_timing.replyTimeoutTenths);
    tcsetattr(m_nDescriptor, TCSANOW, &m_settings);
    return 0;
}

void CSerialPortBasic::Write(const void* text)
{
    Write(text, static_cast<int>(std::strlen(static_cast<const char*>(text))));
}

void CSerialPortBasic::Write(const void* data, int length)
{
    if (!IsOpen() || m_bInterrupted)
        return;
    // A blocking line takes everything, but a signal may cut a write short.
    const char* next = static_cast<const char*>(data);
    int left = length;
    while (left > 0)
    {
        const ssize_t written = write(m_nDescriptor, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        next += written;
        left -= static_cast<int>(written);
    }
    // Time-outs let run out don't shorten this pause; only an interruption does.
    Wait(m_timing.pauseAfterWriteMs, false);
}

int CSerialPortBasic::Read(void* buffer)
{
    unsigned long count = 0;
    return Read(buffer, &count);
}

int CSerialPortBasic::Read(void* buffer, unsigned long* count)
{
    *count = 0;
    // Tenths become milliseconds: 100 * 100 is 10000. Wait also answers true on a hang-up or
    // device error, which the read below then turns into a 1.
    if (!IsOpen() || m_bInterrupted || !Wait(m_timing.replyTimeoutTenths * 100, true))
        return 1;
    ssize_t got;
    do
        got = read(m_nDescriptor, buffer, READ_BLOCK);
    while (got < 0 && errno == EINTR);
    if (got <= 0)
        return 1;
    *count = static_cast<unsigned long>(got);
    return 0;
}

void CSerialPortBasic::DiscardInput()
{
    if (IsOpen())
        tcflush(m_nDescriptor, TCIFLUSH);
}
