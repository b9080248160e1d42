/*
 * Plays the phone's side of an OBEX folder browsing session on a pseudo-terminal, which a client
 * opens like a serial port. A thread started by the constructor collects bytes, cuts them into
 * modem commands and packets, and handles one after the other; answers leave through Reply, where
 * a configured fault can spoil them. Files, folders and the records that tests read are shared
 * with the test's thread under m_lock, while the current folder and the running transfers belong
 * to the serving thread. The callbacks have a lock of their own.
 */
#include "support/FakePhone.h"

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace
{
constexpr unsigned char SUCCESS = 0xA0;
constexpr unsigned char CONTINUE = 0x90;
constexpr unsigned char BAD_REQUEST = 0xC0;
constexpr unsigned char FORBIDDEN = 0xC3;
constexpr unsigned char NOT_FOUND = 0xC4;
constexpr unsigned char TOO_LARGE = 0xCD;

constexpr unsigned char HI_NAME = 0x01;
constexpr unsigned char HI_TYPE = 0x42;
constexpr unsigned char HI_TARGET = 0x46;
constexpr unsigned char HI_WHO = 0x4A;
constexpr unsigned char HI_BODY = 0x48;
constexpr unsigned char HI_END_OF_BODY = 0x49;
constexpr unsigned char HI_LENGTH = 0xC3;
constexpr unsigned char HI_CONNECTION_ID = 0xCB;

// The lengths are spelled out because both strings contain zero bytes, at which construction from
// a plain literal would stop.
const std::string FOLDER_BROWSING("\xF9\xEC\x7B\xC4\x95\x3C\x11\xD2\x98\x4E\x52\x54\x00\xDC\x9E\x09", 16);
const std::string CONNECTION_ID("\x00\x00\x12\x34", 4);

// Without the cast, bytes from 0x80 up could come out negative and spoil the shifts and
// comparisons built on them.
int Byte(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// High byte first: 0x01 0x0B gives 267. The caller makes sure that both bytes exist.
int Read16(const std::string& bytes, size_t at)
{
    return (Byte(bytes, at) << 8) | Byte(bytes, at + 1);
}

std::string Bytes16(size_t value)
{
    return {static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

// The length counts the id and its own two bytes as well, so 5 bytes of content are announced as
// 8.
std::string Header(unsigned char id, const std::string& content)
{
    return std::string(1, static_cast<char>(id)) + Bytes16(content.size() + 3) + content;
}

// Counted like a header's length: a reply without headers is three bytes long and says 3.
std::string Packet(unsigned char code, const std::string& headers)
{
    return std::string(1, static_cast<char>(code)) + Bytes16(headers.size() + 3) + headers;
}

// The content of the first header with that id from offset start; false when there is none.
bool FindHeader(const std::string& packet, size_t start, unsigned char id, std::string& content)
{
    for (size_t pos = start; pos < packet.size();)
    {
        // The top two bits of an id fix the header's layout: 0 and 1 carry a two-byte length, 2
        // has one byte of value and 3 has four. So 0x42 is length-prefixed, while 0xC3 takes 5
        // bytes in all.
        const int layout = Byte(packet, pos) >> 6;
        size_t size = layout == 2 ? 2 : layout == 3 ? 5 : 0;
        if (layout < 2)
        {
            if (pos + 3 > packet.size())
                return false;
            size = static_cast<size_t>(Read16(packet, pos + 1));
            // A length below 3 cannot cover the header's own prefix, and a zero would keep the
            // loop on the same spot for good.
            if (size < 3)
                return false;
        }
        // A header that claims to run past the packet ends the search, and content stays as the
        // caller passed it.
        if (pos + size > packet.size())
            return false;
        if (Byte(packet, pos) == id)
        {
            const size_t prefix = layout < 2 ? 3 : 1;
            content = packet.substr(pos + prefix, size - prefix);
            return true;
        }
        pos += size;
    }
    return false;
}

// A Name header's UTF-16 text as UTF-8, without its closing zero.
std::string DecodeName(const std::string& utf16)
{
    std::string out;
    for (size_t i = 0; i + 1 < utf16.size(); i += 2)
    {
        unsigned long code = static_cast<unsigned long>(Read16(utf16, i));
        // Two surrogate units make one character: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. The extra step of i skips the second unit.
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < utf16.size())
        {
            code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<unsigned long>(Read16(utf16, i + 2)) - 0xDC00);
            i += 2;
        }
        if (code == 0)
            break;
        // The number of UTF-8 bytes follows from the size of the code: 0xE9 takes the second
        // branch and becomes 0xC3 0xA9.
        if (code < 0x80)
            out += static_cast<char>(code);
        else if (code < 0x800)
            out += {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        else if (code < 0x10000)
            out += {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (code & 0x3F))};
        else
            out += {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
                    static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    }
    return out;
}

// Makes the first text or byte-sequence header from start on claim far more bytes than the packet has; a
// packet without one gets a header cut off after its id.
void BreakFirstHeader(std::string& packet, size_t start)
{
    for (size_t pos = start; pos < packet.size();)
    {
        const int layout = Byte(packet, pos) >> 6;
        if (layout < 2)
        {
            // Only the header's length is falsified. The packet's own length stays true, so the
            // client receives a complete packet and meets the error while parsing it.
            packet.replace(pos + 1, 2, Bytes16(0xFFF0));
            return;
        }
        pos += layout == 2 ? 2 : 5;
    }
    packet += static_cast<char>(HI_BODY);
    // The packet's length has to include the added id, or the client would take that byte for the
    // start of the next reply. A bare three-byte reply now says 4.
    packet.replace(1, 2, Bytes16(packet.size()));
}

// An entry without a slash lies in the root, which is the empty string here and in m_current.
std::string Parent(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string LastPart(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

FakePhone::FakePhone(const Options& options) : m_options(options)
{
    struct termios raw;
    cfmakeraw(&raw);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    char name[128];
    // The phone keeps the slave end open for its whole life, so the master does not see a hang-up
    // while no client has the port open.
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
        throw std::runtime_error("no pseudo-terminal");
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    // Neither a read nor a write may block the serving thread, because it has to keep looking at
    // m_stop.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    // The port name goes without its directory: "/dev/pts/3" becomes "pts/3".
    m_portName = std::string(name).substr(std::strlen("/dev/"));
    m_thread = std::thread([this] { Serve(); });
}

FakePhone::~FakePhone()
{
    // The thread notices the flag when its poll times out, and must have ended before the
    // descriptors it uses are closed. The master is already -1 if the phone hung up.
    m_stop = true;
    m_thread.join();
    if (m_master >= 0)
        close(m_master);
    close(m_slave);
}

void FakePhone::AddFile(const std::string& path, const std::string& content)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_files[path] = content;
    // Adds all folders above the file: "a/b/c.jpg" brings "a/b" and "a". The walk ends at the
    // root, which is not stored.
    for (std::string folder = Parent(path); !folder.empty(); folder = Parent(folder))
        m_folders.insert(folder);
}

void FakePhone::AddFolder(const std::string& path)
{
    // The parent of "path/" is the path itself, so a placeholder file registers the folder and
    // those above it. AddFile takes m_lock itself, and the mutex is not recursive, so it is locked
    // here only afterwards.
    AddFile(path + "/", std::string());
    std::lock_guard<std::mutex> hold(m_lock);
    m_files.erase(path + "/");
}

void FakePhone::RemoveFile(const std::string& path)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // The folders that came with the file remain, even when they are now empty.
    m_files.erase(path);
}

std::vector<std::string> FakePhone::Requests() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_requests;
}

std::map<std::string, std::string> FakePhone::Received() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_received;
}

int FakePhone::EmptyRounds() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_emptyRounds;
}

