#pragma once

#include "phone/FolderListing.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ISerialPort;
class wxMemoryOutputStream;

// The program's OBEX client: it switches the phone's modem port into OBEX with "AT+CPROT=0", connects to
// the phone's folder-browsing service, moves through its folders, sends a file (PUT), fetches a file or a
// folder listing (GET) and disconnects. Every request is one write (which pauses for the phone to answer)
// and every reply is read as a whole packet within the port's reply time-out; a reply that never comes,
// a short or malformed one, or one the phone marks as an error ends the operation with false. Each request
// blocks the caller, so the program runs them on a worker thread (PhoneJob), one at a time; Cancel may
// come from any thread.
class CObex
{
public:
    // Room for the largest packet OBEX allows.
    static constexpr int REPLY_BUFFER_SIZE = 65535;
    // The most a fetched file or folder listing may hold.
    static constexpr size_t MAX_OBJECT_SIZE = 64 * 1024 * 1024;
    // A GET is given up when the phone answers Continue this many times in a row without any data.
    static constexpr int MAX_EMPTY_ROUNDS = 8;
    // Told, on the thread of the transfer, how many bytes of the file being sent or fetched have gone or
    // come, of total (the file's size; 0 while the phone has not said it).
    using ProgressListener = std::function<void(size_t done, size_t total)>;

    // The program's client, created on first use with a closed serial port; it lives until the program
    // ends.
    static CObex* GetInstance();

    explicit CObex(std::unique_ptr<ISerialPort> port);
    ~CObex();
    CObex(const CObex&) = delete;
    CObex& operator=(const CObex&) = delete;

    // Opens the port named (its path below /dev, see ModemPorts) and sets the line up; an empty name
    // opens the port that opened last. A port that does not open is forgotten.
    bool ConnectPort(const wxString& name);
    // Closes the port; the port stays remembered.
    void ClosePort();
    bool IsOpen() const;
    // The device path of the port that opened last; empty when none is remembered.
    const wxString& GetPortPath() const { return m_strPortPath; }
    // Forgets the port, so that the next ConnectPort with an empty name fails and the user is asked again.
    void ForgetPort() { m_strPortPath.clear(); }

    bool OpConnect();
    bool OpSetPathRoot();
    bool OpSetPathDir(const wxString& name);
    // Appends the sub-folders and files of the current folder. False when no listing was read; unless the
    // operation was cancelled, GetListingError() then says why. The same as OpGetFolderListingDocument
    // followed by ReadFolderListing.
    bool OpGetFolderListing(wxArrayString& folders, wxArrayString& files);
    // Fetches the current folder's listing document into listing (appended to).
    bool OpGetFolderListingDocument(wxMemoryOutputStream& listing);
    // Reads a listing document so fetched and appends the names it holds; the sizes it gives its files are
    // what OpGetFile expects of them when the phone does not say.
    bool ReadFolderListing(const wxMemoryOutputStream& listing, wxArrayString& folders, wxArrayString& files);
    const wxString& GetListingError() const { return m_listingError; }
    // Sends the bytes written into data as the file name in the current folder; true once the phone
    // confirmed the last packet. False otherwise; unless the operation was cancelled, GetTransferError() then
    // says why.
    bool OpPutFile(const wxMemoryOutputStream& data, const wxString& name);
    // Fetches the file name of the current folder into GetFileStream(). The progress reported is of the size
    // the phone gives in its reply, else of the one the last listing read gave. False when the file did not
    // come whole; unless the operation was cancelled, GetTransferError() then says why.
    bool OpGetFile(const wxString& name);
    // Why the last file sent or fetched did not arrive, in words that follow a colon ("the phone stopped
    // answering"); empty after one that did, and after a cancel.
    const wxString& GetTransferError() const { return m_transferError; }
    bool OpDisconnect();
    bool OpAbort();

    // The file fetched by the last OpGetFile (after a failure, the part that arrived); null before the first.
    const wxMemoryOutputStream* GetFileStream() const { return m_pFileStream.get(); }
    // The phone's largest packet, from the last CONNECT reply; 0 before.
    int GetMaxPacketLength() const { return m_nMaxPacketLength; }

    // Ends the operation under way at once: its wait ends and every request fails until ClearCancel.
    void Cancel();
    bool IsCancelled() const { return m_bCancelled; }
    void ClearCancel();
    // Whether the last reply waited for did not come whole: the phone stopped answering (or the wait was
    // cancelled).
    bool HasStoppedAnswering() const { return m_bStopped; }
    void SetProgressListener(ProgressListener listener) { m_progressListener = std::move(listener); }

    // Pieces of the wire format.
    static bool IsSuccess(const unsigned char* reply) { return reply[0] == 0xA0; }
    static bool IsContinue(const unsigned char* reply) { return reply[0] == 0x90; }
    // The offset of the first header with that id among the headers from start to end (the packet's length
    // or the bytes received, whichever is less); HEADER_ABSENT when there is none, HEADER_MALFORMED when a
    // header before it runs past the end.
    static constexpr int HEADER_ABSENT = -1;
    static constexpr int HEADER_MALFORMED = -2;
    static int GetHeaderPos(const unsigned char* packet, int start, int end, unsigned char id);
    // name in UTF-16, big-endian, with its two-byte zero.
    static std::vector<unsigned char> NameToUTF16(const wxString& name);

private:
    using Packet = std::vector<unsigned char>;

    // Sends a request on a quiet line (input left over from an earlier reply is dropped first).
    void Send(const Packet& request);
    // Reads one reply packet into the reply buffer (cleared first): until its declared length arrived, the
    // buffer is full or a read brings nothing (which HasStoppedAnswering then tells). Answers the bytes of
    // the packet received.
    int ReceivePacket();
    // Reads a reply to a GET: its bytes, with last telling whether it is the Success that ends the object;
    // -1 for a reply that is neither Success nor Continue, or none at all.
    int ReceiveGetReply(bool& last);
    // Sends the request and answers whether the reply is Success.
    bool Request(const Packet& request);
    // Appends the data of the header at pos of the reply to stream, within limit bytes in all.
    static bool AppendHeaderData(const unsigned char* reply, int pos, wxMemoryOutputStream& stream);
    int DeclaredLength(int received) const;
    // Fails the listing with the reason the user is told ("The phone's folder listing could not be read:
    // reason."); none after a cancel, when the phone stopped answering that is the reason.
    bool FailListing(const wxString& reason);
    // Fails the send or fetch with the reason the user is told; none after a cancel. After a reply that did
    // not come whole the reason is that the phone stopped answering, after an error reply that the phone
    // refused the file.
    bool FailTransfer(const wxString& reason);
    bool FailOnReply();
    void ReportProgress(size_t done, size_t total) const;

    std::array<unsigned char, REPLY_BUFFER_SIZE> m_reply = {};
    std::array<unsigned char, 4> m_connectionId = {};
    std::unique_ptr<ISerialPort> m_pPort;
    XMLParser m_listingReader;
    int m_nMaxPacketLength = 0;
    wxString m_strPortPath;
    std::unique_ptr<wxMemoryOutputStream> m_pFileStream;
    wxString m_listingError;
    wxString m_transferError;
    // The file sizes of the last listing read.
    std::map<wxString, size_t> m_listedSizes;
    std::atomic<bool> m_bCancelled{false};
    bool m_bStopped = false;
    ProgressListener m_progressListener;
};
