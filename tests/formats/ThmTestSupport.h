#pragma once

// A ".thm" test bench: themes of real phone models whose format objects come from the ".thm" factory,
// frame sources that show a chosen frame, a message box that records and answers, and theme files as bytes.

#include "foundation/ImageFile.h"
#include "support/Crlf.h"
#include "support/ScriptedHost.h"
#include "support/ThemeMedia.h"
#include "theme/Theme.h"
#include "theme/ThemeFrameSources.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CTar;
class CThmFile;

// Frame sources that show, for each image, the frame set for its name, else its decoded picture.
class CFixedFrameSources : public CThemeFrameSources
{
public:
    wxImage GetImage(const CImageFile* file) override;
    wxSize GetFrameSize(const CImageFile* file) override;
    static std::map<wxString, wxImage> s_frames; // by file name
};

// One message box as the test saw it.
using ShownMessage = CScriptedHost::ShownMessage;

class ThmTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new theme of the named phone model, its format object made by the ".thm" factory.
    std::unique_ptr<CTheme> NewTheme(const wxString& model);
    // The theme's format object.
    static CThmFile& Format(CTheme& theme);
    // The first property of the kind whose image, colour or sound tag (by kind) is tag; fails when none.
    static int FindProperty(const CTheme& theme, CTheme::types kind, const wxString& tag);
    // Imports an image file of that name into the theme and sets it into the property.
    static const CImageFile* SetImage(CTheme& theme, int property, const wxString& name,
                                      const std::string& bytes);
    static const CMemoryFile* SetSound(CTheme& theme, int property, const wxString& name,
                                       const std::string& bytes);

    // The theme written as a theme file.
    static std::string WriteTheme(CTheme& theme);
    // Reads the bytes into the theme as a theme file; answers what it threw, or null.
    static std::unique_ptr<class CException> ReadTheme(CTheme& theme, const std::string& bytes);

    CScriptedHost m_host;
    std::vector<ShownMessage> m_messages;
    int m_answer = 2; // what every message box answers: Yes
};

// A PNG picture of the size, in one colour.
std::string PngBytes(int width, int height, unsigned char red = 10, unsigned char green = 20,
                     unsigned char blue = 30);
// The members of a theme file, in archive order, and their names.
ArchiveMembers TarMembers(const std::string& bytes);
std::vector<wxString> TarNames(const std::string& bytes);
// A tar archive of the members (name, bytes) in order, written by our tar writer.
std::string TarBytes(const std::vector<std::pair<wxString, std::string>>& members, bool endRecord = true);
