/*
 * Builds CVornResource items from the service's XML, element by element, through start, end and
 * text handlers. The list parsers gather many items into a page that the caller collects with
 * TakePage, while the details parsers fill one item held in _resource. Both bases leave the making
 * of an item to the derived class's CreateItem and hand common children to ReadItemChild. Which
 * element is open is remembered between calls in _current and m_nNestedItems for lists, and in
 * _elementName, m_text and _inAttribution for details, so the handlers depend on being called in
 * document order.
 */
#include "online/VornParsers.h"

#include "online/VornFileCache.h"

#include <cstring>

namespace
{
bool Is(const char* name, const char* element)
{
    return std::strcmp(name, element) == 0;
}

wxSize SizeOf(const char** attributes)
{
    return wxSize(CVornXmlParser::GetAttributeIntValue(attributes, "width"),
                  CVornXmlParser::GetAttributeIntValue(attributes, "height"));
}

// The children that every item may have: thumbnails, its creator and its licence.
void ReadItemChild(CVornResource& item, const char* name, const char** attributes)
{
    // Thumbnails accumulate, whereas a repeated creator or licence overwrites the earlier one. An
    // element with another name is ignored.
    if (Is(name, "thumbnail"))
        item.AddThumbnail(SizeOf(attributes), CVornXmlParser::GetAttributeValue(attributes, "uri"));
    else if (Is(name, "creator"))
    {
        item._authorDisplayName = CVornXmlParser::GetAttributeValue(attributes, "displayname");
        item._authorUserName = CVornXmlParser::GetAttributeValue(attributes, "username");
    }
    else if (Is(name, "license"))
    {
        item._licenseUrn = CVornXmlParser::GetAttributeValue(attributes, "urn");
        item._licenseUri = CVornXmlParser::GetAttributeValue(attributes, "uri");
        item._licenseName = CVornXmlParser::GetAttributeValue(attributes, "name");
    }
}

// The attributes of a details item that all three kinds share.
struct CCommonDetails
{
    // Reads just what the three kinds have in common; width, height, theme version, suffix and
    // resolution are left to the CreateItem methods that need them.
    explicit CCommonDetails(const char** attributes)
        : created(CVornXmlParser::GetAttributeDateValue(attributes, "created")),
          updated(CVornXmlParser::GetAttributeDateValue(attributes, "updated")),
          name(CVornXmlParser::GetAttributeValue(attributes, "name")),
          description(CVornXmlParser::GetAttributeValue(attributes, "description")),
          contentType(CVornXmlParser::GetAttributeValue(attributes, "content-type")),
          sharing(CVornXmlParser::GetAttributeShareValue(attributes, "sharing")),
          original(CVornXmlParser::GetAttributeBoolValue(attributes, "original")),
          size(CVornXmlParser::GetAttributeIntValue(attributes, "size")),
          objectId(CVornXmlParser::GetAttributeValue(attributes, "object-id")),
          uri(CVornXmlParser::GetAttributeValue(attributes, "uri")),
          file(CVornXmlParser::GetAttributeValue(attributes, "file")),
          communityEditable(CVornXmlParser::GetAttributeBoolValue(attributes, "community-editable"))
    {
    }

    wxDateTime created, updated;
    wxString name, description, contentType;
    int sharing;
    bool original;
    int size;
    wxString objectId, uri, file;
    bool communityEditable;
};

// A list item of an image or a sound: private, original, size 0, nothing but its names and dates.
CVornResource* AssetListItem(int type, const char** attributes)
{
    const wxString name = CVornXmlParser::GetAttributeValue(attributes, "name");
    const wxString uri = CVornXmlParser::GetAttributeValue(attributes, "uri");
    const wxString objectId = CVornXmlParser::GetAttributeValue(attributes, "object-id");
    const wxDateTime created = CVornXmlParser::GetAttributeDateValue(attributes, "created");
    const wxDateTime updated = CVornXmlParser::GetAttributeDateValue(attributes, "updated");
    // The image's dimensions are not read from a list entry, so wxSize(-1, -1) is passed in their
    // place. A type other than TYPE_IMAGE ends up as a sound.
    if (type == CVornResource::TYPE_IMAGE)
        return CVornResource::CreateImage(name, uri, objectId, wxString(), wxString(), created, updated,
                                          CVornResource::SHARING_PRIVATE, true, 0, wxString(), wxSize(-1, -1),
                                          false);
    return CVornResource::CreateSound(name, uri, objectId, wxString(), wxString(), created, updated,
                                      CVornResource::SHARING_PRIVATE, true, 0, wxString(), false);
}
} // namespace

