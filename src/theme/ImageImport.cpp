// The image import: fits a picture just read into the theme's format object to what the phone model
// demands of the property (size, crop, scale, unique names), re-encodes changed pictures and sets the
// result into the property and into every property that held a picture of the same name.
#include "foundation/JpegDecoder.h"
#include "foundation/PictureDecoding.h"
#include "foundation/PictureSize.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "theme/CropReplay.h"
#include "theme/FileManager.h"
#include "theme/ImportUi.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeKinds.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <algorithm>
#include <iterator>

namespace
{
// The phone model's flags that rule the import.
const unsigned int MODEL_SCALE_TO_SIZE = 0x1;
const unsigned int MODEL_EXACT_SIZE = 0x8;
const unsigned int MODEL_UNIQUE_NAMES = 0x10;
const unsigned int MODEL_HALF_SIZE_CROP = 0x8000;
const unsigned int MODEL_THREE_QUARTER_CROP = 0x10000;

// The tags that may be cropped on models that demand exact sizes.
const wxString MAIN_WALLPAPER_TAGS[] = {"Standby_image", "Desktop_image", "Background_image",
                                        "active_wallpaper"};
// The tags of wallpaper-like pictures, which are cropped to the required size.
const wxString CROP_TAGS[] = {"Wallpaper_image",
                              "Desktop_background_image",
                              "General_background_image",
                              "Datalist_image",
                              "Standby_image",
                              "Desktop_image",
                              "Background_image",
                              "tdywater_image",
                              "stwater_image",
                              "qsn_bg_screen",
                              "qsn_bg_screen_idle",
                              "active_wallpaper"};

template <size_t N> bool IsOneOf(const wxString& tag, const wxString (&tags)[N])
{
    return std::find(std::begin(tags), std::end(tags), tag) != std::end(tags);
}

// How a picture is stored again, by the extension of its file name.
struct Encoding
{
    const char* m_extension;
    wxBitmapType m_type;
};
const Encoding ENCODINGS[] = {
    {"jpg", wxBITMAP_TYPE_JPEG},  {"JPG", wxBITMAP_TYPE_JPEG}, {"jpeg", wxBITMAP_TYPE_JPEG},
    {"JPEG", wxBITMAP_TYPE_JPEG}, {"gif", wxBITMAP_TYPE_PNG},  {"GIF", wxBITMAP_TYPE_PNG},
    {"png", wxBITMAP_TYPE_PNG},   {"PNG", wxBITMAP_TYPE_PNG},  {"bmp", wxBITMAP_TYPE_BMP},
    {"BMP", wxBITMAP_TYPE_BMP},   {"tif", wxBITMAP_TYPE_TIFF}, {"TIF", wxBITMAP_TYPE_TIFF},
    {"tiff", wxBITMAP_TYPE_TIFF}, {"TIFF", wxBITMAP_TYPE_TIFF},
};

// The encoding of the extension; with prefix an extension that begins with a listed one counts.
wxBitmapType EncodingOf(const wxString& extension, bool prefix)
{
    for (const Encoding& encoding : ENCODINGS)
        if (prefix ? extension.StartsWith(encoding.m_extension) : extension == encoding.m_extension)
            return encoding.m_type;
    return wxBITMAP_TYPE_INVALID;
}

void ShowInvalidImage(const wxFileName& name)
{
    Host::ErrorBox(wxString::Format(GetTextString(TextId::INVALID_IMAGE), name.GetFullName()));
}

// Whether a picture of that name can be stored again once it is cropped or scaled; if not, the user is told
// so before any crop dialog.
bool CanStoreAgain(const wxFileName& name, bool prefix)
{
    if (EncodingOf(name.GetExt(), prefix) != wxBITMAP_TYPE_INVALID)
        return true;
    Host::ErrorBox(wxString::Format("'%s' does not have the size the phone needs, and Vellumo can crop or scale "
                                    "only JPEG, PNG, GIF, BMP and TIFF pictures: save it as one of those first.",
                                    name.GetFullName()));
    return false;
}

// The size divided by 2 (half), then taken by 3/4 (threeQuarters), each rounded toward zero.
wxSize Reduce(wxSize size, bool half, bool threeQuarters)
{
    if (half)
        size = wxSize(size.x / 2, size.y / 2);
    if (threeQuarters)
        size = wxSize(size.x * 3 / 4, size.y * 3 / 4);
    return size;
}
} // namespace

