#pragma once

#include "foundation/XmlParser.h"
#include "online/VornResource.h"
#include "online/VornXmlParser.h"

#include <memory>

// The parsers of the online service's XML answers. Each is used for one document: Parse it (from
// CXmlParser: non-zero when the document was well-formed; otherwise GetError tells where it broke and what
// was read before the break stays in the result), then take the result. Control characters other than tab,
// carriage return and line feed are read as ".". Element and attribute names are compared exactly.

// A list answer ("image-list", "sound-list", "theme-list") made into one page of items in document order.
// An item that the document leaves open is not added; an item element inside another is ignored. A page of
// the service holds some tens of items: of an answer that lists more, the first MAX_PAGE_ITEMS are read.
class CVornListParser : public CXmlParser, public CVornXmlParser
{
public:
    static constexpr size_t MAX_PAGE_ITEMS = 1000;

    ~CVornListParser() override;

    const CVornResourcePage& GetPage() const { return _resultPage; }
    // The page with its items, which the caller then owns; the parser keeps an empty page.
    CVornResourcePage TakePage();

protected:
    CVornListParser(const char* listElement, const char* itemElement);
    // A new item from the item element's attributes.
    virtual CVornResource* CreateItem(const char** attributes) const = 0;

    void StartElementHandler(const char* name, const char** attributes) override;
    void EndElementHandler(const char* name) override;

    CVornResourcePage _resultPage;
    std::unique_ptr<CVornResource> _current;

private:
    const char* m_listElement;
    const char* m_itemElement;
    int m_nNestedItems = 0;
};

// Theme list items carry today's date (at midnight) and the screen size, version and suffix of the answer.
class CVornThemeListParser : public CVornListParser
{
public:
    CVornThemeListParser();

protected:
    CVornResource* CreateItem(const char** attributes) const override;
};

// Image list items carry the dates of the answer and the dimension (-1, -1).
class CVornImageListParser : public CVornListParser
{
public:
    CVornImageListParser();

protected:
    CVornResource* CreateItem(const char** attributes) const override;
};

class CVornSoundListParser : public CVornListParser
{
public:
    CVornSoundListParser();

protected:
    CVornResource* CreateItem(const char** attributes) const override;
};

// A details answer ("image", "sound", "theme") made into one item with its tags, thumbnails, creator and
// licence. A second item element replaces the first. The text of each "tag" element, trimmed, is one tag;
// an empty one is none.
class CVornDetailsParser : public CXmlParser, public CVornXmlParser
{
public:
    const CVornResource* GetResource() const { return _resource.get(); }
    // The item, which the caller then owns; null when the answer held none.
    std::unique_ptr<CVornResource> TakeResource() { return std::move(_resource); }

protected:
    CVornDetailsParser(const char* itemElement, bool readsAttribution);
    // A new item from the item element's attributes that all kinds share and those of its own kind.
    virtual CVornResource* CreateItem(const char** attributes) const = 0;

    void StartElementHandler(const char* name, const char** attributes) override;
    void EndElementHandler(const char* name) override;
    void CharacterDataHandler(const char* data, int length) override;

    wxString _elementName;
    std::unique_ptr<CVornResource> _resource;
    bool _inAttribution = false;

private:
    const char* m_itemElement;
    bool m_bReadsAttribution;
    wxString m_text; // the text of the open "tag" element
};

// A theme's details, with the theme it is based on ("attribution").
class CVornThemeParser : public CVornDetailsParser
{
public:
    CVornThemeParser();

protected:
    CVornResource* CreateItem(const char** attributes) const override;
};

class CVornImageParser : public CVornDetailsParser
{
public:
    CVornImageParser();

protected:
    CVornResource* CreateItem(const char** attributes) const override;
};

class CVornSoundParser : public CVornDetailsParser
{
public:
    CVornSoundParser();

protected:
    CVornResource* CreateItem(const char** attributes) const override;
};
