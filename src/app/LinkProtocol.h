#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// What passes on the single-instance link's socket, and what the running instance makes of it. The bytes keep
// the layout of the toolkit's inter-process messages, so that a copy of an earlier build and this one still
// understand each other: a code byte; a connect then carries its topic, an execute a format byte and its data,
// each as a 32-bit little-endian length and that many bytes. The running instance answers a connect with one
// code byte. A later start connects, executes one request and disconnects.
namespace SingleInstanceLink
{
inline const wxString TOPIC = wxS("Vellumo");
inline const wxString REQUEST = wxS("Vellumo");

// The longest topic or request taken: the link carries a short command and a path.
constexpr uint32_t MAX_LENGTH = 8192;

enum Code : uint8_t
{
    CODE_EXECUTE = 1,
    CODE_FAIL = 9,
    CODE_CONNECT = 10,
    CODE_DISCONNECT = 11,
};
// Formats of an execute's data: the link's requests are text.
constexpr uint8_t FORMAT_TEXT = 1;
constexpr uint8_t FORMAT_UTF8_TEXT = 17;

enum class Request
{
    REFUSED,
    RAISE,
    RAISE_AND_OPEN,
};

bool AcceptsTopic(const wxString& topic);
// The request text that raises the running instance and, when file is not empty, has it open file.
wxString MakeRequest(const wxString& file);
// What a request text asks: exactly REQUEST raises; REQUEST, a line feed and an absolute path raises and
// opens that file (stored in *file); anything else is refused.
Request ParseRequest(const wxString& text, wxString* file);

std::string EncodeConnect(const wxString& topic);
// The text in the UTF-8 text format, with the end mark the toolkit's messages carry.
std::string EncodeExecute(const wxString& text);
std::string EncodeDisconnect();

// One message as it came.
struct CMessage
{
    uint8_t code = 0;
    uint8_t format = 0; // an execute's
    std::string data;   // a connect's topic, an execute's data
};

// Cuts the bytes of a conversation into messages as they arrive, however they are split. A length above
// MAX_LENGTH or a code other than connect, execute and disconnect is refused as soon as its bytes show it,
// before anything is kept for it: it holds the bytes of one message at most (with those of the last read).
class CMessageReader
{
public:
    enum class Status
    {
        MORE,    // no whole message yet
        MESSAGE, // *message holds the next one
        REFUSED, // for good
    };

    void Feed(const char* bytes, size_t size);
    Status Next(CMessage* message);

private:
    std::string m_pending;
    bool m_bRefused = false;
};

// The running instance's side of one conversation: a connect with the program's topic, then one execute
// request, which goes to the answer; a disconnect, anything out of turn, a refused message or request ends it.
class CConversation
{
public:
    using Answer = std::function<void(Request request, const wxString& file)>;

    explicit CConversation(Answer answer) : m_answer(std::move(answer)) {}

    // Takes what the peer sent and returns the bytes to send back to it. An ended conversation takes nothing.
    std::string Take(const char* bytes, size_t size);
    bool HasEnded() const { return m_state == State::ENDED; }

private:
    enum class State
    {
        GREETING,
        CONNECTED,
        ENDED,
    };
    std::string Handle(const CMessage& message);

    Answer m_answer;
    CMessageReader m_reader;
    State m_state = State::GREETING;
};
} // namespace SingleInstanceLink
