// The desktop entry and the description of the theme file types that the install puts where file managers
// find them.
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include <set>

namespace
{
const std::string kDataFolder = VELLUMO_DATA_DIR;

TEST(DesktopEntry, IsValidForTheDesktop)
{
    if (RunTool("command -v desktop-file-validate > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    const std::string output =
        CaptureTool("desktop-file-validate '" + kDataFolder + "/vellumo.desktop' 2>&1; echo status $?");
    EXPECT_EQ(output, "status 0\n");
}

TEST(DesktopEntry, OffersTheProgramForEveryTypeItDescribes)
{
    const std::string entry = ReadFileBytes(kDataFolder + "/vellumo.desktop");
    // The file manager passes one file, which a running instance takes over.
    EXPECT_NE(entry.find("\nExec=vellumo %f\n"), std::string::npos) << entry;

    wxXmlDocument mime;
    ASSERT_TRUE(mime.Load(kDataFolder + "/vellumo-mime.xml"));
    std::set<wxString> globs;
    for (wxXmlNode* type = mime.GetRoot()->GetChildren(); type; type = type->GetNext())
    {
        if (type->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = type->GetAttribute(wxS("type"));
        EXPECT_NE(entry.find(std::string(name.utf8_str()) + ";"), std::string::npos) << name;
        for (wxXmlNode* child = type->GetChildren(); child; child = child->GetNext())
        {
            if (child->GetName() == wxS("glob"))
                globs.insert(child->GetAttribute(wxS("pattern")));
        }
    }
    // The types the program opens and saves. A ".cab" theme is a plain cabinet to the desktop: the program
    // offers itself for the system's cabinet type without claiming every "*.cab" file as a theme.
    EXPECT_EQ(globs, (std::set<wxString>{wxS("*.thm"), wxS("*.utz"), wxS("*.tdf"), wxS("*.tsk")}));
    EXPECT_NE(entry.find("application/vnd.ms-cab-compressed;"), std::string::npos) << entry;
}
} // namespace
