/*
 * Signs a user in to an online service with OAuth 1.0a and keeps the session. Sign-in has two
 * rounds, authorize and log in, and each is split in three: Begin gathers the input, Run does the
 * transfers, possibly on a worker, and Finish stores the result. GetAuthorizeUrl and LogIn run the
 * three parts in a row and block. Token keys live in members and their secrets in the SecretStore;
 * m_lock guards the session fields that the getters read.
 */
#include "online/VornClient.h"

#include "foundation/Constants.h"
#include "foundation/OutsideText.h"
#include "host/UserMessages.h"
#include "net/CurlLibrary.h"
#include "net/HttpProxySettings.h"
#include "net/HttpTransfer.h"
#include "net/PeerCertificate.h"
#include "net/ProxyPassword.h"
#include "net/SecretStore.h"
#include "net/ServiceSettings.h"

#include <nlohmann/json.hpp>

namespace
{
const wxString NOT_LOGGED_IN = wxS("You are not logged in.");

std::string ToText(const wxString& text)
{
    return HttpTransfer::ToCurlText(text);
}

std::string LoadSecret(const wxString& name)
{
    // Starts empty, so a secret that Load does not fill in comes back as an empty string.
    wxString secret;
    SecretStore::Get().Load(name, &secret);
    return std::string(secret.utf8_str());
}


// A string member of the account object, exactly; false when it is missing or not a string.
bool ReadMember(const nlohmann::json& account, const char* name, wxString* value)
{
    const auto member = account.find(name);
    if (member == account.end() || !member->is_string())
        return false;
    *value = wxString::FromUTF8(member->get<std::string>());
    return true;
}
} // namespace

const wxString CVornClient::MESSAGE_CAPTION = wxS("Morvane Vellumo");
const char* const CVornClient::REQUEST_TOKEN_PATH = "/oauth/request_token";
const char* const CVornClient::AUTHORIZE_PATH = "/oauth/authorize";
const char* const CVornClient::ACCESS_TOKEN_PATH = "/oauth/access_token";
const char* const CVornClient::USER_INFO_PATH = "/current-user";
const wxString CVornClient::REQUEST_TOKEN_SECRET_NAME = wxS("Online Request Token Secret");
const wxString CVornClient::ACCESS_TOKEN_SECRET_NAME = wxS("Online Access Token Secret");
int CVornClient::_nextSessionId = 0;

CVornClient* CVornClient::Instance()
{
    // Built on the first call, so the constructor's clearing of the store comes before any sign-in
    // made through this instance.
    static CVornClient client;
    return &client;
}

CVornClient::CVornClient()
{
    // A sign-in lasts one run: nothing an earlier run left in the store is used.
    SecretStore::Get().Save(REQUEST_TOKEN_SECRET_NAME, wxString());
    SecretStore::Get().Save(ACCESS_TOKEN_SECRET_NAME, wxString());
}

OAuthSigning::CCredentials CVornClient::Consumer()
{
    OAuthSigning::CCredentials consumer;
    consumer.consumerKey = ToText(ServiceSettings::OnlineConsumerKey());
    consumer.consumerSecret = ToText(ServiceSettings::OnlineConsumerSecret());
    return consumer;
}

std::string CVornClient::Endpoint(const char* path)
{
    return ToText(ServiceSettings::OnlineSignInAddress()) + path;
}

wxString CVornClient::GetUserAgent()
{
    return wxS("User-Agent: Morvane Vellumo/") + gDisplayVersion;
}

// Sorts the statuses that AnswerCode does not count as success. Everything outside the two groups,
// such as 403 or 503, is reported as NO_CONNECTION although the server did answer.
int CVornClient::GetErrorCodeFromHttpResponse(long status)
{
    if (status == 401)
        return DECLINED;
    if (status == 404 || status == 410 || status == 500)
        return SERVER_DOWN;
    return NO_CONNECTION;
}

