#pragma once

#include "foundation/XmlParser.h"
#include "net/RssDocument.h"

#include <memory>
#include <string>

// Reads an RSS 2.0 feed into a document: the guid, title, link and description of every item. The body is
// read as UTF-8 whatever its declaration names. A syntax error stops the parse; the items finished before
// it stay in the document and the open one is dropped.
class CRssParser : public CXmlParser
{
public:
    // The element names a feed item is read from; the index is the tag id, a name not in the table gets
    // the id of the terminating null.
    static const char* const ppTags[];
    enum
    {
        TAG_ITEM,
        TAG_GUID,
        TAG_TITLE,
        TAG_LINK,
        TAG_DESCRIPTION,
        TAG_PUB_DATE,
        TAG_OTHER
    };

    explicit CRssParser(CRssDocument* target);
    ~CRssParser() override;

    using CXmlParser::Parse;
    // Parses the whole body in one call; answers expat's status (non-zero when it was well formed).
    virtual int Parse(const std::string& data);

    static int GetTagId(const char* name);
    // Turns the escaped HTML of a description into text: "&nbsp;", "&lt;", "&gt;", "&amp;", "&quot;" and
    // decimal "&#N;" of a valid character; any other "&" stays as it is.
    static wxString HtmlDecode(const wxString& text);

protected:
    void StartElementHandler(const char* name, const char** attributes) override;
    void EndElementHandler(const char* name) override;
    void CharacterDataHandler(const char* data, int length) override;

private:
    CRssDocument* m_pTarget;
    std::unique_ptr<CRssItem> m_pCurrentItem;
    std::string m_text;
};
