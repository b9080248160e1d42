#pragma once

#include <wx/string.h>

#include <list>
#include <memory>
#include <utility>
#include <vector>

class CXmlWriter;

namespace VL
{
// An element of a theme description that the theme's format does not map to a property, kept so that the
// writers can store it again: tag, attributes in document order, owned children, and a check mark that the
// writers set on children already written.
class XmlElement
{
public:
    enum Kind
    {
        ELEMENT = 0,
        CHARACTER_DATA = 1
    };
    using Attribute = std::pair<wxString, wxString>;

    // An element from an expat start tag: name and attributes decoded from UTF-8; attributes may be null.
    XmlElement(const char* name, const char** attributes);
    // A character-data node holding the text.
    static std::unique_ptr<XmlElement> CreateCharacterData(const wxString& text);
    XmlElement(const XmlElement&) = delete;
    XmlElement& operator=(const XmlElement&) = delete;
    // Frees the descendants without recursion, so that a hostile, deeply nested document cannot
    // exhaust the stack.
    ~XmlElement();

    const wxString& GetTag() const { return m_strTag; }
    int GetKind() const { return m_nKind; }
    // The text of a character-data node.
    const wxString& GetText() const { return m_strText; }
    const std::vector<Attribute>& GetAttributes() const { return m_attributes; }
    const std::vector<std::unique_ptr<XmlElement>>& GetChildren() const { return m_children; }
    bool IsChecked() const { return m_bChecked; }

    // The value of the first attribute of that name; empty when there is none.
    wxString GetValue(const wxString& name) const;
    // Sets every attribute of that name; adds none.
    void SetValue(const wxString& name, const wxString& value);
    void AddAttribute(const wxString& name, const wxString& value);
    // Appends a child, which the element owns from then on; answers it.
    XmlElement* AddChild(std::unique_ptr<XmlElement> child);

    // The first element of the list whose tag equals tag exactly, or null.
    static XmlElement* GetByTag(const std::list<XmlElement*>& elements, const wxString& tag);

    // Writes the element and its unmarked children, escaped and encoded in the writer's encoding.
    void Write(CXmlWriter* writer) const;
    // Writes the unmarked children only.
    void WriteSubElements(CXmlWriter* writer) const;

    // Set or clear the check mark of the element and of all its descendants.
    void Check();
    void Uncheck();

    // Whether value equals exactly an attribute name or value of the element or of a descendant.
    bool ValuePresentAmongstAttributes(const wxString& value) const;

    // Appends one line per element for the question whether to keep unknown elements: the children of the
    // groups skins, wallpapers, condensedColorScheme and systemSounds; the children of a skin with its id as
    // prefix; "  prefix/id" for patch and skinText; "  id" for wallpaper and systemSound; "  tag" otherwise.
    // Names compare in any letter case; lines end in "\n".
    static void GetPropertyList(const std::list<XmlElement*>& elements, wxString& listing, wxString prefix);

private:
    XmlElement() = default;
    void SetChecked(bool checked);
    static void AppendPropertyLines(const XmlElement& element, wxString& listing, const wxString& prefix);

    wxString m_strTag;
    wxString m_strText;
    std::vector<Attribute> m_attributes;
    std::vector<std::unique_ptr<XmlElement>> m_children;
    int m_nKind = ELEMENT;
    bool m_bChecked = false;
};
} // namespace VL
