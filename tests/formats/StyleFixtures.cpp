/*
 * Builds the pictures, archives and small themes that the style tests work on, and records what
 * happens while they run. Pictures go through EncodePicture into bytes, and the bytes through
 * SetsBytes into a tar archive, with Description supplying the XML around a body. MakeStyleTheme
 * gives a theme whose format object is a CStyleTestFile, which FormatOf hands back. StyleSetTest
 * and StyleTraceCapture each hook into something global, the theme's event handler and the active
 * wxLog target, and have to undo it when they end.
 */
#include "formats/StyleFixtures.h"

#include "foundation/Tar.h"
#include "support/ArchiveTestSupport.h"
#include "support/PictureBytes.h"
#include "theme/PropertyValues.h"
#include "theme/ThemeEventHandler.h"

#include <wx/mstream.h>

#include <algorithm>

// Constants at namespace scope are private to their source file by default. These are visible to
// the tests because the header declares them extern first.
const wxColour kTopLeft(255, 0, 0), kTopRight(0, 255, 0), kBottomLeft(0, 0, 255), kBottomRight(255, 255, 0),
    kEdge(128, 128, 128), kCentre(255, 255, 255);

namespace
{
using P = CTheme::CProperty;

void Fill(wxImage& picture, const wxRect& area, const wxColour& colour)
{
    picture.SetRGB(area, colour.Red(), colour.Green(), colour.Blue());
}

// Every kind other than the two named gets a CWallpaper, which is filled in and returned inside
// its own branch because the shared pointer is of type CImage.
std::unique_ptr<CTheme::CData> ValueOf(const StyleProperty& property)
{
    std::unique_ptr<P::CImage> value;
    switch (property.kind)
    {
    case CTheme::TYPE_IMAGE:
        value = std::make_unique<P::CImage>();
        break;
    case CTheme::TYPE_ACTIVE_WALLPAPER:
        value = std::make_unique<P::CActiveWallpaper>();
        break;
    default:
    {
        auto wallpaper = std::make_unique<P::CWallpaper>();
        wallpaper->m_tag = property.tag;
        wallpaper->m_size = property.size;
        return wallpaper;
    }
    }
    value->m_tag = property.tag;
    value->m_size = property.size;
    return value;
}
} // namespace

// Later fills paint over earlier ones, so the order matters: edge colour everywhere, then the
// centre, then the corners. With side 20 and margin 4, far is 16, the centre covers 12 x 12 pixels
// from (4, 4), and the corners start at 0 and 16. The side must be more than twice the margin, or
// no centre is left.
wxImage SlicedPicture(int side, int margin)
{
    wxImage picture(side, side);
    const int far = side - margin;
    Fill(picture, wxRect(0, 0, side, side), kEdge);
    Fill(picture, wxRect(margin, margin, far - margin, far - margin), kCentre);
    Fill(picture, wxRect(0, 0, margin, margin), kTopLeft);
    Fill(picture, wxRect(far, 0, margin, margin), kTopRight);
    Fill(picture, wxRect(0, far, margin, margin), kBottomLeft);
    Fill(picture, wxRect(far, far, margin, margin), kBottomRight);
    return picture;
}

void EnsureImageHandlers()
{
    // The JPEG handler stands for the whole set: if it is there, the handlers were installed
    // before and are not added again.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
}

std::string EncodePicture(const wxImage& picture, wxBitmapType type)
{
    EnsureImageHandlers();
    const std::string bytes = EncodedPicture(picture, type);
    // EXPECT and not ASSERT, since an ASSERT can only be used in a function that returns nothing.
    EXPECT_FALSE(bytes.empty());
    return bytes;
}

wxImage DecodePicture(const CMemoryFile* file)
{
    // Without a file or data the result is an image whose IsOk is false, as it is for bytes that
    // are not a PNG.
    if (!file || !file->GetData())
        return wxImage();
    wxMemoryInputStream in(file->GetData(), file->GetSize());
    return wxImage(in, wxBITMAP_TYPE_PNG);
}

