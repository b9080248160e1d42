#pragma once

#include "net/HttpProxySettings.h"
#include "online/OAuthSigning.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/thread.h>

#include <memory>
#include <string>

class CImageFile;
class CMemoryFile;
class CRequestHandler;
class CVornResource;
namespace HttpTransfer
{
class CStop;
}

// An OAuth token: its key and its secret.
struct CToken
{
    std::string key;
    std::string secret;
};

// The one client of the online content service: OAuth 1.0a sign-in (request token with the out-of-band
// callback "oob", the user's consent on the service's page, access token with the verifier that page gives),
// the signed-in user's identity, and sign-out. The window signs in step by step (CSignInStep): each step's
// transfers run on a worker, and only its beginning and end touch the client, on the main thread.
//
// The service's addresses and the program's consumer key and secret are settings (ServiceSettings). The
// secrets of the tokens the client holds are kept in the secret store, never in the clear in the
// configuration and never in a log; nothing of a sign-in outlives the program's run, and no signed address
// is logged.
//
// Once signed in, the resource requests (download, upload, delete) are signed with the access token, which
// each request copies under the client's lock when it starts: a sign-out on the main thread never pulls a
// token from under a transfer thread.
class CVornClient
{
public:
    // Results of the sign-in operations.
    enum
    {
        SUCCESS = 0,
        ALREADY_LOGGED_IN = 1,
        NO_CONNECTION = 2,
        SERVER_DOWN = 3,
        DECLINED = 4,
        NO_REQUEST_TOKEN = 5,
        UNEXPECTED_RESPONSE = 6,
        // The proxy refused the request (407) and the user gave it nothing new; nothing reached the service.
        PROXY_REFUSED = 7,
        // The service's certificate is not trusted: the request was not sent.
        UNTRUSTED_CERTIFICATE = 8,
        // The service's certificate is trusted but made out to another host: the request was not sent.
        CERTIFICATE_OF_OTHER_HOST = 9,
        // libcurl could not be opened: nothing was sent.
        HTTP_LIBRARY_MISSING = 10
    };

    // The caption of the online service's message boxes.
    static const wxString MESSAGE_CAPTION;
    // The endpoints' paths on the sign-in host.
    static const char* const REQUEST_TOKEN_PATH; // "/oauth/request_token"
    static const char* const AUTHORIZE_PATH;     // "/oauth/authorize"
    static const char* const ACCESS_TOKEN_PATH;  // "/oauth/access_token"
    static const char* const USER_INFO_PATH;     // "/current-user"
    // Where the secrets of the held tokens are kept in the secret store.
    static const wxString REQUEST_TOKEN_SECRET_NAME;
    static const wxString ACCESS_TOKEN_SECRET_NAME;

    // Results of the resource requests besides an HTTP status.
    enum
    {
        NO_STATUS = -1,    // no transfer could be made, or it failed or was stopped
        NOT_SIGNED_IN = -2, // nothing was sent
        // The proxy refused the request (407) and the user gave it nothing new; nothing reached the service.
        NOT_THROUGH_PROXY = -3
    };
    // Tries of a download whose connection is refused, dropped or cut short: each after a pause twice the one
    // before (HttpTransfer's policy gives the first).
    static const int DOWNLOAD_TRIES = 5;

    static CVornClient* Instance();

    // One sign-in step in three parts, so that its transfers need not hold the window: BeginAuthorize or
    // BeginLogIn reads the settings and the tokens held (main thread), Run makes the step's transfers (any
    // thread; stopping the stop given cuts them at once), FinishAuthorize or FinishLogIn takes the answers in
    // (main thread) and gives the step's result, as GetAuthorizeUrl and LogIn(nullptr) do. A step that is
    // never finished changes nothing more than its beginning did (the request token is dropped when the first
    // step begins).
    class CSignInStep
    {
    public:
        void Run(HttpTransfer::CStop* stop);

