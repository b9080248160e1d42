#pragma once

#include <wx/sckipc.h>

// The single-instance link: the first instance opens a small server; a later start connects to it, asks it
// to come to the front (and to open the file the later start was given), and ends. The server listens on a
// socket file in a private folder of the user (mode 0700), named after the "port" it stores in the
// configuration, so that no other user and no other machine can reach it.
class CDdeServer : public wxTCPServer
{
public:
    // Accepts the topic "vellumo" in any case; refuses every other topic.
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;
};

class CDdeClient : public wxTCPClient
{
public:
    wxConnectionBase* OnMakeConnection() override;
};

// One conversation of the link: only its execute request does anything.
class CDdeConnection : public wxTCPConnection
{
public:
    bool OnExecute(const wxString& topic, const void* data, size_t size, wxIPCFormat format) override;
};

namespace SingleInstanceLink
{
constexpr int FIRST_PORT = 9000;
constexpr int LAST_PORT = 64999;
constexpr int FALLBACK_PORT = 8000;
constexpr int CONNECT_DELAY_MS = 100;
inline const wxString HOST = wxS("localhost");
inline const wxString TOPIC = wxS("Vellumo");
inline const wxString REQUEST = wxS("Vellumo");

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

// The private folder of the link's socket files, made (mode 0700) when missing; empty when the folder is not
// the user's own or others may enter it.
wxString LinkFolder(const wxString& configFolder);
// The service name of a port: its socket file in the folder.
wxString Service(const wxString& folder, int port);
// Opens the server on the first port that works from FIRST_PORT to LAST_PORT; FALLBACK_PORT when none does
// (whether or not that opens). Returns the port.
int OpenServer(wxTCPServer& server, const wxString& folder);
// Connects to the running instance's port and sends the request; false when no connection was made.
bool BringToFront(const wxString& folder, int port, const wxString& file);
} // namespace SingleInstanceLink
