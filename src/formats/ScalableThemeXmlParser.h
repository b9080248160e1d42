#pragma once

#include "foundation/Margins.h"
#include "foundation/PictureSize.h"
#include "foundation/XmlParser.h"

#include <wx/image.h>
#include <wx/string.h>

#include <map>

class CMemoryFile;
class CScalableTheme;
class CTar;

// Reads a style set's XML description (UTF-8) into the style, taking the pictures it names from the style
// archive. Faults in the description are traced and skipped; the rest is read.
class CScalableThemeXmlParser : public CXmlParser
{
public:
    // The pictures of a style set decode to at most this many pixels in all (about 128 MB), each picture
    // counted once however many image elements name it; a description asking for more is refused.
    static constexpr long long MAX_STYLE_PIXELS = 2 * MAX_PICTURE_PIXELS;

    CScalableThemeXmlParser(CScalableTheme* style, const CTar& archive);

    // The margins in the attributes "left", "top", "right" and "bottom".
    static VK::Rect GetMargins(const char** attributes);
    // The attribute's value as a decimal number; 0 when it is missing or not a number.
    static long GetAttributeIntValue(const char** attributes, const char* name);
    // The attribute's value decoded from UTF-8; empty when it is missing.
    static wxString GetAttributeValue(const char** attributes, const char* name);

    // The picture of the archive entry src decoded by any of the toolkit's image handlers; an invalid
    // image when there is no such entry, it cannot be decoded, or it is too large to hold.
    wxImage GetImage(const wxString& src);
    // "Line %d: message" to the trace log under the mask "CScalableThemeXmlParser".
    void Log(const wxString& message) const;

protected:
    void StartElementHandler(const char* name, const char** attributes) override;
    void EndElementHandler(const char* name) override;

private:
    void StartImage(const char** attributes);
    void StartStyleElement(const char** attributes);
    // The archive entry named src (its path in the archive); null when there is none.
    const CMemoryFile* FindEntry(const wxString& src) const;
    // GetImage of src, decoded the first time src is named and shared after; stops the parse when it takes
    // the style past MAX_STYLE_PIXELS.
    wxImage GetSharedImage(const wxString& src);

    CScalableTheme* m_pStyle;
    const CTar& m_archive;
    wxString m_strCurrentImage; // src of the image element being read; empty outside one
    std::map<wxString, wxImage> m_decoded; // by src
    long long m_nDecodedPixels = 0;
};
