#pragma once

// Doubles and builders for the ".utz" format's tests: a ".utz" format object for every theme, services that
// run the multi-bitmap codec, a recorder of message boxes, and a small theme with one property of each
// kind the format writes.

#include "formats/UtzFile.h"
#include "foundation/Settings.h"
#include "support/Crlf.h"
#include "support/RegisteredFormat.h"
#include "support/ScriptedHost.h"
#include "theme/Theme.h"
#include "theme/ThemeServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CZip;

namespace utz_test
{
// The multi-bitmap codec, and settings the test may change.
class CUtzServices : public CThemeServices
{
public:
    void ExtractMbm(CMbmTheme& theme, int property) override;
    wxString UpdateMbm(CMbmTheme& theme, int property, bool showMessages) override;
    const Settings& GetSettings() const override { return m_settings; }

    Settings m_settings;
};

// A message box shown while a test ran.
using ShownMessage = CScriptedHost::ShownMessage;

// Installs the services, records message boxes (answering m_answer) and names the document "MyTheme".
class UtzTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CUtzServices* m_services = nullptr;
    CRegisteredFormat m_format{[] { return std::make_unique<CUtzFile>(); }};
    CScriptedHost m_host;
    std::vector<ShownMessage> m_messages;
    int m_answer = 2; // Yes
};

// Indexes of the properties of the small theme.
enum SmallThemeProperty
{
    AUTHOR = 0,
    EMAIL,
    PREVIEW,
    SCREEN_SAVER,
    SHORTCUT,
    IDLE_COLOR,
    MENU_COLOR, // disabled
    DARK_SCHEME,
    LIGHT_SCHEME,
    STANDBY_WALLPAPER,
    MENU_WALLPAPER,
    RING_SOUND,
    ALARM_SOUND,
    LIST_ITEM_TEXT,  // skin "ListBox"
    LIST_BACK_PATCH, // skin "ListBox"
    MENU_TITLE_TEXT, // skin "Menu"
    MENU_BACK_COPY,  // skin "Menu", copies ListBox/Back
    MENU_TITLE_COPY, // skin "Menu", copies ListBox/Item
    MENU_CLEAR,      // skin "Menu", transparent patch
    LIST_SEL_PATCH,  // skin "ListBox"
    SMALL_THEME_SIZE
};

// The small theme of a version-3.0 model (240 x 320) or an unversioned one (208 x 320), with the last
// familyCount properties in the family part. Its values are set but it holds no files.
std::unique_ptr<CTheme> SmallTheme(bool versioned, int familyCount = 0);
// The small theme with every value and file of the golden descriptions.
std::unique_ptr<CTheme> FilledSmallTheme(bool versioned);

CUtzFile& Format(CTheme& theme);
// A PNG of 4 x 4 pixels in one grey, as a file of that name.
CMemoryFile Png(const wxString& name, unsigned char grey = 128);
// Imports a PNG into the theme's format object and sets it on the property.
const CImageFile* SetPng(CTheme& theme, int index, const wxString& name, unsigned char grey = 128);
const CMemoryFile* SetSound(CTheme& theme, int index, const wxString& name, const std::string& bytes = "ID3");

// The theme written as a ".utz" file, and read back from bytes into a theme.
std::string WriteTheme(CTheme& theme);
void ReadTheme(CTheme& theme, const std::string& bytes);
// The members of a zip archive in its bytes.
std::unique_ptr<CZip> ReadZip(const std::string& bytes);
// Writes members (name, bytes) into zip bytes with the comment.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& members,
                    const wxString& comment = "Morvane Quirren");
std::string BytesOf(const CMemoryFile& file);
} // namespace utz_test
