/*
 * Routes wxWidgets assertions into GoogleTest as non-fatal failures at the asserting line, so the
 * running test is marked failed but carries on.
 */
#include "support/AssertHandler.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace
{
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}
} // namespace

void InstallTestAssertHandler()
{
    wxSetAssertHandler(FailOnAssert);
}
