#pragma once

// The S60 theme package builder: turns a ".tdf" theme file into a signed installation package for the
// S60 5th edition phones. It writes the package's inputs (numbered bitmaps and masks, the multi-bitmap
// file, the icon file, the skin file, the package description, the sound files and, for the wallpaper
// model, its wallpaper and installation text) into a private work folder and runs the packaging tools
// of its tool folder on them: bmconv, makesis and signsis. Tools run from an argument vector, never
// through a shell; the pass phrase reaches signsis on its standard input only.
//
// Build steps raise the program's exceptions (thrown as pointers): a template that is missing, unreadable
// or too short (CToolFileException, naming the file and the cause), a theme file whose archive is damaged,
// a sound the theme names but does not hold.

#include "foundation/Exception.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CImageFile;
class CMemoryFile;
class ThemeDescription;
class wxImage;
class wxXmlNode;

// A file of the tool folder (a template, the command file, the default signing pair) that cannot be read:
// its message names the file and the system's reason.
class CToolFileException : public CException
{
public:
    CToolFileException(const wxString& path, const wxString& cause) : m_strPath(path), m_strCause(cause) {}
    wxString GetErrorMessage() const override;

private:
    wxString m_strPath;
    wxString m_strCause;
};

class SisPackager
{
public:
    enum InstallType_t
    {
        INSTALL_SA = 0, // TYPE=SA, a self-signed application: express signing
        INSTALL_SP = 1, // TYPE=SP, a partial upgrade: the default
    };

    // One colour of the skin, patched into the skin file at its offset in the template.
    struct TS60ColorElement
    {
        TS60ColorElement(const wchar_t* name, long offset) : m_pszName(name), m_nOffset(offset) {}
        const wchar_t* m_pszName;
        wxColour m_colour; // unset until read
        long m_nOffset;
    };

    // One skin image, written as numbered bitmaps and masks.
    struct TS60Element
    {
        enum Flags
        {
            NINE_SLICE = 1,
            THREE_SLICE = 2, // when NINE_SLICE is clear
            CORNER_MASKS_ONLY = 4, // with NINE_SLICE: only the corners get masks
        };
        const wchar_t* m_pszName;
        bool m_bMasked;
        uint32_t m_nFlags;
        int m_nLeft;
        int m_nRight;
        int m_nTop;
        int m_nBottom;
    };

    // One system sound, copied into the work folder.
    struct TS60SoundElement
    {
        explicit TS60SoundElement(const wchar_t* name) : m_pszName(name) {}
        const wchar_t* m_pszName;
        wxString m_strFile; // name in the work folder, empty when the theme has no such sound
    };

    // Told the steps done and the steps of a build while it runs.
    using Progress = std::function<void(int done, int total)>;
    // The steps of MakeSIS that progress counts: colours, sounds, bitmaps, icon file, skin file,
    // description and texts, makesis.
    static constexpr int BUILD_STEPS = 7;

    // The phone model whose active wallpaper is installed as a file of its own, with its own icon file
    // and an installation text.
    static const wxString WALLPAPER_PHONE;
    // The package UID of a theme that names no UID of its own; its install folders are named after the
    // skin identifier.
    static const wxString DEFAULT_UID;
    static const wxString pathSeparator;
    // The tool folder inside the data folder.
    static const wxString S60dir;

    // The program's builder, with the tool folder in its data folder; made on the first call.
    static SisPackager* Instance();

    // A builder that runs the tools and reads the templates of toolFolder.
    explicit SisPackager(const wxString& toolFolder);
    ~SisPackager();
    SisPackager(const SisPackager&) = delete;
    SisPackager& operator=(const SisPackager&) = delete;

    // Restores the package settings (phone name, key and certificate names, pass phrase, vendor, UID,
    // install type) and removes the work folder with everything in it.
    void Reset();
    void SetCurrentPhoneName(const wxString& name) { m_strPhoneName = name; }
    // 0 or 1; other values are ignored.
    void SetInstallType(int type);
    void SetPackagedSisDestination(const wxString& path) { m_strSisDestination = path; }
    // The ".tdf" file the build steps read; MakeSIS sets it before its first step.
    void SetThemeFile(const wxString& path) { m_strThemeFile = path; }

    // The private work folder of a build, with a "/" at the end: made (mode 0700) on the first call after
    // a reset. The caller writes the ".tdf" theme file here before MakeSIS. Empty when it cannot be made.
    const wxString& GetWorkFolder();

    // Builds the unsigned package from the theme file; true when makesis succeeded.
    bool MakeSIS(const wxString& themeFile, const Progress& progress = Progress());
    // Signs the package of the last MakeSIS with the certificate and key (the default pair when both are
    // empty) into the destination's folder, named after it with ".sis"; true when signsis succeeded and
    // the signed package is in place. A package already there is replaced only then.
    bool SignSIS(const wxString& certificate, const wxString& key);
    // What the last failed tool run reported: for signing, the text that tells the user the key pair or
    // pass phrase did not work; for the package build, the tool's own message. Empty after a success.
    const wxString& GetFailureMessage() const { return m_strFailure; }
    // The theme's pictures that did not decode in the last MakeSIS, each once, in the order met: the package
    // shows a plain rectangle of the element's colour in their place.
    const std::vector<wxString>& GetUnreadablePictures() const { return m_unreadablePictures; }

