// The signed resource requests of the online service client: download, upload, delete, and their helpers.
#include "online/VornClient.h"

#include "foundation/ImageFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "online/RequestHandler.h"
#include "online/VornResource.h"
#include "net/CurlLibrary.h"
#include "net/HttpProxySettings.h"
#include "net/HttpTransfer.h"
#include "net/ProxyPassword.h"
#include "net/ServiceSettings.h"

#include <wx/filename.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>

namespace
{
// Where an answer's body goes, and the handler whose cancel stops it.
struct CBodyTarget
{
    // Both pointers are borrowed: the struct lives on the stack of the request method, which must
    // not return before the transfer has ended.
    std::string* body;
    // Null for uploads and deletes, whose answers are taken whole; only DownloadOnce gives the
    // handler here.
    CRequestHandler* handler;
};

// The content file of an upload as its streamed part reads it.
struct CReadPosition
{
    // The bytes stay in the caller's memory file and are not copied, so the file must stay
    // unchanged until the upload has ended.
    const unsigned char* data;
    size_t size;
    // Bytes already handed to libcurl. It stays between 0 and size: Reader never goes past what is
    // left and Seeker refuses anything beyond the end.
    size_t position;
    // Asked before each chunk whether someone is still signed in, so that a sign-out ends the
    // upload.
    const CVornClient* client;
    CRequestHandler* handler;
};

// Lets a unique_ptr own an upload's form, so that it is freed on every way out of UploadResource.
struct CMimeDeleter
{
    void operator()(curl_mime* mime) const { CurlLibrary::Opened().mime_free(mime); }
};

// Stops a transfer (libcurl's error 42) when its handler is missing or cancelled; otherwise tells the handler
// how far the download has got.
int UpdateProgress(void* handler, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t)
{
    // A null handler counts as a stop here, so this callback may be installed only for a request
    // that has one; the callers of WatchCancel check that first.
    auto* requestHandler = static_cast<CRequestHandler*>(handler);
    if (!requestHandler || requestHandler->_cancelled)
        return 1;
    requestHandler->SetProgress(static_cast<double>(received) / static_cast<double>(expected));
    return 0;
}

// libcurl's body callback. A returned count other than the one offered ends the transfer with
// CURLE_WRITE_ERROR, which DownloadOnce then turns into the real reason.
size_t Writer(char* data, size_t size, size_t count, void* target)
{
    auto* body = static_cast<CBodyTarget*>(target);
    if (!body || (body->handler && body->handler->_cancelled))
        return 0; // ends the transfer
    return HttpTransfer::AppendBody(data, size, count, body->body);
}

// libcurl's header callback, called once for each complete header line. It must answer with the
// full byte count, since any other number would fail the transfer.
size_t HeaderWriter(char* data, size_t size, size_t count, void* headers)
{
    static_cast<std::string*>(headers)->append(data, size * count);
    return size * count;
}

// libcurl's read callback for the content file. With 10 bytes to send and room for 8, it gives 8,
// then 2, then 0, and the 0 tells libcurl that the part is complete.
size_t Reader(char* target, size_t size, size_t count, void* read)
{
    auto* position = static_cast<CReadPosition*>(read);
    // The abort value makes libcurl end the transfer with an error. Returning 0 instead would look
    // like the regular end of the file.
    if (!position || !position->client->IsLoggedIn() || (position->handler && position->handler->_cancelled))
        return CURL_READFUNC_ABORT;
    const size_t copied = std::min(size * count, position->size - position->position);
    std::memcpy(target, position->data + position->position, copied);
    position->position += copied;
    return copied;
}

// Back to the start of the content file, for a send made again (after the proxy asked for its password).
int Seeker(void* read, curl_off_t offset, int origin)
{
    auto* position = static_cast<CReadPosition*>(read);
    // Only offsets counted from the start are taken, from 0 up to and including the size. The sign
    // is tested before the cast to size_t below, where a negative offset would become a huge
    // position.
    if (origin != SEEK_SET || offset < 0 || static_cast<curl_off_t>(position->size) < offset)
        return CURL_SEEKFUNC_CANTSEEK;
    position->position = static_cast<size_t>(offset);
    return CURL_SEEKFUNC_OK;
}

// A failure that the same request made a little later may well not meet: the connection refused, dropped
// or cut short. A time-out is none of them: another try would keep the user waiting as long again, so it is
// told at once; nor is an address, a certificate or a stop that the next try would meet the same way.
bool WorthTryingAgain(int code)
{
    switch (code)
    {
    // These codes matter only when no status came: DownloadResource does not repeat a request that
    // was answered, not even with a 500.
    case CURLE_COULDNT_CONNECT:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return true;
    default:
        return false;
    }
}

// A transfer to the address with the options every signed request shares: the User-Agent and any further
// header lines, the answer's header lines and body captured. Null for an address that is no http or https
// address, or on the reserved domain.
HttpTransfer::CHandle NewRequest(const std::string& address, const HttpTransfer::CHeaderList& headers, std::string* headerText,
                                 CBodyTarget* body)
{
    if (HttpTransfer::OriginOf(address).empty() || HttpTransfer::NamesReservedHost(address))
        return HttpTransfer::CHandle();
    HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
    if (!handle)
        return handle;
    // libcurl copies the address but keeps only pointers to the header list, the header text and
    // the body target. The caller must keep those three alive until the transfer is over.
    CURL* h = handle.get();
    const CCurl& curl = CurlLibrary::Opened();
    curl.easy_setopt(h, CURLOPT_URL, address.c_str());
    curl.easy_setopt(h, CURLOPT_HTTPHEADER, headers.Get());
    curl.easy_setopt(h, CURLOPT_HEADERFUNCTION, &HeaderWriter);
    curl.easy_setopt(h, CURLOPT_HEADERDATA, headerText);
    curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, &Writer);
    curl.easy_setopt(h, CURLOPT_WRITEDATA, body);
    return handle;
}

