// The phone's side of a session with the program's OBEX client: the modem's answer, then the replies to a
// connect, to moving through folders, to a folder listing (read as the phone browser reads it), to fetching
// and sending a file, and to the end of the session. The input is what the serial port returns, read by
// read: each read's bytes after a two-byte big-endian count.
#include "FuzzSupport.h"
#include "phone/Obex.h"
#include "phone/SerialPort.h"

#include <wx/mstream.h>

#include <algorithm>
#include <cstring>

namespace
{
class CFuzzPort : public ISerialPort
{
public:
    CFuzzPort(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    int Open(const wxString&) override { return 0; }
    void Close() override {}
    int Init() override { return 0; }
    void Write(const void*) override {}
    void Write(const void*, int) override {}
    int Read(void* buffer) override
    {
        unsigned long count = 0;
        return Read(buffer, &count);
    }
    int Read(void* buffer, unsigned long* count) override
    {
        *count = 0;
        if (m_size - m_at < 2)
            return 1;
        size_t length = std::min<size_t>((m_data[m_at] << 8) | m_data[m_at + 1], READ_BLOCK);
        m_at += 2;
        length = std::min(length, m_size - m_at);
        std::memcpy(buffer, m_data + m_at, length);
        m_at += length;
        *count = static_cast<unsigned long>(length);
        return length ? 0 : 1;
    }
    bool IsOpen() const override { return true; }
    // The fuzzed phone answers only when asked: nothing is left over to drop.
    void DiscardInput() override {}

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    CObex obex(std::make_unique<CFuzzPort>(data, size));
    obex.OpConnect();
    obex.OpSetPathRoot();
    obex.OpSetPathDir(wxS("Pictures"));
    wxArrayString folders, files;
    obex.OpGetFolderListing(folders, files);
    obex.OpGetFile(wxS("a.jpg"));
    wxMemoryOutputStream upload;
    upload.Write("theme bytes", 11);
    obex.OpPutFile(upload, wxS("theme.thm"));
    obex.OpAbort();
    obex.OpDisconnect();
    return 0;
}