// The crop dialog's run over one picture: the full picture and, once confirmed, what the user chose.
struct FileManager::CropRun
{
    wxImage m_full;
    wxImage m_cropped;
    CCropState m_state;
};

CImageFile* FileManager::ImportImage(CImageFile* file, const wxFileName& imported, int index, bool upload)
{
    wxFileName name(imported);
    if (!file)
    {
        ShowInvalidImage(name);
        return nullptr;
    }
    if (!ThemeKinds::In(m_pTheme->GetPropertyType(index), ThemeKinds::IMAGE_VALUE))
    {
        wxFAIL_MSG("the property holds no image");
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    file = ScaleDownIfTooLarge(file, name);
    if (!file)
        return nullptr;
    const wxSize required = m_pTheme->GetImageSize(index);
    CThemeFrameSources& sources = m_pTheme->GetFrameSources();
    const wxSize own = sources.GetFrameSize(file);
    sources.ForceImageSize(file, required);
    // A picture drawn away from the main thread (SVG) is waited for, so that a refusal is told here.
    if (!sources.AwaitPicture(file))
    {
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    // A player that refused the file says why (an SVG picture past a limit); that is the message, not the
    // size's.
    const wxString failure = sources.TakeFailure(file);
    if (!failure.empty())
    {
        Host::ErrorBox(wxString::Format(GetTextString(TextId::COULD_NOT_OPEN), name.GetFullName(), failure));
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    const bool differs = own != required;
    const unsigned int flags = m_pTheme->GetFlags();
    if ((flags & MODEL_EXACT_SIZE) && differs)
        file = CropToExactSize(file, name, index, upload);
    else if ((flags & MODEL_UNIQUE_NAMES) && m_pTheme->ContainsImageByName(file->GetName()))
    {
        Host::ErrorBox(GetTextString(TextId::SAME_NAME));
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    else if (m_pTheme->GetCheckImageSize(index) && differs)
        file = FitWrongSize(file, own, name, index, upload);
    return file ? PlaceImage(file, index) : nullptr;
}

CImageFile* FileManager::ScaleDownIfTooLarge(CImageFile* file, wxFileName& name)
{
    wxSize size;
    if (!ReadPictureSize(file->GetData(), file->GetSize(), size) || IsPictureSizeAcceptable(size))
        return file;
    const wxString intro =
        wxString::Format(GetTextString(TextId::PICTURE_TOO_LARGE), name.GetFullName(), size.x, size.y,
                         MAX_PICTURE_PIXELS / 1000000);
    const CImageFile::ImageType type = file->GetImageType();
    // Only the still picture of a GIF is scaled: the frames of an animation are composed, which no reader does
    // at this size.
    const bool animated = type == CImageFile::IMAGE_ANIMATED_GIF;
    if (animated || !IsPictureSizeAcceptable(size, MAX_SCALABLE_PICTURE_PIXELS))
    {
        const wxString why =
            animated ? GetTextString(TextId::ANIMATED_GIF_NOT_SCALABLE)
                     : wxString::Format(GetTextString(TextId::PICTURE_NOT_SCALABLE),
                                        MAX_SCALABLE_PICTURE_PIXELS / 1000000);
        Host::ErrorBox(intro + "\n" + why);
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    // libjpeg keeps every coefficient of a progressive picture while it reads it, whatever the scale.
    if (type == CImageFile::IMAGE_JPEG && !IsJpegAffordable(file->GetData(), file->GetSize()))
    {
        Host::ErrorBox(intro + "\n" +
                       wxString::Format(GetTextString(TextId::PROGRESSIVE_JPEG_NOT_SCALABLE),
                                        MAX_JPEG_WORK_BYTES >> 20));
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    const wxSize fitted = FitPictureSize(size);
    const wxString question =
        intro + "\n" + wxString::Format(GetTextString(TextId::SCALE_DOWN_QUESTION), fitted.x, fitted.y);
    if (Host::Ask(question, GetTextString(TextId::PRODUCT_TITLE), wxYES_NO | wxICON_QUESTION) !=
        EMessageAnswer::Yes)
    {
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    CImportUi& ui = GetImportUi();
    ui.BeginBusyCursor();
    wxImage scaled;
    {
        // Scaled as it is decoded: the picture is never held at its own size.
        scaled = DecodeReducedPicture(file->GetData(), file->GetSize(), fitted);
    }
    ui.EndBusyCursor();
    m_pTheme->RemoveImageFile(file);
    wxBitmapType encoding = EncodingOf(name.GetExt(), true);
    wxFileName scaledName(name);
    if (encoding == wxBITMAP_TYPE_INVALID)
    {
        encoding = wxBITMAP_TYPE_PNG;
        scaledName.SetExt("png");
    }
    CImageFile* made = ImportEncoded(scaled, encoding, scaledName.GetFullName());
    if (!made)
        ShowInvalidImage(name);
    // What follows names its pictures after the one stored.
    name = scaledName;
    return made;
}

CImageFile* FileManager::CropToExactSize(CImageFile* file, const wxFileName& name, int index, bool upload)
{
    const int kind = m_pTheme->GetPropertyType(index);
    const bool tagged = kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_ICON;
    const wxString tag = tagged ? m_pTheme->GetImageTag(index) : wxString();
    const wxSize required = m_pTheme->GetImageSize(index);
    if (IsOneOf(tag, MAIN_WALLPAPER_TAGS) && !CanStoreAgain(name, false))
    {
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    CropRun run;
    if (!IsOneOf(tag, MAIN_WALLPAPER_TAGS) ||
        !RunCropDialog(file, required, m_pTheme->GetFlags() & MODEL_HALF_SIZE_CROP, false, run))
    {
        // A picture that does not decode is no picture at all, whatever its size.
        if (IsOneOf(tag, MAIN_WALLPAPER_TAGS) && !run.m_full.IsOk())
            ShowInvalidImage(name);
        else
            Host::ErrorBox(wxString::Format(GetTextString(TextId::EXACT_SIZE), required.x, required.y));
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    if (upload)
        GetImportUi().UploadImage(file);
    m_pTheme->RemoveImageFile(file);
    return ImportEncoded(run.m_cropped, EncodingOf(name.GetExt(), false),
                         name.GetName() + wxString::Format("_%i", index));
}

CImageFile* FileManager::FitWrongSize(CImageFile* file, wxSize own, const wxFileName& name, int index,
                                      bool upload)
{
    const wxSize required = m_pTheme->GetImageSize(index);
    CImportUi& ui = GetImportUi();
    if (ui.IsBusy())
        ui.EndBusyCursor();
    const int kind = m_pTheme->GetPropertyType(index);
    const wxString tag =
        ThemeKinds::In(kind, ThemeKinds::IMAGE_TAG) ? m_pTheme->GetImageTag(index) : wxString();
    const wxString newName = name.GetName() + wxString::Format("_%i.", index) + name.GetExt();
    if (kind == CTheme::TYPE_WALLPAPER || IsOneOf(tag, CROP_TAGS))
    {
        if (CanStoreAgain(name, true))
            return CropToRequiredSize(file, name, newName, index, upload);
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }

    Host::WarningBox(
        wxString::Format(GetTextString(TextId::WRONG_SIZE), own.x, own.y, required.x, required.y));
    if (!(m_pTheme->GetFlags() & MODEL_SCALE_TO_SIZE))
        return file;
    // A picture that cannot be re-encoded stays in the theme's files, unused, until they are flushed.
    if (!CanStoreAgain(name, true))
        return nullptr;
    const wxImage picture = m_pTheme->GetFrameSources().GetImage(file);
    const wxBitmapType type = EncodingOf(name.GetExt(), true);
    if (!picture.IsOk())
        return nullptr;
    const wxImage scaled = picture.Scale(required.x, required.y, wxIMAGE_QUALITY_HIGH);
    m_pTheme->RemoveImageFile(file);
    return ImportEncoded(scaled, type, newName);
}

CImageFile* FileManager::CropToRequiredSize(CImageFile* file, const wxFileName& name, const wxString& newName,
                                            int index, bool upload)
{
    const wxSize required = m_pTheme->GetImageSize(index);
    const unsigned int flags = m_pTheme->GetFlags();
    const bool half = flags & MODEL_HALF_SIZE_CROP;
    const bool threeQuarters = flags & MODEL_THREE_QUARTER_CROP;
    CropRun run;
    if (!RunCropDialog(file, required, half, threeQuarters, run))
    {
        // A cancelled crop needs no word; a picture that does not decode does.
        if (!run.m_full.IsOk())
            ShowInvalidImage(name);
        m_pTheme->RemoveImageFile(file);
        return nullptr;
    }
    if (upload)
        GetImportUi().UploadImage(file);
    m_pTheme->RemoveImageFile(file);
    wxImage result = run.m_cropped;
    if (half)
        result = ReplayCrop(run.m_full, run.m_state, required, 2, 1);
    else if (threeQuarters)
        result = ReplayCrop(run.m_full, run.m_state, required, 4, 3);
    return ImportEncoded(result, EncodingOf(name.GetExt(), true), newName);
}

bool FileManager::RunCropDialog(const CImageFile* file, wxSize required, bool half, bool threeQuarters,
                                CropRun& run)
{
    CImportUi& ui = GetImportUi();
    ui.BeginBusyCursor();
    run.m_full = m_pTheme->GetFrameSources().GetImage(file);
    const wxSize cropSize = Reduce(required, half, threeQuarters);
    const wxSize shown = Reduce(run.m_full.IsOk() ? run.m_full.GetSize() : wxSize(), half, threeQuarters);
    ui.EndBusyCursor();
    // A picture that cannot be shown, or that the reduction leaves empty, cannot be cropped.
    if (shown.x <= 0 || shown.y <= 0 || cropSize.x <= 0 || cropSize.y <= 0)
        return false;
    const wxImage copy =
        shown == run.m_full.GetSize() ? run.m_full : run.m_full.Scale(shown.x, shown.y, wxIMAGE_QUALITY_HIGH);
    return ui.CropPicture(copy, cropSize, run.m_cropped, run.m_state) && run.m_cropped.IsOk();
}

CImageFile* FileManager::ImportEncoded(const wxImage& picture, wxBitmapType type, const wxString& name)
{
    if (!picture.IsOk())
        return nullptr;
    wxMemoryOutputStream out;
    if (!picture.SaveFile(out, type))
        return nullptr;
    CMemoryFile::Buffer bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    CMemoryFile encoded;
    encoded.SetPathName(name);
    encoded.SetData(std::move(bytes));
    return m_pTheme->ImportImageFile(encoded, wxDefaultSize);
}

CImageFile* FileManager::PlaceImage(CImageFile* file, int index)
{
    const CImageFile* previous = m_pTheme->GetImageFile(index);
    m_pTheme->SetImageFile(index, file, false);
    if (previous && previous != file)
        m_pTheme->RemoveImageFileIfNotReferenced(previous);
    const bool keepsDithering = m_pTheme->PropertySupportColorReduction(index);
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
    {
        if (!ThemeKinds::In(m_pTheme->GetPropertyType(i), ThemeKinds::MAY_CONTAIN_IMAGE))
            continue;
        const CImageFile* held = m_pTheme->GetImageFile(i);
        if (!held || held == file || !held->GetName().IsSameAs(file->GetName(), false))
            continue;
        if (keepsDithering)
            file->m_bDither = held->m_bDither;
        m_pTheme->SetImageFile(i, file, false);
        CThemeEventHandler::NotifyPropertyChanged(i, nullptr);
        m_pTheme->RemoveImageFileIfNotReferenced(held);
    }
    return file;
}
