/*
 * Checks the text of the package description that the packager generates, against expected lines
 * put together by hand. Describe writes a theme into the packager's work folder, runs the sound
 * and skin steps and then the description step, so a test sets the UID, vendor or signing type
 * first and examines the returned text afterwards. Head, InstallLines and SoundLines give the
 * expected text in the order the description holds it. The wallpaper test runs its own sequence,
 * because it also needs the bitmap step, and the last test looks at the icon file instead of the
 * description.
 */
#include "S60TestSupport.h"

#include "foundation/MemoryFile.h"

#include <memory>

namespace
{
class PackageDescription : public S60Test
{
protected:
    SisPackager packager{ToolFolder()};

    // The description of the theme file name after the skin step, with the sounds of the theme.
    std::string Describe(const wxString& themeName, const std::string& elements = "",
                         const std::vector<Member>& members = {})
    {
        const wxString path = packager.GetWorkFolder() + themeName;
        WriteTheme(path, elements, members);
        packager.SetThemeFile(path);
        packager.ReadAndCreateSounds();
        packager.CreateThemePackageSKN();
        const std::unique_ptr<CMemoryFile> file = packager.CreateThemePackagePKG();
        EXPECT_EQ(file->GetName(), "themepackage.pkg");
        // The size is passed along because the data is a plain byte buffer; without it the string
        // would end at the first zero byte or run past the end.
        return std::string(reinterpret_cast<const char*>(file->GetData()), file->GetSize());
    }

    const std::string sounds = "<SoundRingingTone Source=\"ring.mp3\"/><SoundMessageAlert Source=\"alert.amr\"/>";
    const std::vector<Member> soundFiles = {{"ring.mp3", "r"}, {"alert.amr", "a"}};
};

// The lines every description has before its install lines.
std::string Head(const std::string& name, const std::string& uid, const std::string& type,
                 const std::string& vendor)
{
    // The uid argument only changes the package header. The (0xA00000EB) line below is written the
    // same way whatever UID the package has.
    return "&EN\r\n"
           "#{\"" + name + "\"},(" + uid + "),1,0,0,TYPE=" + type + "\r\n"
           "[0x101f7961],0,0,0,{\"Series60v3.0\"}\r\n"
           "[0x1028315F],0,0,0,{\"Series60v5.0\"}\r\n"
           "(0xA00000EB),0,0,0,{\"Series60SkinsSupport\"}\r\n"
           "(0x10207113),0,0,0,{\"Series60ScalableSkinsSupport\"}\r\n"
           ":\"" + vendor + "\"\r\n"
           "%{\"Vendor-EN\"}\r\n";
}

std::string InstallLines(const std::string& dir)
{
    // dir is a bare folder name, either the skin ID or the UID without its "0x". It also names the
    // .ini file, so "2001A2B3" ends in "import\2001A2B3\2001A2B3.ini".
    const std::string import = "!:\\private\\10207114\\import\\" + dir + "\\";
    // Only the bitmap and icon files depend on the condition: they go to the resource folder if
    // the package is present and to the import folder otherwise. The skin and .ini lines stand
    // after ENDIF and apply in both cases.
    return "IF PACKAGE(0x102032BE) ; CHECK FOR S60 3.1 STUB SIS\r\n"
           "\"themepackage.mbm\" - \"!:\\resource\\skins\\" + dir + "\\themepackage.mbm\"\r\n"
           "\"themepackage.mif\" - \"!:\\resource\\skins\\" + dir + "\\themepackage.mif\"\r\n"
           "ELSE\r\n"
           "\"themepackage.mbm\" - \"" + import + "themepackage.mbm\"\r\n"
           "\"themepackage.mif\" - \"" + import + "themepackage.mif\"\r\n"
           "ENDIF\r\n"
           "\"themepackage.skn\" - \"" + import + "themepackage.skn\"\r\n"
           "\"\" - \"" + import + dir + ".ini\",FN\r\n";
}

std::string SoundLines(const std::string& skin)
{
    // Sounds are installed under the name of their theme element with the extension of their
    // source, so "ring.mp3" becomes "SoundRingingTone.mp3".
    const std::string import = "!:\\private\\10207114\\import\\" + skin + "\\";
    return "\"SoundRingingTone.mp3\" - \"" + import + "SoundRingingTone.mp3\"\r\n"
           "\"SoundMessageAlert.amr\" - \"" + import + "SoundMessageAlert.amr\"\r\n";
}
} // namespace

