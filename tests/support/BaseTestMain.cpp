// Entry point of the headless test suites: the toolkit's base library, no display.
#include "support/AssertHandler.h"
#include "support/ScriptedHost.h"
#include "support/SuiteFolder.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!EnterSuiteBuildFolder())
        return 1;
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    InstallTestAssertHandler();
    InstallScriptedHostForEachTest();
    wxLog::SetActiveTarget(new wxLogStderr);
    return RUN_ALL_TESTS();
}
