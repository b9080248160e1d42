// A home-screen ".hme" theme file read into a theme of that format: the cabinet, its provisioning document and
// its colour scheme. The first byte chooses how the rest is taken: 0 a whole cabinet; 1 the provisioning
// document and 2 the colour scheme, each in place of the one in the sample theme's own cabinet.
#include "FuzzSupport.h"
#include "SampleThemes.h"
#include "formats/Cab.h"
#include "support/HomeTheme.h"
#include "theme/ThemeFactory.h"
#include "theme/ThemeFile.h"

#include <wx/mstream.h>

namespace
{
enum Mode
{
    WHOLE_FILE,
    PROVISIONING,
    COLOUR_SCHEME,
    MODES
};

const CCab& Kit()
{
    static const std::unique_ptr<CCab> kit = fuzz::WrittenCabinet(*NewHomeTheme(wxS("Harbour")));
    return *kit;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<CTheme> theme = []
    {
        fuzz::Start();
        fuzz::InstallThemeServices();
        Kit();
        return NewHomeTheme(wxS("Harbour"));
    }();
    if (size < 1)
        return 0;
    const int mode = data[0] % MODES;
    std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    if (mode != WHOLE_FILE)
    {
        // The colour scheme is the member named T.002, the provisioning document the one ending in ".xml".
        const auto picked = [mode](const CMemoryFile& member)
        {
            const wxString extension = member.GetName().AfterLast('.').Lower();
            return mode == PROVISIONING ? extension == wxS("xml") : extension == wxS("002");
        };
        file = fuzz::WithMember(Kit(), std::make_unique<CCab>(), wxString(), picked, data + 1, size - 1);
    }
    CThemeFactory::ClearTheme(theme.get());
    fuzz::Refusing(
        [&]
        {
            wxMemoryInputStream in(file.data(), file.size());
            theme->GetFormatFile()->Read(in, *theme);
        });
    return 0;
}