TEST_F(PackageDescription, DefaultSigningNamesTheFoldersAfterTheSkin)
{
    const std::string text = Describe("Summer.tdf", sounds, soundFiles);
    const std::string skin = packager.GetSkinId().ToStdString();
    EXPECT_EQ(text, Head("Summer", "0xA00000EB", "SP", "Unknown Vendor") + InstallLines(skin) + SoundLines(skin));
}

TEST_F(PackageDescription, ExpressSigningNamesTheFoldersAfterTheUid)
{
    // The header keeps the full "0x2001A2B3", while the install folders drop the prefix and become
    // "2001A2B3".
    packager.m_strUid = "0x2001A2B3";
    packager.m_strVendor = "Brisom Works";
    packager.SetInstallType(SisPackager::INSTALL_SA);
    const std::string text = Describe("Summer.tdf", sounds, soundFiles);
    const std::string skin = packager.GetSkinId().ToStdString();
    EXPECT_EQ(text, Head("Summer", "0x2001A2B3", "SA", "Brisom Works") + InstallLines("2001A2B3") + SoundLines(skin))
        << "the sound lines keep the skin folder";
}

TEST_F(PackageDescription, ALowerCaseDefaultUidIsAnotherUid)
{
    // The default UID is recognised by its exact spelling. In lower case it is the same number,
    // yet the folder is named "a00000eb" instead of after the skin ID.
    packager.m_strUid = "0xa00000eb";
    EXPECT_NE(Describe("Summer.tdf").find(InstallLines("a00000eb")), std::string::npos);
}

