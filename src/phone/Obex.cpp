/*
 * Builds OBEX request packets as byte vectors, writes them to the phone's serial port and takes
 * the replies apart. Send puts a packet on the line and ReceivePacket collects the answer in
 * m_reply, which holds one reply at a time and is overwritten by the next; m_bStopped tells
 * whether it broke off. ConnectPort comes first, then OpConnect, which stores the phone's packet
 * size for OpPutFile and the connection id for OpGetFile. The folder moves set where the later
 * listings and transfers take place.
 */
#include "phone/Obex.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "phone/ModemPorts.h"
#include "phone/SerialPort.h"

#include <wx/mstream.h>

#include <algorithm>
#include <cstring>

namespace
{
constexpr unsigned char OP_CONNECT = 0x80;
constexpr unsigned char OP_DISCONNECT = 0x81;
constexpr unsigned char OP_PUT = 0x02;
constexpr unsigned char OP_PUT_FINAL = 0x82;
constexpr unsigned char OP_GET_FINAL = 0x83;
constexpr unsigned char OP_SETPATH = 0x85;
constexpr unsigned char OP_ABORT = 0xFF;

// The two top bits of an id give the header's layout, which HeaderSize relies on: 0x01 is text and
// 0x42 a byte sequence, both with a length of their own, while 0xC3 and 0xCB hold a bare four-byte
// value.
constexpr unsigned char HI_NAME = 0x01;
constexpr unsigned char HI_TYPE = 0x42;
constexpr unsigned char HI_TARGET = 0x46;
constexpr unsigned char HI_BODY = 0x48;
constexpr unsigned char HI_END_OF_BODY = 0x49;
constexpr unsigned char HI_LENGTH = 0xC3;
constexpr unsigned char HI_CONNECTION_ID = 0xCB;

// Packet length and header lengths are 16 bits.
constexpr size_t MAX_PACKET = 0xFFFF;
// The opcode and the packet length.
constexpr int PACKET_PREFIX = 3;
// CONNECT replies carry the version, the flags and the largest packet before their headers.
constexpr int CONNECT_HEADERS = 7;

const unsigned char FOLDER_BROWSING[16] = {0xF9, 0xEC, 0x7B, 0xC4, 0x95, 0x3C, 0x11, 0xD2,
                                           0x98, 0x4E, 0x52, 0x54, 0x00, 0xDC, 0x9E, 0x09};
const char AT_OBEX_MODE[] = "AT+CPROT=0\r";
const char FOLDER_LISTING_TYPE[] = "x-obex/folder-listing";

// High byte first: 0x1000 goes out as 10 00. Higher bits are dropped silently, so whoever appends
// a length must refuse oversized content before the packet is sent.
void Append16(std::vector<unsigned char>& packet, size_t value)
{
    packet.push_back(static_cast<unsigned char>(value >> 8));
    packet.push_back(static_cast<unsigned char>(value));
}

int Read16(const unsigned char* bytes)
{
    return (bytes[0] << 8) | bytes[1];
}

// A packet of opcode with the given headers; its length is filled in.
std::vector<unsigned char> MakePacket(unsigned char opcode, const std::vector<unsigned char>& rest)
{
    std::vector<unsigned char> packet{opcode};
    Append16(packet, PACKET_PREFIX + rest.size());
    packet.insert(packet.end(), rest.begin(), rest.end());
    return packet;
}

// A header of text or byte-sequence layout: its id, its length, its content.
void AppendHeader(std::vector<unsigned char>& packet, unsigned char id, const unsigned char* data, size_t size)
{
    packet.push_back(id);
    // PACKET_PREFIX fits here too, because a header also starts with one id byte and two length
    // bytes and counts them: the name "a" is four bytes of UTF-16 and makes a header of 7.
    Append16(packet, PACKET_PREFIX + size);
    packet.insert(packet.end(), data, data + size);
}

void AppendHeader(std::vector<unsigned char>& packet, unsigned char id, const std::vector<unsigned char>& data)
{
    AppendHeader(packet, id, data.data(), data.size());
}

void AppendNameHeader(std::vector<unsigned char>& packet, const wxString& name)
{
    AppendHeader(packet, HI_NAME, CObex::NameToUTF16(name));
}

// The number of bytes the header takes, by the layout bits of its id; a text or byte-sequence header
// reads its length, so it needs three bytes (-1 when fewer are left).
int HeaderSize(const unsigned char* header, int available)
{
    switch (header[0] >> 6)
    {
    case 0:
    case 1:
        return available < 3 ? -1 : Read16(header + 1);
    case 2:
        return 2;
    default:
        return 5;
    }
}

// The meaning of an OBEX response code, as the user is told it.
wxString ResponseName(unsigned char code)
{
    // Masking drops the final bit that replies carry, so 0xC4 is looked up as 0x44, "not found".
    // The fallback prints the code unmasked.
    switch (code & 0x7F)
    {
    case 0x40:
        return wxS("bad request");
    case 0x41:
        return wxS("unauthorized");
    case 0x43:
        return wxS("forbidden");
    case 0x44:
        return wxS("not found");
    case 0x45:
        return wxS("method not allowed");
    case 0x46:
        return wxS("not acceptable");
    case 0x4D:
        return wxS("too large");
    case 0x4F:
        return wxS("unsupported type");
    case 0x50:
        return wxS("internal error");
    case 0x53:
        return wxS("service unavailable");
    case 0x61:
        return wxS("memory full");
    default:
        return wxString::Format(wxS("answer 0x%02X"), static_cast<unsigned>(code));
    }
}

const char* Bytes(const wxMemoryOutputStream& stream)
{
    return static_cast<const char*>(stream.GetOutputStreamBuffer()->GetBufferStart());
}
} // namespace