    private:
        friend class CVornClient;
        struct CAnswerData;
        explicit CSignInStep(bool logIn);

        bool m_bLogIn;
        int m_settled = -1; // the result known at the beginning, with no transfer to make; -1 otherwise
        CProxyChoice m_proxy;
        OAuthSigning::CCredentials m_credentials; // the consumer, and for the access token the request token
        std::string m_tokenAddress;               // the request token's or the access token's endpoint
        std::string m_userAddress;
        std::shared_ptr<CAnswerData> m_answers;
    };
    std::unique_ptr<CSignInStep> BeginAuthorize();
    int FinishAuthorize(CSignInStep& step, wxString& url);
    std::unique_ptr<CSignInStep> BeginLogIn();
    int FinishLogIn(CSignInStep& step);

    // First step: a new request token; on success url is the service's page where the user signs in and
    // grants access. 2, 3, 4, 6, 7, 8 or 9 otherwise (url unchanged). A request that the proxy refuses for
    // want of its password is made again once the user gives it (ProxyPassword).
    int GetAuthorizeUrl(wxString& url);
    // The verifier that the service's completion page shows or carries in its address; sent with the
    // access-token request.
    void SetVerifier(const wxString& verifier);
    // The value of "oauth_verifier" in the query of an address (the completion page's); empty when none.
    static wxString VerifierFromAddress(const wxString& address);
    // Second step: the access token for the request token (the held one when signed in already), which the
    // caller then owns. 2 to 9 otherwise.
    int GetAccessToken(CToken*& token);
    // Third step: with token null, GetAccessToken first; then reads the user's identity and keeps the token,
    // the identity and a new session number. A token passed in stays the caller's. Results 0 to 9.
    int LogIn(CToken* token);
    // Forgets the tokens, the user's home address and display name; harmless when nobody is signed in.
    void LogOut();
    // True when signed in; otherwise tells the user "You are not logged in." and answers false.
    bool CheckLoggedIn();

    // A token answer ("oauth_token=…&oauth_token_secret=…", in any order): 0 and a new token, or 6.
    // Reads the address (a GET signed in its query), appending the answer's body and header lines to the
    // texts; with a request handler, reports progress to it and stops as soon as it is cancelled (then -1
    // at once, also during the pause between tries). A transfer whose connection is refused, dropped or cut
    // short is tried again after a pause, up to DOWNLOAD_TRIES times; one that times out, or meets anything
    // the next try would meet the same way, is not, so the user hears of it at once. The status, -1,
    // -2 or -3. Redirects are not followed here. Like every resource request, one that the proxy refuses for
    // want of its password is made again once the user gives it (ProxyPassword). With transferError,
    // libcurl's result of the last try goes there (0 when an answer came).
    int DownloadResource(const wxString& address, std::string* body, std::string* headers,
                         CRequestHandler* requestHandler, int* transferError = nullptr);
    // Sends the item's details, its content file (streamed, when it holds bytes) and its preview picture
    // (when it holds bytes) as one multipart POST signed in the Authorization header. Signing out while it
    // sends, or cancelling the request handler when one is given, stops it with -1. The status, -1, -2 or -3.
    int UploadResource(const CVornResource& resource, const CMemoryFile& data, const wxString& address,
                       const CImageFile& preview, std::string& body, std::string& headers,
                       CRequestHandler* requestHandler = nullptr);
    // Deletes the item at the address; a 401 answer signs the user out unless signOutWhenRefused is false
    // (a transfer thread leaves that to the main thread). The status, -1, -2 or -3.
    int DeleteResource(const wxString& address, bool signOutWhenRefused = true);