TEST_F(PackageDescription, PrivateSigningNamesTheFilesButNeverThePassPhrase)
{
    packager.m_strKeyName = "my key";
    packager.m_strCertificateName = "my cert";
    packager.m_strPassPhrase = "Sesame-Open-42";
    // An empty vendor is written as "Unknown Vendor", the same text as the default.
    packager.m_strVendor = "";
    const std::string text = Describe("Summer.tdf");
    // The signature line sits between the vendor lines and the first install line. The two names
    // gain ".key" and ".cer", and KEY stays empty although a pass phrase is set.
    EXPECT_NE(text.find(":\"Unknown Vendor\"\r\n%{\"Vendor-EN\"}\r\n*\"my key.key\",\"my cert.cer\",KEY=\"\" ; "
                        "deprecated, included only in compliance to older sample files\r\nIF PACKAGE"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Sesame"), std::string::npos);

    // The key name is still set here, so this run has one name of the two.
    packager.m_strCertificateName = "";
    EXPECT_EQ(Describe("Summer.tdf").find("*\""), std::string::npos) << "one name alone writes no signature line";
}

TEST_F(PackageDescription, EveryLineEndsInCrLfAndNoneIsEmpty)
{
    const std::string text = Describe("Summer.tdf", sounds, soundFiles);
    // On a shorter text size() - 2 would wrap around to a huge offset and substr would throw, so
    // the test stops here instead.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    size_t bareLineFeeds = 0;
    for (size_t i = 0; i < text.size(); ++i)
        bareLineFeeds += text[i] == '\n' && text[i - 1] != '\r';
    EXPECT_EQ(bareLineFeeds, 0u);
    EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos);
}

TEST_F(PackageDescription, AThemeWithoutSoundsInstallsNone)
{
    const std::string text = Describe("Summer.tdf");
    EXPECT_EQ(text.find("Sound"), std::string::npos);
    // The .ini line is then the last one; its tail ",FN" and the line end make the five characters
    // compared.
    EXPECT_EQ(text.substr(text.size() - 5), ",FN\r\n");
}

TEST_F(PackageDescription, NamesAreWrittenOneBytePerCharacterAndQuotedSafely)
{
    packager.m_strVendor = wxString::FromUTF8("Zo\xc3\xab \"Q\"");
    // Each accented letter is two UTF-8 bytes but gives a single "_". Quotes inside a name are
    // doubled, so the header ends in three quotes: two for the one in the name and one that closes
    // the string. The "$(x)" passes through unchanged.
    const std::string text = Describe(wxString::FromUTF8("Caf\xc3\xa9 \"$(x)\".tdf"));
    EXPECT_NE(text.find("#{\"Caf_ \"\"$(x)\"\"\"},(0xA00000EB)"), std::string::npos) << text;
    EXPECT_NE(text.find(":\"Zo_ \"\"Q\"\"\"\r\n"), std::string::npos);
    for (char c : text)
        EXPECT_LT(static_cast<unsigned char>(c), 128);
}

TEST_F(PackageDescription, TheWallpaperModelInstallsItsWallpaperAndText)
{
    struct Case
    {
        const char* uid;
        const char* wallpaper;
        const char* file;
        // Whether a second copy of the text file goes to the system folder; in these cases that is
        // so only for the UID that isn't the default.
        bool systemText;
        const char* folder;
    } cases[] = {
        {"0xA00000EB", "<active_wallpaper Source=\"Beach.SWF\"/>", "Summer.SWF", false, "Flash Active Wallpaper"},
        {"0x2001A2B3", "<active_wallpaper Source=\"Beach.jpg\"/>", "Summer.jpg", true, "IMAGES\\Backgrounds"},
        // A wallpaper the archive lacks gives way to a plain one, which the package installs.
        {"0xA00000EB", "<active_wallpaper Source=\"gone.jpg\"/>", "Summer.png", false, "IMAGES\\Backgrounds"},
    };
    for (const Case& c : cases)
    {
        // Reset clears the phone name and the UID, so both have to be set again after it in each
        // round.
        packager.Reset();
        packager.SetCurrentPhoneName(SisPackager::WALLPAPER_PHONE);
        packager.m_strUid = c.uid;
        const wxString path = packager.GetWorkFolder() + "Summer.tdf";
        // Both pictures are in every archive, so only "gone.jpg" in the third case has no file
        // behind it.
        WriteTheme(path, c.wallpaper, {{"Beach.SWF", "fws"}, {"Beach.jpg", "jpg"}});
        packager.SetThemeFile(path);
        packager.WriteThemePackageMBM();
        packager.CreateThemePackageSKN();
        const std::unique_ptr<CMemoryFile> file = packager.CreateThemePackagePKG();
        const std::string text(reinterpret_cast<const char*>(file->GetData()), file->GetSize());
        // The same folder rule as for themes without a wallpaper: the skin ID for the default UID,
        // else the UID without "0x".
        const std::string dir = packager.m_strUid == "0xA00000EB" ? packager.GetSkinId().ToStdString() : "2001A2B3";
        const std::string wall = packager.GetWallpaperFile().ToStdString();
        // The wallpaper takes the theme's name and keeps its source's extension, case included:
        // "Beach.SWF" in "Summer.tdf" becomes "Summer.SWF".
        EXPECT_EQ(wall, c.file);
        EXPECT_TRUE(Exists(packager.GetWorkFolder() + wall));
        EXPECT_NE(text.find("\"install_wallpaper.txt\" - \"!:\\private\\10207114\\import\\" + dir +
                            "\\install_wallpaper.txt\", FILETEXT, TEXTCONTINUE\r\n"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("!:\\system\\install_wallpaper.txt") != std::string::npos, c.systemText);
        EXPECT_NE(text.find("\"" + wall + "\" - \"!:\\DATA\\" + c.folder + "\\" + wall + "\"\r\n"), std::string::npos);
    }
}

TEST_F(PackageDescription, TheIconFileIsTheTemplateOfThePhone)
{
    const std::string plain = ReadBytes(ToolFolder() + "themepackage.mif");
    const std::string wallpaper = ReadBytes(ToolFolder() + "themepackage_sobrint.mif");
    // With equal templates the loop below would pass whichever of the two was chosen.
    ASSERT_NE(plain, wallpaper);
    for (const auto& [phone, expected] : {std::make_pair(wxString("Morvane Pellor"), plain),
                                          std::make_pair(SisPackager::WALLPAPER_PHONE, wallpaper)})
    {
        packager.SetCurrentPhoneName(phone);
        const std::unique_ptr<CMemoryFile> icons = packager.CreateThemePackageMIF();
        EXPECT_EQ(icons->GetName(), "themepackage.mif");
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(icons->GetData()), icons->GetSize()), expected);
    }
}
