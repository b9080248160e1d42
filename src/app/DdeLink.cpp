#include "app/DdeLink.h"

#include "app/App.h"
#include "app/frame/ThemeFrame.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

wxConnectionBase* CDdeServer::OnAcceptConnection(const wxString& topic)
{
    return SingleInstanceLink::AcceptsTopic(topic) ? new CDdeConnection : nullptr;
}

wxConnectionBase* CDdeClient::OnMakeConnection()
{
    return new CDdeConnection;
}

bool CDdeConnection::OnExecute(const wxString&, const void* data, size_t size, wxIPCFormat format)
{
    if (format != wxIPC_TEXT && format != wxIPC_UTF8TEXT && format != wxIPC_UNICODETEXT)
        return false;
    wxString file;
    const SingleInstanceLink::Request request =
        SingleInstanceLink::ParseRequest(GetTextFromData(data, size, format), &file);
    if (request == SingleInstanceLink::Request::REFUSED)
        return false;
    CApp& app = wxGetApp();
    if (CThemeFrame* frame = app.GetFrame())
    {
        if (frame->IsIconized())
            frame->Restore();
        else if (wxWindow* top = app.GetTopWindow())
            top->Raise();
    }
    if (request == SingleInstanceLink::Request::RAISE_AND_OPEN)
        app.OpenForwardedFile(file);
    return true;
}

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
    const wxString prefix = REQUEST + wxS("\n");
    wxString path;
    if (!text.StartsWith(prefix, &path) || path.empty() || path.Find('\n') != wxNOT_FOUND ||
        path.Find(wxUniChar(0)) != wxNOT_FOUND || !wxFileName(path).IsAbsolute())
        return Request::REFUSED;
    *file = path;
    return Request::RAISE_AND_OPEN;
}

wxString SingleInstanceLink::LinkFolder(const wxString& configFolder)
{
    const wxString folder = wxFileName(configFolder, wxS("link")).GetFullPath();
    const wxScopedCharBuffer name = folder.fn_str();
    ::mkdir(name.data(), 0700);
    struct stat info;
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

int SingleInstanceLink::OpenServer(wxTCPServer& server, const wxString& folder)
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
    CDdeClient client;
    wxMilliSleep(CONNECT_DELAY_MS);
    wxLogNull quiet;
    std::unique_ptr<wxConnectionBase> connection(client.MakeConnection(HOST, Service(folder, port), TOPIC));
    if (!connection)
        return false;
    connection->Execute(MakeRequest(file));
    connection->Disconnect();
    return true;
}
