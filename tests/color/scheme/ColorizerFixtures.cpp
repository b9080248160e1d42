/*
 * Builds the themes that colorizer tests work on and reads their state back in forms that compare
 * easily. A small theme goes from SmallProperty descriptions through SmallValue into a
 * CTheme::Setup, where the position of a property decides its name and colours; AllColours later
 * turns the colour values into text, property by property. SetUp has to run first, because it
 * installs the frame sources, image handlers and theme formats that the other helpers lean on.
 * StaysUnchangedWhileLocked uses a second thread to show whether work waits for the theme's lock.
 */
#include "ColorizerFixtures.h"

#include "formats/ThemeFileFactory.h"
#include "foundation/ImageFile.h"
#include "support/ThemeMedia.h"
#include "theme/PhoneDb.h"
#include "theme/PropertyValues.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFormats.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeServices.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace
{
using P = CTheme::CProperty;

// Frame sources that decode an image file's bytes as one still frame.
class CDecodingFrameSources : public CThemeFrameSources
{
public:
    wxImage GetImage(const CImageFile* file) override
    {
        if (!file)
            return wxImage();
        // Bytes that are no picture should give an image that is not ok, without wxWidgets logging
        // an error; the silence lasts until the function returns.
        wxLogNull quiet;
        return Decoded(file);
    }
    wxSize GetFrameSize(const CImageFile* file) override
    {
        const wxImage frame = GetImage(file);
        return frame.IsOk() ? frame.GetSize() : wxSize(0, 0);
    }
};

class CFormatServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<CDecodingFrameSources>();
    }
};

const wxSize SMALL_IMAGE_SIZE(6, 4);

// A distinct colour for the n-th property of a small theme.
tagwxRGBQUAD Quad(int n)
{
    // Quad(0) is (10, 100, 200) and Quad(3) is (13, 103, 197). Green is the first channel to leave
    // the range of a byte, at n = 156, so n has to stay below that.
    tagwxRGBQUAD quad{};
    quad.red = static_cast<unsigned char>(10 + n);
    quad.green = static_cast<unsigned char>(100 + n);
    quad.blue = static_cast<unsigned char>(200 - n);
    quad.alpha = 255;
    return quad;
}

std::unique_ptr<CTheme::CData> SmallValue(const SmallProperty& property, int n)
{
    switch (property.kind)
    {
    // The three pair kinds share one value class; what tells them apart is the kind that
    // SmallTheme stores beside the value.
    case CTheme::TYPE_COLOR_PAIR:
    case CTheme::TYPE_CON_COLOR_PAIR:
    case CTheme::TYPE_CON_CON_COLOR_PAIR:
    {
        auto pair = std::make_unique<P::CConConColorPair>();
        pair->m_tagA = property.tag;
        pair->m_tagB = property.second;
        pair->m_colorA = Quad(n);
        // The offset keeps B apart from A within a property. Across properties the colours can
        // meet again: Quad(50) is B of property 0 and A of property 50.
        pair->m_colorB = Quad(n + 50);
        return pair;
    }
    case CTheme::TYPE_IMAGE:
    case CTheme::TYPE_ACTIVE_WALLPAPER:
    {
        auto image = std::make_unique<P::CActiveWallpaper>();
        image->m_tag = property.tag;
        image->m_colorizationColor = wxColour(Quad(n).red, Quad(n).green, Quad(n).blue);
        return image;
    }
    case CTheme::TYPE_COLOR_SCHEME:
    {
        auto scheme = std::make_unique<P::CColorScheme>();
        scheme->m_tag = property.tag;
        scheme->m_colorA = Quad(n);
        scheme->m_colorB = Quad(n + 50);
        return scheme;
    }
    case CTheme::TYPE_SKIN_TEXT:
    {
        auto text = std::make_unique<P::CSkinText>();
        text->m_skinID = property.tag;
        text->m_tag = property.second;
        text->m_textColor = Quad(n);
        text->m_shadowColor = Quad(n + 30);
        text->m_outlineColor = Quad(n + 60);
        return text;
    }
    case CTheme::TYPE_PATCH:
    {
        auto patch = std::make_unique<P::CPatch>();
        patch->m_skinID = property.tag;
        patch->m_tag = property.second;
        patch->m_size = SMALL_IMAGE_SIZE;
        patch->m_colorIfNoImage = Quad(n);
        return patch;
    }
    case CTheme::TYPE_WALLPAPER:
    {
        auto wallpaper = std::make_unique<P::CWallpaper>();
        wallpaper->m_tag = property.tag;
        wallpaper->m_size = SMALL_IMAGE_SIZE;
        wallpaper->m_colorIfNoImage = Quad(n);
        return wallpaper;
    }
    default:
    {
        auto colour = std::make_unique<P::CConConColor>();
        colour->m_tag = property.tag;
        colour->m_color = Quad(n);
        return colour;
    }
    }
}
} // namespace

