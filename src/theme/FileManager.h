#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>

class CImageFile;
class CInputStream;
class CMemoryFile;
class CTheme;
class wxFileName;
class wxImage;
class wxInputStream;

// The import layer of one theme: it brings outside files into the theme's format object, sets them into
// the property that asked for them, and tracks which of the theme's files are still in use. The theme
// creates it and owns it. It announces only the other properties whose files it replaces because they had
// the same name; the change of the target property is announced by the caller. Main thread only.
class FileManager
{
public:
    explicit FileManager(CTheme* theme) : m_pTheme(theme) {}

    // Imports the file at path (empty: asks the user) into the property, or as a file of no property for
    // index -1. Answers the imported file (an image for image kinds, the sound or generic file otherwise),
    // or null; the user has been told why. Marks the document modified when it answers a file.
    CMemoryFile* ImportFile(int index, wxString path, bool upload);
    // A picture that arrived in memory, placed by the image import without upload.
    CImageFile* ImportFile(int index, const wxString& name, wxInputStream& stream);
    // An image file held in memory, placed under its own name.
    CImageFile* ImportBitmap(int index, const CMemoryFile& file, bool upload);
    // A dropped picture, stored as PNG under the theme's next free generated name; null for an invalid one.
    CImageFile* ImportBitmap(int index, const wxImage& picture, bool upload);
    // Hands the sound to the theme's sound list, then sets it as ImportSound does.
    CMemoryFile* ImportSoundFile(std::unique_ptr<CMemoryFile> file, int index, bool upload);
    // Sets a sound of the sound list into the property and into every other sound property that held a
    // sound of the same name in any letter case; null in, null out.
    CMemoryFile* ImportSound(CMemoryFile* file, int index, bool upload);
    // Reads a BMP bitmap into the theme's bitmap list and sets it into the multi-bitmap bitmap property.
    CImageFile* ImportBmp(CInputStream& stream, const wxFileName& name, int index, bool upload);
    // Reads the whole stream into a new file of the sound list that belongs to no property yet.
    CMemoryFile* ImportGeneric(CInputStream& stream, const wxFileName& name);
    // Makes a picture just read into the format object the picture of the image property, fitting it to
    // what the phone model demands; answers the picture the property now holds, or null.
    CImageFile* ImportImage(CImageFile* file, const wxFileName& name, int index, bool upload);

    // The first image, else the first sound, whose name equals the name exactly; null when none does.
    CMemoryFile* GetFile(const wxString& name) const;
    // Has the format object remove and delete the file when its image or sound list holds it; any other
    // file is left alone. Properties and frame sources are not touched.
    void RemoveFile(const CMemoryFile* file);
    // True when a property holds the file, or a kept XML element of the theme names it.
    bool IsFileReferenced(const CMemoryFile* file) const;

private:
    struct CropRun;

    CMemoryFile* ImportByKind(int index, CInputStream& stream, const wxFileName& name, bool upload);
    wxString GetFilter(int index) const;
    // Sets the picture into the property and into every property that held a picture of its name.
    CImageFile* PlaceImage(CImageFile* file, int index);
    // A still picture larger than the program decodes is scaled down to the largest size it takes, once the
    // user agreed; the scaled picture takes its place in the theme's files. Null, with the user told why,
    // when they decline or it cannot be done; any other picture is answered as it is. name becomes that of the
    // scaled picture.
    CImageFile* ScaleDownIfTooLarge(CImageFile* file, wxFileName& name);
    // A picture of the wrong size on a model that demands exact sizes: cropped when its tag allows it.
    CImageFile* CropToExactSize(CImageFile* file, const wxFileName& name, int index, bool upload);
    // A picture of the wrong size for a property that checks sizes: cropped, scaled or kept.
    CImageFile* FitWrongSize(CImageFile* file, wxSize own, const wxFileName& name, int index, bool upload);
    CImageFile* CropToRequiredSize(CImageFile* file, const wxFileName& name, const wxString& newName,
                                   int index, bool upload);
    // Shows the picture, reduced as the model asks, in the crop dialog; true when the user confirmed.
    bool RunCropDialog(const CImageFile* file, wxSize required, bool half, bool threeQuarters, CropRun& run);
    // The picture stored in the encoding as a new image of the format object under the name.
    CImageFile* ImportEncoded(const wxImage& picture, wxBitmapType type, const wxString& name);

    CTheme* m_pTheme;
};
