/*
 * Lets theme tests run without the program's upper layers, and makes the small themes and pictures
 * they work on. ThemeTest::SetUp installs services and a format that write to one event log, which
 * also receives the property announcements, so a test can check the order of steps across all of
 * them. A ThemeBuilder has to be created after that, because its constructor asks the format
 * registry for the format object. Frame sizes and failures are scripted per file through static
 * maps.
 */
#include "ThemeTestSupport.h"

#include "foundation/PictureDecoding.h"
#include "host/ProgressTracker.h"
#include "theme/PhoneDb.h"
#include "theme/ThemeBuilding.h"
#include "theme/ThemeEventHandler.h"

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/stream.h>

// Static because the theme gets its frame sources from the services, out of the test's reach. The
// keys are bare addresses, which a later file may reuse, so TearDown empties this map.
std::map<const CImageFile*, wxSize> CTestFrameSources::s_forcedSizes;
std::map<const CImageFile*, wxString> CTestFrameSources::s_failures;
int AssertCounter::s_count = 0;

namespace
{
class CRecordingProgress : public CProgressTracker
{
public:
    explicit CRecordingProgress(EventLog& log) : m_log(log) {}
    // The end of a progress window is logged by its destruction, so its place in the log shows how
    // long the caller kept it.
    ~CRecordingProgress() override { m_log.push_back("progress close"); }
    bool UpdateProgress(int position, const wxString& text) override
    {
        // Position 3 gives "progress 3", and with the text "a" it gives "progress 3 a".
        m_log.push_back("progress " + std::to_string(position) +
                        (text.empty() ? "" : " " + text.ToStdString()));
        return true;
    }

private:
    EventLog& m_log;
};

wxImage Decode(const CImageFile* file)
{
    if (!file || !file->GetSize())
        return wxImage();
    return DecodePicture(file->GetData(), file->GetSize());
}

// Needs the image handler for the type, which SetUp registers.
std::vector<unsigned char> Encode(const wxImage& image, wxBitmapType type)
{
    wxMemoryOutputStream out;
    image.SaveFile(out, type);
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
} // namespace

void CTestThemeFile::Write(wxOutputStream& stream, const CTheme& theme) const
{
    if (m_log)
        m_log->push_back("write");
    // Runs before any output, so the callback sees the theme in the state it is written from.
    if (m_onWrite)
        m_onWrite(theme);
    for (const CImageFile* image : GetImageList())
    {
        const std::string line = (image->GetName() + "\n").utf8_string();
        stream.Write(line.data(), line.size());
    }
}

wxSize CTestFrameSources::GetFrameSize(const CImageFile* file)
{
    // The file is remembered before the size is looked up, so HasImageFile answers true even for a
    // forced size or undecodable bytes.
    m_sources.insert(file);
    const auto forced = s_forcedSizes.find(file);
    if (forced != s_forcedSizes.end())
        return forced->second;
    const wxImage image = Decode(file);
    return image.IsOk() ? image.GetSize() : wxSize(0, 0);
}

wxString CTestFrameSources::TakeFailure(const CImageFile* file)
{
    const auto found = s_failures.find(file);
    if (found == s_failures.end())
        return wxString();
    // Copied before the erase, which destroys the stored text. A second call for the same file
    // answers an empty string.
    const wxString failure = found->second;
    s_failures.erase(found);
    return failure;
}

wxImage CTestFrameSources::GetImage(const CImageFile* file)
{
    m_sources.insert(file);
    return Decode(file);
}

wxImage CTestServices::LoadResourcePicture(const wxString& name)
{
    return m_pictures.count(name) ? wxImage(2, 2) : wxImage();
}

wxString CTestServices::ChooseFile(const CFileRequest& request)
{
    // Marks the test as failed but lets it run on, with an empty string as the answer.
    ADD_FAILURE() << "Unexpected file question for " << request.m_wildcard;
    return wxString();
}

std::unique_ptr<CProgressTracker> CTestServices::OpenProgress(const wxString& message, int total)
{
    m_log.push_back("progress open " + message.ToStdString() + " " + std::to_string(total));
    return std::make_unique<CRecordingProgress>(m_log);
}

void ThemeTest::SetUp()
{
    // Handlers are global to the process, so only the first test has to register them.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    auto services = std::make_unique<CTestServices>(m_log);
    // The services are owned elsewhere from the next line on. This pointer is good only until
    // SetThemeServices is called again.
    m_services = services.get();
    SetThemeServices(std::move(services));
    m_format =
        std::make_unique<CRegisteredFormat>([this] { return std::make_unique<CTestThemeFile>(&m_log); });
    m_listener.Bind(wxEVT_PROPERTY_CHANGED, [this](CPropertyChangedEvent& event)
                    { Log().push_back("changed " + std::to_string(event.GetIndex())); });
    CThemeEventHandler::Subscribe(&m_listener);
}

void ThemeTest::TearDown()
{
    CThemeEventHandler::Unsubscribe(&m_listener);
    CTestFrameSources::s_forcedSizes.clear();
    m_format.reset();
    SetThemeServices(nullptr);
}

void ThemeTest::RemoveLayersAbove()
{
    SetThemeServices(nullptr);
    // Cleared so that no test reaches services that have been given up. TearDown still runs later,
    // and resetting the empty format pointer again does nothing.
    m_services = nullptr;
    m_format.reset();
}

// The handler is a plain function pointer, so the lambda cannot capture anything and the count has
// to be static. Each new counter starts it again from zero.
AssertCounter::AssertCounter()
    : m_previous(wxSetAssertHandler(
          [](const wxString&, int, const wxString&, const wxString&, const wxString&) { ++s_count; }))
{
    s_count = 0;
}

AssertCounter::~AssertCounter()
{
    wxSetAssertHandler(m_previous);
}

ThemeBuilder::ThemeBuilder()
{
    m_setup.m_name = "Test phone";
    m_setup.m_extension = "thm";
    m_setup.m_screenSize = wxSize(100, 80);
    m_setup.m_conThreshold = 20;
    m_setup.m_pThemeFile = ThemeFormats::Create(Phones::file_thm);
}

void ThemeBuilder::AddScreen(int textId, const std::vector<int>& properties)
{
    m_screens.emplace_back(textId, properties);
}

void ThemeBuilder::AddPreview(int textId, const std::vector<int>& properties)
{
    m_previews.emplace_back(textId, properties);
}

// Pointers to the properties are taken only here, after the last Add, because a growing vector
// moves its records. Moving the setup keeps their addresses. Indexes are not checked and must name
// properties already added. The setup is moved away, so a builder serves for one theme.
std::unique_ptr<CTheme> ThemeBuilder::Build()
{
    auto& properties = m_setup.m_properties;
    for (const auto& [textId, slots] : m_screens)
    {
        CTheme::CScreen screen;
        screen.m_nTextId = textId;
        screen.m_name = GetTextString(textId);
        for (int index : slots)
            screen.m_properties.push_back(&properties[index]);
        m_setup.m_screens.push_back(std::move(screen));
    }
    for (const auto& [textId, linked] : m_previews)
    {
        CTheme::CPreviewScreen preview;
        preview.m_nTextId = textId;
        for (int index : linked)
        {
            CTheme::CPreviewScreen::CElement element;
            element.m_nType = 1;
            element.m_pProperty = &properties[index];
            preview.m_elements.push_back(std::move(element));
        }
        m_setup.m_previewScreens.push_back(std::move(preview));
    }
    return std::make_unique<CTheme>(std::move(m_setup));
}

CTestThemeFile& Format(CTheme& theme)
{
    // A format of another class throws std::bad_cast here.
    return dynamic_cast<CTestThemeFile&>(*theme.GetFormatFile());
}

CMemoryFile Png(const wxString& name, int width, int height, unsigned char grey)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), grey, grey, grey);
    const std::vector<unsigned char> bytes = Encode(image, wxBITMAP_TYPE_PNG);
    return CMemoryFile(name, bytes.data(), bytes.size());
}

