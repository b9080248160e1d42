// The provisioning documents of ".cab" themes: the inner ".tsk" cabinet's and the outer cabinet's.
#include "formats/BrennImageKeys.h"
#include "formats/CabFile.h"
#include "formats/MobileThemeFiles.h"
#include "formats/StyleImage.h"
#include "formats/TskWriter.h"
#include "theme/Theme.h"

#include <wx/base64.h>

#include <cstdint>
#include <string>

namespace
{
using MobileThemeFiles::ToAsciiName;

// Builds the two provisioning documents of a theme cabinet in one fixed order: the installation
// section, the file operations, then the registry. The two public methods drive the file-local
// helpers, which append to the one CTskWriter they are given, so the nesting depends purely on the
// order of calls and an opened characteristic has to be closed before its parent's next entry. The
// registry section comes largely from the BRENN_IMAGE_KEYS tables, with a few fixed keys around
// them. Beyond the shared parts, the outer document also extracts the styled images and the inner
// ".tsk" and names that file as the skin.
const char* const INSTALL = "install";
const char* const INTEGER = "integer";
const char* const STRING = "string";
const char* const BINARY = "binary";
const char* const TODAY_PATH = "HKCU\\Software\\Microsoft\\Today";
const char* const DEVICE_FOLDER = "\\windows\\";

// The two fixed blocks of the colour registry key: 70 little-endian words, zero but for four.
const size_t THEME_BLOCK_WORDS = 70;
// One non-zero word: its place, which is the same in both blocks, and its content in each of them.
struct BlockWord
{
    size_t index;
    uint32_t colors;
    uint32_t values;
};
// An index has to stay below THEME_BLOCK_WORDS, because ThemeBlock writes up to bytes[index * 4 +
// 3] without a check; the highest here, 58, ends at byte 235 of 280.
const BlockWord THEME_BLOCK_WORDS_SET[] = {
    {47, 1, 0x00023155},
    {54, 1, 0x001463F9},
    {55, 1, 0x00FFFFFF},
    {58, 1, 0x0099ADBB},
};

// The member pointer picks which of the two blocks is built, so both share one layout. The 280
// bytes become 376 base64 characters, the last two of them padding.
std::string ThemeBlock(uint32_t BlockWord::*field)
{
    unsigned char bytes[THEME_BLOCK_WORDS * 4] = {};
    // Shifting puts the low byte first whatever the byte order of the machine. Word 47 starts at
    // byte 188, so its value 0x00023155 is stored there as 55 31 02 00.
    for (const BlockWord& word : THEME_BLOCK_WORDS_SET)
        for (int b = 0; b < 4; ++b)
            bytes[word.index * 4 + b] = static_cast<unsigned char>((word.*field) >> (8 * b));
    return std::string(wxBase64Encode(bytes, sizeof bytes).ToAscii());
}

std::string Number(int value)
{
    return std::to_string(value);
}

// How the installation section of a document differs between the inner and the outer cabinet.
struct InstallSection
{
    std::string appName;
    bool installDirFirst; // "InstallDir" before "NoUninstall"
};

// The flag only decides on which side of "NoUninstall" the directory goes; it is written exactly
// once either way.
void WriteInstall(CTskWriter& document, const InstallSection& section)
{
    document.OpenCharacteristic("Install");
    document.Parm("InstallPhase", INSTALL);
    document.Parm("OSVersionMin", "3.0");
    document.Parm("OSVersionMax", "100.0");
    document.Parm("AppName", section.appName.c_str());
    if (section.installDirFirst)
        document.Parm("InstallDir", "%CE2%", nullptr, INSTALL);
    document.Parm("NoUninstall", "1");
    if (!section.installDirFirst)
        document.Parm("InstallDir", "%CE2%", nullptr, INSTALL);
    document.CloseCharacteristic();
}

// A name is the key with the suffix of a side, as in "MenuBorderThemeImage" + "TopMargin". Names
// and values are paired by position, so both arrays have to list the sides in the same order.
void WriteIntegers(CTskWriter& document, const std::string& key, const char* const (&sides)[4],
                   const int (&values)[4])
{
    for (int i = 0; i < 4; ++i)
        document.Parm((key + sides[i]).c_str(), Number(values[i]).c_str(), INTEGER);
}

// The fixed height some elements carry whatever their flags.
const char* FixedHeightParm(const std::string& key, const char*& value)
{
    // The parameter names are spelled out because "MessageBoxAlpha" does not follow the pattern of
    // the key plus "Height" that the others have.
    static const struct
    {
        const char* key;
        const char* name;
        const char* value;
    } heights[] = {
        {"MessageBoxBorderThemeImage", "MessageBoxAlpha", "255"},
        {"MessageBoxCaptionThemeImage", "MessageBoxCaptionThemeImageHeight", "40"},
        {"MenuBorderThemeImage", "MenuBorderThemeImageHeight", "444"},
        {"MenuUpArrowBackgroundThemeImage", "MenuUpArrowBackgroundThemeImageHeight", "67"},
        {"MenuDownArrowBackgroundThemeImage", "MenuDownArrowBackgroundThemeImageHeight", "67"},
    };
    for (const auto& height : heights)
        if (key == height.key)
        {
            value = height.value;
            return height.name;
        }
    // Without a match, value keeps what the caller put in it, so the returned name has to be
    // tested before value is used.
    return nullptr;
}

// Margins and padding are switched by separate flags, while the fixed parameter at the end depends
// on the key alone.
void WriteElement(CTskWriter& document, const ImageKeyElement& element)
{
    static const char* const MARGINS[4] = {"TopMargin", "BottomMargin", "LeftMargin", "RightMargin"};
    static const char* const PADDINGS[4] = {"TopPadding", "BottomPadding", "LeftPadding", "RightPadding"};
    const std::string key = element.key;
    // An element without its own file name gets the one GetFileFromName derives from its key, the
    // same method that CreateCabSetup uses to name the installed images.
    const std::string file = element.fileName ? std::string(element.fileName)
                                              : std::string(CCabFile::GetFileFromName(element.key).ToAscii());
    document.Parm(key.c_str(), (DEVICE_FOLDER + file).c_str(), STRING);
    if (element.hasMargins)
    {
        // The values follow the order of MARGINS: top, bottom, left, right.
        WriteIntegers(document, key, MARGINS,
                      {element.topMargin, element.bottomMargin, element.leftMargin, element.rightMargin});
        // This parameter, like "Tiled" below, is left out for an element without margins.
        if (key == "ToastBorderThemeImage")
            document.Parm("ToastBorderThemeImageCropBottom", "1", INTEGER);
        document.Parm((key + "Tiled").c_str(), Number(element.tiled).c_str(), INTEGER);
    }
    if (element.hasPadding)
        WriteIntegers(document, key, PADDINGS,
                      {element.topPadding, element.bottomPadding, element.leftPadding, element.rightPadding});
    const char* value = nullptr;
    if (const char* name = FixedHeightParm(key, value))
        document.Parm(name, value, INTEGER);
}

// skin: the "Skin" value of the today key; empty for none.
void WriteRegistry(CTskWriter& document, const std::string& skin)
{
    // Stays open until the last CloseCharacteristic of this method, so the keys below are its
    // children.
    document.OpenCharacteristic("Registry");
    document.OpenCharacteristic("HKLM\\Software\\Microsoft\\Color\\MultiColorTheme");
    document.Parm("BaseColor1", "900155", INTEGER);
    document.Parm("BaseColor2", "6802589", INTEGER);
    document.Parm("BaseColor3", "11848897", INTEGER);
    document.Parm("BaseColor4", "28702", INTEGER);
    document.CloseCharacteristic();

    // Both tables end with an entry whose pointer is null: the name for groups, the key for
    // elements. A table without that entry would be read past its end.
    for (const ImageKeyGroup* group = BRENN_IMAGE_KEYS::ImageKeys; group->name; ++group)
    {
        document.OpenCharacteristic((std::string(TODAY_PATH) + "\\" + group->name).c_str());
        for (const ImageKeyElement* element = group->elements; element->key; ++element)
            WriteElement(document, *element);
        document.CloseCharacteristic();
    }

    document.OpenCharacteristic((std::string(TODAY_PATH) + "\\TabView").c_str());
    document.Parm("BackgroundColor", "1073741830", INTEGER);
    document.Parm("SelectedItemColor", "1073741829", INTEGER);
    document.Parm("UnselectedItemColor", "1073741839", INTEGER);
    document.Parm("EdgeBitmap", "\\windows\\Black_TabCurveEdgeH.png", STRING);
    document.Parm("EdgeShadowBitmap", "\\windows\\Black_TabCurveEdgeHShadow.png", STRING);
    document.Parm("EdgeBitmapUpperRightColor", "11886758", INTEGER);
    document.Parm("EdgeBitmapLowerLeftColor", "11780917", INTEGER);
    document.CloseCharacteristic();

    document.OpenCharacteristic(TODAY_PATH);
    // An empty path leaves the parameter out altogether instead of writing an empty value.
    if (!skin.empty())
        document.Parm("Skin", skin.c_str(), STRING);
    document.Parm("MultiColorThemeEnabled", "1", INTEGER);
    document.Parm("UseStartImage", "1", INTEGER);
    document.Parm("DPI", "192", INTEGER);
    document.CloseCharacteristic();

    document.OpenCharacteristic("HKLM\\Software\\Microsoft\\Color");
    document.Parm("ThemeColors", ThemeBlock(&BlockWord::colors).c_str(), BINARY);
    document.Parm("ThemeValues", ThemeBlock(&BlockWord::values).c_str(), BINARY);
    document.CloseCharacteristic();
    document.CloseCharacteristic();
}

// Opens the file operations and writes the two wallpapers; the caller adds its own members and closes.
void OpenFileOperation(CTskWriter& document, const CCabFile::WallpaperNames& wallpapers)
{
    // Two levels stay open on return, so that further Extract calls land inside "%InstallDir%";
    // CloseFileOperation has to follow before the registry is written.
    document.OpenCharacteristic("FileOperation");
    document.OpenCharacteristic("%InstallDir%", INSTALL);
    document.Characteristic("MakeDir");
    // The first name is that of the installed file, the second that of the cabinet member it comes
    // from.
    document.Extract("stwater_480_800.jpg", ToAsciiName(wallpapers.portrait).c_str());
    document.Extract("stwater_800_480.jpg", ToAsciiName(wallpapers.landscape).c_str());
}

void CloseFileOperation(CTskWriter& document)
{
    document.CloseCharacteristic();
    document.CloseCharacteristic();
}
} // namespace

