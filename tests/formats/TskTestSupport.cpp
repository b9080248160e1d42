/*
 * Sets up the surroundings that ".tsk" themes need in a test and moves themes to and from bytes in
 * memory. SetUp installs theme services that draw plain wallpapers and log preview updates,
 * registers the file formats, and subscribes a listener that logs property changes to the same
 * log, so the order of both kinds of event can be checked. TearDown takes the listener and the
 * services away again, because both are registered outside the fixture and refer to its members.
 * The helpers turn pointers thrown by the program into owned objects and check the byte counts it
 * reports.
 */
#include "TskTestSupport.h"

#include "ThmTestSupport.h"
#include "formats/ThemeFileFactory.h"
#include "foundation/Exception.h"
#include "support/ScriptedHost.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/PropertyValues.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFormats.h"
#include "theme/ThemeServices.h"

#include <wx/mstream.h>

namespace
{
const int TSK_MODEL = 108;

// The theme services, and the preview refresh as a line of the log; installed as the host of the refresh
// while it lives.
class CTskServices : public CThemeServices, public IPreviewRefresh
{
public:
    explicit CTskServices(std::vector<std::string>& log) : m_log(log) {}

    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<CFixedFrameSources>();
    }
    // The built-in wallpapers: plain pictures of their sizes ("brenn_stwater_480_800" is 480 x 800).
    wxImage LoadResourcePicture(const wxString& name) override
    {
        // This one is 240 x 400 whatever numbers its name carries, and has a colour of its own,
        // which tells it from the pictures below.
        if (name == "Copy_stwater_480_800")
            return Plain(240, 400, wxColour(40, 90, 160));
        // For "brenn_stwater_480_800" the two AfterFirst calls leave "480_800", BeforeFirst gives
        // 480 and AfterLast gives 800. A name without numbers in these places falls through to the
        // invalid image.
        long width = 0, height = 0;
        if (name.StartsWith("brenn_stwater_") &&
            name.AfterFirst('_').AfterFirst('_').BeforeFirst('_').ToLong(&width) &&
            name.AfterLast('_').ToLong(&height))
            return Plain(int(width), int(height), wxColour(60, 120, 90));
        return wxImage();
    }
    void UpdateAllPreviews() override { m_log.push_back("previews"); }

private:
    // Belongs to the fixture, so this object must not be used once the test is over.
    std::vector<std::string>& m_log;
    // Declared last, so it is set up after m_log and taken down before it.
    CInstalledHost<IPreviewRefresh> m_previews{this};
};

template <class T> T& AddProperty(CTheme::Setup& setup, CTheme::types kind)
{
    auto value = std::make_unique<T>();
    // The reference is taken before the pointer is moved away. It names the object on the heap, so
    // it stays good when m_properties grows.
    T& added = *value;
    setup.m_properties.emplace_back(kind, wxString(), std::move(value), 0);
    return added;
}
} // namespace

void TskTest::SetUp()
{
    // The handler list is shared by the whole process; the test for JPEG keeps later tests from
    // adding the handlers again.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
    SetThemeServices(std::make_unique<CTskServices>(m_log));
    RegisterThemeFileFormats();
    m_listener.Bind(wxEVT_PROPERTY_CHANGED, [this](CPropertyChangedEvent& event)
                    { m_log.push_back("changed " + std::to_string(event.GetIndex())); });
    CThemeEventHandler::Subscribe(&m_listener);
}

void TskTest::TearDown()
{
    // The listener is a member of the fixture and would otherwise stay subscribed after its
    // destruction.
    CThemeEventHandler::Unsubscribe(&m_listener);
    // The frames are static and would carry over into the next test.
    CFixedFrameSources::s_frames.clear();
    SetThemeServices(nullptr);
}

std::unique_ptr<CTheme> TskTest::NewTskTheme()
{
    const CPhoneModels models;
    return models.NewTheme(TSK_MODEL, ArrayTextId(), nullptr);
}

