#pragma once

// Doubles for what the theme model needs of the layers above it, and a builder of small themes.

#include "foundation/Settings.h"
#include "support/LogCapture.h"
#include "support/RegisteredFormat.h"
#include "support/ScriptedHost.h"
#include "theme/PropertyValues.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeServices.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/log.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Every step the doubles see, in order.
using EventLog = std::vector<std::string>;

// A format that keeps everything in memory and writes one line per image it holds.
class CTestThemeFile : public CThemeFile
{
public:
    explicit CTestThemeFile(EventLog* log = nullptr) : m_log(log) {}

    void Read(wxInputStream&, CTheme&) override {}
    // Refuses every image import while m_refuseImports is set.
    CImageFile* ImportImageFile(const CMemoryFile& file, wxSize size, int flags) override
    {
        return m_refuseImports ? nullptr : CThemeFile::ImportImageFile(file, size, flags);
    }
    using CThemeFile::ImportImageFile;
    void Write(wxOutputStream& stream, const CTheme& theme) const override;
    unsigned long GetThemeSize(const CTheme&) const override { return 0; }
    wxString GetXmlCode(const CTheme*) const override { return "<theme/>"; }

    // Called while writing, with the theme as it is then.
    std::function<void(const CTheme&)> m_onWrite;
    bool m_refuseImports = false;

private:
    EventLog* m_log;
};

// Frame sources that decode a file's bytes as one still frame, as the program decodes pictures from outside;
// sizes may be forced per file.
class CTestFrameSources : public CThemeFrameSources
{
public:
    wxSize GetFrameSize(const CImageFile* file) override;
    wxImage GetImage(const CImageFile* file) override;
    bool HasImageFile(const CImageFile* file) const override { return m_sources.count(file) != 0; }
    void RemoveImageFile(const CImageFile* file) override { m_sources.erase(file); }
    void Clear() override { m_sources.clear(); }
    wxString TakeFailure(const CImageFile* file) override;

    static std::map<const CImageFile*, wxSize> s_forcedSizes;
    // Why the player of a file could not start, taken once.
    static std::map<const CImageFile*, wxString> s_failures;

private:
    std::set<const CImageFile*> m_sources;
};

// The theme services, and the program's folder dialog, progress window and preview refresh as a log of
// what was asked; installed as the host of those while it lives. No file is ever asked for.
class CTestServices : public CThemeServices, public IFileChooser, public IProgressHost, public IPreviewRefresh
{
public:
    explicit CTestServices(EventLog& log) : m_log(log) {}

    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<CTestFrameSources>();
    }
    void LoadPreviewSheets(const wxString& masks, const wxString& images) override
    {
        m_log.push_back(("sheets " + masks + " " + images).ToStdString());
    }
    wxImage LoadResourcePicture(const wxString& name) override;
    void ExtractMbm(CMbmTheme&, int property) override
    {
        m_log.push_back("extract " + std::to_string(property));
    }
    void UpdateAllPreviews() override { m_log.push_back("previews"); }
    const Settings& GetSettings() const override { return m_settings; }
    wxString ChooseFile(const CFileRequest& request) override;
    wxString ChooseFolder(long style) override
    {
        m_log.push_back("folder " + std::to_string(style));
        return m_folder;
    }
    std::unique_ptr<CProgressTracker> OpenProgress(const wxString& message, int total) override;

    EventLog& m_log;
    Settings m_settings;
    wxString m_folder;
    std::set<wxString> m_pictures; // the compiled-in pictures there are

private:
    CInstalledHost<IFileChooser> m_files{this};
    CInstalledHost<IProgressHost> m_progress{this};
    CInstalledHost<IPreviewRefresh> m_previews{this};
};

// Installs fresh doubles for each test and records every property announcement in their log.
class ThemeTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Takes away the services and the format that SetUp installed, as for a theme model on its own.
    void RemoveLayersAbove();

    CScriptedHost m_host; // the message boxes; the services answer the rest
    CTestServices* m_services = nullptr; // installed by SetUp
    EventLog& Log() { return m_log; }

private:
    EventLog m_log;
    wxEvtHandler m_listener;
    std::unique_ptr<CRegisteredFormat> m_format;
};


// Counts the toolkit's assertions while it lives, instead of failing the test.
class AssertCounter
{
public:
    AssertCounter();
    ~AssertCounter();
    static int s_count;

private:
    wxAssertHandler_t m_previous;
};

// A small theme put together property by property.
class ThemeBuilder
{
public:
    ThemeBuilder();

    // Appends a property of the kind with a value of class T; answers the value.
    template <class T> T& Add(CTheme::types kind, const wxString& name = wxString())
    {
        auto value = std::make_unique<T>();
        T& added = *value;
        m_setup.m_properties.emplace_back(kind, name, std::move(value), 0);
        return added;
    }
    // An editor screen showing the properties at the indexes.
    void AddScreen(int textId, const std::vector<int>& properties);
    // A preview screen whose elements link the properties at the indexes.
    void AddPreview(int textId, const std::vector<int>& properties);

    CTheme::Setup m_setup;
    std::unique_ptr<CTheme> Build();

private:
    std::vector<std::pair<int, std::vector<int>>> m_screens;
    std::vector<std::pair<int, std::vector<int>>> m_previews;
};

// The theme's format object as the test format.
CTestThemeFile& Format(CTheme& theme);
// A PNG of the size in one colour, as an image file of that name.
CMemoryFile Png(const wxString& name, int width, int height, unsigned char grey = 128);
// A still GIF of one pixel, as an image file of that name.
CMemoryFile Gif(const wxString& name);
// Imports a PNG of the size into the theme; never null.
const CImageFile* AddPng(CTheme& theme, const wxString& name, int width = 4, int height = 4);

namespace Phones
{
struct CProperty;
}
// The properties of the records, with values made and linked as theme construction does; list ends with null.
std::vector<CTheme::CProperty> MakeProperties(const Phones::CProperty* const* list);
// Whether the image of the property is to be recoloured when the theme is written.
bool Colorizes(const CTheme& theme, int index);
