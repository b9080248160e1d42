// The program's entry: what the command line asks of the terminal is answered first; otherwise the toolkit's
// entry runs, whose application factory checks the toolkit's build options, installs the editors and creates
// the application object.
#include "app/App.h"
#include "app/CommandLine.h"
#include "editors/EditorsFactory.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
// The status of a command line the program cannot take.
constexpr int EXIT_USAGE = 2;

wxAppConsole* CreateApp()
{
    wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "Vellumo");
    InstallEditors();
    return new CApp;
}

wxAppInitializer initializer(CreateApp);

// Whether the desktop names a display for the toolkit to open.
bool DisplayNamed()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    wxDISABLE_DEBUG_SUPPORT();
    std::vector<wxString> args;
    for (int i = 0; i < argc; ++i)
        args.emplace_back(argv[i], wxConvWhateverWorks);
    const CTerminalAnswer answer = TerminalAnswer(argc, args.data(), DisplayNamed());
    if (!answer.text.empty())
    {
        std::fputs(answer.text.utf8_str(), answer.error ? stderr : stdout);
        return answer.error ? EXIT_USAGE : EXIT_SUCCESS;
    }
    return wxEntry(argc, argv);
}
