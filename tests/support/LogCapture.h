#pragma once

#include <wx/log.h>

#include <vector>

// Collects the messages logged while it lives, the errors among them apart.
class LogCapture : public wxLog
{
public:
    LogCapture() : m_pPrevious(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(m_pPrevious); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every message, one a line.
    wxString Text() const
    {
        wxString text;
        for (const wxString& message : m_messages)
            text += message + wxS("\n");
        return text;
    }
    // How many messages contain the text.
    int Count(const wxString& text) const
    {
        int count = 0;
        for (const wxString& message : m_messages)
            count += message.Contains(text) ? 1 : 0;
        return count;
    }
    const std::vector<wxString>& Errors() const { return m_errors; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        m_messages.push_back(message);
        if (level <= wxLOG_Error)
            m_errors.push_back(message);
    }

private:
    wxLog* m_pPrevious;
    std::vector<wxString> m_messages;
    std::vector<wxString> m_errors;
};
