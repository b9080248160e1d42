#pragma once

#include "phone/Obex.h"
#include "phone/SerialPort.h"

#include <wx/arrstr.h>

#include <memory>
#include <string>
#include <vector>

// An OBEX client whose writes pause 30 ms and whose reads wait at most 0.3 s, which keeps the runs against
// the fake phone quick.
inline std::unique_ptr<CObex> QuickClient()
{
    SerialTiming timing;
    timing.pauseAfterWriteMs = 30;
    timing.replyTimeoutTenths = 3;
    return std::make_unique<CObex>(std::make_unique<CSerialPortBasic>(timing));
}

// Names as UTF-8 strings, in order, for comparing with what a test expects.
inline std::vector<std::string> Utf8Names(const wxArrayString& names)
{
    std::vector<std::string> out;
    for (const wxString& name : names)
        out.push_back(name.ToStdString(wxConvUTF8));
    return out;
}