    // The base address followed by the pairs of names and values (in alternation): "?" before the first,
    // "&" before the others, each value escaped. An empty array gives the base address.
    static wxString EncodeUrl(const wxString& base, const wxArrayString& pairs);
    // The media type of a picture by its image type, of a sound by its file name's extension.
    static wxString GetContentType(const CImageFile& image);
    static wxString GetSoundFileContentType(const CMemoryFile& data);
    // "public" for sharing 2, "community" for 3, "private" for any other.
    static wxString GetSharingEnum(int sharing);
    static wxString GetBooleanText(bool value);
    // "404 Not Found"; a code without a known reason gives "<code> Unknown".
    static wxString GetResponseCodeString(int code);
    // Why a download failed, in plain words that follow a colon: from the status DownloadResource answered
    // (200 for an empty answer) and libcurl's result of its last try.
    static wxString DownloadFailureText(int status, int transferError);
    // The base of the community lists (a setting).
    static wxString GetCommunityBase();

    static int ParseToken(CToken*& token, const char* body);
    // "User-Agent: Morvane Vellumo/<version>".
    static wxString GetUserAgent();
    // For a status other than 200 and 302: 401 gives 4; 404, 410 and 500 give 3; any other 2.
    static int GetErrorCodeFromHttpResponse(long status);

    bool IsLoggedIn() const;
    wxString GetDisplayName() const;
    wxString GetGuid() const;
    // The base of the user's own lists and uploads; empty when nobody is signed in.
    wxString GetUserHome() const;
    // The number of the current sign-in session: 0 before the first, one more for each.
    int GetSessionId() const;
    // The access token, copied under the client's lock for a request that signs with it; false when nobody
    // is signed in.
    bool CopyAccessToken(CToken* token) const;

private:
    CVornClient();

    struct CAnswer
    {
        bool performed = false; // false: no transfer could be made, or it failed
        // Why it was not performed: NO_CONNECTION, PROXY_REFUSED, UNTRUSTED_CERTIFICATE,
        // CERTIFICATE_OF_OTHER_HOST.
        int failure = NO_CONNECTION;
        long status = 0;
        std::string body;
    };
    // A POST whose body holds the signed parameters, through the proxy choice; the stop (when given) cuts it.
    static CAnswer PostSigned(const std::string& address, const OAuthSigning::CCredentials& credentials,
                              const CProxyChoice& proxy, HttpTransfer::CStop* stop);
    // A GET with the signed parameters in the Authorization header.
    static CAnswer GetSigned(const std::string& address, const OAuthSigning::CCredentials& credentials,
                             const CProxyChoice& proxy, HttpTransfer::CStop* stop);
    static CAnswer Perform(const std::string& address, const std::string& postBody, const std::string& authorization,
                           const CProxyChoice& proxy, HttpTransfer::CStop* stop);
    // Takes the current-user answer read with the token in: the identity, the token and a new session.
    int TakeUser(const CAnswer& answer, const CToken& token, const OAuthSigning::CCredentials& consumer);
    static OAuthSigning::CCredentials Consumer();
    // The consumer with the access token, copied under the lock; false when nobody is signed in.
    bool SigningCredentials(OAuthSigning::CCredentials* credentials) const;
    // One try; libcurl's result goes to transferError.
    int DownloadOnce(const std::string& address, const OAuthSigning::CCredentials& credentials,
                     std::string* body, std::string* headers, CRequestHandler* requestHandler,
                     int* transferError);
    static std::string Endpoint(const char* path);
    // Reads the current-user document into the identity fields; false when it is not as expected.
    bool ReadCurrentUser(const std::string& body);
    int AnswerCode(const CAnswer& answer) const;
    void DropRequestToken();

    mutable wxMutex m_lock; // guards the access token, the user's home address, the session number and its consumer
    OAuthSigning::CCredentials m_sessionConsumer; // the consumer the session signed in with; read by the transfers
    std::string m_requestTokenKey; // empty: no request token (its secret is in the secret store)
    std::string m_accessTokenKey;  // empty: nobody signed in (its secret is in the secret store)
    std::string m_verifier;
    wxString _displayName;
    wxString _guid;
    wxString _userHome;
    int _sessionId = 0;
    static int _nextSessionId;
};