// The callback runs on the serving thread with m_withheldLock held. It may ask for Requests or
// Received, which use the other lock, but setting a callback from inside it would deadlock.
void FakePhone::WhenWithheld(std::function<void()> withheld)
{
    std::lock_guard<std::mutex> hold(m_withheldLock);
    m_withheld = std::move(withheld);
}

void FakePhone::WhenPartSent(std::function<void(size_t sent)> partSent)
{
    std::lock_guard<std::mutex> hold(m_withheldLock);
    m_partSent = std::move(partSent);
}

void FakePhone::Withhold()
{
    std::lock_guard<std::mutex> hold(m_withheldLock);
    if (m_withheld)
        m_withheld();
}

// Takes m_lock, so it must not be called by code that already holds it.
void FakePhone::Log(const std::string& line)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_requests.push_back(line);
}

void FakePhone::Serve()
{
    std::string input;
    char block[4096];
    while (!m_stop)
    {
        // The timeout of 20 ms lets the loop see m_stop on a silent line. After a hang-up the
        // descriptor is -1, which poll ignores, so the loop just idles until it is stopped.
        pollfd wait{m_master, POLLIN, 0};
        if (poll(&wait, 1, 20) <= 0 || !(wait.revents & POLLIN))
            continue;
        const ssize_t got = read(m_master, block, sizeof(block));
        if (got <= 0)
            continue;
        input.append(block, static_cast<size_t>(got));
        // One read can bring several packets or only part of one; what is incomplete stays in
        // input for the next round.
        while (HandleNext(input))
        {
        }
    }
}