int CVornClient::AnswerCode(const CAnswer& answer) const
{
    // Without an HTTP answer the status means nothing, and the reason Perform left in failure is
    // reported.
    if (!answer.performed)
        return answer.failure;
    if (answer.status == 200 || answer.status == 302)
        return SUCCESS;
    return GetErrorCodeFromHttpResponse(answer.status);
}

// Sends one request and collects its answer. authorization selects the kind: empty sends postBody
// as a POST, anything else sends a GET with that header and ignores postBody. stop may be null.
// performed becomes true once an HTTP answer has arrived, whatever its status.
CVornClient::CAnswer CVornClient::Perform(const std::string& address, const std::string& postBody,
                                          const std::string& authorization, const CProxyChoice& proxy,
                                          HttpTransfer::CStop* stop)
{
    CAnswer answer;
    // The sign-in host is reached over TLS only; a host of the reserved domain is never looked up.
    if (address.rfind("https://", 0) != 0 || HttpTransfer::NamesReservedHost(address))
        return answer;
    HttpTransfer::CHandle handle = HttpTransfer::NewHandle();
    if (!handle)
    {
        // A missing libcurl gets a code of its own; other causes keep the answer's default
        // failure.
        if (HttpTransfer::NoHandleResult() == CurlLibrary::NOT_LOADED)
            answer.failure = HTTP_LIBRARY_MISSING;
        return answer;
    }
    const CCurl& curl = CurlLibrary::Opened();
    // libcurl keeps a pointer to the list rather than a copy, so it has to live until the transfer
    // is over.
    HttpTransfer::CHeaderList headers;
    headers.Add(ToText(GetUserAgent()));
    if (!authorization.empty())
    {
        headers.Add("Content-Type: application/json");
        headers.Add("Authorization: OAuth " + authorization);
    }
    curl.easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.Get());
    curl.easy_setopt(handle.get(), CURLOPT_URL, address.c_str());
    // COPYPOSTFIELDS makes libcurl copy the body up to its first zero byte; form-encoded text
    // contains none.
    if (authorization.empty())
        curl.easy_setopt(handle.get(), CURLOPT_COPYPOSTFIELDS, postBody.c_str());
    else
        curl.easy_setopt(handle.get(), CURLOPT_HTTPGET, 1L);
    curl.easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &HttpTransfer::AppendBody);
    curl.easy_setopt(handle.get(), CURLOPT_WRITEDATA, &answer.body);
    PeerCertificate::Keep(handle.get());
    // A request the proxy refuses goes out again once the user gives the proxy what it asks for.
    bool refused = false;
    const auto result = static_cast<CURLcode>(ProxyPassword::PerformThrough(
        handle.get(), proxy,
        [&] {
            // The callable may run again after a proxy refusal, and AppendBody would add the new
            // answer behind the refused one.
            answer.body.clear();
            return HttpTransfer::Perform(handle.get(), stop);
        },
        [stop] { return stop && stop->IsStopped(); }, &refused));
    // Looked at before result, so a refusal is reported as such whatever code the transfer ended
    // with.
    if (refused)
    {
        answer.body.clear();
        answer.failure = PROXY_REFUSED;
        return answer;
    }
    if (result != CURLE_OK)
    {
        // Part of an answer may have arrived before the failure; it is not passed on.
        answer.body.clear();
        // A failed check of the certificate is split in two, so the user can be told whether it
        // belongs to another host or is not trusted.
        if (result == CURLE_PEER_FAILED_VERIFICATION)
            answer.failure = PeerCertificate::IsOfOtherHost(handle.get(), address) ? CERTIFICATE_OF_OTHER_HOST
                                                                                   : UNTRUSTED_CERTIFICATE;
        return answer;
    }
    curl.easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    answer.performed = true;
    return answer;
}

