#pragma once

#include "foundation/XmlWriter.h"

#include <wx/string.h>

#include <memory>

class CImageFile;
class CTheme;
class wxColour;

// Writes the description "Theme.xml" of a ".thm" or ".tdf" theme: header, comment, the root with the theme
// version, one empty element per property value in property order, the kept unknown elements, the end tag.
// Every name and value is escaped; lines end in "\r\n".
class CThmWriter : public CXmlWriter
{
public:
    // The writer's name, which becomes the archive member's name.
    static const wchar_t* const m_pszName;
    // The member that holds the still frame of a Flash active wallpaper (PNG data despite the extension).
    static const wchar_t* const m_pszStillFrameName;

    CThmWriter();

    // Appends the comment, the root, the elements and the end tag. Called once per writer. The theme is
    // not changed: a Flash active wallpaper is written by the still frame's name, and StillFrameWallpaper
    // tells the caller to provide that member.
    void Create(const CTheme& theme);

    // <tag value="value"/>
    void AddValue(const wxString& tag, const wxString& value);
    // <tag Color="0xrrggbb"/>
    void AddColor(const wxString& tag, const wxColour& colour);
    // <tag Source="name"/>, the file name in UTF-7 shortened from its start as the tar member's name is.
    void AddSource(const wxString& tag, const wxString& fileName);
    // <tag ID="id" Source="name"/>
    void AddIcon(const wxString& tag, const wxString& id, const wxString& fileName);

    // The Flash active wallpaper whose still frame the description names; null when it names none.
    const CImageFile* GetStillFrameWallpaper() const { return m_pStillFrameWallpaper; }
    // The first idle-screen image property that names the still frame (its size is that of a black frame).
    int GetStillFrameProperty() const { return m_nStillFrameProperty; }

    // The still frame of the wallpaper as a PNG file named m_pszStillFrameName: the frame its frame source
    // shows now, else a black picture of the property's size.
    static std::unique_ptr<CImageFile> MakeStillFrame(const CTheme& theme, const CImageFile& wallpaper,
                                                      int property);

private:
    void AddProperty(const CTheme& theme, int index, bool& idleWritten);
    void AddActiveWallpaper(const CTheme& theme, int index, bool& idleWritten);
    void AddElement(const wxString& tag, const Attributes& attributes);

    const CImageFile* m_pStillFrameWallpaper = nullptr;
    int m_nStillFrameProperty = -1;
};