CObex* CObex::GetInstance()
{
    static CObex instance(std::make_unique<CSerialPortBasic>());
    return &instance;
}

CObex::CObex(std::unique_ptr<ISerialPort> port) : m_pPort(std::move(port)) {}

CObex::~CObex()
{
    ClosePort();
}

bool CObex::ConnectPort(const wxString& name)
{
    // The path is stored before the port is tried, and an empty name falls through to the
    // remembered one. A failed open wipes it, so a repeat with an empty name returns false without
    // touching the port.
    if (!name.empty())
        m_strPortPath = ModemPorts::DevicePath(name);
    if (m_strPortPath.empty())
        return false;
    if (m_pPort->Open(m_strPortPath) != 0)
    {
        m_strPortPath.clear();
        return false;
    }
    m_pPort->Init();
    return true;
}

void CObex::ClosePort()
{
    m_pPort->Close();
}

void CObex::Cancel()
{
    // The flag goes up before the wait is broken off, so that the worker, once woken, finds it set
    // and FailListing or FailTransfer leaves the error text empty.
    m_bCancelled = true;
    m_pPort->Interrupt();
}

void CObex::ClearCancel()
{
    m_bCancelled = false;
    m_pPort->Resume();
}

void CObex::ReportProgress(size_t done, size_t total) const
{
    if (m_progressListener)
        m_progressListener(done, total);
}

bool CObex::IsOpen() const
{
    return m_pPort->IsOpen();
}

void CObex::Send(const Packet& request)
{
    m_pPort->DiscardInput();
    m_pPort->Write(request.data(), static_cast<int>(request.size()));
}

int CObex::DeclaredLength(int received) const
{
    // Until the three prefix bytes are in, the length is unknown; answering the buffer size keeps
    // ReceivePacket reading. After that, bytes 1 and 2 give the length of the whole packet, prefix
    // included.
    return received < PACKET_PREFIX ? REPLY_BUFFER_SIZE : Read16(&m_reply[1]);
}

