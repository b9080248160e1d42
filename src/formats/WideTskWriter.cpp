// The provisioning document of the 800x480 Windows Mobile model.
#include "formats/WideTskWriter.h"

#include "formats/HmeFile.h"
#include "formats/MobileThemeFiles.h"
#include "theme/Theme.h"

#include <cstdint>
#include <string>

namespace
{
const int VALUE_ROOM = 1024;
// One place goes to the terminator, which leaves 99 characters for a name.
const int NAME_ROOM = 100;
const char* const INSTALL = "install";
const wxString NAMED_PREFIX = wxS("Color");
} // namespace

// Each characteristic opened has to be closed in reverse order. The two Extract calls sit in the
// "%CE2%" section, itself inside "FileOperation", hence the two closes before the root's.
void CWideTskWriter::Create(const CTheme& theme)
{
    OpenRoot();
    OpenCharacteristic("Install");
    Parm("InstallPhase", INSTALL);
    Parm("OSVersionMin", "4.0");
    Parm("OSVersionMax", "6.99");
    Parm("BuildNumberMin", "0");
    Parm("BuildNumberMax", "-536870912");
    Parm("AppName", CHmeFile::ComposeValue({theme.GetSaveName()}, VALUE_ROOM).c_str());
    Parm("NoUninstall", "1");
    Parm("InstallDir", CHmeFile::ComposeValue({"%CE1%\\", theme.GetSaveName()}, VALUE_ROOM).c_str(), nullptr,
         INSTALL);
    Parm("NumDirs", "1");
    // Matches the two Extract calls below; change both together.
    Parm("NumFiles", "2");
    Parm("NumRegKeys", "3");
    Parm("NumRegVals", "11");
    Parm("NumShortcuts", "0");
    CloseCharacteristic();
    OpenCharacteristic("FileOperation");
    OpenCharacteristic("%CE2%", INSTALL);
    Characteristic("MakeDir");
    Extract("stwater_800_480.bmp", "TDYWAT~2.001");
    Extract("stwater_480_800.bmp", "TDYWAT~1.002");
    CloseCharacteristic();
    CloseCharacteristic();
    CloseRoot();
}

void CWideTskWriter::AddColor(const wxString& name, const wxColour& colour)
{
    // Each channel is widened before the shift, because a red of 128 or more moved up 24 bits
    // would not fit a signed int. Red 255, green 128, blue 0 gives 0xFF800000, written as
    // 4286578688.
    const uint32_t value =
        uint32_t(colour.Red()) << 24 | uint32_t(colour.Green()) << 16 | uint32_t(colour.Blue()) << 8;
    Parm(CHmeFile::ComposeValue({name}, NAME_ROOM).c_str(), std::to_string(value).c_str(), "integer");
}

void CWideTskWriter::AddColors(const CTheme& theme, bool named)
{
    MobileThemeFiles::ForEachWrittenColor(theme,
                                          [&](const wxString& tag, const wxColour& colour)
                                          {
                                              // Comparing with named lets one scan serve both
                                              // callers: each colour visited belongs to exactly
                                              // one of the two sets.
                                              if (tag.StartsWith(NAMED_PREFIX) == named)
                                                  AddColor(tag, colour);
                                          });
}

void CWideTskWriter::AddNamedColors(const CTheme& theme)
{
    AddColors(theme, true);
}

void CWideTskWriter::AddSystemColors(const CTheme& theme)
{
    AddColors(theme, false);
}
