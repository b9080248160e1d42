// A ".cab" theme file read as the program opens one into a theme of the ".cab" phone model: the cabinet, and
// the provisioning document that tells which of its pictures go where. The first byte chooses how the rest
// is taken: below 0x80 the provisioning document, in place of the one in the sample theme's own cabinet
// beside its pictures; from 0x80 a whole cabinet.
#include "FuzzSupport.h"
#include "SampleThemes.h"
#include "formats/Cab.h"
#include "theme/ThemeFactory.h"
#include "theme/ThemeFile.h"

#include <wx/mstream.h>

namespace
{
const uint8_t WHOLE_FILE = 0x80;

const CCab& Kit()
{
    static const std::unique_ptr<CCab> kit = []
    {
        auto theme = fuzz::SampleTheme(fuzz::CabModel());
        theme->SetSaveName(wxS("Harbour"));
        return fuzz::WrittenCabinet(*theme);
    }();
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
        return fuzz::SampleTheme(fuzz::CabModel());
    }();
    if (size < 1)
        return 0;
    std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!(data[0] & WHOLE_FILE))
    {
        const auto provisioning = [](const CMemoryFile& member)
        { return member.GetName().AfterLast('.').IsSameAs(wxS("xml"), false); };
        file = fuzz::WithMember(Kit(), std::make_unique<CCab>(), wxString(), provisioning, data + 1, size - 1);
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
