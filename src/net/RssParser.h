#pragma once

#include "foundation/XmlParser.h"
#include "net/RssDocument.h"

#include <functional>
#include <memory>
#include <string>

// Reads an RSS 2.0 feed into a document: the guid, title, link and description of every item. The body is
// read as UTF-8 whatever its declaration names. A syntax error stops the parse; the items finished before
// it stay in the document and the open one is dropped. The work is linear in the body's size; a field keeps
// its first 16 KB of text.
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
    // Asked now and then while a parse runs: true ends it at once, as a syntax error would.
    void SetStopCheck(std::function<bool()> stopped) { m_stopped = std::move(stopped); }

    static int GetTagId(const char* name);
    // Turns the escaped HTML of a description into text: "&nbsp;", "&lt;", "&gt;", "&amp;", "&quot;" and
    // decimal "&#N;" of a valid character; any other "&" stays as it is.
    static wxString HtmlDecode(const wxString& text);
    // The text of a piece of HTML: its tags left out (one that breaks a line leaves a blank), every run of
    // blanks and line ends made one blank, then its entities decoded as HtmlDecode does. A "<" that opens no
    // tag stays.
    static wxString HtmlToText(const wxString& html);

protected:
    void StartElementHandler(const char* name, const char** attributes) override;
    void EndElementHandler(const char* name) override;
    void CharacterDataHandler(const char* data, int length) override;

private:
    // Throws to end the parse when the stop check says so; asks it only every so many calls.
    void CheckStop();

    CRssDocument* m_pTarget;
    std::unique_ptr<CRssItem> m_pCurrentItem;
    std::string m_text;
    std::function<bool()> m_stopped;
    unsigned m_nCalls = 0;
};
