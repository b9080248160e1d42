#include "app/ToolkitOptions.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

// The program asks the toolkit to paint its windows in memory and gives the environment back once the
// toolkit has read it, so that the programs it starts get the user's settings; a setting of the user's own
// stands.
TEST(ToolkitOptions, WindowsArePaintedInMemoryUnlessTheUserSaysOtherwise)
{
    const wxString variable = wxS("GDK_RENDERING");
    wxString saved;
    const bool had = wxGetEnv(variable, &saved);
    wxUnsetEnv(variable);

    ToolkitOptions::PaintInMemory();
    wxString value;
    EXPECT_TRUE(wxGetEnv(variable, &value));
    EXPECT_EQ(value, wxS("image"));
    ToolkitOptions::RestoreEnvironment();
    EXPECT_FALSE(wxGetEnv(variable, nullptr));

    wxSetEnv(variable, wxS("similar"));
    ToolkitOptions::PaintInMemory();
    ToolkitOptions::RestoreEnvironment();
    EXPECT_TRUE(wxGetEnv(variable, &value));
    EXPECT_EQ(value, wxS("similar"));

    if (had)
        wxSetEnv(variable, saved);
    else
        wxUnsetEnv(variable);
}