CVornClient::CAnswer CVornClient::PostSigned(const std::string& address,
                                             const OAuthSigning::CCredentials& credentials,
                                             const CProxyChoice& proxy, HttpTransfer::CStop* stop)
{
    std::string endpoint;
    const std::string body = OAuthSigning::SignPostBody(address, credentials, &endpoint);
    // No form means signing failed, and nothing is sent.
    if (body.empty())
        return CAnswer();
    return Perform(endpoint, body, std::string(), proxy, stop);
}

CVornClient::CAnswer CVornClient::GetSigned(const std::string& address,
                                            const OAuthSigning::CCredentials& credentials,
                                            const CProxyChoice& proxy, HttpTransfer::CStop* stop)
{
    std::string target;
    const std::string authorization = OAuthSigning::SignHeader(address, "GET", credentials, &target);
    // This stop is needed for more than the failure itself: Perform would take an empty
    // authorization as a request for a POST.
    if (authorization.empty())
        return CAnswer();
    return Perform(target, std::string(), authorization, proxy, stop);
}

// What the transfers of a sign-in step brought back: the token's answer, and for the second step the access
// token it holds (parsed on the worker: 0 or UNEXPECTED_RESPONSE) and the current user read with it.
struct CVornClient::CSignInStep::CAnswerData
{
    CAnswer token;
    int parsed = UNEXPECTED_RESPONSE;
    CToken accessToken;
    CAnswer user;
};

// The proxy choice is read here, when Begin makes the step, and not on the thread that calls Run.
CVornClient::CSignInStep::CSignInStep(bool logIn)
    : m_bLogIn(logIn), m_proxy(CProxyChoice::Read()), m_answers(std::make_shared<CAnswerData>())
{
}

// Does the step's transfers and leaves the outcome in m_answers for Finish. It works from the
// step's own copies and touches no field of the client, which is why it can run on a worker. A
// sign-in makes two requests: the token first, then the user read with that token.
void CVornClient::CSignInStep::Run(HttpTransfer::CStop* stop)
{
    // A code of 0 or more means Begin has settled the outcome already, so no request is made.
    if (m_settled >= 0)
        return;
    CAnswerData& answers = *m_answers;
    answers.token = PostSigned(m_tokenAddress, m_credentials, m_proxy, stop);
    // 200 and 302 are the statuses AnswerCode counts as success. An authorize step ends here and
    // leaves the parsing to FinishAuthorize.
    if (!m_bLogIn || !answers.token.performed || (answers.token.status != 200 && answers.token.status != 302))
        return;
    CToken* token = nullptr;
    answers.parsed = ParseToken(token, answers.token.body.c_str());
    if (answers.parsed != SUCCESS)
        return;
    // ParseToken allocates; the temporary owner frees the token once its text has been copied.
    answers.accessToken = *std::unique_ptr<CToken>(token);
    // The second request is signed with the same consumer but with the new access token in place
    // of the request token.
    OAuthSigning::CCredentials user = m_credentials;
    user.tokenKey = answers.accessToken.key;
    user.tokenSecret = answers.accessToken.secret;
    answers.user = GetSigned(m_userAddress, user, m_proxy, stop);
}

std::unique_ptr<CVornClient::CSignInStep> CVornClient::BeginAuthorize()
{
    // The former request token goes before the new one is asked for, so after a failure BeginLogIn
    // reports NO_REQUEST_TOKEN instead of trying an outdated one.
    DropRequestToken();
    m_verifier.clear();
    std::unique_ptr<CSignInStep> step(new CSignInStep(false));
    step->m_credentials = Consumer();
    // "oob" (out of band) is OAuth's callback for a program without an address to return to.
    // Written into the query, it is signed with the rest and moved to the POST body.
    step->m_tokenAddress = Endpoint(REQUEST_TOKEN_PATH) + "?oauth_callback=oob";
    return step;
}