// A packet may arrive in several reads, and the loop asks DeclaredLength anew after each. If 31
// bytes come as 2, 20 and 9, the target is the buffer size after the first read and 31 after the
// second. A read that fails midway still returns the bytes so far, with m_bStopped set.
int CObex::ReceivePacket()
{
    m_reply.fill(0);
    m_bStopped = false;
    unsigned char block[ISerialPort::READ_BLOCK];
    int received = 0;
    while (received < REPLY_BUFFER_SIZE && received < DeclaredLength(received))
    {
        unsigned long count = 0;
        if (m_pPort->Read(block, &count) != 0)
        {
            m_bStopped = true;
            break;
        }
        const int taken = std::min(static_cast<int>(count), REPLY_BUFFER_SIZE - received);
        std::memcpy(&m_reply[static_cast<size_t>(received)], block, static_cast<size_t>(taken));
        received += taken;
    }
    if (received >= PACKET_PREFIX)
    {
        // Bytes behind the declared length belong to no packet; a declared length below the packet's own
        // prefix makes it a packet of nothing.
        received = std::min(received, std::max(DeclaredLength(received), PACKET_PREFIX));
        std::fill(m_reply.begin() + received, m_reply.end(), 0);
    }
    else
        m_bStopped = true;
    return received;
}

bool CObex::Request(const Packet& request)
{
    Send(request);
    return ReceivePacket() >= PACKET_PREFIX && IsSuccess(m_reply.data());
}

// Walks from header to header by their sizes, since an id's value may also occur inside another
// header's data. In a CONNECT reply with CB 00 00 00 01 at 7 and a byte sequence starting 4A 00 13
// at 12, the steps are 5 and 19, which ends at 31. A start at or behind end gives HEADER_ABSENT.
int CObex::GetHeaderPos(const unsigned char* packet, int start, int end, unsigned char id)
{
    for (int pos = start; pos < end;)
    {
        const bool lengthed = (packet[pos] >> 6) < 2;
        const int size = HeaderSize(packet + pos, end - pos);
        // A declared length of 0 would keep the walk on the same spot for ever. The test comes
        // before the id is compared, so an offset that is returned has its whole header before
        // end.
        if ((lengthed && size < PACKET_PREFIX) || pos + size > end)
            return HEADER_MALFORMED;
        if (packet[pos] == id)
            return pos;
        pos += size;
    }
    return HEADER_ABSENT;
}

std::vector<unsigned char> CObex::NameToUTF16(const wxString& name)
{
    std::vector<unsigned char> out;
    for (wxUniChar c : name)
    {
        const unsigned long code = c.GetValue();
        if (code > 0xFFFF)
        {
            // A surrogate pair.
            const unsigned long rest = code - 0x10000;
            // U+1F600 leaves 0xF600 as rest: its upper bits 0x3D give D83D and its lower ten bits
            // 0x200 give DE00.
            Append16(out, 0xD800 + (rest >> 10));
            Append16(out, 0xDC00 + (rest & 0x3FF));
        }
        else
            Append16(out, code);
    }
    Append16(out, 0);
    return out;
}

bool CObex::AppendHeaderData(const unsigned char* reply, int pos, wxMemoryOutputStream& stream)
{
    const int size = Read16(reply + pos + 1) - PACKET_PREFIX;
    // Checked before writing, so a refused header leaves the stream unchanged. The size cannot be
    // negative, because GetHeaderPos passes no header of this layout with a length below 3.
    if (stream.GetLength() + static_cast<size_t>(size) > MAX_OBJECT_SIZE)
        return false;
    stream.Write(reply + pos + PACKET_PREFIX, static_cast<size_t>(size));
    return true;
}

