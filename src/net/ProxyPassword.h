#pragma once

#include "net/HttpProxySettings.h"

#include <wx/string.h>

#include <functional>

typedef void CURL;

// What the program does when the proxy refuses a request for want of its credentials (HTTP 407): it asks the
// user for them once, on the main thread, however many transfers were refused meanwhile, and those transfers
// go on with the answer. Credentials the user gave nothing new for are not sent again: a transfer that would
// use them is refused at once, without asking the proxy, until the proxy settings change.
namespace ProxyPassword
{
// Whether the proxy refused the transfer just performed on handle through choice: a 407 to the tunnel's
// CONNECT or to the request itself.
bool Refused(CURL* handle, const CProxyChoice& choice);

// Whether a transfer through choice is not to be made: the proxy refused these credentials and the user gave
// no others.
bool IsDeclined(const CProxyChoice& choice);

// After the proxy refused a transfer made through *choice: asks the user for the proxy's password unless they
// declined these credentials already. The main thread asks at once; any other thread has the main thread
// ask (one question for every transfer refused meanwhile) and waits for the answer, checking stopped and the
// program's end. True when other settings now hold (*choice then takes them) and the transfer may be made
// again; false when the user gave nothing new, or the wait was stopped.
bool Renew(CProxyChoice* choice, const std::function<bool()>& stopped);

// Makes a transfer on handle through the proxy choice as every request of the program's own does: the choice
// is applied to the handle, then attempt readies whatever a new try needs and performs the transfer,
// answering libcurl's code. When the proxy refuses it for want of credentials, the user is asked (Renew)
// and the transfer is made again with what they give. Answers the last attempt's code; *refused is true
// when the proxy refused and the user gave nothing new, had declined these credentials already (nothing is
// sent then), or stopped turned true while the answer was awaited.
int PerformThrough(CURL* handle, CProxyChoice choice, const std::function<int()>& attempt,
                   const std::function<bool()>& stopped, bool* refused);

// What a message says of a request that the proxy refused through choice: which proxy, what it wants and
// where to give it.
wxString RefusalText(const CProxyChoice& choice);

// The user saved the proxy settings: credentials declined before may be tried again.
void Forget();
} // namespace ProxyPassword
