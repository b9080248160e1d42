/*
 * Checks what the packager remembers between builds: its default settings, what Reset puts back,
 * and how long its work folder lives. Each test makes a packager of its own, so no state passes
 * from one to the next.
 */
#include "S60TestSupport.h"

#include "theme/PhoneModels.h"

#include <wx/filefn.h>

#include <sys/stat.h>

TEST(SisPackagerState, StartsWithTheDefaultsAndResetRestoresThePackageSettingsOnly)
{
    SisPackager packager(ToolFolder());
    EXPECT_EQ(packager.m_strUid, "0xA00000EB");
    EXPECT_EQ(packager.m_strVendor, "Unknown Vendor");
    EXPECT_EQ(packager.GetInstallType(), SisPackager::INSTALL_SP);
    EXPECT_TRUE(packager.m_strKeyName.empty() && packager.m_strCertificateName.empty());
    EXPECT_TRUE(packager.m_strPassPhrase.empty() && packager.GetPhoneName().empty());

    packager.SetInstallType(SisPackager::INSTALL_SA);
    // SA is set first so that an ignored value can be told from one that falls back to the default
    // SP.
    packager.SetInstallType(2);
    EXPECT_EQ(packager.GetInstallType(), SisPackager::INSTALL_SA) << "a value above 1 is ignored";

    packager.m_strUid = "0x2001A2B3";
    packager.m_strVendor = "Ourselves";
    packager.m_strKeyName = "mine";
    packager.m_strCertificateName = "mine";
    packager.m_strPassPhrase = "secret phrase";
    packager.SetCurrentPhoneName("Morvane Pellor");
    packager.Reset();
    EXPECT_EQ(packager.m_strUid, "0xA00000EB");
    EXPECT_EQ(packager.m_strVendor, "Unknown Vendor");
    EXPECT_EQ(packager.GetInstallType(), SisPackager::INSTALL_SP);
    EXPECT_TRUE(packager.m_strKeyName.empty() && packager.m_strCertificateName.empty());
    EXPECT_TRUE(packager.m_strPassPhrase.empty() && packager.GetPhoneName().empty());
}

TEST(SisPackagerState, TheWorkFolderIsPrivateAndGoesWithReset)
{
    SisPackager packager(ToolFolder());
    const wxString folder = packager.GetWorkFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(folder.EndsWith("/"));
    struct stat info = {};
    ASSERT_EQ(::stat(folder.utf8_str(), &info), 0);
    // The mask drops the file type bits; 0700 lets the owner alone list, enter or change the
    // folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(packager.GetWorkFolder(), folder) << "one folder for the whole build";

    // A file left inside shows that Reset also removes a folder that isn't empty.
    WriteTheme(folder + "left.tdf", "");
    packager.Reset();
    EXPECT_FALSE(wxDirExists(folder));
    // Asking again after Reset makes a new folder with another name, so a path kept from before is
    // stale.
    EXPECT_NE(packager.GetWorkFolder(), folder);
}

TEST(SisPackagerState, TheWallpaperModelIsAModelOfThePhoneDatabase)
{
    EXPECT_NE(CPhoneModels::GetPhoneNames().Index(SisPackager::WALLPAPER_PHONE), wxNOT_FOUND);
}
