/*
 * Turns a map of file names to texts into the error that checking them as a clip folder gives, and
 * helps tests edit such texts and report lists of faults through gtest.
 */
#include "ClipSupport.h"

#include <gtest/gtest.h>

#include "ClipChecks.h"
#include "support/TempDir.h"

std::string ClipDataErrorOf(const std::map<std::string, std::string>& files)
{
    TempDir dir;
    for (const auto& [name, text] : files)
        WriteFileBytes(dir / name, text);
    try
    {
        CheckClipSheets(ReadClipSheets(dir.Path()));
    }
    catch (const ClipDataError& e)
    {
        // The folder's name changes from run to run; the message keeps what follows it.
        const std::string message = e.what();
        // The + 1 drops the separator after the folder, and min keeps substr from throwing when
        // the message is shorter than the path.
        return message.substr(std::min(message.size(), dir.Path().size() + 1));
    }
    return "";
}

void FailEach(const std::vector<std::string>& faults)
{
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}
