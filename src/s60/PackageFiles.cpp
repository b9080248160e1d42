// The package description and the icon file.
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "s60/SisPackager.h"
#include "s60/ThemeDescription.h"

#include <wx/filename.h>

namespace
{
const wxString kIconFile = wxS("themepackage.mif");
const wxString kWallpaperIconFile = wxS("themepackage_sobrint.mif");
const wxString kDescriptionFile = wxS("themepackage.pkg");

// A value between quotation marks in the description: a quotation mark inside it is doubled.
wxString Quoted(const wxString& value)
{
    // The plain name is made first, so the doubling works on the final text: if that is a"b, the
    // result is "a""b".
    wxString escaped = ToPlainName(value);
    escaped.Replace(wxS("\""), wxS("\"\""));
    return wxS("\"") + escaped + wxS("\"");
}
} // namespace

// Picks the icon file by phone model and carries its bytes over unchanged; a file that cannot be
// read already throws in ReadToolFile.
std::unique_ptr<CMemoryFile> SisPackager::CreateThemePackageMIF() const
{
    const std::vector<unsigned char> bytes =
        ReadToolFile(m_strPhoneName == WALLPAPER_PHONE ? kWallpaperIconFile : kIconFile);
    // ReadToolFile answers a zero-length file with an empty vector and no exception, so that case
    // is caught here.
    if (bytes.empty())
        throw new CStreamException(CStreamException::EMPTY);
    auto icons = std::make_unique<CMemoryFile>();
    icons->SetData(bytes.data(), static_cast<unsigned long>(bytes.size()));
    // Both variants take the same name, because the description refers to themepackage.mif
    // whatever the phone model.
    icons->SetName(wxFileName(kIconFile));
    icons->SetFolder(wxString());
    return icons;
}

// Works from members filled earlier: the theme file, the wallpaper file and the sound elements
// must be settled, or their lines come out missing or stale. MakeSIS therefore calls it after the
// sound, bitmap and skin steps.
std::unique_ptr<CMemoryFile> SisPackager::CreateThemePackagePKG() const
{
    wxString text;
    const auto line = [&text](const wxString& content) { text << content << wxS("\r\n"); };

    line(wxS("&EN"));
    line(wxS("#{") + Quoted(BaseName(m_strThemeFile)) + wxS("},(") + m_strUid + wxS("),1,0,0,TYPE=") +
         (m_nInstallType == INSTALL_SA ? wxS("SA") : wxS("SP")));
    line(wxS("[0x101f7961],0,0,0,{\"Series60v3.0\"}"));
    line(wxS("[0x1028315F],0,0,0,{\"Series60v5.0\"}"));
    line(wxS("(0xA00000EB),0,0,0,{\"Series60SkinsSupport\"}"));
    line(wxS("(0x10207113),0,0,0,{\"Series60ScalableSkinsSupport\"}"));
    // Reset already sets this default; the test here catches a caller that stored an empty vendor
    // afterwards.
    line(wxS(":") + Quoted(m_strVendor.empty() ? wxString(wxS("Unknown Vendor")) : m_strVendor));
    line(wxS("%{\"Vendor-EN\"}"));
    // The pass phrase goes to the signing tool alone: the description keeps the line's form without it.
    if (!m_strCertificateName.empty() && !m_strKeyName.empty())
        line(wxS("*") + Quoted(m_strKeyName + wxS(".key")) + wxS(",") + Quoted(m_strCertificateName + wxS(".cer")) +
             wxS(",KEY=\"\" ; deprecated, included only in compliance to older sample files"));
    line(wxS("IF PACKAGE(0x102032BE) ; CHECK FOR S60 3.1 STUB SIS"));

    // Mid(2) drops the 0x, so a UID of 0x20001234 gives the folder 20001234; with the default UID
    // the skin identifier names the folder instead.
    const bool uidFolder = m_strUid != DEFAULT_UID;
    const wxString folder = uidFolder ? m_strUid.Mid(2) : m_strSkinId;
    const wxString import = wxS("!:\\private\\10207114\\import\\") + folder + wxS("\\");
    line(wxS("\"themepackage.mbm\" - \"!:\\resource\\skins\\") + folder + wxS("\\themepackage.mbm\""));
    line(wxS("\"themepackage.mif\" - \"!:\\resource\\skins\\") + folder + wxS("\\themepackage.mif\""));
    line(wxS("ELSE"));
    line(wxS("\"themepackage.mbm\" - \"") + import + wxS("themepackage.mbm\""));
    line(wxS("\"themepackage.mif\" - \"") + import + wxS("themepackage.mif\""));
    line(wxS("ENDIF"));
    line(wxS("\"themepackage.skn\" - \"") + import + wxS("themepackage.skn\""));
    // The source name is empty because the FN entry names a file that the package does not carry.
    line(wxS("\"\" - \"") + import + folder + wxS(".ini\",FN"));

    if (HasWallpaper())
    {
        line(wxS("\"install_wallpaper.txt\" - \"") + import + wxS("install_wallpaper.txt\", FILETEXT, TEXTCONTINUE"));
        if (uidFolder)
            line(wxS("\"install_wallpaper.txt\" - \"!:\\system\\install_wallpaper.txt\", FILETEXT, TEXTCONTINUE"));
        // Lower-casing makes SWF and swf alike; every other extension goes to the picture folder.
        const bool flash = ExtensionOf(m_strWallpaperFile).Lower() == wxS("swf");
        line(Quoted(m_strWallpaperFile) + wxS(" - ") +
             Quoted((flash ? wxS("!:\\DATA\\Flash Active Wallpaper\\") : wxS("!:\\DATA\\IMAGES\\Backgrounds\\")) +
                    m_strWallpaperFile));
    }
    // A sound the theme lacks has an empty file name and gets no line.
    for (const TS60SoundElement& sound : m_soundElements)
        if (!sound.m_strFile.empty())
            line(Quoted(sound.m_strFile) + wxS(" - ") +
                 Quoted(wxS("!:\\private\\10207114\\import\\") + m_strSkinId + wxS("\\") + sound.m_strFile));

    // The size passed below is the character count of text, so ToSevenBit has to give one
    // character for each one it gets.
    const wxCharBuffer bytes = ToSevenBit(text).ToAscii();
    return std::make_unique<CMemoryFile>(kDescriptionFile, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned long>(text.length()));
}
