#pragma once

#include "phone/Obex.h"
#include "phone/SerialPort.h"
#include "support/FakePhone.h"

#include <wx/arrstr.h>

#include <memory>
#include <string>
#include <vector>

// An OBEX client for the tests: its writes pause 30 ms, which keeps the runs quick, and its reads wait up to
// 10 s, so that no answer is missed on a busy machine. Made for a phone, it follows the phone's clock: each
// answer the phone keeps back on purpose lets the client's wait time out at once, while the client lives.
class PhoneClient
{
public:
    PhoneClient() : PhoneClient(nullptr) {}
    explicit PhoneClient(FakePhone& phone) : PhoneClient(&phone) {}
    ~PhoneClient()
    {
        if (m_phone)
            m_phone->WhenWithheld(nullptr);
    }
    PhoneClient(const PhoneClient&) = delete;
    PhoneClient& operator=(const PhoneClient&) = delete;

    CObex* get() const { return m_client.get(); }
    CObex* operator->() const { return get(); }
    CObex& operator*() const { return *get(); }
    CSerialPortBasic& Port() const { return *m_port; }

private:
    explicit PhoneClient(FakePhone* phone) : m_phone(phone)
    {
        SerialTiming timing;
        timing.pauseAfterWriteMs = 30;
        auto port = std::make_unique<CSerialPortBasic>(timing);
        m_port = port.get();
        m_client = std::make_unique<CObex>(std::move(port));
        if (m_phone)
            m_phone->WhenWithheld([port = m_port] { port->TimeOutNow(); });
    }

    FakePhone* m_phone;
    CSerialPortBasic* m_port;
    std::unique_ptr<CObex> m_client;
};

// Names as UTF-8 strings, in order, for comparing with what a test expects.
inline std::vector<std::string> Utf8Names(const wxArrayString& names)
{
    std::vector<std::string> out;
    for (const wxString& name : names)
        out.push_back(name.ToStdString(wxConvUTF8));
    return out;
}