// Keeps the request token and builds the address at which the user grants access. url is written
// on success only.
int CVornClient::FinishAuthorize(CSignInStep& step, wxString& url)
{
    const CAnswer& answer = step.m_answers->token;
    const int code = AnswerCode(answer);
    if (code != SUCCESS)
        return code;
    CToken* token = nullptr;
    if (ParseToken(token, answer.body.c_str()) != SUCCESS)
        return UNEXPECTED_RESPONSE;
    const std::unique_ptr<CToken> requestToken(token);
    // The key stays in memory and the secret goes to the store; BeginLogIn needs both again to
    // sign the exchange.
    m_requestTokenKey = requestToken->key;
    SecretStore::Keep(REQUEST_TOKEN_SECRET_NAME, wxString::FromUTF8(requestToken->secret));
    url = wxString::FromUTF8(Endpoint(AUTHORIZE_PATH) + "?oauth_token=" + OAuthSigning::Escape(m_requestTokenKey));
    return SUCCESS;
}

// Prepares the exchange of the request token, or settles the step at once when the user is logged
// in or no request token is held. The caller may run a settled step all the same: Run returns at
// once and FinishLogIn passes the code on.
std::unique_ptr<CVornClient::CSignInStep> CVornClient::BeginLogIn()
{
    std::unique_ptr<CSignInStep> step(new CSignInStep(true));
    if (IsLoggedIn())
        step->m_settled = ALREADY_LOGGED_IN;
    else if (m_requestTokenKey.empty())
        step->m_settled = NO_REQUEST_TOKEN;
    if (step->m_settled >= 0)
        return step;
    step->m_credentials = Consumer();
    step->m_credentials.tokenKey = m_requestTokenKey;
    step->m_credentials.tokenSecret = LoadSecret(REQUEST_TOKEN_SECRET_NAME);
    step->m_tokenAddress = Endpoint(ACCESS_TOKEN_PATH);
    // The verifier is what the service gave the user after consent. It is escaped because it goes
    // into a query.
    if (!m_verifier.empty())
        step->m_tokenAddress += "?oauth_verifier=" + OAuthSigning::Escape(m_verifier);
    step->m_userAddress = Endpoint(USER_INFO_PATH);
    return step;
}

int CVornClient::FinishLogIn(CSignInStep& step)
{
    if (step.m_settled >= 0)
        return step.m_settled;
    // As GetAccessToken: a refused exchange keeps the request token for another try.
    const CSignInStep::CAnswerData& answers = *step.m_answers;
    const int code = AnswerCode(answers.token);
    if (code != SUCCESS)
        return code;
    if (answers.parsed != SUCCESS)
        return UNEXPECTED_RESPONSE;
    // The exchange has used up the request token, so it goes even when reading the user fails
    // below; another try must then begin with BeginAuthorize.
    DropRequestToken();
    m_verifier.clear();
    // Reduced to the bare consumer before it is stored: the step's credentials still carry the
    // request token.
    OAuthSigning::CCredentials consumer = step.m_credentials;
    consumer.tokenKey.clear();
    consumer.tokenSecret.clear();
    return TakeUser(answers.user, answers.accessToken, consumer);
}

void CVornClient::DropRequestToken()
{
    m_requestTokenKey.clear();
    SecretStore::Get().Save(REQUEST_TOKEN_SECRET_NAME, wxString());
}

int CVornClient::GetAuthorizeUrl(wxString& url)
{
    // The same three parts a worker-based sign-in goes through, here on the calling thread,
    // without a way to stop them.
    const std::unique_ptr<CSignInStep> step = BeginAuthorize();
    step->Run(nullptr);
    return FinishAuthorize(*step, url);
}

void CVornClient::SetVerifier(const wxString& verifier)
{
    m_verifier = ToText(verifier);
}