bool CObex::OpConnect()
{
    m_pPort->DiscardInput();
    m_pPort->Write(AT_OBEX_MODE);
    unsigned long answered = 0;
    // Whatever the modem answers, it answered.
    if (m_pPort->Read(m_reply.data(), &answered) != 0)
        return false;

    const unsigned int proposed = ModemPorts::IsUsbPort(m_strPortPath) ? 0x1000 : 0xFFFF;
    // Version, flags and packet size have fixed places ahead of the headers, so the order of these
    // appends matters. The size is the largest packet the phone may send back: 4096 bytes on a USB
    // port, 65535 on others.
    Packet rest{0x10, 0x00};
    Append16(rest, proposed);
    AppendHeader(rest, HI_TARGET, FOLDER_BROWSING, sizeof(FOLDER_BROWSING));
    Send(MakePacket(OP_CONNECT, rest));
    const int received = ReceivePacket();
    // Bytes 5 and 6 of the reply: 10 00 gives 4096. A reply too short for them leaves 0, and
    // OpPutFile then refuses to send.
    m_nMaxPacketLength = received >= CONNECT_HEADERS ? Read16(&m_reply[5]) : 0;
    m_connectionId.fill(0);
    const int idAt = GetHeaderPos(m_reply.data(), CONNECT_HEADERS, received, HI_CONNECTION_ID);
    if (idAt >= 0)
        std::copy_n(&m_reply[static_cast<size_t>(idAt) + 1], m_connectionId.size(), m_connectionId.begin());
    return received >= CONNECT_HEADERS && IsSuccess(m_reply.data());
}

// The Name header is spelled out because an empty one declares 3 and has no content;
// AppendNameHeader would add the closing zero of NameToUTF16 and declare 5.
bool CObex::OpSetPathRoot()
{
    // Flags 2: never create the folder; an empty name selects the root.
    return Request(MakePacket(OP_SETPATH, {0x02, 0x00, HI_NAME, 0x00, 0x03}));
}

bool CObex::OpSetPathDir(const wxString& name)
{
    Packet rest{0x02, 0x00};
    AppendNameHeader(rest, name);
    // An overlong name has wrapped its 16-bit header length by now, but the vector's real size
    // shows it here, before anything is sent.
    if (rest.size() + PACKET_PREFIX > MAX_PACKET)
        return false;
    return Request(MakePacket(OP_SETPATH, rest));
}

bool CObex::OpDisconnect()
{
    return Request(MakePacket(OP_DISCONNECT, {}));
}

bool CObex::OpAbort()
{
    return Request(MakePacket(OP_ABORT, {}));
}

bool CObex::OpPutFile(const wxMemoryOutputStream& data, const wxString& name)
{
    m_transferError.clear();
    const size_t size = data.GetLength();
    const int packetLength = m_nMaxPacketLength;
    if (size > 0xFFFFFFFFu)
        return FailTransfer(GetTextString(TextId::PHONE_FILE_TOO_LARGE));
    // A phone packet of 6 bytes or less has no room for data.
    if (packetLength <= 6)
        return FailTransfer(GetTextString(TextId::PHONE_PACKETS_TOO_SMALL));
    Packet first;
    AppendNameHeader(first, name);
    first.push_back(HI_LENGTH);
    for (int shift = 24; shift >= 0; shift -= 8)
        first.push_back(static_cast<unsigned char>(size >> shift));
    if (first.size() + PACKET_PREFIX > static_cast<size_t>(packetLength))
        return FailTransfer(GetTextString(TextId::PHONE_NAME_TOO_LONG));
    Send(MakePacket(OP_PUT, first));
    int received = ReceivePacket();
    if (received < PACKET_PREFIX || !IsContinue(m_reply.data()))
        return FailOnReply();

    const auto* bytes = reinterpret_cast<const unsigned char*>(Bytes(data));
    // Six bytes go to the packet's prefix and the header's prefix. With packets of 4096 the chunk
    // is 4090: a file of 10000 bytes goes as two Body pieces, up to 8180, and an End of Body of
    // 1820. One of 8180 ends with an empty End of Body, and one of exactly 4090 travels in the
    // final packet alone.
    const size_t chunk = static_cast<size_t>(packetLength) - 6;
    size_t sent = 0;
    if (size > chunk)
    {
        for (; size - sent >= chunk; sent += chunk)
        {
            Packet body;
            AppendHeader(body, HI_BODY, bytes + sent, chunk);
            Send(MakePacket(OP_PUT, body));
            received = ReceivePacket();
            if (received < PACKET_PREFIX || !IsContinue(m_reply.data()))
                return FailOnReply();
            ReportProgress(sent + chunk, size);
        }
    }
    Packet last;
    AppendHeader(last, HI_END_OF_BODY, bytes + sent, size - sent);
    // Only the phone's answer to the last packet says the file arrived whole.
    Send(MakePacket(OP_PUT_FINAL, last));
    received = ReceivePacket();
    if (received < PACKET_PREFIX || !IsSuccess(m_reply.data()))
        return FailOnReply();
    ReportProgress(size, size);
    return true;
}

