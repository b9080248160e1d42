/*
 * Carries the single-instance link over Unix domain sockets, from both ends. On the running
 * instance, Create puts a listening socket on a file, OnConnection wraps each accepted socket in a
 * CDdeConnection, and that object feeds arriving bytes to its conversation until the conversation,
 * the peer or the timer ends it. This side is driven by events and needs a running event loop. A
 * later start uses blocking calls instead: SendRequest connects, greets, waits for one byte and
 * sends its request. An empty folder name from LinkFolder switches both sides off.
 */
#include "app/DdeLink.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/socket.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace
{
constexpr size_t READ_BLOCK = 4096;
constexpr int ID_TIME_LIMIT = 1;
} // namespace

CDdeConnection::CDdeConnection(CDdeServer& server, wxSocketBase* socket, int timeLimitMs)
    : m_server(server), m_pSocket(socket), m_conversation(server.GetAnswer()), m_timeLimit(this, ID_TIME_LIMIT)
{
    Bind(wxEVT_SOCKET, &CDdeConnection::OnSocket, this);
    Bind(wxEVT_TIMER, &CDdeConnection::OnTimeLimit, this, ID_TIME_LIMIT);
    // Reads take what has come and never wait: the program goes on between a peer's bytes.
    m_pSocket->SetFlags(wxSOCKET_NOWAIT);
    m_pSocket->SetEventHandler(*this);
    m_pSocket->SetNotify(wxSOCKET_INPUT_FLAG | wxSOCKET_LOST_FLAG);
    m_pSocket->Notify(true);
    m_timeLimit.StartOnce(timeLimitMs);
}

CDdeConnection::~CDdeConnection()
{
    if (m_pSocket)
    {
        m_pSocket->Notify(false);
        m_pSocket->Destroy();
    }
}

void CDdeConnection::OnSocket(wxSocketEvent& event)
{
    if (event.GetSocketEvent() == wxSOCKET_INPUT)
        ReadWhatCame();
    else
        End();
}

void CDdeConnection::OnTimeLimit(wxTimerEvent&)
{
    End();
}

void CDdeConnection::ReadWhatCame()
{
    char block[READ_BLOCK];
    // One input event can stand for many bytes, so reading goes on until a read brings nothing: if
    // an execute of the largest size, 6 + 8192 bytes, is waiting, the reads bring 4096, 4096 and
    // 6, then 0.
    while (m_pSocket && !m_conversation.HasEnded())
    {
        m_pSocket->Read(block, sizeof block);
        const wxUint32 count = m_pSocket->LastReadCount();
        if (count == 0)
            break;
        const std::string reply = m_conversation.Take(block, count);
        if (!reply.empty())
            m_pSocket->Write(reply.data(), static_cast<wxUint32>(reply.size()));
    }
    if (m_conversation.HasEnded())
        End();
}

// Reached from a lost socket, the timer or a finished conversation, perhaps more than once; the
// null pointer left behind makes later calls do nothing and keeps the destructor from destroying
// the socket again.
void CDdeConnection::End()
{
    if (!m_pSocket)
        return;
    m_timeLimit.Stop();
    m_pSocket->Notify(false);
    m_pSocket->Destroy();
    m_pSocket = nullptr;
    m_server.Drop(this);
}

CDdeServer::CDdeServer(SingleInstanceLink::CConversation::Answer answer, int timeLimitMs)
    : m_answer(std::move(answer)), m_nTimeLimitMs(timeLimitMs)
{
    Bind(wxEVT_SOCKET, &CDdeServer::OnConnection, this);
}

CDdeServer::~CDdeServer()
{
    m_connections.clear();
    if (!m_pServer)
        return;
    m_pServer->Notify(false);
    m_pServer->Destroy();
    ::unlink(m_strSocketFile.fn_str());
}

