// A theme file read as the program opens one: a new theme of the phone model that the file names, and that
// model's format object reading the file into it. The first byte chooses how the rest is taken:
// - below 0x80: the description XML of a theme of sample model (byte % count), stored as that model's
//   format stores it, beside the members of the sample theme's own file (a zip's checksums would otherwise
//   keep every mutation away from the XML); bit 6 answers the reader's questions Yes instead of No;
// - from 0x80: a whole theme file, ".utz" when it starts as a zip does, else ".thm" or ".tdf"; the model is
//   the first whose name holds the file's id tag, else the sample model of the format.
#include "FuzzSupport.h"
#include "SampleThemes.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "foundation/Zip.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeFactory.h"
#include "theme/ThemeFile.h"

#include <wx/mstream.h>

#include <map>

namespace
{
const uint8_t WHOLE_FILE = 0x80;
const uint8_t ANSWER_YES = 0x40;

bool IsZipModel(int model)
{
    return Phones::models[model].fileType == &Phones::file_utz;
}

std::unique_ptr<CArchiveFile> NewArchive(bool zip)
{
    if (zip)
        return std::make_unique<CZip>();
    return std::make_unique<CTar>();
}

// The sample theme file of each sample model, read back into its members.
const std::map<int, std::unique_ptr<CArchiveFile>>& Kits()
{
    static const std::map<int, std::unique_ptr<CArchiveFile>> kits = []
    {
        std::map<int, std::unique_ptr<CArchiveFile>> made;
        for (int model : fuzz::SampleModels())
        {
            const std::string bytes = fuzz::WriteTheme(*fuzz::SampleTheme(model));
            wxMemoryInputStream in(bytes.data(), bytes.size());
            auto archive = NewArchive(IsZipModel(model));
            archive->Read(in);
            made[model] = std::move(archive);
        }
        return made;
    }();
    return kits;
}

// The sample theme's file with its description replaced by the bytes.
std::string WithDescription(int model, const uint8_t* data, size_t size)
{
    const auto description = [](const CMemoryFile& member)
    { return member.GetName().AfterLast('.').IsSameAs(wxS("xml"), false); };
    return fuzz::WithMember(*Kits().at(model), NewArchive(IsZipModel(model)), wxString(Phones::models[model].name),
                            description, data, size);
}

// A theme of the model as a new one is: one theme per model, built once and reset for each input, since
// building a theme costs far more than reading a file into it.
CTheme* NewTheme(int model)
{
    static std::map<int, std::unique_ptr<CTheme>> themes;
    std::unique_ptr<CTheme>& theme = themes[model];
    if (!theme)
        theme = CPhoneModels().NewTheme(model, ArrayTextId(), nullptr);
    CThemeFactory::ClearTheme(theme.get());
    return theme.get();
}

// The model a whole file names, as the program picks it before reading.
int NamedModel(const std::string& file)
{
    const bool zip = file.compare(0, 2, "PK") == 0;
    wxString tag;
    fuzz::Refusing(
        [&]
        {
            wxMemoryInputStream in(file.data(), file.size());
            tag = zip ? CZip::GetIdTag(in) : CTar::GetIdTag(in);
        });
    const CPhoneModels models;
    for (int i = 0; !tag.empty() && i < models.GetMaxModel(); ++i)
        if (IsZipModel(i) == zip && models.GetName(i).Upper().Contains(tag.Upper()))
            return i;
    for (int model : fuzz::SampleModels())
        if (IsZipModel(model) == zip)
            return model;
    return -1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    static const bool ready = []
    {
        fuzz::InstallThemeServices();
        return !Kits().empty();
    }();
    if (!ready || size < 1)
        return 0;

    int model;
    std::string file;
    if (data[0] & WHOLE_FILE)
    {
        file.assign(reinterpret_cast<const char*>(data + 1), size - 1);
        model = NamedModel(file);
    }
    else
    {
        const std::vector<int>& samples = fuzz::SampleModels();
        model = samples[data[0] % samples.size()];
        file = WithDescription(model, data + 1, size - 1);
    }
    if (model < 0)
        return 0;
    fuzz::SetMessageBoxAnswer((data[0] & ANSWER_YES) ? 2 : 8);
    CTheme* theme = NewTheme(model);
    fuzz::Refusing(
        [&]
        {
            wxMemoryInputStream in(file.data(), file.size());
            theme->GetFormatFile()->Read(in, *theme);
            theme->GetXmlCode();
        });
    return 0;
}
