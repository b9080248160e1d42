#pragma once

// Style sets made by the tests: pictures, ".sets" archives written with our own tar writer, and small
// themes of image properties for one phone model.

#include "formats/ScalableTheme.h"
#include "support/ScriptedHost.h"
#include "theme/Theme.h"
#include "theme/ThemeFile.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/log.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Colours of the test picture's regions.
extern const wxColour kTopLeft, kTopRight, kBottomLeft, kBottomRight, kEdge, kCentre;

// A square picture whose four corner blocks of margin pixels, its edges and its centre have their own
// colours, so the slices of a stretched copy can be told apart.
wxImage SlicedPicture(int side, int margin);
// Installs every image handler of the toolkit, as the application does at start-up.
void EnsureImageHandlers();
std::string EncodePicture(const wxImage& picture, wxBitmapType type = wxBITMAP_TYPE_PNG);
wxImage DecodePicture(const CMemoryFile* file);
wxColour PixelAt(const wxImage& picture, int x, int y);

// A ".sets" archive of the entries (path, bytes), in order.
std::string SetsBytes(const std::vector<std::pair<wxString, std::string>>& entries);
// A description: the root element around the text.
std::string Description(const std::string& body);

// A format that keeps the theme's files in memory; it can be told to refuse every image.
class CStyleTestFile : public CThemeFile
{
public:
    void Read(wxInputStream&, CTheme&) override {}
    void Write(wxOutputStream&, const CTheme&) const override {}
    unsigned long GetThemeSize(const CTheme&) const override { return 0; }
    wxString GetXmlCode(const CTheme*) const override { return wxString(); }
    CImageFile* ImportImageFile(const CMemoryFile& file, wxSize size, int flags) override
    {
        return m_bRefuseImports ? nullptr : CThemeFile::ImportImageFile(file, size, flags);
    }
    using CThemeFile::ImportImageFile;

    bool m_bRefuseImports = false;
};

// One image-bearing property of a test theme.
struct StyleProperty
{
    CTheme::types kind;
    wxString tag;
    wxSize size;
};

// A theme of the model flags with the properties, in order.
std::unique_ptr<CTheme> MakeStyleTheme(unsigned int flags, const std::vector<StyleProperty>& properties);
CStyleTestFile& FormatOf(CTheme& theme);
// An image the user brought in: a PNG of the size imported into the theme and set on the property.
const CImageFile* GiveUserImage(CTheme& theme, int index, const wxString& name, wxSize size = wxSize(5, 5));
bool Colorizes(const CTheme& theme, int index);
// The names of the format object's images, in order.
std::vector<wxString> ImageNames(CTheme& theme);

// Records the property announcements and the preview redraws while a test runs.
class StyleSetTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<int> m_changed;
    CScriptedHost m_host; // counts the preview redraws

private:
    wxEvtHandler m_listener;
};

// Collects the style reader's trace messages while it lives.
class StyleTraceCapture : public wxLog
{
public:
    StyleTraceCapture();
    ~StyleTraceCapture() override;
    bool Has(const wxString& text) const;
    const std::vector<wxString>& Messages() const { return m_messages; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;

private:
    wxLog* m_pPrevious;
    std::vector<wxString> m_messages;
};
