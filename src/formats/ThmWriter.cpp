/*
 * Turns a theme into the text of its XML description. Create drives the work: it opens the root,
 * passes over the theme's properties for the authors and again for the enabled ones, lets the
 * unmapped elements write themselves, then closes the root. AddProperty picks the element form by
 * property type, and the small Add functions all end in AddElement. A flag passed by reference
 * through the second pass tells image properties whether a wallpaper has already supplied the idle
 * background. If Create meets a Flash wallpaper it only records it, so the caller asks for the
 * still frame afterwards and has MakeStillFrame build it.
 */
#include "formats/ThmWriter.h"

#include "formats/ThmFile.h"
#include "foundation/Exception.h"
#include "foundation/Utf.h"
#include "foundation/XmlElement.h"
#include "theme/Theme.h"
#include "theme/ThemeFrameSources.h"

#include <wx/colour.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdio>
#include <vector>

const wchar_t* const CThmWriter::m_pszName = L"Theme.xml";
const wchar_t* const CThmWriter::m_pszStillFrameName = L"idle_wallpaper.bmp";

namespace
{
const char* const COMMENT = "Created with Morvane Vellumo";
// The image tag of the idle-screen background, which an active wallpaper also provides.
const wxString IDLE_TAG = wxS("qsn_bg_screen_idle");
// The longest "Source" value, as long as the longest tar member name, so that both stay equal.
const size_t MAX_SOURCE_BYTES = 99;

wxString SourceValue(const wxString& fileName)
{
    // UTF-7 is plain ASCII, so FromAscii loses nothing. The limit counts encoded bytes, not
    // characters: a name with many non-ASCII letters is shortened sooner than its length suggests.
    return wxString::FromAscii(CUtf::EncodeUtf7(fileName, MAX_SOURCE_BYTES).c_str());
}

// A slave colour whose master is missing has no colour: it is written black.
wxString ColorValue(const wxColour& colour)
{
    if (!colour.IsOk())
        return "0x000000";
    // Room for "0x", six digits and the terminating null. Red 255, green 128, blue 0 becomes
    // "0xff8000"; the two-digit padding keeps the zero channels, and alpha is dropped.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "0x%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue());
    return wxString::FromAscii(buffer);
}

bool IsIdleImage(const CTheme& theme, int index)
{
    // The type is tested first, so the image tag is compared only for plain image properties. An
    // active wallpaper property therefore never counts as its own idle image.
    return theme.GetPropertyType(index) == CTheme::TYPE_IMAGE && theme.GetImageTag(index) == IDLE_TAG;
}
} // namespace

CThmWriter::CThmWriter() : CXmlWriter(m_pszName, nullptr, nullptr)
{
}

void CThmWriter::Create(const CTheme& theme)
{
    AddComment(COMMENT);
    NewLine();

    Attributes root;
    // An override replaces the theme's version but does not stand in for a missing one: without a
    // theme version the root has no version attribute at all.
    if (const char* modelVersion = theme.GetThemeVer())
    {
        const char* version = theme.GetVersionOverride() ? theme.GetVersionOverride() : modelVersion;
        root.emplace_back(CThmFile::m_paszVersion, wxString::FromUTF8(version));
    }
    OpenTagEscaped(CThmFile::m_pszMain, root);
    NewLine();

    // Authors come first in a pass of their own, which ignores the enabled state and skips empty
    // values. AddProperty has no case for them, so the next pass does not write them twice.
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (theme.GetPropertyType(i) == CTheme::TYPE_AUTHOR && !theme.GetAuthorValue(i).empty())
            AddValue(theme.GetAuthorTag(i), theme.GetAuthorValue(i));

    bool idleWritten = false;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (theme.GetPropertyIsEnabled(i))
            AddProperty(theme, i, idleWritten);

    // These must be written while the root is still open, or they would land outside it.
    for (const VL::XmlElement* element : theme.GetUnmappedElements())
        element->Write(this);

    CloseTag();
    NewLine();
}

void CThmWriter::AddProperty(const CTheme& theme, int index, bool& idleWritten)
{
    switch (theme.GetPropertyType(index))
    {
    case CTheme::TYPE_COLOR:
    case CTheme::TYPE_CON_COLOR:
    case CTheme::TYPE_CON_CON_COLOR:
        AddColor(theme.GetColorTag(index), theme.GetColor(index));
        break;
    case CTheme::TYPE_COLOR_PAIR:
    case CTheme::TYPE_CON_COLOR_PAIR:
    case CTheme::TYPE_CON_CON_COLOR_PAIR:
        AddColor(theme.GetColorTagA(index), theme.GetColorA(index));
        AddColor(theme.GetColorTagB(index), theme.GetColorB(index));
        break;
    case CTheme::TYPE_ICON:
        // A property without a file yields no element, unlike a colour, which is written even when
        // it is invalid.
        if (const CImageFile* file = theme.GetImageFile(index))
            AddIcon(theme.GetImageTag(index), theme.GetIconID(index), file->GetName());
        break;
    case CTheme::TYPE_IMAGE:
        // An active wallpaper written before already gave the idle screen its background.
        if (const CImageFile* file = theme.GetImageFile(index))
            if (!idleWritten || theme.GetImageTag(index) != IDLE_TAG)
                AddSource(CThmFile::ImageElementName(theme.GetImageTag(index)), file->GetName());
        break;
    case CTheme::TYPE_SLAVE_COLOR:
        AddColor(theme.GetColorTag(index), theme.GetColor(index));
        AddColor(theme.GetColorTagS(index), theme.GetColorS(index));
        break;
    case CTheme::TYPE_SOUND:
        if (const CMemoryFile* file = theme.GetSoundFile(index))
            AddSource(theme.GetSoundTag(index), file->GetName());
        break;
    case CTheme::TYPE_ILLUMINATION_COLOR:
        AddColor(theme.GetColorTag(index), theme.GetIlluminationColor(index));
        break;
    case CTheme::TYPE_ACTIVE_WALLPAPER:
        AddActiveWallpaper(theme, index, idleWritten);
        break;
    default:
        break;
    }
}

