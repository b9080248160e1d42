#include "app/ToolkitOptions.h"

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace
{
// The variables the program sets for the toolkit, which reads them once, when it opens the display.
struct CVariable
{
    const wxChar* name;
    bool set;
};
CVariable g_variables[] = {{wxS("GDK_GL"), false}, {wxS("GDK_RENDERING"), false}};

// Sets the variable unless the user has set it.
void SetVariable(CVariable& variable, const wxString& value)
{
    if (!wxGetEnv(variable.name, nullptr))
        variable.set = wxSetEnv(variable.name, value);
}
} // namespace

void ToolkitOptions::SkipGlDriver()
{
    SetVariable(g_variables[0], wxS("disable"));
}

void ToolkitOptions::PaintInMemory()
{
    SetVariable(g_variables[1], wxS("image"));
}

void ToolkitOptions::RestoreEnvironment()
{
    for (CVariable& variable : g_variables)
    {
        if (variable.set)
            wxUnsetEnv(variable.name);
        variable.set = false;
    }
}

void ToolkitOptions::LogAssertions()
{
    wxSetAssertHandler(LogAssertion);
}

void ToolkitOptions::LogAssertion(const wxString& file, int line, const wxString& function,
                                  const wxString& condition, const wxString& message)
{
    wxLogGeneric(wxLOG_Debug, wxS("Toolkit assertion \"%s\" failed in %s (%s:%d): %s"), condition, function, file,
                 line, message);
}