CChangeCounter::CChangeCounter()
{
    Bind(wxEVT_PROPERTY_CHANGED,
         [this](CPropertyChangedEvent& event)
         {
             ++m_counts[event.GetIndex()];
             if (m_onChange)
                 m_onChange(event.GetIndex());
         });
    CThemeEventHandler::Subscribe(this);
}

// Subscribe was given a bare pointer to this object, so it has to be withdrawn before the object
// goes away.
CChangeCounter::~CChangeCounter()
{
    CThemeEventHandler::Unsubscribe(this);
}

int CChangeCounter::Total() const
{
    int total = 0;
    for (const auto& count : m_counts)
        total += count.second;
    return total;
}

int CChangeCounter::Of(int index) const
{
    const auto found = m_counts.find(index);
    return found != m_counts.end() ? found->second : 0;
}

void ColorizerTest::SetUp()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    SetThemeServices(std::make_unique<CFormatServices>());
    RegisterThemeFileFormats();
    m_host.m_documentName = "Colours";
    // The flag is static and outlives a test; it is cleared here and again in TearDown so that a
    // test that sets it does not affect the next.
    CThemeEventHandler::m_suspended = false;
}

void ColorizerTest::TearDown()
{
    CThemeEventHandler::m_suspended = false;
    SetThemeServices(nullptr);
}

std::unique_ptr<CTheme> ColorizerTest::NewTheme(const wxString& model)
{
    return NewModelTheme(model);
}

std::unique_ptr<CTheme> ColorizerTest::SmallTheme(const std::vector<SmallProperty>& properties,
                                                  unsigned int flags)
{
    CTheme::Setup setup;
    setup.m_name = "Small phone";
    setup.m_extension = "thm";
    setup.m_screenSize = wxSize(100, 80);
    setup.m_flags = flags;
    setup.m_pThemeFile = ThemeFormats::Create(Phones::file_thm);
    for (const SmallProperty& property : properties)
    {
        // Taken before the entry is added, so n is the zero-based position: the third property is
        // "Property 2" with the colours of Quad(2).
        const int n = static_cast<int>(setup.m_properties.size());
        setup.m_properties.emplace_back(property.kind, wxString::Format("Property %d", n),
                                        SmallValue(property, n), 0);
    }
    return std::make_unique<CTheme>(std::move(setup));
}

int ColorizerTest::Find(const CTheme& theme, CTheme::types kind, const wxString& tag)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != kind)
            continue;
        wxString found;
        switch (kind)
        {
        case CTheme::TYPE_IMAGE:
        case CTheme::TYPE_ACTIVE_WALLPAPER:
            found = theme.GetImageTag(i);
            break;
        case CTheme::TYPE_COLOR_PAIR:
        case CTheme::TYPE_CON_COLOR_PAIR:
        case CTheme::TYPE_CON_CON_COLOR_PAIR:
            found = theme.GetColorTagA(i);
            break;
        case CTheme::TYPE_COLOR_SCHEME:
            found = theme.GetColorSchemeTag(i);
            break;
        case CTheme::TYPE_WALLPAPER:
            found = theme.GetWallpaperID(i);
            break;
        case CTheme::TYPE_PATCH:
            // Patches and skin texts are looked up by both ids joined, so skin "a" with tag "b" is
            // found as "a_b".
            found = theme.GetSkinID(i) + "_" + theme.GetPatchTag(i);
            break;
        case CTheme::TYPE_SKIN_TEXT:
            found = theme.GetSkinID(i) + "_" + theme.GetSkinTag(i);
            break;
        default:
            found = theme.GetColorTag(i);
        }
        if (found == tag)
            return i;
    }
    // A non-fatal failure: the test is marked as failed but runs on with -1, which is no valid
    // index.
    ADD_FAILURE() << "no property " << tag;
    return -1;
}

