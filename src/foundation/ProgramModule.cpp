#include "foundation/ProgramModule.h"

#include <map>
#include <memory>

#include <wx/dynlib.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

void* ProgramModuleFunction(const wxString& name, const char* symbol)
{
    // Each module is tried once, whether it opened or not. Never destroyed: objects of a module may outlive
    // the program's static objects, and destroying a library object unloads its module.
    static auto& modules = *new std::map<wxString, std::unique_ptr<wxDynamicLibrary>>;
    std::unique_ptr<wxDynamicLibrary>& module = modules[name];
    if (!module)
    {
        module = std::make_unique<wxDynamicLibrary>();
        const wxString folder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
        const wxString path = folder + wxFILE_SEP_PATH + name + wxDynamicLibrary::GetDllExt(wxDL_MODULE);
        wxLogNull quiet;
        if (wxFileName::FileExists(path))
            module->Load(path, wxDL_NOW);
    }
    if (!module->IsLoaded() || !module->HasSymbol(symbol))
        return nullptr;
    return module->GetSymbol(symbol);
}