bool FakePhone::HandleNext(std::string& input)
{
    if (input.empty())
        return false;
    // Modem commands are text ended by a carriage return, and no opcode handled here equals 'A'.
    // Whatever the command says, the answer is OK, sent as request 0 so that Reply can tell it
    // from a packet.
    if (input[0] == 'A')
    {
        const size_t end = input.find('\r');
        if (end == std::string::npos)
            return false;
        input.erase(0, end + 1);
        Log("AT");
        Reply(0, "\r\nOK\r\n");
        return true;
    }
    if (input.size() < 3 || input.size() < static_cast<size_t>(Read16(input, 1)))
        return false;
    // At least the three prefix bytes are consumed, so a packet claiming length 0 cannot make the
    // caller's loop run forever.
    const size_t length = static_cast<size_t>(std::max(Read16(input, 1), 3));
    const std::string packet = input.substr(0, length);
    input.erase(0, length);
    HandlePacket(packet);
    return true;
}

void FakePhone::HandlePacket(const std::string& packet)
{
    const int opcode = Byte(packet, 0);
    // Connect is exempt because the client learns the phone's limit only from the answer to it.
    if (packet.size() > static_cast<size_t>(m_options.maxPacket) && opcode != 0x80)
    {
        Log("TOO LARGE " + std::to_string(packet.size()));
        Reply(opcode, Packet(TOO_LARGE, ""));
        return;
    }
    switch (opcode)
    {
    case 0x80:
        Connect(packet);
        break;
    case 0x81:
        Log("DISCONNECT");
        Reply(opcode, Packet(SUCCESS, ""));
        break;
    case 0xFF:
        Log("ABORT");
        m_getPending = m_putPending = false;
        Reply(opcode, Packet(SUCCESS, ""));
        break;
    case 0x85:
        SetPath(packet);
        break;
    // Both opcodes are parts of one upload; the high bit marks the last packet.
    case 0x02:
    case 0x82:
        Put(packet);
        break;
    case 0x83:
        Get(packet);
        break;
    default:
        Log("UNKNOWN " + std::to_string(opcode));
        Reply(opcode, Packet(BAD_REQUEST, ""));
    }
}

