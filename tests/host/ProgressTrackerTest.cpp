/*
 * Checks that CProgressTracker adds up the steps it is given and hands each new total to
 * UpdateProgress, using a subclass that records the calls.
 */
#include "host/ProgressTracker.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
class RecordingTracker : public CProgressTracker
{
public:
    bool UpdateProgress(int position, const wxString& text) override
    {
        reports.emplace_back(position, text);
        return true;
    }
    std::vector<std::pair<int, wxString>> reports;
};
} // namespace

TEST(ProgressTracker, StepsReportTheRunningTotal)
{
    RecordingTracker tracker;
    EXPECT_TRUE(tracker.Step(1, "Reading the phone database"));
    tracker.Step(1, "");
    tracker.Step(0, "Loading previews");
    tracker.Step(-2, "");
    // Totals after each step: 1, 1 + 1 = 2, 2 + 0 = 2, 2 - 2 = 0.
    const std::vector<std::pair<int, wxString>> expected = {
        {1, "Reading the phone database"}, {2, ""}, {2, "Loading previews"}, {0, ""}};
    EXPECT_EQ(tracker.reports, expected);
    EXPECT_EQ(tracker.GetTotal(), 0);
}
