#pragma once

#include <wx/string.h>

#include <atomic>
#include <termios.h>

// A serial device as the phone link uses it: opened by path, set up as a raw 9600-baud line, written in
// whole blocks (each followed by a pause that lets the phone answer) and read one block at a time within
// the line's reply time-out.
class ISerialPort
{
public:
    virtual ~ISerialPort() = default;

    // 0 when the device at path opened, -1 when it did not. An open device is closed first.
    virtual int Open(const wxString& path) = 0;
    virtual void Close() = 0;
    // Sets the line up with the standard settings (9600 baud, 8 data bits, no parity, 1 stop bit, raw).
    virtual int Init() = 0;
    // Writes the zero-terminated text, or length bytes of data, then pauses; nothing on a closed port.
    virtual void Write(const void* text) = 0;
    virtual void Write(const void* data, int length) = 0;
    // One read of at most READ_BLOCK bytes into buffer: 0 when bytes arrived within the reply time-out, 1
    // when none did (or the read failed, or the port is closed). The second form reports how many arrived.
    virtual int Read(void* buffer) = 0;
    virtual int Read(void* buffer, unsigned long* count) = 0;
    virtual bool IsOpen() const = 0;
    // Drops whatever the device received and nobody read yet.
    virtual void DiscardInput() = 0;
    // Ends the wait of a read, or the pause after a write, at once and from any thread; until Resume every
    // read fails at once and nothing is written.
    virtual void Interrupt() {}
    virtual void Resume() {}

    // The most one read returns; callers pass buffers at least this large.
    static constexpr int READ_BLOCK = 6499;
};

// How long a write pauses and a read waits. The phone link uses the defaults; tests shorten them.
struct SerialTiming
{
    int pauseAfterWriteMs = 1000;
    // The line's inter-byte time-out in tenths of a second (at most 255); it bounds the wait for the first
    // byte of a read.
    int replyTimeoutTenths = 100;
};

// The serial port on POSIX terminal settings. Its waits (for input within the reply time-out, and the pause
// after a write) end early when the port is interrupted.
class CSerialPortBasic : public ISerialPort
{
public:
    explicit CSerialPortBasic(const SerialTiming& timing = SerialTiming());
    ~CSerialPortBasic() override;
    CSerialPortBasic(const CSerialPortBasic&) = delete;
    CSerialPortBasic& operator=(const CSerialPortBasic&) = delete;

    int Open(const wxString& path) override;
    void Close() override;
    int Init() override;
    void Write(const void* text) override;
    void Write(const void* data, int length) override;
    int Read(void* buffer) override;
    int Read(void* buffer, unsigned long* count) override;
    bool IsOpen() const override { return m_nDescriptor > 0; }
    void DiscardInput() override;
    void Interrupt() override;
    void Resume() override;
    // Lets the reply time-out of the wait for input under way (or of the next one, when none is) run out at
    // once, from any thread: the clock of tests whose phone keeps an answer back on purpose.
    void TimeOutNow();

    // Sets the line to baud (0 hangs up; an unlisted rate keeps the current speed), stop bits 1 or 2, raw
    // mode (which makes it 8 data bits without parity, whatever dataBits and parity ask), local, receiver
    // on, hang-up on last close, and the reply time-out. Always 0.
    int SetupPort(int baud, int dataBits, int parity, int stopBits);
    int GetDescriptor() const { return m_nDescriptor; }

private:
    // Waits up to milliseconds for input on the device (with input true), or only for an interruption;
    // true when input arrived, false when the time ran out or the wait was cut short.
    bool Wait(int milliseconds, bool input);

    // 0 when no device is open; -1 after a failed open.
    int m_nDescriptor = 0;
    struct termios m_settings = {};
    SerialTiming m_timing;
    // Event counters that end the waits: one stays raised while the port is interrupted, the other counts
    // the time-outs let run out.
    int m_nInterruption = -1;
    int m_nTimeOuts = -1;
    std::atomic<bool> m_bInterrupted{false};
};
