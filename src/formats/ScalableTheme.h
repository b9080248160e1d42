#pragma once

#include "foundation/Margins.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class CTheme;
class wxImage;

// A style set: a few skin pictures, each with nine-slice margins and the theme image tags it serves.
// Applying it writes a picture made from the matching style picture, at the size the phone model wants,
// into every image property whose tag it serves; removing it clears those pictures again. Main thread only.
class CScalableTheme
{
public:
    class CStyleImage;

    // Reads the style file (a tar archive holding an XML description and the pictures). A file that
    // cannot be opened gives an empty style that is not loaded. A damaged archive throws the archive
    // reader's CArchiveException or CStreamException, a description that is not well-formed XML throws
    // CXmlException (both as pointers).
    explicit CScalableTheme(const wxString& path);
    // An empty style built in memory; usable from the start, with no name.
    CScalableTheme();
    CScalableTheme(const CScalableTheme&) = delete;
    CScalableTheme& operator=(const CScalableTheme&) = delete;
    ~CScalableTheme();

    // Appends a picture that serves no tag yet; answers it, for the tags to be added to it alone.
    CStyleImage& AddImage(const wxString& name, const wxImage& image, const VK::Rect& margins);
    // Adds the tag to the first picture of that exact name; nothing when there is none.
    void AddElement(const wxString& imageName, const wxString& tag);
    // The first picture serving the tag in any letter case; null when none does.
    const CStyleImage* GetImage(const wxString& tag) const;

    // Writes the style's pictures into the theme's image properties.
    void Apply(CTheme* theme) const;
    // Clears the pictures the style wrote into the theme.
    void Remove(CTheme* theme) const;
    // Whether the theme wears this style: every property the style writes (backgrounds aside, which may be
    // the user's own, and properties of hidden features, which no file holds) holds the picture the style
    // makes for it, as it is or recoloured with one colour, as saving a theme recolours them. A theme read
    // from a file wears its style so.
    bool IsWornBy(CTheme& theme) const;

    // The style file's name without folder and extension; empty for a style built in memory.
    const wxString& GetName() const { return m_strName; }
    // Whether the style may be applied: its description was read, or it was built in memory.
    bool IsLoaded() const { return m_bLoaded; }
    // Whether the pictures carry the colours of the properties they serve already, as those of a style read
    // back from a theme file do: writing them colours them no further.
    bool IsColoured() const { return m_bColoured; }
    void SetColoured(bool coloured) { m_bColoured = coloured; }
    const std::vector<std::unique_ptr<CStyleImage>>& GetImages() const { return m_images; }

private:
    void Read(const wxString& path);

    wxString m_strName;
    std::vector<std::unique_ptr<CStyleImage>> m_images;
    bool m_bLoaded;
    bool m_bColoured = false;
};
