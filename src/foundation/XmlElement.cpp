/*
 * Holds a tree of owned nodes, searches and marks it, and writes it back through a CXmlWriter. The
 * check marks steer the writing: a marked child is skipped with everything below it, but Write
 * does not look at the mark of the element it is called on. Attributes stay in a vector in
 * document order with duplicates kept, so lookups are linear and the first match wins. Destruction
 * works from a heap-allocated list, while the other walks over the tree recurse.
 */
#include "foundation/XmlElement.h"

#include "foundation/XmlWriter.h"

#include <algorithm>

namespace VL
{
namespace
{
wxString FromUtf8(const char* text)
{
    return text ? wxString::FromUTF8(text) : wxString();
}

bool IsUnchecked(const std::unique_ptr<XmlElement>& child)
{
    return !child->IsChecked();
}
} // namespace

XmlElement::XmlElement(const char* name, const char** attributes) : m_strTag(FromUtf8(name))
{
    // Expat's array alternates names and values and ends with a null name, hence the step of two.
    for (; attributes && attributes[0]; attributes += 2)
        m_attributes.emplace_back(FromUtf8(attributes[0]), FromUtf8(attributes[1]));
}

XmlElement::~XmlElement()
{
    // Each popped element hands its children to pending before it dies, so its own destructor
    // finds nothing to do. In a chain of 1000 nested elements pending holds one pointer at a time
    // and the destructor calls nest only two deep.
    std::vector<std::unique_ptr<XmlElement>> pending = std::move(m_children);
    while (!pending.empty())
    {
        std::unique_ptr<XmlElement> element = std::move(pending.back());
        pending.pop_back();
        for (std::unique_ptr<XmlElement>& child : element->m_children)
            pending.push_back(std::move(child));
        // Moving left null pointers behind. Without the clear, the destructor of element would
        // take them into its own list and dereference them.
        element->m_children.clear();
    }
}

std::unique_ptr<XmlElement> XmlElement::CreateCharacterData(const wxString& text)
{
    // The default constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<XmlElement> node(new XmlElement());
    node->m_nKind = CHARACTER_DATA;
    node->m_strText = text;
    return node;
}

wxString XmlElement::GetValue(const wxString& name) const
{
    for (const Attribute& attribute : m_attributes)
        if (attribute.first == name)
            return attribute.second;
    return wxString();
}

void XmlElement::SetValue(const wxString& name, const wxString& value)
{
    // The loop does not stop at the first match, so duplicates change together and GetValue sees
    // the new value.
    for (Attribute& attribute : m_attributes)
        if (attribute.first == name)
            attribute.second = value;
}

void XmlElement::AddAttribute(const wxString& name, const wxString& value)
{
    m_attributes.emplace_back(name, value);
}

XmlElement* XmlElement::AddChild(std::unique_ptr<XmlElement> child)
{
    wxCHECK_MSG(child, nullptr, "null child");
    m_children.push_back(std::move(child));
    // The pointer stays valid when more children are added: the vector may move its unique_ptrs,
    // but not the elements they own.
    return m_children.back().get();
}

XmlElement* XmlElement::GetByTag(const std::list<XmlElement*>& elements, const wxString& tag)
{
    for (XmlElement* element : elements)
        if (element && element->m_nKind == ELEMENT && element->m_strTag == tag)
            return element;
    return nullptr;
}

void XmlElement::Write(CXmlWriter* writer) const
{
    wxCHECK_RET(writer, "null writer");
    if (m_nKind == CHARACTER_DATA)
    {
        writer->AddData(m_strText, 0);
        return;
    }
    // Marked children count as absent here: an element whose children are all marked is written as
    // a tag without content.
    const auto first = std::find_if(m_children.begin(), m_children.end(), IsUnchecked);
    if (first == m_children.end())
    {
        writer->AddTagEscaped(m_strTag, m_attributes);
        writer->NewLine();
        return;
    }
    writer->OpenTagEscaped(m_strTag, m_attributes);
    // Text right after the start tag stays on its line; element children start their own lines.
    if ((*first)->m_nKind == ELEMENT)
        writer->NewLine();
    WriteSubElements(writer);
    writer->CloseTag();
    writer->NewLine();
}

void XmlElement::WriteSubElements(CXmlWriter* writer) const
{
    for (const auto& child : m_children)
        if (!child->m_bChecked)
            child->Write(writer);
}

void XmlElement::SetChecked(bool checked)
{
    m_bChecked = checked;
    for (const auto& child : m_children)
        child->SetChecked(checked);
}

void XmlElement::Check()
{
    SetChecked(true);
}

void XmlElement::Uncheck()
{
    SetChecked(false);
}

bool XmlElement::ValuePresentAmongstAttributes(const wxString& value) const
{
    for (const Attribute& attribute : m_attributes)
        if (attribute.first == value || attribute.second == value)
            return true;
    for (const auto& child : m_children)
        if (child->ValuePresentAmongstAttributes(value))
            return true;
    return false;
}

void XmlElement::GetPropertyList(const std::list<XmlElement*>& elements, wxString& listing, wxString prefix)
{
    for (const XmlElement* element : elements)
        if (element)
            AppendPropertyLines(*element, listing, prefix);
}

void XmlElement::AppendPropertyLines(const XmlElement& element, wxString& listing, const wxString& prefix)
{
    // Text between the elements of a group gets no line.
    if (element.m_nKind != ELEMENT)
        return;
    const wxString& tag = element.m_strTag;
    const auto is = [&tag](const char* name) { return tag.CmpNoCase(name) == 0; };
    if (is("skins") || is("wallpapers") || is("condensedColorScheme") || is("systemSounds") || is("skin"))
    {
        // A skin replaces the inherited prefix with its own id: a patch with id "p" inside a skin
        // with id "s" is listed as "  s/p". The groups themselves add no line.
        const wxString childPrefix = is("skin") ? element.GetValue("id") : prefix;
        for (const auto& child : element.m_children)
            AppendPropertyLines(*child, listing, childPrefix);
    }
    else if (is("patch") || is("skinText"))
        listing << "  " << prefix << "/" << element.GetValue("id") << "\n";
    else if (is("wallpaper") || is("systemSound"))
        listing << "  " << element.GetValue("id") << "\n";
    else
        listing << "  " << tag << "\n";
}
} // namespace VL
