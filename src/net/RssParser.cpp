#include "net/RssParser.h"

#include "foundation/MemoryFile.h"

#include <cstring>

const char* const CRssParser::ppTags[] = {"item", "guid", "title", "link", "description", "pubDate", nullptr};

namespace
{
// The entity's replacement, or false when it is not one the decoding knows.
bool DecodeEntity(const wxString& name, wxString* replacement)
{
    static const struct
    {
        const wchar_t* name;
        const wchar_t* text;
    } named[] = {{L"nbsp", L" "}, {L"lt", L"<"}, {L"gt", L">"}, {L"amp", L"&"}, {L"quot", L"\""}};
    for (const auto& entry : named)
        if (name == entry.name)
        {
            *replacement = entry.text;
            return true;
        }
    if (name.length() < 2 || name[0] != '#' || name.length() > 8)
        return false;
    unsigned long code = 0;
    for (size_t i = 1; i < name.length(); ++i)
    {
        if (name[i] < '0' || name[i] > '9')
            return false;
        code = code * 10 + (name[i].GetValue() - '0');
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    *replacement = wxString(wxUniChar(static_cast<wxUint32>(code)));
    return true;
}
} // namespace

CRssParser::CRssParser(CRssDocument* target) : CXmlParser(0, nullptr), m_pTarget(target)
{
    CreateParser(XmlEncoding::UTF8, true);
}

CRssParser::~CRssParser() = default;

int CRssParser::Parse(const std::string& data)
{
    const CMemoryFile file(wxS("feed"), reinterpret_cast<const unsigned char*>(data.data()),
                           static_cast<unsigned long>(data.size()));
    const int status = CXmlParser::Parse(file);
    if (!status)
        m_pCurrentItem.reset();
    return status;
}

int CRssParser::GetTagId(const char* name)
{
    int id = 0;
    while (ppTags[id] && std::strcmp(ppTags[id], name) != 0)
        ++id;
    return id;
}

wxString CRssParser::HtmlDecode(const wxString& text)
{
    wxString result;
    for (size_t i = 0; i < text.length(); ++i)
    {
        if (text[i] == '&')
        {
            const size_t end = text.find(';', i + 1);
            wxString replacement;
            if (end != wxString::npos && DecodeEntity(text.substr(i + 1, end - i - 1), &replacement))
            {
                result += replacement;
                i = end;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

void CRssParser::StartElementHandler(const char* name, const char**)
{
    const int id = GetTagId(name);
    if (id == TAG_ITEM)
        m_pCurrentItem = std::make_unique<CRssItem>();
    else if (id != TAG_OTHER)
        m_text.clear();
}

void CRssParser::EndElementHandler(const char* name)
{
    const int id = GetTagId(name);
    if (!m_pCurrentItem)
        return;
    const wxString text = wxString::FromUTF8(m_text.data(), m_text.size());
    switch (id)
    {
    case TAG_ITEM:
        m_pTarget->Add(*m_pCurrentItem);
        m_pCurrentItem.reset();
        break;
    case TAG_GUID:
        m_pCurrentItem->guid = text;
        break;
    case TAG_TITLE:
        m_pCurrentItem->title = text;
        break;
    case TAG_LINK:
        m_pCurrentItem->link = text;
        break;
    case TAG_DESCRIPTION:
        m_pCurrentItem->description = HtmlDecode(text);
        m_pCurrentItem->description.Replace(wxS("\n"), wxS(" "));
        break;
    default:
        break;
    }
}

void CRssParser::CharacterDataHandler(const char* data, int length)
{
    m_text.append(data, static_cast<size_t>(length));
}