    // The express-signing submission text, named name + ".txt".
    std::unique_ptr<CMemoryFile> CreateTextFile(const wxString& name) const;
    // Writes "install_wallpaper.txt" into the work folder when the package installs a wallpaper.
    void CreateSisInstallationTextFile();

    // The build steps, in the order MakeSIS runs them.
    void ReadColors();
    void ReadAndCreateSounds();
    bool WriteThemePackageMBM();
    std::unique_ptr<CMemoryFile> CreateThemePackageMIF() const;
    std::unique_ptr<CMemoryFile> CreateThemePackageSKN();
    std::unique_ptr<CMemoryFile> CreateThemePackagePKG() const;

    // The element lookups in the theme description: the first of node and its following siblings named
    // name, its "Source", its "Color", and an attribute of a node.
    static wxXmlNode* GetNode(wxXmlNode* node, const wxString& name);
    static wxString GetSource(wxXmlNode* node, const wxString& name);
    static wxColour GetColor(wxXmlNode* node, const wxString& name);
    static wxString GetProperty(wxXmlNode* node, const wxString& name);

    // The bitmap writers: each writes the numbered file(s) from number on into the work folder and
    // answers the next number.
    int WriteBmp(const CImageFile& image, int number);
    int WriteMask(const CImageFile& image, int number);
    int WriteThreeSlice(const TS60Element& element, const CImageFile& image, int number);
    int WriteNineSlice(const TS60Element& element, const CImageFile& image, int number);
    // The image as a PNG image file.
    static std::unique_ptr<CImageFile> ToImageFile(wxImage image);

    const std::vector<TS60ColorElement>& GetColorElements() const { return m_colorElements; }
    const std::vector<TS60Element>& GetElements() const { return m_elements; }
    const std::vector<TS60SoundElement>& GetSoundElements() const { return m_soundElements; }
    InstallType_t GetInstallType() const { return m_nInstallType; }
    const wxString& GetPhoneName() const { return m_strPhoneName; }
    const wxString& GetSkinId() const { return m_strSkinId; }
    const wxString& GetWallpaperFile() const { return m_strWallpaperFile; }
    const wxString& GetToolFolder() const { return m_strToolFolder; }
    // The whole of the tool folder's file called name, read without the toolkit's own error boxes; throws
    // CToolFileException when it cannot be read.
    std::vector<unsigned char> ReadToolFile(const wxString& name) const;

    // Set by the caller before a build.
    wxString m_strKeyName; // the private key's file name without folder and extension
    wxString m_strCertificateName; // the certificate's, likewise
    wxString m_strPassPhrase; // handed to signsis on its standard input, written nowhere
    wxString m_strUid; // "0x" and hexadecimal digits
    wxString m_strVendor;

private:
    // Fills the three element tables; the constructor's first step.
    void CreateElementTables();
    // The path of the file called name in the work folder.
    wxString WorkPath(const wxString& name);
    // Whether the package installs a wallpaper of its own.
    bool HasWallpaper() const;
    void WriteWallpaper(const ThemeDescription& theme, wxXmlNode* first);
    // The image of an element: the theme's own, or a plain rectangle the size of the default image.
    std::unique_ptr<CImageFile> ElementImage(const ThemeDescription& theme, wxXmlNode* first,
                                             const TS60Element& element);
    void NoteUnreadablePicture(const wxString& name);
    int WriteElement(const TS60Element& element, const CImageFile& image, int number);
    int WriteSlices(const TS60Element& element, const CImageFile& image, int number, bool nine);
    // WriteBmp and WriteMask of a decoded picture; WritePictureBmp throws when it cannot be written.
    int WritePictureBmp(const wxImage& picture, int number);
    int WritePictureMask(const wxImage& decoded, int number);
    bool WriteWorkFile(const wxString& name, const unsigned char* data, size_t size);
    bool RunTool(const wxString& tool, const std::vector<wxString>& arguments, const wxString& input,
                 const wxString& failure);
    void RemoveWorkFile(const wxString& name);
    void RemoveWorkFolder();

    uint16_t m_nSknValue1 = 0;
    uint16_t m_nSknValue2 = 0;
    uint16_t m_nBmpSignature = 0;
    InstallType_t m_nInstallType = INSTALL_SP;
    wxString m_strThemeFile;
    wxString m_strSkinId;
    wxString m_strSisDestination;
    wxString m_strPhoneName;
    wxString m_strWallpaperFile;
    wxString m_strToolFolder;
    wxString m_strWorkFolder;
    wxString m_strFailure;
    std::vector<wxString> m_unreadablePictures;
    // The element tables, in table order; only the colours and the sound file names change.
    std::vector<TS60ColorElement> m_colorElements;
    std::vector<TS60Element> m_elements;
    std::vector<TS60SoundElement> m_soundElements;
};
