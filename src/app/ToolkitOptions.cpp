#include "app/ToolkitOptions.h"

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace
{
// The toolkit reads it once, when it opens the display.
const wxString GL_VARIABLE = wxS("GDK_GL");
bool g_glVariableSet = false;
} // namespace

void ToolkitOptions::SkipGlDriver()
{
    if (wxGetEnv(GL_VARIABLE, nullptr))
        return;
    g_glVariableSet = wxSetEnv(GL_VARIABLE, wxS("disable"));
}

void ToolkitOptions::RestoreEnvironment()
{
    if (g_glVariableSet)
        wxUnsetEnv(GL_VARIABLE);
    g_glVariableSet = false;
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
