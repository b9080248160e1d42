/*
 * Checks the log of opened themes: the text of its start and end records, how they are appended to
 * the file, and what happens when the file cannot be written. The record functions only format
 * text from the time they are given, so a fixed time makes the output exact; Append does the
 * writing.
 */
#include "app/document/OpenLog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/log.h>

namespace
{
// Day, hour, minute and second have one digit each, so the records show that they are padded with
// zeros.
const wxDateTime kTime(5, wxDateTime::Mar, 2010, 9, 7, 3);

TEST(OpenLog, RecordsNameTheFileTheModelAndTheTime)
{
    EXPECT_EQ(
        OpenLog::StartRecord(kTime, wxS("my.thm"), wxS("Morvane C195")),
        "Mar 05 09:07:03 Start open theme my.thm\nMar 05 09:07:03 Selected phone model: Morvane C195\n");
    EXPECT_EQ(OpenLog::EndRecord(kTime, wxS("my.thm")),
              "Mar 05 09:07:03 End open theme my.thm\nMar 05 09:07:03 ---\n");
}

TEST(OpenLog, AppendsEachRecordInUtf8)
{
    TempDir dir;
    const std::string log = dir / "open.log";
    EXPECT_TRUE(OpenLog::Append(log, OpenLog::StartRecord(kTime, wxS("Zoë.thm"), wxS("M"))));
    EXPECT_TRUE(OpenLog::Append(log, OpenLog::EndRecord(kTime, wxS("Zoë.thm"))));
    // Both records must be there, so the second call may not overwrite the first. The "ë" takes
    // two bytes, C3 AB.
    EXPECT_EQ(ReadFileBytes(log),
              "Mar 05 09:07:03 Start open theme Zo\xc3\xab.thm\nMar 05 09:07:03 Selected phone "
              "model: M\nMar 05 09:07:03 End open theme Zo\xc3\xab.thm\nMar 05 09:07:03 ---\n");
}

// Collects what reaches the toolkit's log.
class CollectingLog : public wxLog
{
public:
    wxString text;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { text += message + "\n"; }
};

TEST(OpenLog, AnUnwritableLogIsReportedToTheToolkitLog)
{
    auto* collected = new CollectingLog;
    // The target is global to the toolkit, so the previous one is put back before the checks and
    // before the collector is deleted.
    wxLog* previous = wxLog::SetActiveTarget(collected);
    const bool written = OpenLog::Append(wxS("/nonexistent/folder/open.log"), wxS("record\n"));
    wxLog::SetActiveTarget(previous);
    EXPECT_FALSE(written);
    // Searched for rather than compared, since the toolkit may put a time stamp before the
    // message.
    EXPECT_NE(collected->text.Find(wxS("File /nonexistent/folder/open.log could not be opened for writing")),
              wxNOT_FOUND)
        << collected->text;
    delete collected;
}
} // namespace