void FakePhone::Connect(const std::string& packet)
{
    std::string target;
    // The client's limit sits at offset 5 and the headers follow at 7. A packet too short to hold
    // the limit counts as offering 255, and ContinueGet later sizes its parts by this value.
    m_clientMaxPacket = packet.size() >= 7 ? Read16(packet, 5) : 255;
    Log("CONNECT " + std::to_string(m_clientMaxPacket));
    if (!FindHeader(packet, 7, HI_TARGET, target) || target != FOLDER_BROWSING)
    {
        Reply(0x80, Packet(BAD_REQUEST, ""));
        return;
    }
    m_current.clear();
    const std::string headers = Header(HI_WHO, FOLDER_BROWSING);
    // These four bytes come before the headers, so the headers of a connect reply start at offset
    // 7, not 3. Reply relies on that when it breaks a header.
    std::string reply = std::string("\x10\x00", 2) + Bytes16(static_cast<size_t>(m_options.maxPacket)) +
                        std::string(1, static_cast<char>(HI_CONNECTION_ID)) + CONNECTION_ID + headers;
    Reply(0x80, Packet(SUCCESS, reply));
}

void FakePhone::SetPath(const std::string& packet)
{
    std::string name;
    if (packet.size() < 5 || !FindHeader(packet, 5, HI_NAME, name))
    {
        Log("SETPATH ?");
        Reply(0x85, Packet(BAD_REQUEST, ""));
        return;
    }
    const std::string folder = DecodeName(name);
    Log("SETPATH " + (folder.empty() ? std::string("/") : folder));
    // An empty name leads back to the root. Other names are looked up below the current folder,
    // and an unknown one leaves that folder unchanged.
    if (folder.empty())
    {
        m_current.clear();
        Reply(0x85, Packet(SUCCESS, ""));
        return;
    }
    const std::string path = CurrentPath(folder);
    bool exists;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        exists = m_folders.count(path) != 0;
    }
    if (exists)
        m_current = path;
    Reply(0x85, Packet(exists ? SUCCESS : NOT_FOUND, ""));
}

void FakePhone::Put(const std::string& packet)
{
    const int opcode = Byte(packet, 0);
    const bool last = opcode == 0x82;
    std::string name;
    std::string content;
    // A name starts a new upload and drops what an unfinished one had gathered. Packets without a
    // name add to the upload under way, or are refused when there is none.
    if (FindHeader(packet, 3, HI_NAME, name))
    {
        std::string length;
        FindHeader(packet, 3, HI_LENGTH, length);
        m_putName = DecodeName(name);
        m_putData.clear();
        m_putPending = true;
        // The four length bytes are joined high half first: 0x0001 and 0x86A0 give 65536 + 34464 =
        // 100000. The size is only logged, with 0 standing for a missing header, and is not
        // compared with the data.
        const unsigned long size = length.size() == 4 ? (static_cast<unsigned long>(Read16(length, 0)) << 16) |
                                                             static_cast<unsigned long>(Read16(length, 2))
                                                       : 0;
        Log("PUT " + m_putName + " " + std::to_string(size));
        if (m_options.fault == Fault::RefusePut)
        {
            m_putPending = false;
            Reply(opcode, Packet(FORBIDDEN, ""));
            return;
        }
    }
    if (!m_putPending)
    {
        Reply(opcode, Packet(BAD_REQUEST, ""));
        return;
    }
    if (FindHeader(packet, 3, last ? HI_END_OF_BODY : HI_BODY, content))
    {
        m_putData += content;
        Log(std::string(last ? "LAST " : "BODY ") + std::to_string(content.size()));
    }
    if (!last)
    {
        Reply(opcode, Packet(CONTINUE, ""));
        if (m_options.fault == Fault::HangUp)
            HangUpLine();
        return;
    }
    // Cleared before the refusal below, so the upload is over whichever answer the client gets.
    m_putPending = false;
    if (m_options.fault == Fault::RefuseLastPut)
    {
        Reply(opcode, Packet(FORBIDDEN, ""));
        return;
    }
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // The file is recorded only when its last packet is accepted. It goes to m_received and
        // not to m_files, so listings do not show it.
        m_received[CurrentPath(m_putName)] = m_putData;
    }
    Reply(opcode, Packet(SUCCESS, ""));
}

