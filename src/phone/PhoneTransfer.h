#pragma once

#include <wx/string.h>

class CObex;
class wxMemoryOutputStream;
class wxWindow;

// The two commands of the program that talk to the phone, around the OBEX client: each opens the port,
// does its transfer and closes the port again, telling the user what went wrong. Called on the main thread;
// the transfers run as phone jobs (PhoneJob), under the progress window with its Cancel, and a cancelled one
// ends without a message.
namespace PhoneTransfer
{
// Opens the phone's port: the one that worked last, else the one the user picks in the connect dialog over
// parent (a new dialog after a finished troubleshooting wizard). Says so when the chosen port does not open.
// False when no port is open: the user gave up or the port did not open. sysRoot is where the connect
// dialog looks for ports.
bool OpenPort(CObex& obex, wxWindow* parent, const wxString& sysRoot = wxS("/"));

// Sends the theme's bytes written into data to the phone's root folder as the file name over the open port,
// then closes it. Says so when no connection opens, and when the file did not arrive whole, with why (the
// phone stopped answering, refused it...); a cancelled send ends quietly. After a failed or cancelled send
// the port is forgotten, so that the next command asks for one. True when the phone confirmed the file.
bool SendFile(CObex& obex, const wxMemoryOutputStream& data, const wxString& name);

// Over the open port, lets the user pick a file in the phone browser (only files whose extension occurs in
// filter are offered) and fetches it, then closes the port. Says so when no connection opens (and forgets
// the port) or when the file does not come; the browser does not open when the phone's root folder could
// not be listed (it says why). Answers the file's name, safe to use as a file name of ours, when it
// arrived (its bytes are in obex.GetFileStream()); empty otherwise.
wxString FetchFile(CObex& obex, wxWindow* parent, const wxString& filter);
} // namespace PhoneTransfer
