/*
 * Turns link messages into bytes and back, and decides which requests the running instance obeys.
 * Outgoing, the Encode functions build a code byte followed, where there is data, by its length
 * and bytes. Incoming, Take hands raw bytes to the reader and draws whole messages from it one by
 * one into Handle, which moves the state from GREETING through CONNECTED to ENDED and calls the
 * answer for a valid request. The reader's refusal and the ENDED state are both final, so a new
 * conversation needs a new CConversation.
 */
#include "app/LinkProtocol.h"

#include <wx/filename.h>

namespace
{
using SingleInstanceLink::CMessage;
using SingleInstanceLink::MAX_LENGTH;

constexpr size_t LENGTH_BYTES = 4;

void AppendLength(std::string& bytes, size_t length)
{
    // Lowest byte first: a length of 300, which is 0x12C, becomes 2C 01 00 00.
    for (size_t i = 0; i < LENGTH_BYTES; ++i)
        bytes += static_cast<char>((length >> (8 * i)) & 0xFF);
}

uint32_t ReadLength(const std::string& bytes, size_t at)
{
    uint32_t length = 0;
    // The step through unsigned char keeps a byte of 0x80 or more from being sign-extended where
    // char is signed, which would set all the higher bits of the length.
    for (size_t i = 0; i < LENGTH_BYTES; ++i)
        length |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return length;
}

// Where the data of a message with that code starts: after the code, the format byte of an execute and the
// length; 1 for a message without data.
size_t DataStart(uint8_t code)
{
    switch (code)
    {
    case SingleInstanceLink::CODE_CONNECT:
        return 1 + LENGTH_BYTES;
    case SingleInstanceLink::CODE_EXECUTE:
        return 2 + LENGTH_BYTES;
    default:
        return 1;
    }
}

// The text of an execute's data; empty when it is not text in UTF-8.
wxString RequestText(const CMessage& message)
{
    if (message.format != SingleInstanceLink::FORMAT_TEXT && message.format != SingleInstanceLink::FORMAT_UTF8_TEXT)
        return wxString();
    std::string text = message.data;
    // EncodeExecute counts an end mark into the data; one is removed here, because ParseRequest
    // compares the whole text and refuses a path with a null character in it.
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    return wxString::FromUTF8(text.data(), text.size());
}
} // namespace

bool SingleInstanceLink::AcceptsTopic(const wxString& topic)
{
    return topic.Lower() == TOPIC.Lower();
}

wxString SingleInstanceLink::MakeRequest(const wxString& file)
{
    return file.empty() ? REQUEST : REQUEST + wxS("\n") + file;
}

SingleInstanceLink::Request SingleInstanceLink::ParseRequest(const wxString& text, wxString* file)
{
    if (text == REQUEST)
        return Request::RAISE;
    // StartsWith leaves the rest of the text in path, so "Vellumo", a line feed and "/home/a.thm"
    // give "/home/a.thm". A relative path is refused: it would be resolved against this process's
    // working directory, not the sender's.
    const wxString prefix = REQUEST + wxS("\n");
    wxString path;
    if (!text.StartsWith(prefix, &path) || path.empty() || path.Find('\n') != wxNOT_FOUND ||
        path.Find(wxUniChar(0)) != wxNOT_FOUND || !wxFileName(path).IsAbsolute())
        return Request::REFUSED;
    *file = path;
    return Request::RAISE_AND_OPEN;
}

std::string SingleInstanceLink::EncodeConnect(const wxString& topic)
{
    const wxScopedCharBuffer utf8 = topic.utf8_str();
    std::string bytes(1, static_cast<char>(CODE_CONNECT));
    AppendLength(bytes, utf8.length());
    return bytes.append(utf8.data(), utf8.length());
}

std::string SingleInstanceLink::EncodeExecute(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string bytes{static_cast<char>(CODE_EXECUTE), static_cast<char>(FORMAT_UTF8_TEXT)};
    // The added 1 takes in the buffer's terminating null: "Vellumo" has 7 bytes, so the length is
    // 8 and the whole message 14 bytes.
    AppendLength(bytes, utf8.length() + 1);
    return bytes.append(utf8.data(), utf8.length() + 1);
}

std::string SingleInstanceLink::EncodeDisconnect()
{
    return std::string(1, static_cast<char>(CODE_DISCONNECT));
}

void SingleInstanceLink::CMessageReader::Feed(const char* bytes, size_t size)
{
    if (!m_bRefused)
        m_pending.append(bytes, size);
}

// Takes a message off the front of m_pending only once it is whole; MORE leaves the bytes
// untouched, and the next call starts again from the code byte.
SingleInstanceLink::CMessageReader::Status SingleInstanceLink::CMessageReader::Next(CMessage* message)
{
    if (m_bRefused)
        return Status::REFUSED;
    if (m_pending.empty())
        return Status::MORE;
    const auto code = static_cast<uint8_t>(m_pending[0]);
    if (code != CODE_CONNECT && code != CODE_EXECUTE && code != CODE_DISCONNECT)
    {
        m_bRefused = true;
        m_pending.clear();
        return Status::REFUSED;
    }
    const size_t start = DataStart(code);
    if (m_pending.size() < start)
        return Status::MORE;
    const uint32_t length = start > 1 ? ReadLength(m_pending, start - LENGTH_BYTES) : 0;
    if (length > MAX_LENGTH)
    {
        m_bRefused = true;
        m_pending.clear();
        return Status::REFUSED;
    }
    if (m_pending.size() < start + length)
        return Status::MORE;
    message->code = code;
    message->format = code == CODE_EXECUTE ? static_cast<uint8_t>(m_pending[1]) : 0;
    message->data.assign(m_pending, start, length);
    m_pending.erase(0, start + length);
    return Status::MESSAGE;
}

std::string SingleInstanceLink::CConversation::Take(const char* bytes, size_t size)
{
    std::string reply;
    m_reader.Feed(bytes, size);
    CMessage message;
    while (m_state != State::ENDED)
    {
        const CMessageReader::Status status = m_reader.Next(&message);
        if (status == CMessageReader::Status::MORE)
            break;
        if (status == CMessageReader::Status::REFUSED)
            m_state = State::ENDED;
        else
            reply += Handle(message);
    }
    return reply;
}

std::string SingleInstanceLink::CConversation::Handle(const CMessage& message)
{
    if (m_state == State::GREETING && message.code == CODE_CONNECT)
    {
        if (AcceptsTopic(wxString::FromUTF8(message.data.data(), message.data.size())))
        {
            m_state = State::CONNECTED;
            return std::string(1, static_cast<char>(CODE_CONNECT));
        }
        m_state = State::ENDED;
        return std::string(1, static_cast<char>(CODE_FAIL));
    }
    // One request a conversation: whatever follows it (the disconnect) ends it, as anything out of turn does.
    const bool connected = m_state == State::CONNECTED;
    // The state changes before the answer is called, so HasEnded is already true while it runs,
    // and further bytes find the conversation closed.
    m_state = State::ENDED;
    if (connected && message.code == CODE_EXECUTE)
    {
        wxString file;
        const Request request = ParseRequest(RequestText(message), &file);
        if (request != Request::REFUSED && m_answer)
            m_answer(request, file);
    }
    return std::string();
}