// The wallpaper's own element, then the idle-screen background of every idle-screen image property: the
// wallpaper itself, or for Flash content a still frame of it, since the idle screen cannot play Flash.
void CThmWriter::AddActiveWallpaper(const CTheme& theme, int index, bool& idleWritten)
{
    const CImageFile* wallpaper = theme.GetImageFile(index);
    if (!wallpaper)
        return;
    AddSource(theme.GetImageTag(index), wallpaper->GetName());
    const bool flash = wallpaper->GetImageType() == CImageFile::IMAGE_FLASH;
    // The scan covers every property, enabled or not, and ignores any image the idle property
    // holds itself. With the wallpaper at index 5 and the idle image at 9, the idle element is
    // written here, and AddProperty skips it on reaching 9.
    for (int j = 0; j < theme.GetMaxProperty(); ++j)
    {
        if (!IsIdleImage(theme, j))
            continue;
        AddSource(theme.GetImageTag(j), flash ? wxString(m_pszStillFrameName) : wallpaper->GetName());
        // The still frame has a single member name, so only the first pair of wallpaper and idle
        // property is kept. Both fields are set together; the property later supplies the size of
        // a black frame.
        if (flash && !m_pStillFrameWallpaper)
        {
            m_pStillFrameWallpaper = wallpaper;
            m_nStillFrameProperty = j;
        }
        // Set for Flash and other wallpapers alike, but only when an idle element was really
        // written.
        idleWritten = true;
    }
}

void CThmWriter::AddElement(const wxString& tag, const Attributes& attributes)
{
    AddTagEscaped(tag, attributes);
    NewLine();
}

void CThmWriter::AddValue(const wxString& tag, const wxString& value)
{
    AddElement(tag, {{CThmFile::m_pszValue, value}});
}

void CThmWriter::AddColor(const wxString& tag, const wxColour& colour)
{
    AddElement(tag, {{CThmFile::m_pszColor, ColorValue(colour)}});
}

void CThmWriter::AddSource(const wxString& tag, const wxString& fileName)
{
    AddElement(tag, {{CThmFile::m_pszSource, SourceValue(fileName)}});
}

void CThmWriter::AddIcon(const wxString& tag, const wxString& id, const wxString& fileName)
{
    AddElement(tag, {{CThmFile::m_pszID, id}, {CThmFile::m_pszSource, SourceValue(fileName)}});
}

std::unique_ptr<CImageFile> CThmWriter::MakeStillFrame(const CTheme& theme, const CImageFile& wallpaper,
                                                       int property)
{
    // No valid image means that the frame source has nothing to show, and the black picture takes
    // over.
    wxImage frame = theme.GetFrameSources().GetImage(&wallpaper);
    if (!frame.IsOk())
    {
        // A wxImage needs at least one pixel each way, so a size of 0 or -1 is raised to 1.
        const wxSize size = theme.GetImageSize(property);
        frame = wxImage(std::max(size.x, 1), std::max(size.y, 1)); // black
    }
    // The handler list is global to the program and owns what is added to it, hence the check
    // before adding another.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryOutputStream png;
    {
        // Silences wxWidgets' own log messages inside this block; a failed save is reported by the
        // exception alone. It is thrown as a pointer, so whoever catches it must delete it.
        wxLogNull quiet;
        if (!frame.SaveFile(png, wxBITMAP_TYPE_PNG))
            throw new CStreamException(CStreamException::WRITE_ERROR);
    }
    std::vector<unsigned char> bytes(png.GetLength());
    png.CopyTo(bytes.data(), bytes.size());
    auto file = std::make_unique<CImageFile>();
    // The PNG bytes go through a named memory file so that the result is loaded like any other
    // image of the theme, with the same load flags.
    const CMemoryFile encoded(m_pszStillFrameName, bytes.data(), bytes.size());
    if (!file->Load(encoded, wxDefaultSize, theme.GetImageFileLoadFlags()))
        throw new CStreamException(CStreamException::WRITE_ERROR);
    return file;
}