// Takes the verifier from an address the user was sent to; empty when there is no query or no such
// parameter.
wxString CVornClient::VerifierFromAddress(const wxString& address)
{
    const std::string text = ToText(address);
    const size_t query = text.find('?');
    if (query == std::string::npos)
        return wxString();
    wxString verifier;
    // In "x?oauth_verifier=ab#y" the "?" is at 1 and the "#" at 19, so 19 - 1 - 1 = 17 characters
    // are read: "oauth_verifier=ab". Without a "#" the count becomes huge and substr stops at the
    // end of the text.
    OutsideText::Exact(
        OAuthSigning::FormValue(text.substr(query + 1, text.find('#') - query - 1), "oauth_verifier"),
        verifier);
    return verifier;
}

// Gives a new token that the caller must delete: a copy of the session's when logged in, else one
// exchanged for the request token. An exchanged token does not log the user in; LogIn has to be
// called with it. On failure token is left untouched.
int CVornClient::GetAccessToken(CToken*& token)
{
    {
        // The inner block frees m_lock before the request below, so the getters do not wait for
        // the network.
        wxMutexLocker lock(m_lock);
        if (!m_accessTokenKey.empty())
        {
            token = new CToken{m_accessTokenKey, LoadSecret(ACCESS_TOKEN_SECRET_NAME)};
            return SUCCESS;
        }
    }
    if (m_requestTokenKey.empty())
        return NO_REQUEST_TOKEN;
    OAuthSigning::CCredentials credentials = Consumer();
    credentials.tokenKey = m_requestTokenKey;
    credentials.tokenSecret = LoadSecret(REQUEST_TOKEN_SECRET_NAME);
    std::string address = Endpoint(ACCESS_TOKEN_PATH);
    if (!m_verifier.empty())
        address += "?oauth_verifier=" + OAuthSigning::Escape(m_verifier);
    const CAnswer answer = PostSigned(address, credentials, CProxyChoice::Read(), nullptr);
    const int code = AnswerCode(answer);
    if (code != SUCCESS)
        return code;
    if (ParseToken(token, answer.body.c_str()) != SUCCESS)
        return UNEXPECTED_RESPONSE;
    // Reached only with a usable token; the returns above keep request token and verifier for
    // another try.
    DropRequestToken();
    m_verifier.clear();
    return SUCCESS;
}

// With null the whole exchange is run; with a token, that token is used to read the user. The
// token stays the caller's.
int CVornClient::LogIn(CToken* token)
{
    if (!token)
    {
        const std::unique_ptr<CSignInStep> step = BeginLogIn();
        step->Run(nullptr);
        return FinishLogIn(*step);
    }
    if (IsLoggedIn())
        return ALREADY_LOGGED_IN;
    // Two sets are needed: the bare consumer is kept with the session, the copy with the token
    // signs this request.
    const OAuthSigning::CCredentials consumer = Consumer();
    OAuthSigning::CCredentials credentials = consumer;
    credentials.tokenKey = token->key;
    credentials.tokenSecret = token->secret;
    return TakeUser(GetSigned(Endpoint(USER_INFO_PATH), credentials, CProxyChoice::Read(), nullptr), *token, consumer);
}

// Opens the session, the last part of both ways to log in. The user must be read first: a token
// that cannot fetch its user leaves the client logged out.
int CVornClient::TakeUser(const CAnswer& answer, const CToken& token, const OAuthSigning::CCredentials& consumer)
{
    const int code = AnswerCode(answer);
    if (code != SUCCESS)
        return code;
    if (!ReadCurrentUser(answer.body))
        return UNEXPECTED_RESPONSE;
    // Stored before the key is set, because a key that is not empty is what counts as logged in.
    SecretStore::Keep(ACCESS_TOKEN_SECRET_NAME, wxString::FromUTF8(token.secret));
    wxMutexLocker lock(m_lock);
    m_sessionConsumer = consumer;
    m_accessTokenKey = token.key;
    // Counted up before use, so the first session is 1 and a later sign-in, even of the same user,
    // gets another number.
    _sessionId = ++_nextSessionId;
    return SUCCESS;
}