bool CDdeServer::Create(const wxString& service)
{
    if (m_pServer)
        return false;
    // A socket file can only be made where none is: one left by an instance that did not end normally goes.
    const wxScopedCharBuffer path = service.fn_str();
    struct stat info;
    if (::lstat(path.data(), &info) == 0 && !S_ISDIR(info.st_mode))
        ::unlink(path.data());
    wxUNIXaddress address;
    address.Filename(service);
    auto* server = new wxSocketServer(address, wxSOCKET_NOWAIT);
    // A failed attempt leaves m_pServer null, so OpenServer can try the next port on the same
    // object; after a success, further calls return false.
    if (!server->IsOk())
    {
        server->Destroy();
        return false;
    }
    // Only the user may talk to it, as only the user may enter its folder.
    ::chmod(path.data(), 0700);
    server->SetEventHandler(*this);
    server->SetNotify(wxSOCKET_CONNECTION_FLAG);
    server->Notify(true);
    m_pServer = server;
    m_strSocketFile = service;
    return true;
}

void CDdeServer::Drop(CDdeConnection* connection)
{
    // The caller is a member function of the connection being dropped, so erasing it here would
    // destroy the object while its code still runs. CallAfter puts the erase off to a later turn
    // of the event loop.
    CallAfter(
        [this, connection]
        {
            m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                               [connection](const std::unique_ptr<CDdeConnection>& held)
                                               { return held.get() == connection; }),
                                m_connections.end());
        });
}

void CDdeServer::OnConnection(wxSocketEvent&)
{
    if (wxSocketBase* socket = m_pServer ? m_pServer->Accept(false) : nullptr)
        m_connections.push_back(std::make_unique<CDdeConnection>(*this, socket, m_nTimeLimitMs));
}

wxString SingleInstanceLink::LinkFolder(const wxString& configFolder)
{
    const wxString folder = wxFileName(configFolder, wxS("link")).GetFullPath();
    const wxScopedCharBuffer name = folder.fn_str();
    ::mkdir(name.data(), 0700);
    struct stat info;
    // The mkdir result is not looked at, since it also fails when the folder exists; this check
    // decides. lstat does not follow a symbolic link, so a link in the folder's place fails
    // S_ISDIR.
    if (::lstat(name.data(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return wxString();
    if ((info.st_mode & 077) != 0 && ::chmod(name.data(), 0700) != 0)
        return wxString();
    return folder;
}

wxString SingleInstanceLink::Service(const wxString& folder, int port)
{
    return wxFileName(folder, wxString::Format(wxS("%i"), port)).GetFullPath();
}

int SingleInstanceLink::OpenServer(CDdeServer& server, const wxString& folder)
{
    if (!folder.empty())
    {
        wxLogNull quiet;
        for (int port = FIRST_PORT; port <= LAST_PORT; ++port)
        {
            if (server.Create(Service(folder, port)))
                return port;
        }
        server.Create(Service(folder, FALLBACK_PORT));
    }
    return FALLBACK_PORT;
}

bool SingleInstanceLink::BringToFront(const wxString& folder, int port, const wxString& file)
{
    if (folder.empty())
        return false;
    wxMilliSleep(CONNECT_DELAY_MS);
    return SendRequest(Service(folder, port), file);
}

bool SingleInstanceLink::SendRequest(const wxString& service, const wxString& file)
{
    wxLogNull quiet;
    wxUNIXaddress address;
    address.Filename(service);
    // Blocking, within a time: nothing else runs before this start ends, and a running instance that does not
    // answer does not keep it waiting.
    wxSocketClient client(wxSOCKET_WAITALL | wxSOCKET_BLOCK);
    client.SetTimeout(ANSWER_WAIT_S);
    if (!client.Connect(address, true))
        return false;
    const std::string hello = EncodeConnect(TOPIC);
    client.Write(hello.data(), static_cast<wxUint32>(hello.size()));
    char answer = 0;
    client.Read(&answer, 1);
    // A refused topic comes back as CODE_FAIL, and a closed or silent peer as no byte at all; both
    // stop here, before the request is sent.
    if (client.LastReadCount() != 1 || answer != static_cast<char>(CODE_CONNECT))
        return false;
    const std::string request = EncodeExecute(MakeRequest(file)) + EncodeDisconnect();
    client.Write(request.data(), static_cast<wxUint32>(request.size()));
    // True means the whole request was handed to the socket, not that the file was opened: an
    // execute gets no reply.
    return client.LastWriteCount() == request.size();
}