// A transfer of that method to the address, signed in its Authorization header; null when it cannot be made.
HttpTransfer::CHandle NewHeaderSigned(const wxString& address, const char* method,
                                      const OAuthSigning::CCredentials& credentials, HttpTransfer::CHeaderList& lines,
                                      std::string* headerText, CBodyTarget* body)
{
    std::string target;
    // An OAuth signature covers the method and the address, so the method signed here must be the
    // one the transfer really uses, and the request goes to the address that SignHeader wrote to
    // target, not to the one passed in.
    const std::string authorization =
        OAuthSigning::SignHeader(HttpTransfer::ToCurlText(address), method, credentials, &target);
    if (authorization.empty())
        return HttpTransfer::CHandle();
    // Lines are added before NewRequest reads the list's head; a list that is still empty has no
    // head to give to libcurl.
    lines.Add(HttpTransfer::ToCurlText(CVornClient::GetUserAgent()));
    lines.Add("Authorization: OAuth " + authorization);
    return NewRequest(target, lines, headerText, body);
}

// Makes libcurl call UpdateProgress during the transfer, so that a cancel is noticed even while no
// body bytes move.
void WatchCancel(CURL* handle, CRequestHandler* requestHandler)
{
    const CCurl& curl = CurlLibrary::Opened();
    // libcurl's progress callback is off by default; without this line UpdateProgress would never
    // be called.
    curl.easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl.easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &UpdateProgress);
    curl.easy_setopt(handle, CURLOPT_XFERINFODATA, requestHandler);
}