int CObex::ReceiveGetReply(bool& last)
{
    const int received = ReceivePacket();
    last = IsSuccess(m_reply.data());
    if (received < PACKET_PREFIX || (!last && !IsContinue(m_reply.data())))
        return -1;
    return received;
}

bool CObex::OpGetFile(const wxString& name)
{
    m_transferError.clear();
    m_pFileStream = std::make_unique<wxMemoryOutputStream>();
    Packet rest{HI_CONNECTION_ID};
    rest.insert(rest.end(), m_connectionId.begin(), m_connectionId.end());
    AppendNameHeader(rest, name);
    if (rest.size() + PACKET_PREFIX > MAX_PACKET)
        return FailTransfer(GetTextString(TextId::PHONE_NAME_TOO_LONG));
    Send(MakePacket(OP_GET_FINAL, rest));
    // Many phones never give the size in their replies; their listings do.
    const auto listed = m_listedSizes.find(name);
    size_t total = listed != m_listedSizes.end() ? listed->second : 0;
    for (int emptyRounds = 0;;)
    {
        bool last = false;
        const int received = ReceiveGetReply(last);
        if (received < 0)
            return FailOnReply();
        const int pos = GetHeaderPos(m_reply.data(), PACKET_PREFIX, received, last ? HI_END_OF_BODY : HI_BODY);
        // A reply cut short runs past its end too: the phone stopped answering then.
        if (pos == HEADER_MALFORMED)
            return m_bStopped ? FailOnReply() : FailTransfer(GetTextString(TextId::PHONE_PACKET_MALFORMED));
        // Without a readable Length header, total keeps the listed size or an earlier reply's
        // value. Otherwise two 16-bit halves are joined: 00 01 86 A0 gives 0x10000 | 0x86A0, which
        // is 100000. It feeds the progress alone and does not decide when the file ends.
        const int lengthAt = GetHeaderPos(m_reply.data(), PACKET_PREFIX, received, HI_LENGTH);
        if (lengthAt >= 0)
            total = (static_cast<size_t>(Read16(&m_reply[static_cast<size_t>(lengthAt) + 1])) << 16) |
                    static_cast<size_t>(Read16(&m_reply[static_cast<size_t>(lengthAt) + 3]));
        // A Continue without a body moves on; a Success without one ends a file sent in Body headers.
        const wxFileOffset before = m_pFileStream->GetLength();
        if (pos >= 0 && !AppendHeaderData(m_reply.data(), pos, *m_pFileStream))
            return FailTransfer(wxString::Format(GetTextString(TextId::PHONE_FILE_BEYOND_LIMIT),
                                                 static_cast<int>(MAX_OBJECT_SIZE / (1024 * 1024))));
        ReportProgress(static_cast<size_t>(m_pFileStream->GetLength()), total);
        if (last)
            return true;
        // A phone that only ever answers Continue would keep the transfer going for good.
        emptyRounds = m_pFileStream->GetLength() > before ? 0 : emptyRounds + 1;
        if (emptyRounds >= MAX_EMPTY_ROUNDS)
            return FailTransfer(GetTextString(TextId::PHONE_SENDS_NOTHING));
        Send(MakePacket(OP_GET_FINAL, {}));
    }
}