// The theme is not used: this document varies only with the wallpaper member names, and the empty
// skin keeps a "Skin" value out of it.
std::unique_ptr<CTskWriter> CCabFile::CreateTskSetup(const CTheme&, const WallpaperNames& wallpapers) const
{
    auto document = std::make_unique<CTskWriter>();
    document->OpenRoot();
    WriteInstall(*document, {"Morvane Ostrel", false});
    OpenFileOperation(*document, wallpapers);
    CloseFileOperation(*document);
    WriteRegistry(*document, std::string());
    document->CloseRoot();
    return document;
}

std::unique_ptr<CTskWriter> CCabFile::CreateCabSetup(const CTheme& theme,
                                                     const WallpaperNames& wallpapers) const
{
    // One ASCII name serves as the member, the installed file and the end of the "Skin" path:
    // "Sea.tsk" gives "\windows\Sea.tsk". Changing it in one place alone would make the skin name
    // a file that is not installed.
    const std::string tsk = ToAsciiName(GetTskMemberName(theme));
    auto document = std::make_unique<CTskWriter>();
    document->OpenRoot();
    WriteInstall(*document, {"Morvane " + ToAsciiName(theme.GetSaveName()), true});
    OpenFileOperation(*document, wallpapers);
    // The image tag of the property gives the installed name, the styled image the member name.
    // These entries need the level that OpenFileOperation left open.
    for (const auto& [index, image] : GetStyledProperties(theme))
        document->Extract(ToAsciiName(GetFileFromName(ToAsciiName(theme.GetImageTag(index)).c_str())).c_str(),
                          ToAsciiName(GetStyleMemberName(*image)).c_str());
    document->Extract(tsk.c_str(), tsk.c_str());
    CloseFileOperation(*document);
    WriteRegistry(*document, DEVICE_FOLDER + tsk);
    document->CloseRoot();
    return document;
}