bool CVornClient::ReadCurrentUser(const std::string& body)
{
    {
        // Cleared before parsing, so an unusable answer does not leave the former user's data. The
        // block lets go of m_lock, which is taken again below.
        wxMutexLocker lock(m_lock);
        _guid.clear();
        _displayName.clear();
        _userHome.clear();
    }
    // The values are gathered here first, and the members change together once every one of them
    // has proved good.
    wxString guid, displayName, userHome;
    // The false turns exceptions off: broken JSON gives a discarded value, which is no object and
    // fails the next test.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object())
        return false;
    const auto account = document.find("account");
    // Accepts {"account": {"guid": "g", "displayName": "d", "userHome": "h"}}; a missing, empty or
    // non-text value among the three rejects the answer.
    if (account == document.end() || !account->is_object() || !ReadMember(*account, "guid", &guid) ||
        !ReadMember(*account, "displayName", &displayName) || !ReadMember(*account, "userHome", &userHome) ||
        guid.empty() || displayName.empty() || userHome.empty())
        return false;
    wxMutexLocker lock(m_lock);
    _guid = guid;
    _displayName = displayName;
    _userHome = userHome;
    return true;
}

void CVornClient::LogOut()
{
    // IsLoggedIn takes and frees m_lock itself, so it has to be called before the lock below.
    if (!IsLoggedIn())
        return;
    DropRequestToken();
    SecretStore::Get().Save(ACCESS_TOKEN_SECRET_NAME, wxString());
    wxMutexLocker lock(m_lock);
    // Emptying the key is what ends the session. _guid and _sessionId keep their last values.
    m_accessTokenKey.clear();
    _userHome.clear();
    _displayName.clear();
}

bool CVornClient::CheckLoggedIn()
{
    if (IsLoggedIn())
        return true;
    // The message is shown here, so a caller just has to give up on false.
    Host::Ask(NOT_LOGGED_IN, CVornClient::MESSAGE_CAPTION, wxOK);
    return false;
}

// Reads an answer such as "oauth_token=k&oauth_token_secret=s". token is set on success only and
// then belongs to the caller; a null body counts as empty.
int CVornClient::ParseToken(CToken*& token, const char* body)
{
    const std::string form = body ? body : "";
    // FormValue matches the name with its "=", so "oauth_token_secret=" is not taken for this
    // parameter.
    const std::string key = OAuthSigning::FormValue(form, "oauth_token");
    const std::string secret = OAuthSigning::FormValue(form, "oauth_token_secret");
    // The secret is kept as text: a token that is no text is no token.
    if (key.empty() || secret.empty() || !OutsideText::IsUtf8(key) || !OutsideText::IsUtf8(secret))
        return UNEXPECTED_RESPONSE;
    token = new CToken{key, secret};
    return SUCCESS;
}

bool CVornClient::IsLoggedIn() const
{
    wxMutexLocker lock(m_lock);
    return !m_accessTokenKey.empty();
}

wxString CVornClient::GetDisplayName() const
{
    // The getters copy under the lock, since a sign-in or log-out on another thread may be
    // replacing the text.
    wxMutexLocker lock(m_lock);
    return _displayName;
}

wxString CVornClient::GetGuid() const
{
    wxMutexLocker lock(m_lock);
    return _guid;
}

wxString CVornClient::GetUserHome() const
{
    wxMutexLocker lock(m_lock);
    return _userHome;
}

int CVornClient::GetSessionId() const
{
    wxMutexLocker lock(m_lock);
    return _sessionId;
}

// Fills a token the caller supplies, which must not be null; when logged out it returns false and
// leaves the token as it was. Unlike GetAccessToken it makes no request.
bool CVornClient::CopyAccessToken(CToken* token) const
{
    wxMutexLocker lock(m_lock);
    if (m_accessTokenKey.empty())
        return false;
    token->key = m_accessTokenKey;
    token->secret = LoadSecret(ACCESS_TOKEN_SECRET_NAME);
    return true;
}
