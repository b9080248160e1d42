#pragma once

#include <wx/string.h>

#include <functional>
#include <list>
#include <memory>
#include <set>
#include <vector>

class CImageFile;
class CMemoryFile;
class CTheme;
class CXmlParser;

namespace VL
{
class XmlElement;
}

// The state of a theme before the XML editor parses text into it, and the way back to it: the theme's own
// XML, its enabled flags, the media it held and the document's modified mark. Restoring empties the values,
// reads the XML back with the format's reader, takes the kept elements of that reading, removes the media
// that came in since and that nothing refers to, and gives the document its mark back: the changes that
// parsing and restoring announced leave it as it was.
class XmlThemeSnapshot
{
public:
    using ReaderFactory =
        std::function<std::unique_ptr<CXmlParser>(CTheme& theme, std::list<VL::XmlElement*>* kept)>;

    XmlThemeSnapshot(CTheme& theme, ReaderFactory createReader);

    void Restore();

    const wxString& GetXml() const { return m_xml; }

private:
    void RemoveNewFiles();

    CTheme& m_theme;
    ReaderFactory m_createReader;
    wxString m_xml;
    std::vector<bool> m_enabled;
    std::set<const CImageFile*> m_images;
    std::set<const CMemoryFile*> m_sounds;
    bool m_bDocumentModified;
};