void FakePhone::Get(const std::string& packet)
{
    std::string type;
    std::string name;
    if (FindHeader(packet, 3, HI_TYPE, type))
    {
        // Every request of a listing is the same packet: one that comes while a listing is under way
        // asks for its next part.
        if (!(m_getPending && m_get.listing))
        {
            Log("LIST");
            // The listing is made once and sent from this copy, so files added meanwhile cannot
            // garble its later parts.
            m_get = Transfer{Listing(), 0, true, false};
            m_getPending = true;
        }
    }
    else if (FindHeader(packet, 3, HI_NAME, name))
    {
        const std::string path = CurrentPath(DecodeName(name));
        Log("GET " + DecodeName(name));
        std::string content;
        bool found;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            const auto file = m_files.find(path);
            found = file != m_files.end();
            if (found)
                content = file->second;
        }
        if (!found)
        {
            m_getPending = false;
            Reply(0x83, Packet(NOT_FOUND, ""));
            return;
        }
        // The transfer holds its own copy of the content, so removing the file does not disturb
        // it. A request with a name starts from the beginning again, even during another transfer.
        m_get = Transfer{content, 0, false, false};
        m_getPending = true;
    }
    else if (!m_getPending)
    {
        Reply(0x83, Packet(BAD_REQUEST, ""));
        return;
    }
    ContinueGet(0x83);
}

void FakePhone::ContinueGet(int request)
{
    if (m_options.fault == Fault::Endless)
    {
        bool more;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            more = m_emptyRounds < ENDLESS_ROUNDS;
            // The rounds are counted over the phone's whole life. Once they are used up the phone
            // falls silent, so a client that waits for an end has to give up by itself.
            m_emptyRounds += more ? 1 : 0;
        }
        if (more)
            SendRaw(Packet(CONTINUE, ""));
        else
            Withhold();
        return;
    }
    // The Length header takes 5 bytes, the packet and the body header 3 each.
    const size_t room = static_cast<size_t>(std::min(m_clientMaxPacket, m_options.maxPacket)) - 11;
    // With 1024 as the smaller packet limit, room is 1013. The bodyChunk option can make the parts
    // smaller but not larger.
    const size_t chunk = m_options.bodyChunk > 0 ? std::min(room, static_cast<size_t>(m_options.bodyChunk)) : room;
    const size_t left = m_get.data.size() - m_get.sent;
    std::string headers;
    // The length is announced once, ahead of the first part, and only for a file that needs more
    // than one.
    if (!m_get.listing && m_options.lengthBeforeBody && !m_get.lengthSent && left > chunk)
    {
        const size_t size = m_get.data.size();
        headers += static_cast<char>(HI_LENGTH);
        headers += Bytes16(size >> 16) + Bytes16(size & 0xFFFF);
        m_get.lengthSent = true;
    }
    const std::string part = m_get.data.substr(m_get.sent, std::min(chunk, left));
    m_get.sent += part.size();
    // An empty file is complete at once: its single reply is SUCCESS with an empty end-of-body
    // header.
    const bool last = m_get.sent >= m_get.data.size();
    headers += Header(last ? HI_END_OF_BODY : HI_BODY, part);
    if (last)
        m_getPending = false;
    Reply(request, Packet(last ? SUCCESS : CONTINUE, headers));
    // The line is cut only after a part that leaves more to come, so the client is left with an
    // incomplete file.
    if (m_options.fault == Fault::HangUpFetch && !m_get.listing && !last)
    {
        HangUpLine();
        return;
    }
    std::lock_guard<std::mutex> hold(m_withheldLock);
    if (m_partSent && !m_get.listing)
        m_partSent(m_get.sent);
}

