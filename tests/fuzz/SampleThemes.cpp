/*
 * Makes small themes and their files in memory for the fuzz targets, and installs the services
 * that themes need. InstallThemeServices comes first: it sets up the image handlers that encoding
 * the sample PNG relies on, and the theme formats. A model index from one of the model functions
 * then goes to SampleTheme, whose theme WriteTheme turns into file bytes and WrittenCabinet reads
 * back as a cabinet. Model lookups and the message host are kept for the whole run, while themes
 * are new on each call.
 */
#include "SampleThemes.h"

#include "formats/MbmParser.h"
#include "formats/ThemeFileFactory.h"
#include "foundation/PictureDecoding.h"
#include "preview/FrameGrabberSources.h"
#include "support/GifBuilder.h"
#include "support/PictureBytes.h"
#include "support/QuietHost.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeServices.h"

#include <wx/mstream.h>

namespace
{
// The fuzz targets' host: every message box is answered as the input chose, No until it chooses.
CQuietHost& FuzzHost()
{
    // Built on the first call and kept to the end of the process, so an answer set for one input
    // also holds for the next until it is changed.
    static CQuietHost host(EMessageAnswer::No);
    return host;
}

class CFuzzServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<FrameGrabberSources>();
    }
    void ExtractMbm(CMbmTheme& theme, int property) override { CMbmParser(&theme).ExtractMbm(property); }
    wxString UpdateMbm(CMbmTheme& theme, int property, bool showMessages) override
    {
        return CMbmParser(&theme).UpdateMBM(property, showMessages);
    }
    // The compiled-in pictures are not in the fuzz build: a plain one stands for each (the default wallpapers
    // a ".cab" theme is written with).
    wxImage LoadResourcePicture(const wxString&) override
    {
        wxImage picture(8, 6);
        picture.SetRGB(wxRect(0, 0, 8, 6), 171, 228, 248);
        return picture;
    }
};

std::string Png()
{
    wxImage picture(4, 4);
    picture.SetRGB(wxRect(0, 0, 4, 2), 200, 40, 40);
    return EncodedPicture(picture, wxBITMAP_TYPE_PNG);
}

CMemoryFile Media(const wxString& name, const std::string& bytes)
{
    return CMemoryFile(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<unsigned long>(bytes.size()));
}

// The first property of one of the kinds; -1 when there is none.
int FirstProperty(const CTheme& theme, std::initializer_list<CTheme::types> kinds)
{
    // Properties are the outer loop, so the lowest index wins whatever the order of the kinds:
    // with a wallpaper at 3 and an image at 5, asking for image and wallpaper gives 3.
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        for (CTheme::types kind : kinds)
            if (theme.GetPropertyType(i) == kind)
                return i;
    return -1;
}

// The first model of the file type, with a version or without one.
int FirstModel(const Phones::CFileType& type, bool versioned)
{
    const CPhoneModels models;
    for (int i = 0; i < models.GetMaxModel(); ++i)
        if (Phones::models[i].fileType == &type && (Phones::models[i].version != nullptr) == versioned)
            return i;
    return -1;
}

// The first model of the file type with a version, else the first without one.
int AnyModel(const Phones::CFileType& type)
{
    // A versioned model wins even when one without a version has a lower index. The result is -1
    // only when the type has no model at all.
    return FirstModel(type, true) >= 0 ? FirstModel(type, true) : FirstModel(type, false);
}
} // namespace

const std::vector<int>& fuzz::SampleModels()
{
    static const std::vector<int> models = []
    {
        // The order matters to callers that take the first model that suits them: the versioned
        // ".utz" model stands before the one without a version. A kind the database lacks is left
        // out, so the list may be shorter than four.
        std::vector<int> found;
        for (const auto& [type, versioned] : {std::pair{&Phones::file_thm, false},
                                              {&Phones::file_tdf, false},
                                              {&Phones::file_utz, true},
                                              {&Phones::file_utz, false}})
        {
            const int model = FirstModel(*type, versioned);
            if (model >= 0)
                found.push_back(model);
        }
        return found;
    }();
    return models;
}

int fuzz::TskModel()
{
    static const int model = AnyModel(Phones::file_tsk);
    return model;
}

int fuzz::CabModel()
{
    static const int model = AnyModel(Phones::file_cab);
    return model;
}

int fuzz::TdfModel()
{
    static const int model = AnyModel(Phones::file_tdf);
    return model;
}

std::unique_ptr<CTheme> fuzz::SampleTheme(int model)
{
    const CPhoneModels models;
    std::unique_ptr<CTheme> theme = models.NewTheme(model, ArrayTextId(), nullptr);
    CThemeFile& format = *theme->GetFormatFile();
    const CImageFile* picture = format.ImportImageFile(Media("picture.png", Png()), wxDefaultSize, 0);
    const CImageFile* animation = format.ImportImageFile(
        Media("animation.gif", GifBuilder(4, 4).Fill(0, 10).Fill(1, 10).Bytes()), wxDefaultSize, 0);
    CMemoryFile* sound =
        theme->ImportSoundFile(new CMemoryFile(Media("tone.amr", "#!AMR\n\x04\x00\x00\x00")));
    const int pictureAt = FirstProperty(*theme, {CTheme::TYPE_IMAGE, CTheme::TYPE_WALLPAPER});
    const int animationAt = FirstProperty(*theme, {CTheme::TYPE_SCREEN_SAVER});
    const int soundAt = FirstProperty(*theme, {CTheme::TYPE_SOUND});
    // A model may have no property for one of the media; its index is then -1, and that medium is
    // imported but not set.
    if (pictureAt >= 0)
        theme->SetImageFile(pictureAt, picture, false);
    if (animationAt >= 0)
        theme->SetImageFile(animationAt, animation, false);
    if (soundAt >= 0)
        theme->SetSoundFile(soundAt, sound);
    return theme;
}

std::string fuzz::WriteTheme(const CTheme& theme)
{
    wxMemoryOutputStream out;
    theme.GetFormatFile()->Write(out, theme);
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::unique_ptr<CCab> fuzz::WrittenCabinet(const CTheme& theme)
{
    const std::string bytes = WriteTheme(theme);
    // The stream reads the string's own memory, so the string has to live until Read has returned.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    auto cabinet = std::make_unique<CCab>();
    cabinet->Read(in);
    return cabinet;
}

void fuzz::InstallThemeServices()
{
    InitImageHandlers();
    SetThemeServices(std::make_unique<CFuzzServices>());
    RegisterThemeFileFormats();
    FuzzHost();
}

void fuzz::SetMessageBoxAnswer(int answer)
{
    // The number has to be a value of EMessageAnswer, as the cast does not test it; the theme
    // target passes 2 for Yes and 8 for No.
    FuzzHost().m_answer = static_cast<EMessageAnswer>(answer);
}