wxColour PixelAt(const wxImage& picture, int x, int y)
{
    return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
}

std::string SetsBytes(const std::vector<std::pair<wxString, std::string>>& entries)
{
    CTar archive;
    for (const auto& [path, bytes] : entries)
        archive.push_back(NewMember(path, bytes));
    return ArchiveBytes(archive, "style");
}

std::string Description(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<morvane_scalable_theme>\n" + body +
           "</morvane_scalable_theme>\n";
}

std::unique_ptr<CTheme> MakeStyleTheme(unsigned int flags, const std::vector<StyleProperty>& properties)
{
    CTheme::Setup setup;
    setup.m_name = "Style phone";
    setup.m_extension = "thm";
    setup.m_screenSize = wxSize(240, 320);
    setup.m_flags = flags;
    setup.m_pThemeFile = std::make_unique<CStyleTestFile>();
    // Properties are added in the order of the list, which lets a test address them by their
    // position in it.
    for (const StyleProperty& property : properties)
        setup.m_properties.emplace_back(property.kind, property.tag, ValueOf(property), 0);
    return std::make_unique<CTheme>(std::move(setup));
}

CStyleTestFile& FormatOf(CTheme& theme)
{
    // The cast to a reference throws if the theme has another kind of format object, so only
    // themes from MakeStyleTheme belong here.
    return dynamic_cast<CStyleTestFile&>(*theme.GetFormatFile());
}

const CImageFile* GiveUserImage(CTheme& theme, int index, const wxString& name, wxSize size)
{
    const std::string png = EncodePicture(wxImage(size));
    const CImageFile* image = theme.ImportImageFile(
        CMemoryFile(name, reinterpret_cast<const unsigned char*>(png.data()), png.size()), wxDefaultSize);
    EXPECT_NE(image, nullptr);
    theme.SetImageFile(index, image, false);
    return image;
}

bool Colorizes(const CTheme& theme, int index)
{
    // The cast is not checked at run time: the index must be that of a property whose data is a
    // CFileImage.
    return static_cast<const P::CFileImage*>(theme.GetProperty(index)->m_pData.get())->m_bColorize;
}

std::vector<wxString> ImageNames(CTheme& theme)
{
    std::vector<wxString> names;
    for (const CImageFile* image : theme.GetFormatFile()->GetImageList())
        names.push_back(image->GetName());
    return names;
}

void StyleSetTest::SetUp()
{
    EnsureImageHandlers();
    // Keeps the index of each change in the order announced, repeats included.
    m_listener.Bind(wxEVT_PROPERTY_CHANGED,
                    [this](CPropertyChangedEvent& event) { m_changed.push_back(event.GetIndex()); });
    CThemeEventHandler::Subscribe(&m_listener);
}

void StyleSetTest::TearDown()
{
    // The listener is a member of the fixture, so it has to be taken off before the fixture is
    // destroyed.
    CThemeEventHandler::Unsubscribe(&m_listener);
}

// Becomes the active log target and keeps the one it replaces, which the destructor puts back.
// Captures that overlap must therefore end in the reverse order of their start.
StyleTraceCapture::StyleTraceCapture() : m_pPrevious(wxLog::SetActiveTarget(this))
{
    // wxWidgets drops trace messages whose mask is not switched on, so without this none would
    // arrive.
    wxLog::AddTraceMask("CScalableThemeXmlParser");
}

StyleTraceCapture::~StyleTraceCapture()
{
    wxLog::RemoveTraceMask("CScalableThemeXmlParser");
    wxLog::SetActiveTarget(m_pPrevious);
}

bool StyleTraceCapture::Has(const wxString& text) const
{
    return std::any_of(m_messages.begin(), m_messages.end(),
                       [&text](const wxString& message) { return message.Contains(text); });
}

// Overridden at this level to get the bare message before wxLog adds a time or prefix. The level
// is ignored, so errors and warnings are collected as well.
void StyleTraceCapture::DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&)
{
    m_messages.push_back(message);
}
