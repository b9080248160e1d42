/*
 * Fills a CScalableTheme from XML while the tags stream in. An image tag makes its src the current
 * image, fetches the picture from the TAR archive through a cache and hands it to the style with
 * its margins. The element tags after it, up to the image's end tag, attach their tags to that
 * current image, so the order of the document matters. The cache and the running pixel total last
 * as long as the parser does.
 */
#include "formats/ScalableThemeXmlParser.h"

#include "formats/ScalableTheme.h"
#include "foundation/ArchiveFile.h"
#include "foundation/MemoryFile.h"
#include "foundation/PictureDecoding.h"
#include "foundation/PictureSize.h"
#include "foundation/Tar.h"

#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace
{
const char* const TRACE_MASK = "CScalableThemeXmlParser";
const char* const ROOT = "morvane_scalable_theme";
const char* const IMAGE = "image";
const char* const ELEMENT = "element";

// Matters where long is wider than int: a plain cast would turn 4294967296 into 0, while the clamp
// gives INT_MAX.
int ToMargin(long value)
{
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
} // namespace

// The style and the archive are kept by pointer and reference, not owned, so both must outlive the
// parser.
CScalableThemeXmlParser::CScalableThemeXmlParser(CScalableTheme* style, const CTar& archive)
    : CXmlParser(ARCHIVE_MODE, nullptr), m_pStyle(style), m_archive(archive)
{
    CreateParser(XmlEncoding::UTF8, false);
}

VK::Rect CScalableThemeXmlParser::GetMargins(const char** attributes)
{
    return VK::Rect{ToMargin(GetAttributeIntValue(attributes, "left")),
                    ToMargin(GetAttributeIntValue(attributes, "top")),
                    ToMargin(GetAttributeIntValue(attributes, "right")),
                    ToMargin(GetAttributeIntValue(attributes, "bottom"))};
}

long CScalableThemeXmlParser::GetAttributeIntValue(const char** attributes, const char* name)
{
    const char* value = FindAttribute(attributes, name);
    // strtol stops at the first character that is no digit, so "12px" gives 12, and "-3" keeps its
    // sign.
    return value ? std::strtol(value, nullptr, 10) : 0;
}

wxString CScalableThemeXmlParser::GetAttributeValue(const char** attributes, const char* name)
{
    const char* value = FindAttribute(attributes, name);
    return value ? wxString::FromUTF8(value) : wxString();
}

const CMemoryFile* CScalableThemeXmlParser::FindEntry(const wxString& src) const
{
    // The whole path must match, letter case included, and the first of several equal paths wins.
    // The entry returned still belongs to the archive.
    const auto found =
        std::find_if(m_archive.begin(), m_archive.end(),
                     [&src](const CMemoryFile* entry) { return GetMemberPath(*entry) == src; });
    return found != m_archive.end() ? *found : nullptr;
}

wxImage CScalableThemeXmlParser::GetImage(const wxString& src)
{
    const CMemoryFile* entry = FindEntry(src);
    if (!entry)
    {
        Log(wxString::Format("Image '%s' not found in TAR archive.", src));
        return wxImage();
    }
    if (!entry->GetData() || entry->GetSize() == 0)
        return wxImage();
    // DecodePicture refuses a picture too large without a word: say why here.
    wxSize size;
    // A picture whose size cannot be read passes this test and is left for DecodePicture to judge.
    if (ReadPictureSize(entry->GetData(), entry->GetSize(), size) && !IsPictureSizeAcceptable(size))
    {
        Log(wxString::Format("Image '%s' is too large (%d x %d).", src, size.x, size.y));
        return wxImage();
    }
    // An undecodable picture is traced by the caller.
    return DecodePicture(entry->GetData(), entry->GetSize());
}

wxImage CScalableThemeXmlParser::GetSharedImage(const wxString& src)
{
    // Failed pictures are found here too, as invalid images, so naming one again does not decode
    // it again.
    const auto decoded = m_decoded.find(src);
    if (decoded != m_decoded.end())
        return decoded->second;
    const wxImage picture = GetImage(src);
    if (picture.IsOk())
        m_nDecodedPixels += static_cast<long long>(picture.GetWidth()) * picture.GetHeight();
    // Reaching the limit exactly is allowed. The picture that goes past it is neither cached nor
    // returned.
    if (m_nDecodedPixels > MAX_STYLE_PIXELS)
    {
        StopForLimit(CXmlException::TOO_MANY_PIXELS);
        return wxImage();
    }
    m_decoded.emplace(src, picture);
    return picture;
}

void CScalableThemeXmlParser::Log(const wxString& message) const
{
    wxLogTrace(TRACE_MASK, "Line %d: %s", GetCurrentLine(), message);
}

void CScalableThemeXmlParser::StartElementHandler(const char* name, const char** attributes)
{
    if (std::strcmp(name, ROOT) == 0)
        return;
    if (std::strcmp(name, IMAGE) == 0)
        StartImage(attributes);
    else if (std::strcmp(name, ELEMENT) == 0)
        StartStyleElement(attributes);
    else
        Log("Unknown tag.");
}

void CScalableThemeXmlParser::EndElementHandler(const char* name)
{
    // End tags inside an image leave it current; only its own end tag closes it.
    if (std::strcmp(name, IMAGE) == 0)
        m_strCurrentImage.clear();
}

void CScalableThemeXmlParser::StartImage(const char** attributes)
{
    const wxString src = GetAttributeValue(attributes, "src");
    // Set before the picture is loaded, so the elements inside still reach the style when loading
    // fails.
    m_strCurrentImage = src;
    if (src.empty())
    {
        Log("Missing src for image.");
        return;
    }
    const VK::Rect margins = GetMargins(attributes);
    const wxImage picture = GetSharedImage(src);
    // The second lookup tells a picture that would not decode from a missing one, which GetImage
    // reports itself.
    if (picture.IsOk())
        m_pStyle->AddImage(src, picture, margins);
    else if (FindEntry(src))
        Log(wxString::Format("Failed to load image '%s'. Unsupported format?", src));
}

void CScalableThemeXmlParser::StartStyleElement(const char** attributes)
{
    if (m_strCurrentImage.empty())
    {
        Log("Element outside image.");
        return;
    }
    const wxString tag = GetAttributeValue(attributes, "tag");
    if (tag.empty())
        Log(wxString::Format("Missing src for element in image %s.", m_strCurrentImage));
    else
        m_pStyle->AddElement(m_strCurrentImage, tag);
}
