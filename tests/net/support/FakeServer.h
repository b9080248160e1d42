#pragma once

#include "net/HttpTransfer.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The fake servers that fake_server.py runs on 127.0.0.1 for the fixture net_fake_server.
namespace FakeServer
{
// "http://127.0.0.1:PORT" + path on the server of that name: "http", "https", "https_wrong_name", "proxy",
// "proxy_auth" (wants the user "proxy-user" with the password "proxy-secret"), "https_proxied" (takes only what
// comes through "proxy_auth").
std::string Address(const std::string& server, const std::string& path);
int Port(const std::string& server);
// The authority that signed the HTTPS servers' certificates.
std::string CaFile();

struct CRequest
{
    std::string server; // which server saw it
    std::string line;   // the request line as received
    std::string host;
    std::string authorization;
    std::string proxyAuthorization;
    std::string userAgent;
    std::vector<std::pair<std::string, std::string>> headers; // every header as received, in order
};
// Every request the servers saw whose request line contains marker, in order.
std::vector<CRequest> Requests(const std::string& marker);

// What a request to a service must never carry: the request line and the headers of the request that are
// proxy headers or hold the password of "proxy_auth" ("proxy-secret", or another password given), in the
// clear or in base64, alone or with the user name.
std::vector<std::string> ProxySecretsIn(const CRequest& request, const std::string& password = "proxy-secret");

// One part of a multipart upload: a text part has its value, a file part its file name, content type and
// length (in value).
struct CUploadPart
{
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string value;
    bool isFile = false;
};
// The parts of every upload the servers received whose path contains marker, in order.
std::vector<std::vector<CUploadPart>> Uploads(const std::string& marker);

// Puts a theme into the user's library of the fake service: a search for its name (which must begin with
// "taken") finds it, its details give the file type ("suffix"), resolution class ("resolution") and format
// version ("theme-version") of the attributes, and its file is the bytes.
void OfferTheme(const std::string& name, const std::map<std::string, std::string>& attributes,
                const std::string& bytes);

// Makes the bytes the file of the library's image whose name is fileName without its extension ("bea3.svg" for
// the image "bea3"): its details name that file, which is served as it is.
void OfferPicture(const std::string& fileName, const std::string& bytes);

// The phone-information service under "/down/KEY/" answers nothing until this brings it up.
void BringUp(const std::string& key);

// The next count answers for the library's picture file of that name ("bea4.png"), every one for a count of
// 0, are broken the way how says: "cut" (the headers of the whole picture, then half of it, then the
// connection closes) or "garbage" (as many bytes that are no picture). MendPicture ends it.
void BreakPicture(const std::string& fileName, const std::string& how, int count = 0);
void MendPicture(const std::string& fileName);
} // namespace FakeServer

// While it lives, transfers trust the fake servers' authority and wait and retry briefly.
class CQuickTransfers
{
public:
    CQuickTransfers();
    ~CQuickTransfers();
    CQuickTransfers(const CQuickTransfers&) = delete;
    CQuickTransfers& operator=(const CQuickTransfers&) = delete;

    // From now on a stalled answer (as "/slow?seconds=3600" holds back) outlasts every time-out of the
    // transfer: only what the test does (an abort, a cancel, a stop) can end it, however busy the machine.
    static void StallsNeverTimeOut();

private:
    HttpTransfer::CPolicy m_previous;
};
