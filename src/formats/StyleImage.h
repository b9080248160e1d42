#pragma once

#include "formats/ScalableTheme.h"
#include "foundation/MemoryFile.h"

#include <wx/image.h>

#include <memory>

// One picture of a style set: its name in the style archive, the picture, its nine-slice margins and the
// theme image tags it serves.
class CScalableTheme::CStyleImage
{
public:
    CStyleImage(const wxString& name, const wxImage& image, const VK::Rect& margins)
        : m_strName(name), m_image(image), m_margins(margins)
    {
    }

    const wxString& GetName() const { return m_strName; }
    const wxImage& GetImage() const { return m_image; }
    const VK::Rect& GetMargins() const { return m_margins; }
    const std::vector<wxString>& GetTags() const { return m_tags; }
    void AddTag(const wxString& tag) { m_tags.push_back(tag); }
    // Whether one of the tags equals the tag in any letter case.
    bool Serves(const wxString& tag) const;

    // The member of a theme file that the picture was read from, kept when the picture does not show whole
    // from it (damaged, cut short, of a kind the program does not read): a save writes it back as it is. Null
    // for every other picture.
    const CMemoryFile* GetKeptMember() const { return m_kept.get(); }
    // Keeps a copy of the member, sharing its bytes.
    void KeepMember(const CMemoryFile& member) { m_kept = std::make_unique<CMemoryFile>(member); }

private:
    wxString m_strName;
    wxImage m_image; // shares its data with the image it was added from
    VK::Rect m_margins;
    std::vector<wxString> m_tags;
    std::unique_ptr<CMemoryFile> m_kept;
};
