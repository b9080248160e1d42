#pragma once

#include "foundation/XmlWriter.h"

#include <string>

class CMemoryFile;
class CTheme;
class wxColour;

namespace VL
{
class XmlElement;
}

// Writes the description "Theme.xml" of a ".utz" theme: in the version-3.0 layout (ISO-8859-1 header, the
// wallpapers and sounds in containers naming their files in attributes) or, for the unversioned phone
// models, in the older layout (a document type line, wallpapers and sounds directly under the root holding
// their file names). Elements the reader kept from a file it did not understand are written back in their
// groups. The text is ISO-8859-1 in both layouts, characters beyond it as character references.
class CUtzWriter : public CXmlWriter
{
public:
    // The name of the description member.
    static const wchar_t* const m_pszName;

    // An empty description of the theme's layout: the header, and the document type line of the
    // unversioned layout.
    explicit CUtzWriter(const CTheme& theme);

    // Appends the whole description of the theme.
    void Create(const CTheme& theme);

    // "#rrggbb" into a buffer of size bytes (8 hold it); answers what snprintf answers.
    static int FormatColor(char* buffer, unsigned long size, const wxColour& colour);

private:
    void WriteRoot(const CTheme& theme);
    void WritePreview(const CTheme& theme);
    void WriteScreenSaver(const CTheme& theme);
    void WriteSystemColors(const CTheme& theme);
    void WriteColorScheme(const CTheme& theme);
    // The wallpapers or the system sounds: container, item element and the kept group share one name.
    void WriteFileItems(const CTheme& theme, int kind, const char* container, const char* item);
    void WriteSkins(const CTheme& theme);
    void WriteSkin(const CTheme& theme, int first, const wxString& skinId, VL::XmlElement* keptSkins);
    void WriteSkinText(const CTheme& theme, int index);
    void WritePatch(const CTheme& theme, int index, const CMemoryFile* image);
    // Open "skins", and the skin's element within it, unless they are open.
    void OpenSkins();
    void OpenSkin(const wxString& skinId);
    // Closes the element and ends the line, leaving an empty line after it when blank is set.
    void Close(bool blank);

    // Whether the property takes part: family properties only while the family properties are kept.
    bool Passes(const CTheme& theme, int index) const;
    // Text of the theme, escaped, in the description's encoding.
    std::string Text(const wxString& text) const { return Escape(text); }
    static std::string Color(const wxColour& colour);
    // A file's name as the description names its member.
    static std::string FileName(const CMemoryFile& file);

    bool m_bVersioned;
    bool m_bKeepFamily = false;
    bool m_bSkinsOpen = false;
    bool m_bSkinOpen = false;
};