// m_bStopped overrides the caller's reason, because a reply that broke off also looks malformed to
// GetHeaderPos.
bool CObex::FailListing(const wxString& reason)
{
    if (m_bCancelled)
        m_listingError.clear();
    else
        m_listingError =
            wxString::Format(wxS("The phone's folder listing could not be read: %s."),
                             m_bStopped ? GetTextString(TextId::PHONE_STOPPED_ANSWERING) : reason);
    return false;
}

bool CObex::FailTransfer(const wxString& reason)
{
    if (m_bCancelled)
        m_transferError.clear();
    else
        m_transferError = reason;
    return false;
}

// m_bStopped is asked first, since a reply that broke off may still begin with a valid code. A
// whole Continue gets here only from the last packet of OpPutFile, as the other callers accept it.
// A Success that came too early is reported as "answer 0xA0".
bool CObex::FailOnReply()
{
    if (m_bStopped)
        return FailTransfer(GetTextString(TextId::PHONE_STOPPED_ANSWERING));
    if (IsContinue(m_reply.data()))
        return FailTransfer(GetTextString(TextId::PHONE_DID_NOT_CONFIRM));
    return FailTransfer(wxString::Format(GetTextString(TextId::PHONE_REFUSED_IT), ResponseName(m_reply[0])));
}

bool CObex::OpGetFolderListing(wxArrayString& folders, wxArrayString& files)
{
    wxMemoryOutputStream listing;
    return OpGetFolderListingDocument(listing) && ReadFolderListing(listing, folders, files);
}

bool CObex::OpGetFolderListingDocument(wxMemoryOutputStream& listing)
{
    m_listingError.clear();
    Packet rest;
    // sizeof counts the literal's closing zero, so the type goes out as 22 bytes in a header of
    // 25.
    AppendHeader(rest, HI_TYPE, reinterpret_cast<const unsigned char*>(FOLDER_LISTING_TYPE),
                 sizeof(FOLDER_LISTING_TYPE));
    const Packet request = MakePacket(OP_GET_FINAL, rest);
    for (int emptyRounds = 0;;)
    {
        Send(request);
        bool last = false;
        const int received = ReceiveGetReply(last);
        if (received < 0)
            return FailListing(wxS("the phone refused to list the folder"));
        int pos = GetHeaderPos(m_reply.data(), PACKET_PREFIX, received, HI_BODY);
        if (pos == HEADER_ABSENT)
            pos = GetHeaderPos(m_reply.data(), PACKET_PREFIX, received, HI_END_OF_BODY);
        const wxFileOffset before = listing.GetLength();
        if (pos == HEADER_MALFORMED || (pos >= 0 && !AppendHeaderData(m_reply.data(), pos, listing)))
            return FailListing(GetTextString(TextId::PHONE_PACKET_MALFORMED));
        if (last)
            return true;
        emptyRounds = listing.GetLength() > before ? 0 : emptyRounds + 1;
        if (emptyRounds >= MAX_EMPTY_ROUNDS)
            return FailListing(GetTextString(TextId::PHONE_SENDS_NOTHING));
    }
}

bool CObex::ReadFolderListing(const wxMemoryOutputStream& listing, wxArrayString& folders, wxArrayString& files)
{
    if (!m_listingReader.LoadXmlStream(listing))
    {
        m_listingError = m_listingReader.GetError();
        return false;
    }
    // The old sizes go only once the new document has loaded, so a failed read keeps them. They
    // are keyed by bare file name and therefore fit the folder listed last.
    m_listedSizes.clear();
    m_listingReader.GetFolderFileNames(folders, files, &m_listedSizes);
    return true;
}