CMemoryFile Gif(const wxString& name)
{
    // One black pixel: header, screen with a two-colour table, one image, trailer.
    static const unsigned char bytes[] = {'G', 'I', 'F', '8', '9',  'a',  1,    0,    1,    0, 0x80, 0,
                                          0,   0,   0,   0,   0xff, 0xff, 0xff, 0x2c, 0,    0, 0,    0,
                                          1,   0,   1,   0,   0,    2,    2,    0x44, 0x01, 0, 0x3b};
    return CMemoryFile(name, bytes, sizeof bytes);
}

const CImageFile* AddPng(CTheme& theme, const wxString& name, int width, int height)
{
    const CImageFile* image = theme.ImportImageFile(Png(name, width, height), wxDefaultSize);
    EXPECT_NE(image, nullptr) << name;
    return image;
}

std::vector<CTheme::CProperty> MakeProperties(const Phones::CProperty* const* list)
{
    // The list is counted first because CreateValue receives the whole list and its length for
    // every record.
    int n = 0;
    while (list[n])
        ++n;
    std::vector<CTheme::CProperty> properties;
    for (int i = 0; i < n; ++i)
        properties.emplace_back(static_cast<CTheme::types>(list[i]->kind), GetTextString(list[i]->nameId),
                                ThemeBuilding::CreateValue(*list[i], list, n), 0);
    // Linking waits until all properties exist, so that values can refer to one another at their
    // final addresses.
    ThemeBuilding::LinkValues(properties, list);
    return properties;
}

bool Colorizes(const CTheme& theme, int index)
{
    // The cast is unchecked: the index must name a property whose value is a CFileImage.
    return static_cast<const CTheme::CProperty::CFileImage*>(theme.GetProperty(index)->m_pData.get())
        ->m_bColorize;
}
