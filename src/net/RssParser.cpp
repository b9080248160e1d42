#include "net/RssParser.h"

#include "foundation/MemoryFile.h"

#include <algorithm>
#include <cstring>

const char* const CRssParser::ppTags[] = {"item", "guid", "title", "link", "description", "pubDate", nullptr};

namespace
{
// No entity the decoding knows has a longer name ("#1114111"): a ";" further on ends none.
constexpr size_t MAX_ENTITY_NAME = 8;
// How many parser calls pass between two stop checks.
constexpr unsigned STOP_CHECK_INTERVAL = 256;
// The most of a field's text that is kept: no title, link or news line is longer, and a window asked to
// show megabytes of text freezes.
constexpr size_t MAX_FIELD_BYTES = 16 * 1024;

struct CParseStopped
{
};

// The bytes of text up to the limit, cut at the start of a UTF-8 character.
size_t CutAtCharacter(const std::string& text, size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

// The tags after which the text goes on on a new line.
bool BreaksLine(const wxString& html, size_t nameStart, size_t end)
{
    static const wchar_t* const names[] = {L"br", L"p", L"div", L"li", L"tr", L"h1", L"h2", L"h3"};
    size_t at = nameStart < end && html[nameStart] == '/' ? nameStart + 1 : nameStart;
    wxString name;
    for (; at < end && wxIsalnum(html[at]); ++at)
        name += wxTolower(html[at]);
    for (const wchar_t* known : names)
        if (name == known)
            return true;
    return false;
}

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
    int status = 0;
    try
    {
        status = CXmlParser::Parse(file);
    }
    catch (const CParseStopped&)
    {
        status = 0;
    }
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
    result.reserve(text.length());
    for (size_t i = 0; i < text.length(); ++i)
    {
        if (text[i] == '&')
        {
            // Only as far as the longest known name, so that text full of "&" is read once.
            size_t end = i + 1;
            while (end < text.length() && end <= i + 1 + MAX_ENTITY_NAME && text[end] != ';')
                ++end;
            wxString replacement;
            if (end < text.length() && text[end] == ';' &&
                DecodeEntity(text.substr(i + 1, end - i - 1), &replacement))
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

wxString CRssParser::HtmlToText(const wxString& html)
{
    wxString text;
    text.reserve(html.length());
    const auto blank = [&text]
    {
        if (text.empty() || text.Last() != ' ')
            text += ' ';
    };
    bool closed = true; // whether a ">" may still follow
    for (size_t i = 0; i < html.length(); ++i)
    {
        const wxUniChar c = html[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        {
            blank();
            continue;
        }
        const bool opensTag = c == '<' && i + 1 < html.length() &&
                              (wxIsalpha(html[i + 1]) || html[i + 1] == '/' || html[i + 1] == '!');
        const size_t end = opensTag && closed ? html.find('>', i + 1) : wxString::npos;
        if (end == wxString::npos)
        {
            closed = closed && !opensTag;
            text += c;
            continue;
        }
        if (BreaksLine(html, i + 1, end))
            blank();
        i = end;
    }
    return HtmlDecode(text);
}

void CRssParser::CheckStop()
{
    if (m_stopped && ++m_nCalls % STOP_CHECK_INTERVAL == 0 && m_stopped())
        throw CParseStopped();
}

void CRssParser::StartElementHandler(const char* name, const char**)
{
    CheckStop();
    const int id = GetTagId(name);
    if (id == TAG_ITEM)
        m_pCurrentItem = std::make_unique<CRssItem>();
    else if (id != TAG_OTHER)
        m_text.clear();
}

void CRssParser::EndElementHandler(const char* name)
{
    CheckStop();
    const int id = GetTagId(name);
    if (!m_pCurrentItem)
        return;
    if (id == TAG_ITEM)
    {
        m_pTarget->Add(*m_pCurrentItem);
        m_pCurrentItem.reset();
        return;
    }
    wxString* field = nullptr;
    switch (id)
    {
    case TAG_GUID:
        field = &m_pCurrentItem->guid;
        break;
    case TAG_TITLE:
        field = &m_pCurrentItem->title;
        break;
    case TAG_LINK:
        field = &m_pCurrentItem->link;
        break;
    case TAG_DESCRIPTION:
        field = &m_pCurrentItem->description;
        break;
    default:
        return;
    }
    *field = wxString::FromUTF8(m_text.data(), CutAtCharacter(m_text, MAX_FIELD_BYTES));
    if (id == TAG_DESCRIPTION)
    {
        // A long description came in few parser calls: a stop asked for meanwhile ends the parse here.
        if (m_stopped && m_stopped())
            throw CParseStopped();
        *field = HtmlToText(*field);
        field->Replace(wxS("\n"), wxS(" "));
    }
}

void CRssParser::CharacterDataHandler(const char* data, int length)
{
    CheckStop();
    if (m_text.size() <= MAX_FIELD_BYTES)
        m_text.append(data, std::min(static_cast<size_t>(length), MAX_FIELD_BYTES + 1 - m_text.size()));
}
