// Entry point of the suites that need a display (run under xvfb-run): a real toolkit application
// whose event loop the tests drive themselves (wxYield, ProcessPendingEvents).
#include "foundation/PictureDecoding.h"
#include "support/AssertHandler.h"
#include "support/ScriptedHost.h"
#include "support/SuiteFolder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        InitImageHandlers();
        return true;
    }
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!EnterSuiteBuildFolder())
        return 1;
    // Listing the tests (as the build does to register them) needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        std::fprintf(stderr, "The toolkit did not start: no display at \"%s\"?\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    InstallTestAssertHandler();
    InstallScriptedHostForEachTest();
    wxLog::SetActiveTarget(new wxLogStderr);
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
