// The program's entry: the toolkit's entry with the command line, whose application factory checks the
// toolkit's build options, installs the editors and creates the application object.
#include "app/App.h"
#include "editors/EditorsFactory.h"

namespace
{
wxAppConsole* CreateApp()
{
    wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "Vellumo");
    InstallEditors();
    return new CApp;
}

wxAppInitializer initializer(CreateApp);
} // namespace

wxIMPLEMENT_WXWIN_MAIN