// The element names are kept as pointers and compared at each element, so they must outlive the
// parser; the string literals passed by the derived constructors do.
CVornListParser::CVornListParser(const char* listElement, const char* itemElement)
    : CXmlParser(ARCHIVE_MODE, nullptr), m_listElement(listElement), m_itemElement(itemElement)
{
    SetReplaceControlCharacters(true);
    CreateParser(XmlEncoding::UTF8, false);
}

CVornListParser::~CVornListParser()
{
    // Items still in the page were never handed out by TakePage, so the parser still owns them.
    for (CVornResource* resource : _resultPage._resources)
        delete resource;
}

// Hands the collected items to the caller, who must delete them. Emptying the parser's own list
// after the copy keeps the destructor from deleting them too. A second call returns the same page
// numbers but no items.
CVornResourcePage CVornListParser::TakePage()
{
    CVornResourcePage page = _resultPage;
    _resultPage._resources.clear();
    return page;
}

void CVornListParser::StartElementHandler(const char* name, const char** attributes)
{
    if (Is(name, m_listElement))
    {
        // A further list element starts the page afresh. The items gathered so far must be deleted
        // first, because the assignment below would drop the last pointers to them.
        for (CVornResource* resource : _resultPage._resources)
            delete resource;
        _resultPage = CVornResourcePage(GetAttributeIntValue(attributes, "page"),
                                        GetAttributeIntValue(attributes, "start"),
                                        GetAttributeIntValue(attributes, "end"),
                                        GetAttributeIntValue(attributes, "total"));
    }
    else if (Is(name, m_itemElement))
    {
        // An item element inside an open item is only counted, so that its end tag is not mistaken
        // for the end of the outer one. Once the page holds MAX_PAGE_ITEMS, further items are not
        // created; _current then stays null, and their children and end tags are passed over.
        if (_current)
            ++m_nNestedItems;
        else if (_resultPage._resources.size() < MAX_PAGE_ITEMS)
            _current.reset(CreateItem(attributes));
    }
    else if (_current)
        ReadItemChild(*_current, name, attributes);
}

void CVornListParser::EndElementHandler(const char* name)
{
    // The end of an item skipped for the page limit arrives with _current null and must add
    // nothing.
    if (!Is(name, m_itemElement) || !_current)
        return;
    // For two nested item elements the count goes from 1 to 0 at the inner end, and the outer end
    // then stores the item. An item reaches the page only here, so one whose end tag never comes
    // is not listed. The release passes ownership from _current to the page.
    if (m_nNestedItems > 0)
        --m_nNestedItems;
    else
        _resultPage.AddResource(_current.release());
}

CVornThemeListParser::CVornThemeListParser() : CVornListParser("theme-list", "theme-ref")
{
}

CVornResource* CVornThemeListParser::CreateItem(const char** attributes) const
{
    // No dates are read from a theme's list entry, so today's date serves as both created and
    // updated.
    const wxDateTime today = wxDateTime::Today();
    return CVornResource::CreateTheme(GetAttributeValue(attributes, "name"), GetAttributeValue(attributes, "uri"),
                                      GetAttributeValue(attributes, "object-id"), SizeOf(attributes),
                                      GetAttributeValue(attributes, "theme-version"),
                                      GetAttributeValue(attributes, "suffix"), wxString(), wxString(), today, today,
                                      CVornResource::SHARING_PRIVATE, true, 0, wxString(), wxString(), false);
}

CVornImageListParser::CVornImageListParser() : CVornListParser("image-list", "image-ref")
{
}

CVornResource* CVornImageListParser::CreateItem(const char** attributes) const
{
    return AssetListItem(CVornResource::TYPE_IMAGE, attributes);
}

CVornSoundListParser::CVornSoundListParser() : CVornListParser("sound-list", "sound-ref")
{
}

CVornResource* CVornSoundListParser::CreateItem(const char** attributes) const
{
    return AssetListItem(CVornResource::TYPE_SOUND, attributes);
}

