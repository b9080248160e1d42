#include "app/ToolkitOptions.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/log.h>

#include <utility>
#include <vector>

namespace
{
class CRecordedLog : public wxLog
{
public:
    std::vector<std::pair<wxLogLevel, wxString>> m_records;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override { m_records.emplace_back(level, text); }
};
} // namespace

// A toolkit assertion in the program, here the one that text past U+10FFFF trips when it is encoded, goes into
// the log as a debug message, and the program goes on.
TEST(ToolkitAssertions, TheProgramLogsAFailedAssertionAndGoesOn)
{
    const wxAssertHandler_t tests = wxSetAssertHandler(nullptr);
    auto* log = new CRecordedLog;
    wxLog* previous = wxLog::SetActiveTarget(log);
    ToolkitOptions::LogAssertions();

    const wxString beyond = wxString::FromUTF8("\xF4\x92\x9E\x98");
    beyond.utf8_str();
    const std::vector<std::pair<wxLogLevel, wxString>> records = log->m_records;

    wxSetAssertHandler(tests);
    delete wxLog::SetActiveTarget(previous);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].first, wxLOG_Debug);
    EXPECT_TRUE(records[0].second.Contains(wxS("Toolkit assertion"))) << records[0].second;
    EXPECT_TRUE(records[0].second.Contains(wxS("trying to encode undefined Unicode character"))) << records[0].second;
}