std::string FakePhone::CurrentPath(const std::string& name) const
{
    return m_current.empty() ? name : m_current + "/" + name;
}

std::string FakePhone::Listing() const
{
    // The folder element is left open and the closing tag has another name, so this text is not
    // well-formed XML.
    if (m_options.fault == Fault::BadListing)
        return "<?xml version=\"1.0\"?>\n<folder-listing version=\"1.0\">\n  <folder name=\"Pictures\">\n"
               "</folder-list>\n";
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE folder-listing SYSTEM \"obex-folder-listing.dtd\">\n"
                      "<folder-listing version=\"1.0\">\n";
    if (!m_current.empty())
        xml += "  <parent-folder/>\n";
    std::lock_guard<std::mutex> hold(m_lock);
    // Only direct children are listed: in "a", the folder "a/b" appears as "b" and "a/b/c" does
    // not appear.
    for (const std::string& folder : m_folders)
        if (Parent(folder) == m_current)
            xml += "  <folder name=\"" + LastPart(folder) + "\"/>\n";
    for (const auto& [path, content] : m_files)
        if (Parent(path) == m_current)
            xml += "  <file name=\"" + LastPart(path) + "\"" +
                   (m_options.sizeInListing ? " size=\"" + std::to_string(content.size()) + "\"" : std::string()) +
                   "/>\n";
    return xml + "</folder-listing>\n";
}

void FakePhone::Reply(int request, std::string reply)
{
    // A negative faultOn spoils the answer to any request, another value only that opcode's. With
    // 0x82 the parts of an upload sent as 0x02 are answered properly and only the last is hit.
    const bool hit = m_options.fault != Fault::None && (m_options.faultOn < 0 || m_options.faultOn == request);
    // The modem's answer to "AT" is only ever missing or late.
    const bool modemAnswer = request == 0 && m_options.fault != Fault::Silence && m_options.fault != Fault::Split;
    if (!hit || modemAnswer)
    {
        SendRaw(reply);
        return;
    }
    switch (m_options.fault)
    {
    case Fault::Silence:
        Withhold();
        return;
    case Fault::Short:
        // The packet still announces its full length, so the client waits for a rest that does not
        // come.
        SendRaw(reply.substr(0, reply.size() / 2));
        Withhold();
        return;
    case Fault::Oversized:
        SendRaw(reply + std::string(5000, '\xA0'));
        return;
    case Fault::BadHeader:
        BreakFirstHeader(reply, request == 0x80 ? 7 : 3);
        SendRaw(reply);
        return;
    case Fault::Split:
        // The pauses make the pieces arrive in separate reads; a reply of 40 bytes goes out in
        // six.
        for (size_t at = 0; at < reply.size(); at += 7)
        {
            SendRaw(reply.substr(at, 7));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return;
    // The remaining faults act where the request is handled, so their replies pass unchanged.
    default:
        SendRaw(reply);
    }
}

void FakePhone::HangUpLine()
{
    Log("HANG UP");
    close(m_master);
    // The value -1 tells SendRaw to drop further replies and the destructor not to close the
    // descriptor again.
    m_master = -1;
}

void FakePhone::SendRaw(const std::string& bytes)
{
    if (m_master < 0)
        return;
    // A client that stopped reading must not keep the phone from stopping.
    for (size_t at = 0; at < bytes.size() && !m_stop;)
    {
        pollfd wait{m_master, POLLOUT, 0};
        if (poll(&wait, 1, 20) <= 0)
            continue;
        // A write may take only part of the bytes when the terminal's buffer is nearly full, so
        // the loop goes on from where it stopped.
        const ssize_t written = write(m_master, bytes.data() + at, bytes.size() - at);
        if (written > 0)
            at += static_cast<size_t>(written);
    }
}
