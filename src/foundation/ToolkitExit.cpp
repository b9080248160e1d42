/*
 * Collects callbacks in one list and runs them from back to front when wxWidgets calls the
 * module's exit hook.
 */
#include "foundation/ToolkitExit.h"

#include <wx/module.h>

#include <utility>
#include <vector>

namespace
{
std::vector<std::function<void()>>& Releases()
{
    // Built on first use, so a registration during another file's static initialisation finds a
    // constructed list.
    static std::vector<std::function<void()>> releases;
    return releases;
}

class ToolkitExitModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override
    {
        std::vector<std::function<void()>>& releases = Releases();
        for (auto release = releases.rbegin(); release != releases.rend(); ++release)
            (*release)();
    }

private:
    wxDECLARE_DYNAMIC_CLASS(ToolkitExitModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(ToolkitExitModule, wxModule);
} // namespace

bool ReleaseAtToolkitExit(std::function<void()> release)
{
    Releases().push_back(std::move(release));
    return true;
}