// Performs the transfer through the user's proxy: the status, -1, or -3 when the proxy refused it and the
// user gave it nothing new. A try that the proxy refuses leaves nothing of its answer behind.
int PerformSigned(CURL* handle, CURLcode* code, CBodyTarget* body, std::string* headerText,
                  CRequestHandler* requestHandler)
{
    bool refused = false;
    *code = static_cast<CURLcode>(ProxyPassword::PerformThrough(
        handle, CHttpProxySettings::Instance()->Choice(),
        [&] {
            // Runs before each try, so the body of a proxy's 407 page is not mixed into the answer
            // of the try that follows it.
            body->body->clear();
            headerText->clear();
            // The handler's stop can cut the transfer from outside; without a handler there is
            // none to pass, as in a delete.
            return HttpTransfer::Perform(handle, requestHandler ? &requestHandler->_stop : nullptr);
        },
        [requestHandler] { return requestHandler && requestHandler->_cancelled; }, &refused));
    // Tested before libcurl's result, so that a refusal is told as -3 whatever code the last try
    // ended with.
    if (refused)
        return CVornClient::NOT_THROUGH_PROXY;
    if (*code != CURLE_OK)
        return CVornClient::NO_STATUS;
    // libcurl writes a long through this pointer, so the variable must be a long and is narrowed
    // to int only afterwards.
    long status = 0;
    CurlLibrary::Opened().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

void AddText(const CCurl& curl, curl_mime* mime, const char* name, const wxString& value)
{
    curl_mimepart* part = curl.mime_addpart(mime);
    curl.mime_name(part, name);
    // libcurl copies the data of a part, so the temporary text may go at the end of this
    // statement.
    curl.mime_data(part, HttpTransfer::ToCurlText(value).c_str(), CURL_ZERO_TERMINATED);
}

// The form of an upload in the order the service reads it.
curl_mime* BuildForm(CURL* handle, const CVornResource& resource, const CMemoryFile& data, const CImageFile& preview,
                     CReadPosition* position)
{
    const CCurl& curl = CurlLibrary::Opened();
    curl_mime* mime = curl.mime_init(handle);
    AddText(curl, mime, "name", resource._name);
    AddText(curl, mime, "sharing", CVornClient::GetSharingEnum(resource._sharing));
    AddText(curl, mime, "original", CVornClient::GetBooleanText(resource._original));
    AddText(curl, mime, "description", resource._description);
    AddText(curl, mime, "tags", resource._tags);
    AddText(curl, mime, "community-editable", CVornClient::GetBooleanText(resource._communityEditable));
    // A detail the item lacks is left out of the form altogether, not sent as an empty field.
    if (resource.HasResolution())
        AddText(curl, mime, "resolution", resource._resolution);
    if (resource.HasScreenSize())
    {
        AddText(curl, mime, "width", wxString::Format(wxS("%d"), resource._screenSize.GetWidth()));
        AddText(curl, mime, "height", wxString::Format(wxS("%d"), resource._screenSize.GetHeight()));
    }
    if (resource.HasThemeVersion())
        AddText(curl, mime, "theme-version", resource._themeVersion);
    if (!resource.IsAsset() && !resource._attributionUri.empty())
        AddText(curl, mime, "attribution", resource._attributionUri);
    // An empty content file gets no part, so the form then holds only the details and perhaps the
    // preview.
    if (data.GetSize() > 0)
    {
        curl_mimepart* part = curl.mime_addpart(mime);
        curl.mime_name(part, "file");
        curl.mime_filename(part, HttpTransfer::ToCurlText(data.GetName()).c_str());
        curl.mime_type(part, HttpTransfer::ToCurlText(resource._contentType).c_str());
        // The file is streamed through Reader, not copied into the form. The null argument means
        // that libcurl frees nothing: position belongs to UploadResource and must outlive the
        // transfer.
        curl.mime_data_cb(part, static_cast<curl_off_t>(data.GetSize()), &Reader, &Seeker, nullptr, position);
    }
    if (preview.GetSize() > 0)
    {
        curl_mimepart* part = curl.mime_addpart(mime);
        curl.mime_name(part, "preview");
        curl.mime_filename(part, HttpTransfer::ToCurlText(preview.GetName()).c_str());
        curl.mime_type(part, HttpTransfer::ToCurlText(CVornClient::GetContentType(preview)).c_str());
        // The preview, unlike the content file, is copied into the form here, so it needs no
        // reader and can be sent again as it is.
        curl.mime_data(part, reinterpret_cast<const char*>(preview.GetData()), preview.GetSize());
    }
    // The caller owns the form and must free it once the transfer has ended.
    return mime;
}
} // namespace

bool CVornClient::SigningCredentials(OAuthSigning::CCredentials* credentials) const
{
    // The settings are the main thread's: the consumer is the one the session signed in with.
    CToken token;
    // CopyAccessToken takes m_lock itself and has released it when it returns. The lock below must
    // come after this call, because a wxMutex of the default kind cannot be locked twice by the
    // same thread.
    if (!CopyAccessToken(&token))
        return false;
    wxMutexLocker lock(m_lock);
    *credentials = m_sessionConsumer;
    credentials->tokenKey = token.key;
    credentials->tokenSecret = token.secret;
    return true;
}