std::string ColorizerTest::WriteTheme(CTheme& theme)
{
    wxMemoryOutputStream out;
    theme.Write(out);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

void ColorizerTest::ReadTheme(CTheme& theme, const std::string& bytes)
{
    // The stream reads straight from the string's buffer without a copy, and the theme's own
    // format object parses it, so the bytes have to be of that format.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    theme.GetFormatFile()->Read(in, theme);
}

wxColour SchemeColor(int k)
{
    static const wxColour colours[] = {wxColour(200, 30, 40),  wxColour(30, 180, 60),   wxColour(20, 40, 210),
                                       wxColour(220, 200, 30), wxColour(240, 240, 240), wxColour(15, 15, 15)};
    return colours[k - 1];
}

SmallColorItemArray SixColors()
{
    SmallColorItemArray colors;
    for (int k = 1; k <= 6; ++k)
        colors.emplace_back(wxString::Format("Color%d", k), SchemeColor(k));
    return colors;
}

// Needs a registered PNG handler, which ColorizerTest::SetUp provides, so call it from within a
// test of that fixture.
std::string PngBytes(int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

namespace
{
std::string Text(const wxColour& colour)
{
    return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() : "unset";
}
} // namespace

// The result has one entry per property, at the property's index, so snapshots taken before and
// after a change line up and a difference names the property.
ColourValues AllColours(const CTheme& theme)
{
    ColourValues values;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        std::vector<std::string> value;
        switch (theme.GetPropertyType(i))
        {
        case CTheme::TYPE_COLOR:
        case CTheme::TYPE_CON_COLOR:
        case CTheme::TYPE_CON_CON_COLOR:
        case CTheme::TYPE_ILLUMINATION_COLOR:
            value = {Text(theme.GetColor(i))};
            break;
        case CTheme::TYPE_COLOR_PAIR:
        case CTheme::TYPE_CON_COLOR_PAIR:
        case CTheme::TYPE_CON_CON_COLOR_PAIR:
        case CTheme::TYPE_COLOR_SCHEME:
            value = {Text(theme.GetColorA(i)), Text(theme.GetColorB(i))};
            break;
        case CTheme::TYPE_IMAGE:
        case CTheme::TYPE_ACTIVE_WALLPAPER:
            value = {Text(theme.GetImageColorizationColor(i))};
            break;
        case CTheme::TYPE_SKIN_TEXT:
            value = {Text(theme.GetTextColor(i)), Text(theme.GetShadowColor(i)),
                     Text(theme.GetOutlineColor(i))};
            break;
        case CTheme::TYPE_PATCH:
        case CTheme::TYPE_WALLPAPER:
            // The flag is recorded along with the colour, so switching it alone shows up as a
            // difference.
            value = {theme.GetFlagUseColorIfNoImageIsImported(i) ? "on" : "off",
                     Text(theme.GetColorToUseIfNoImageIsImported(i))};
            break;
        default:
            break;
        }
        values.push_back(value);
    }
    return values;
}

wxImage Decoded(const CImageFile* file)
{
    wxMemoryInputStream bytes(file->GetData(), file->GetSize());
    return wxImage(bytes);
}

namespace
{
// Whether the thread of this process sleeps: the state in its stat line, after the name in parentheses.
bool Sleeps(long thread)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The line looks like "12 (name) S 1 ...". The name may itself contain parentheses or spaces,
    // so the last closing one is sought, and the state stands two characters after it. An
    // unreadable file leaves the line empty and answers false.
    const size_t nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'S';
}
} // namespace

bool StaysUnchangedWhileLocked(CTheme& theme, const std::function<void()>& work,
                               const std::function<bool()>& unchanged)
{
    // Taken here because inside the lambda the call would give the holder's own id.
    const long self = syscall(SYS_gettid);
    std::atomic<bool> locked{false};
    bool stayed = false;
    std::thread holder(
        [&]
        {
            wxMutexLocker lock(theme.GetMutex());
            locked = true;
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!Sleeps(self) && std::chrono::steady_clock::now() < limit)
                std::this_thread::yield();
            // Evaluated while the lock is still held, since the locker is destroyed only when the
            // lambda ends. Work that ran through without the lock has made its change by the time
            // this thread sleeps in join.
            stayed = unchanged();
        });
    // Yielding in a loop rather than blocking matters: the holder could mistake a sleeping wait
    // here for work blocked on the lock.
    while (!locked)
        std::this_thread::yield();
    work();
    // The join also makes the holder's write to stayed visible here, so a plain bool is enough.
    holder.join();
    return stayed;
}