std::unique_ptr<CTheme> TskTest::NewSmallTheme()
{
    CTheme::Setup setup;
    setup.m_name = "Small phone";
    setup.m_extension = "tsk";
    setup.m_screenSize = wxSize(240, 400);
    AddProperty<CTheme::CProperty::CColor>(setup, CTheme::TYPE_COLOR).m_tag = "5";
    AddProperty<CTheme::CProperty::CColor>(setup, CTheme::TYPE_COLOR).m_tag = "9";
    auto& highlight = AddProperty<CTheme::CProperty::CColorPair>(setup, CTheme::TYPE_COLOR_PAIR);
    highlight.m_tagA = "34";
    highlight.m_tagB = "35";
    AddProperty<CTheme::CProperty::CColor>(setup, CTheme::TYPE_COLOR).m_tag = "4";
    auto& wallpaper = AddProperty<CTheme::CProperty::CImage>(setup, CTheme::TYPE_IMAGE);
    wallpaper.m_tag = "tdywater_image";
    wallpaper.m_size = wxSize(240, 400);
    setup.m_pThemeFile = ThemeFormats::Create(Phones::file_tsk);
    return std::make_unique<CTheme>(std::move(setup));
}

CTskFile& TskTest::Format(CTheme& theme)
{
    // The cast to a reference throws std::bad_cast for a theme of another format, so this is for
    // ".tsk" themes.
    return dynamic_cast<CTskFile&>(*theme.GetFormatFile());
}

std::string TskTest::WriteTheme(CTheme& theme)
{
    wxMemoryOutputStream out;
    theme.GetFormatFile()->Write(out, theme);
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string TskTest::SetupFile(const CTheme& theme)
{
    wxMemoryOutputStream out;
    const unsigned long written =
        dynamic_cast<const CTskFile&>(*theme.GetFormatFile()).CreateInfSimple(out, theme);
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    EXPECT_EQ(written, bytes.size());
    return bytes;
}

std::unique_ptr<CException> TskTest::ReadTheme(CTheme& theme, const std::string& bytes)
{
    // The stream reads from the caller's bytes without copying them; they have to live until Read
    // returns.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    try
    {
        theme.GetFormatFile()->Read(in, theme);
    }
    catch (CException* e)
    {
        // The program throws pointers, so the catcher owns the exception. Anything that is not a
        // CException passes through to the test.
        return std::unique_ptr<CException>(e);
    }
    return nullptr;
}

void TskTest::SetWallpaper(CTheme& theme, int property, const wxImage& picture, const wxString& name)
{
    wxMemoryOutputStream png;
    // An ASSERT leaves this function, not the test that called it; the test goes on with the
    // property unset.
    ASSERT_TRUE(picture.SaveFile(png, wxBITMAP_TYPE_PNG));
    std::vector<unsigned char> bytes(static_cast<size_t>(png.GetLength()));
    png.CopyTo(bytes.data(), bytes.size());
    const CMemoryFile file(name, bytes.data(), static_cast<unsigned long>(bytes.size()));
    CImageFile* image = theme.GetFormatFile()->ImportImageFile(file, wxDefaultSize, 0);
    ASSERT_NE(image, nullptr);
    theme.SetImageFile(property, image, false);
}

wxImage Plain(int width, int height, const wxColour& colour)
{
    wxImage picture(width, height);
    picture.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return picture;
}

std::vector<int> MeanColour(const wxImage& picture)
{
    uint64_t sums[3] = {};
    const unsigned char* rgb = picture.GetData();
    // Widened before multiplying. The picture needs at least one pixel, since the sums are divided
    // by this count.
    const size_t pixels = size_t(picture.GetWidth()) * picture.GetHeight();
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            sums[c] += rgb[3 * i + c];
    // The division rounds down: a black and a white pixel give 127.
    return {int(sums[0] / pixels), int(sums[1] / pixels), int(sums[2] / pixels)};
}
