// A ".tdf" theme read by the S60 package builder as a package build reads it: the colours, the sounds and the
// pictures its description names. The first byte chooses how the rest is taken: below 0x80 "Theme.xml", in
// place of the one in the sample theme's own file beside its media; from 0x80 a whole theme file. With bit 6
// set the pictures are also cut into the skin's bitmaps and masks (slow: each is written as a file; the tool
// that would take them is not there to run).
#include "FuzzSupport.h"
#include "SampleThemes.h"
#include "foundation/Tar.h"
#include "s60/SisPackager.h"
#include "theme/PhoneDb.h"

#include <wx/ffile.h>
#include <wx/mstream.h>

namespace
{
const uint8_t WHOLE_FILE = 0x80;
const uint8_t SKIN_BITMAPS = 0x40;

const CTar& Kit()
{
    static const std::unique_ptr<CTar> kit = []
    {
        const std::string bytes = fuzz::WriteTheme(*fuzz::SampleTheme(fuzz::TdfModel()));
        wxMemoryInputStream in(bytes.data(), bytes.size());
        auto tar = std::make_unique<CTar>();
        tar->Read(in);
        return tar;
    }();
    return *kit;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SisPackager* packager = []
    {
        fuzz::Start();
        fuzz::InstallThemeServices();
        Kit();
        return new SisPackager(wxS("/nonexistent/S60/"));
    }();
    if (size < 1)
        return 0;
    std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!(data[0] & WHOLE_FILE))
    {
        const auto description = [](const CMemoryFile& member)
        { return member.GetName().AfterLast('.').IsSameAs(wxS("xml"), false); };
        file = fuzz::WithMember(Kit(), std::make_unique<CTar>(), wxString(Phones::models[fuzz::TdfModel()].name),
                                description, data + 1, size - 1);
    }
    const wxString path = packager->GetWorkFolder() + wxS("fuzz.tdf");
    {
        wxFFile out(path, wxS("wb"));
        out.Write(file.data(), file.size());
    }
    packager->SetThemeFile(path);
    fuzz::Refusing([] { packager->ReadColors(); });
    fuzz::Refusing([] { packager->ReadAndCreateSounds(); });
    if (data[0] & SKIN_BITMAPS)
        fuzz::Refusing([] { packager->WriteThemePackageMBM(); });
    return 0;
}