// The flag decides whether attribution and theme-ref elements have a special meaning; of the three
// details parsers, the theme's sets it.
CVornDetailsParser::CVornDetailsParser(const char* itemElement, bool readsAttribution)
    : CXmlParser(ARCHIVE_MODE, nullptr), m_itemElement(itemElement), m_bReadsAttribution(readsAttribution)
{
    SetReplaceControlCharacters(true);
    CreateParser(XmlEncoding::UTF8, true);
}

void CVornDetailsParser::StartElementHandler(const char* name, const char** attributes)
{
    // Each start tag resets the text state, so a tag element with another element inside it is
    // dropped: the inner start clears _elementName, and the outer end no longer matches.
    _elementName.clear();
    m_text.clear();
    if (Is(name, m_itemElement))
    {
        // A second item element replaces the first, along with the children read into it.
        _resource.reset(CreateItem(attributes));
        // Uses the same naming rule as the file cache, so the name stored with the item matches
        // the entry kept for its file address. An empty address gives an empty name, which
        // IsSafeFilename refuses.
        _resource->_cachedFileName = CVornFileCache::GetFilename(_resource->_fileUri);
    }
    else if (Is(name, "tag"))
        _elementName = wxS("tag");
    else if (m_bReadsAttribution && Is(name, "attribution"))
        _inAttribution = true;
    else if (m_bReadsAttribution && Is(name, "theme-ref"))
    {
        // This branch also swallows a theme-ref outside an attribution, or one before the item,
        // without recording anything.
        if (_inAttribution && _resource)
        {
            _resource->_attributionUri = GetAttributeValue(attributes, "uri");
            _resource->_attributionAuthor = GetAttributeValue(attributes, "creator");
        }
    }
    else if (_resource)
        ReadItemChild(*_resource, name, attributes);
}

void CVornDetailsParser::EndElementHandler(const char* name)
{
    if (Is(name, "tag") && _elementName == wxS("tag"))
    {
        // Trim changes the string in place, so it works on a copy, once for each end. A text of "
        // red car " becomes the tag "red car", and one of blanks alone becomes empty and is not
        // added.
        const wxString tag = wxString(m_text).Trim(true).Trim(false);
        if (_resource && !tag.empty())
            _resource->AddTag(tag);
    }
    else if (m_bReadsAttribution && Is(name, "attribution"))
        _inAttribution = false;
    // Clearing at every end tag keeps the blanks between elements out of the next tag's text.
    _elementName.clear();
    m_text.clear();
}

void CVornDetailsParser::CharacterDataHandler(const char* data, int length)
{
    // Text may arrive in several pieces, so each is appended and the tag is complete only at its
    // end element. The length is passed on because the data need not end in a null.
    if (_elementName == wxS("tag"))
        m_text += wxString::FromUTF8(data, static_cast<size_t>(length));
}

CVornThemeParser::CVornThemeParser() : CVornDetailsParser("theme", true)
{
}

CVornResource* CVornThemeParser::CreateItem(const char** attributes) const
{
    // Unlike the list entry, the details supply the real dates, sharing, size and file address.
    const CCommonDetails d(attributes);
    return CVornResource::CreateTheme(d.name, d.uri, d.objectId, SizeOf(attributes),
                                      GetAttributeValue(attributes, "theme-version"),
                                      GetAttributeValue(attributes, "suffix"), d.description, d.contentType,
                                      d.created, d.updated, d.sharing, d.original, d.size, d.file,
                                      GetAttributeValue(attributes, "resolution"), d.communityEditable);
}

CVornImageParser::CVornImageParser() : CVornDetailsParser("image", false)
{
}

CVornResource* CVornImageParser::CreateItem(const char** attributes) const
{
    const CCommonDetails d(attributes);
    // Here the width and height come from the attributes, where the list entry passes -1 for both.
    return CVornResource::CreateImage(d.name, d.uri, d.objectId, d.description, d.contentType, d.created,
                                      d.updated, d.sharing, d.original, d.size, d.file, SizeOf(attributes),
                                      d.communityEditable);
}

CVornSoundParser::CVornSoundParser() : CVornDetailsParser("sound", false)
{
}

CVornResource* CVornSoundParser::CreateItem(const char** attributes) const
{
    const CCommonDetails d(attributes);
    // A sound takes nothing beyond the common details, as it has no width or height.
    return CVornResource::CreateSound(d.name, d.uri, d.objectId, d.description, d.contentType, d.created,
                                      d.updated, d.sharing, d.original, d.size, d.file, d.communityEditable);
}
