// A cabinet: its members, and what it sets in a theme of the ".tsk" model when opened as a ".tsk" theme file;
// then the same bytes as a Windows CE setup file on their own.
#include "FuzzSupport.h"
#include "SampleThemes.h"
#include "formats/Cab.h"
#include "formats/TskFile.h"
#include "theme/ThemeFile.h"

#include <wx/mstream.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<CTheme> theme = []
    {
        fuzz::Start();
        fuzz::InstallThemeServices();
        return fuzz::SampleTheme(fuzz::TskModel());
    }();
    fuzz::ReadArchive<CCab>(data, size);
    fuzz::Refusing(
        [&]
        {
            wxMemoryInputStream stream(data, size);
            theme->GetFormatFile()->Read(stream, *theme);
        });
    fuzz::Refusing([&] { CTskFile::ReadRegistryValues(data, size); });
    return 0;
}