// Repeats DownloadOnce until an answer comes, the tries are spent or the failure is not worth
// another try. The credentials are copied once before the loop, so each try signs with the same
// token even if the user signs out meanwhile.
int CVornClient::DownloadResource(const wxString& address, std::string* body, std::string* headers,
                                  CRequestHandler* requestHandler, int* transferError)
{
    OAuthSigning::CCredentials credentials;
    // Returns before anything is written: body, headers and transferError keep the values the
    // caller gave them.
    if (!SigningCredentials(&credentials))
        return NOT_SIGNED_IN;
    const std::string target = HttpTransfer::ToCurlText(address);
    int code = CURLE_OK;
    int status = NO_STATUS;
    std::chrono::milliseconds pause = HttpTransfer::Policy().downloadRetryPause;
    for (int tries = 1;; ++tries)
    {
        status = DownloadOnce(target, credentials, body, headers, requestHandler, &code);
        // Any status other than -1 ends the loop, -3 included, so a request the proxy refused is
        // not repeated. The count is tested before the pause, so no time is lost after the last
        // try.
        if (status != NO_STATUS || tries >= DOWNLOAD_TRIES || !WorthTryingAgain(code))
            break;
        // A pause that grows, so that a service that is briefly away has the time to come back.
        if (!HttpTransfer::Pause(pause, [requestHandler] { return requestHandler && requestHandler->_cancelled; }))
        {
            // Replaces the code of the failed try, so that DownloadFailureText speaks of a cancel
            // and not, for example, of a host that was not reached. The status is still -1 from
            // that try.
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // With a first pause of p, the five tries are separated by p, 2p, 4p and 8p, so the pauses
        // add at most 15p.
        pause *= 2;
    }
    if (transferError)
        *transferError = code;
    return status;
}

int CVornClient::DownloadOnce(const std::string& address, const OAuthSigning::CCredentials& credentials,
                              std::string* body, std::string* headers, CRequestHandler* requestHandler,
                              int* transferError)
{
    // Cleared here as well as in PerformSigned, because a try that gets no handle never reaches
    // PerformSigned and would leave the texts of the try before.
    body->clear();
    headers->clear();
    *transferError = CURLE_FAILED_INIT;
    // Signed afresh for each try, with the signature in the query. The header lines therefore
    // carry only the User-Agent.
    const std::string signedAddress = OAuthSigning::SignUrl(address, credentials);
    HttpTransfer::CHeaderList lines;
    lines.Add(HttpTransfer::ToCurlText(GetUserAgent()));
    // Declared, like the header lines, before the handle, so that both are destroyed after it:
    // libcurl holds pointers to them.
    CBodyTarget target{body, requestHandler};
    HttpTransfer::CHandle handle = NewRequest(signedAddress, lines, headers, &target);
    if (!handle)
    {
        *transferError = HttpTransfer::NoHandleResult();
        return NO_STATUS;
    }
    if (requestHandler)
        WatchCancel(handle.get(), requestHandler);
    CURLcode code = CURLE_OK;
    const int status = PerformSigned(handle.get(), &code, &target, headers, requestHandler);
    // The body's writer ends the transfer both when the user cancels and when the answer passes the largest
    // body taken: libcurl tells both as a failed write.
    if (code == CURLE_WRITE_ERROR)
        code = requestHandler && requestHandler->_cancelled ? CURLE_ABORTED_BY_CALLBACK : CURLE_FILESIZE_EXCEEDED;
    *transferError = code;
    // Only the code was rewritten above; the status is already -1 for a failed write. Neither of
    // the two new codes is one that WorthTryingAgain accepts, so the loop in DownloadResource
    // ends.
    return status;
}

// Makes one send only: unlike a download, an upload whose connection breaks is not tried again.
// Only a proxy that wants its password leads to another send, for which Seeker rewinds the content
// file.
int CVornClient::UploadResource(const CVornResource& resource, const CMemoryFile& data, const wxString& address,
                                const CImageFile& preview, std::string& body, std::string& headers,
                                CRequestHandler* requestHandler)
{
    OAuthSigning::CCredentials credentials;
    if (!SigningCredentials(&credentials))
        return NOT_SIGNED_IN;
    HttpTransfer::CHeaderList lines;
    CBodyTarget answer{&body, nullptr};
    // The signature covers the address and the OAuth parameters but not the form: OAuth 1.0 leaves
    // multipart bodies out of it.
    HttpTransfer::CHandle handle = NewHeaderSigned(address, "POST", credentials, lines, &headers, &answer);
    if (!handle)
        return NO_STATUS;
    CReadPosition position{data.GetData(), data.GetSize(), 0, this, requestHandler};
    // libcurl does not take the form over. It must live until PerformSigned returns, and so must
    // position, which its file part reads through.
    const std::unique_ptr<curl_mime, CMimeDeleter> form(BuildForm(handle.get(), resource, data, preview, &position));
    CurlLibrary::Opened().easy_setopt(handle.get(), CURLOPT_MIMEPOST, form.get());
    if (requestHandler)
        WatchCancel(handle.get(), requestHandler);
    // Needed by PerformSigned but not passed on: the caller of an upload learns only the status or
    // -1, not libcurl's reason.
    CURLcode code = CURLE_OK;
    return PerformSigned(handle.get(), &code, &answer, &headers, requestHandler);
}

int CVornClient::DeleteResource(const wxString& address, bool signOutWhenRefused)
{
    OAuthSigning::CCredentials credentials;
    if (!SigningCredentials(&credentials))
        return NOT_SIGNED_IN;
    HttpTransfer::CHeaderList lines;
    // The answer is read and dropped; the caller gets the status alone.
    std::string body, headers;
    CBodyTarget answer{&body, nullptr};
    HttpTransfer::CHandle handle = NewHeaderSigned(address, "DELETE", credentials, lines, &headers, &answer);
    if (!handle)
        return NO_STATUS;
    const CCurl& curl = CurlLibrary::Opened();
    // Changes only the method's name in the request. It must match the method given to
    // NewHeaderSigned, or the signature would not fit the request.
    curl.easy_setopt(handle.get(), CURLOPT_CUSTOMREQUEST, "DELETE");
    curl.easy_setopt(handle.get(), CURLOPT_NOBODY, 0L);
    CURLcode code = CURLE_OK;
    const int status = PerformSigned(handle.get(), &code, &answer, &headers, nullptr);
    // The caller still receives the 401 after the sign-out and can tell the user why the session
    // ended.
    if (status == 401 && signOutWhenRefused)
        LogOut();
    return status;
}

wxString CVornClient::EncodeUrl(const wxString& base, const wxArrayString& pairs)
{
    wxString address = base;
    // Written as i + 1 < size, so that an empty array gives no round (size - 1 would wrap around)
    // and a last name without a value is dropped. The pairs a, 1, b, 2 after the base u give
    // u?a=1&b=2.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
    {
        const std::string value = HttpTransfer::Escape(HttpTransfer::ToCurlText(pairs[i + 1]));
        // Only values are escaped, so names must already be fit for a query. The base must not
        // hold a query of its own, since the first pair always brings a "?".
        address << (i == 0 ? wxS("?") : wxS("&")) << pairs[i] << wxS("=") << wxString::FromAscii(value.c_str());
    }
    return address;
}

// Goes by the image type the file object reports, not by its name. BuildForm uses it for the
// preview part; a type not listed is sent as plain bytes.
wxString CVornClient::GetContentType(const CImageFile& image)
{
    switch (image.GetImageType())
    {
    case CImageFile::IMAGE_GIF:
    case CImageFile::IMAGE_ANIMATED_GIF:
        return wxS("image/gif");
    case CImageFile::IMAGE_SVG:
        return wxS("image/svg+xml");
    case CImageFile::IMAGE_FLASH:
        return wxS("application/x-shockwave-flash");
    case CImageFile::IMAGE_PNG:
        return wxS("image/png");
    case CImageFile::IMAGE_JPEG:
        return wxS("image/jpeg");
    default:
        return wxS("application/octet-stream");
    }
}

wxString CVornClient::GetSoundFileContentType(const CMemoryFile& data)
{
    static const std::map<wxString, wxString> types = {
        {wxS("amr"), wxS("audio/amr")}, {wxS("mp3"), wxS("audio/mp3")},
        {wxS("aac"), wxS("audio/aac")}, {wxS("m4a"), wxS("audio/x-m4a")}};
    // The extension is put in lower case first, so "TUNE.MP3" finds "mp3". A name without an
    // extension finds nothing and gets the general type.
    const auto found = types.find(wxFileName(data.GetName()).GetExt().Lower());
    return found == types.end() ? wxString(wxS("application/octet-stream")) : found->second;
}

wxString CVornClient::GetSharingEnum(int sharing)
{
    if (sharing == CVornResource::SHARING_PUBLIC)
        return wxS("public");
    if (sharing == CVornResource::SHARING_COMMUNITY)
        return wxS("community");
    // An unknown value falls back to the narrowest sharing, so that a wrong number does not
    // publish an item.
    return wxS("private");
}

wxString CVornClient::GetBooleanText(bool value)
{
    return value ? wxS("true") : wxS("false");
}

wxString CVornClient::GetResponseCodeString(int code)
{
    static const std::map<int, const char*> reasons = {
        {100, "Continue"}, {101, "Switching Protocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
        {203, "Non-Authoritative Information"}, {204, "No Content"}, {205, "Reset Content"},
        {206, "Partial Content"}, {300, "Multiple Choices"}, {301, "Moved Permanently"}, {302, "Found"},
        {303, "See Other"}, {304, "Not Modified"}, {305, "Use Proxy"}, {307, "Temporary Redirect"},
        {400, "Bad Request"}, {401, "Unauthorized"}, {402, "Payment Required"}, {403, "Forbidden"},
        {404, "Not Found"}, {405, "Method Not Allowed"}, {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"}, {408, "Request Timeout"}, {409, "Conflict"}, {410, "Gone"},
        {411, "Length Required"}, {412, "Precondition Failed"}, {413, "Request Entity Too Large"},
        {414, "Request-URI Too Long"}, {415, "Unsupported Media Type"},
        {416, "Requested Range Not Satisfiable"}, {417, "Expectation Failed"}, {500, "Internal Server Error"},
        {501, "Not Implemented"}, {502, "Bad Gateway"}, {503, "Service Unavailable"},
        {504, "Gateway Timeout"}, {505, "HTTP Version Not Supported"}};
    const auto found = reasons.find(code);
    // The number is kept even when the reason is unknown: 418 gives "418 Unknown".
    return wxString::Format(wxS("%d %s"), code, found == reasons.end() ? "Unknown" : found->second);
}

// The status is looked at first and libcurl's code only when the status explains nothing: for -1
// the switch decides, while 404 gives the text with "404 Not Found" in it.
wxString CVornClient::DownloadFailureText(int status, int transferError)
{
    // Must come before the test for any positive status, which would otherwise report an empty
    // answer as "200 OK".
    if (status == 200)
        return GetTextString(TextId::DOWNLOAD_EMPTY_ANSWER);
    if (status > 0)
        return wxString::Format(GetTextString(TextId::DOWNLOAD_ANSWERED), GetResponseCodeString(status));
    if (status == NOT_SIGNED_IN)
        return GetTextString(TextId::DOWNLOAD_NOT_SIGNED_IN);
    if (status == NOT_THROUGH_PROXY)
        return GetTextString(TextId::DOWNLOAD_PROXY_REFUSED);
    switch (transferError)
    {
    case CURLE_OPERATION_TIMEDOUT:
        return GetTextString(TextId::DOWNLOAD_TIMED_OUT);
    case CURLE_COULDNT_CONNECT:
        return GetTextString(TextId::DOWNLOAD_NOT_REACHED);
    case CURLE_COULDNT_RESOLVE_HOST:
        return GetTextString(TextId::DOWNLOAD_HOST_NOT_FOUND);
    case CURLE_COULDNT_RESOLVE_PROXY:
        return GetTextString(TextId::DOWNLOAD_PROXY_NOT_FOUND);
    // Three codes share one text because they mean the same to the user: the connection was lost
    // before or during the answer. A body shorter than announced has its own text below.
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return GetTextString(TextId::DOWNLOAD_CUT_OFF);
    case CURLE_PARTIAL_FILE:
        return GetTextString(TextId::DOWNLOAD_BROKE_OFF);
    // Comes from UpdateProgress, from a cancel seen by Writer or from one during the pause between
    // tries; all reach the user as the same text.
    case CURLE_ABORTED_BY_CALLBACK:
        return GetTextString(TextId::DOWNLOAD_CANCELLED);
    // Set by DownloadOnce when the body passed the largest size taken.
    case CURLE_FILESIZE_EXCEEDED:
        return GetTextString(TextId::DOWNLOAD_TOO_LARGE);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return GetTextString(TextId::DOWNLOAD_NOT_SECURE);
    case CurlLibrary::NOT_LOADED:
        return wxString::Format(GetTextString(TextId::HTTP_LIBRARY_NOT_LOADED), CurlLibrary::Name());
    default:
    {
        // A transfer was tried: the library was opened for it.
        const CCurl* curl = CurlLibrary::Open();
        // Codes without a text of their own, such as the two HTTP/2 errors, get libcurl's own
        // description, or the bare number if the library cannot be had.
        return wxString::Format(GetTextString(TextId::DOWNLOAD_TRANSFER_FAILED),
                                curl ? wxString::FromUTF8(curl->easy_strerror(static_cast<CURLcode>(transferError)))
                                     : wxString::Format(wxS("%d"), transferError));
    }
    }
}

wxString CVornClient::GetCommunityBase()
{
    return ServiceSettings::OnlineCommunityAddress();
}
