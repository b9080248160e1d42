#pragma once

#include "app/LinkProtocol.h"

#include <wx/event.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

class wxSocketBase;
class wxSocketEvent;
class wxSocketServer;

class CDdeServer;

// One conversation of the link on the running instance's side: the peer's bytes go to the conversation as
// they arrive, its answers go back, and the connection closes when the conversation ends or has not ended
// within its time.
class CDdeConnection : public wxEvtHandler
{
public:
    CDdeConnection(CDdeServer& server, wxSocketBase* socket, int timeLimitMs);
    ~CDdeConnection() override;

private:
    void OnSocket(wxSocketEvent& event);
    void OnTimeLimit(wxTimerEvent& event);
    void ReadWhatCame();
    void End();

    CDdeServer& m_server;
    wxSocketBase* m_pSocket; // the toolkit destroys it once closed
    SingleInstanceLink::CConversation m_conversation;
    wxTimer m_timeLimit;
};

// The single-instance link: the first instance opens a small server; a later start connects to it, asks it
// to come to the front (and to open the file the later start was given), and ends. The server listens on a
// socket file in a private folder of the user (mode 0700), named after the "port" it stores in the
// configuration, so that no other user and no other machine can reach it. It reads every conversation itself
// (see CConversation): no length a peer declares makes it hold more than a message's bounded size, and a
// peer that stalls or breaks the rules loses its connection while the others are served.
class CDdeServer : public wxEvtHandler
{
public:
    // How long a conversation may take from its connection on.
    static constexpr int TIME_LIMIT_MS = 5000;

    explicit CDdeServer(SingleInstanceLink::CConversation::Answer answer, int timeLimitMs = TIME_LIMIT_MS);
    // Closes every connection and removes the socket file.
    ~CDdeServer() override;

    // Listens on the socket file service, in place of any file of that name left behind.
    bool Create(const wxString& service);

    const SingleInstanceLink::CConversation::Answer& GetAnswer() const { return m_answer; }
    // The connection has ended: it goes once its own event is over.
    void Drop(CDdeConnection* connection);

private:
    void OnConnection(wxSocketEvent& event);

    SingleInstanceLink::CConversation::Answer m_answer;
    int m_nTimeLimitMs;
    wxSocketServer* m_pServer = nullptr; // the toolkit destroys it once closed
    wxString m_strSocketFile;
    std::vector<std::unique_ptr<CDdeConnection>> m_connections;
};

namespace SingleInstanceLink
{
constexpr int FIRST_PORT = 9000;
constexpr int LAST_PORT = 64999;
constexpr int FALLBACK_PORT = 8000;
constexpr int CONNECT_DELAY_MS = 100;
// How long a later start waits for the running instance's answer.
constexpr int ANSWER_WAIT_S = 5;

// The private folder of the link's socket files, made (mode 0700) when missing; empty when the folder is not
// the user's own or others may enter it.
wxString LinkFolder(const wxString& configFolder);
// The service name of a port: its socket file in the folder.
wxString Service(const wxString& folder, int port);
// Opens the server on the first port that works from FIRST_PORT to LAST_PORT; FALLBACK_PORT when none does
// (whether or not that opens). Returns the port.
int OpenServer(CDdeServer& server, const wxString& folder);
// Connects to the running instance's port and sends the request; false when no connection was made or the
// running instance refused it.
bool BringToFront(const wxString& folder, int port, const wxString& file);
// The same on a socket file, without the wait before it.
bool SendRequest(const wxString& service, const wxString& file);
} // namespace SingleInstanceLink
