#pragma once

#include "foundation/MemoryFile.h"

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <list>
#include <memory>

// One item of the online service: an image, a theme or a sound, with the details the service gives and the
// preview pictures it offers. A plain value: copies share the thumbnail records, so a picture decoded once is
// drawn by every copy.
class CVornResource
{
public:
    enum
    {
        TYPE_NONE = 0,
        TYPE_IMAGE = 1,
        TYPE_THEME = 2,
        TYPE_SOUND = 3
    };
    enum
    {
        SHARING_PRIVATE = 1,
        SHARING_PUBLIC = 2,
        SHARING_COMMUNITY = 3
    };

    // A preview picture: its size, its address and, once downloaded, the picture (null until then).
    struct Thumbnail
    {
        wxSize size;
        wxString uri;
        wxBitmap bitmap;
    };

    CVornResource();
    CVornResource(int type, const wxString& name, const wxString& uri, const wxString& objectId,
                  const wxString& description, const wxString& contentType, const wxDateTime& created,
                  const wxDateTime& updated, int sharing, bool original, int size, const wxString& fileUri,
                  bool communityEditable);

    static CVornResource* CreateImage(const wxString& name, const wxString& uri, const wxString& objectId,
                                      const wxString& description, const wxString& contentType,
                                      const wxDateTime& created, const wxDateTime& updated, int sharing,
                                      bool original, int size, const wxString& fileUri, const wxSize& dimension,
                                      bool communityEditable);
    static CVornResource* CreateTheme(const wxString& name, const wxString& uri, const wxString& objectId,
                                      const wxSize& screenSize, const wxString& themeVersion,
                                      const wxString& suffix, const wxString& description,
                                      const wxString& contentType, const wxDateTime& created,
                                      const wxDateTime& updated, int sharing, bool original, int size,
                                      const wxString& fileUri, const wxString& resolution,
                                      bool communityEditable);
    static CVornResource* CreateSound(const wxString& name, const wxString& uri, const wxString& objectId,
                                      const wxString& description, const wxString& contentType,
                                      const wxDateTime& created, const wxDateTime& updated, int sharing,
                                      bool original, int size, const wxString& fileUri, bool communityEditable);

    bool IsAsset() const { return _type == TYPE_IMAGE || _type == TYPE_SOUND; }
    bool HasDimension() const { return _type == TYPE_IMAGE; }
    bool HasSuffix() const { return _type == TYPE_THEME; }
    bool HasResolution() const { return _type == TYPE_THEME; }
    bool HasThemeVersion() const { return _type == TYPE_THEME; }
    bool HasScreenSize() const { return _type == TYPE_THEME; }
    // Whether the signed-in user may edit the item: its author (by the display name the client holds), or
    // anyone when the community may.
    bool IsEditable() const;

    // Every field of other but the suffix and the thumbnails.
    void CopyDetails(const CVornResource& other);
    // Appends the tag, after one blank when there are tags already.
    void AddTag(const wxString& tag);
    void AddThumbnail(const wxSize& size, const wxString& uri);

    // The first thumbnail of exactly that size: its picture (null when none), its address (empty when none).
    const wxBitmap& GetThumbnailBitmap(const wxSize& size) const;
    wxString GetThumbnailUri(const wxSize& size) const;
    // The size of the first thumbnail whose address has that cache name; wxDefaultSize when none.
    wxSize GetThumbnailSize(const wxString& fileName) const;
    void SetThumbnailBitmap(const wxSize& size, const wxBitmap& bitmap);
    // Decodes downloaded picture data into the first thumbnail whose address has that cache name, scaled to
    // the thumbnail's size; data that is no picture gives a black picture with the broken-photo sign in its
    // middle. False when no thumbnail has that name (nothing is decoded). With decoded, whether the data was
    // a picture goes there when a thumbnail had the name.
    bool SetThumbnailBitmap(const wxString& fileName, const CMemoryFile& data, bool* decoded = nullptr);
    // The download of the first thumbnail with that cache name failed: while it has no picture it gets the
    // broken-photo picture, as for data that is no picture. False when no thumbnail has that name, or it has
    // its picture already (a later request brought it).
    bool SetThumbnailFailed(const wxString& fileName);

    int _type = TYPE_NONE;
    wxString _name;
    wxString _uri;
    wxString _objectId;
    wxString _description;
    wxString _contentType;
    wxDateTime _created;
    wxDateTime _updated;
    int _sharing = 0;
    bool _original = false;
    bool _communityEditable = false;
    int _size = 0;
    wxString _tags;
    wxString _authorDisplayName;
    wxString _authorUserName;
    wxString _cachedFileName;
    wxString _fileUri;
    wxSize _dimension{0, 0};
    wxString _resolution;
    wxString _themeVersion;
    wxSize _screenSize{0, 0};
    wxString _licenseUrn;
    wxString _licenseUri;
    wxString _licenseName;
    wxString _suffix;
    wxString _attributionAuthor;
    wxString _attributionUri;
    std::list<std::shared_ptr<Thumbnail>> _thumbnails;

private:
    Thumbnail* FindThumbnail(const wxSize& size) const;
    Thumbnail* FindThumbnail(const wxString& fileName) const;
};

// One page of a list answer. It refers to its items and does not own them: whoever takes the page takes
// over its items.
class CVornResourcePage
{
public:
    CVornResourcePage(int page = -1, int start = -1, int end = -1, int total = -1)
        : _page(page), _start(start), _end(end), _total(total)
    {
    }

    void AddResource(CVornResource* resource) { _resources.push_back(resource); }

    int _page;
    int _start;
    int _end;
    int _total;
    std::list<CVornResource*> _resources;
};

// One answer of the service on its way from a download thread to the window that asked for it: the request
// kind, the sign-in session it was asked in, the cache name of its address and the body (named the same).
class CVornRawResource
{
public:
    CVornRawResource() = default;
    // Copies share the body's buffer, whose count is atomic, and copy the name deeply: a copy may cross to
    // another thread.
    CVornRawResource(int kind, int sessionId, const wxString& fileName, const CMemoryFile& data)
        : _kind(kind), _sessionId(sessionId), _fileName(fileName), _data(data)
    {
    }

    int _kind = 0;
    int _sessionId = 0;
    wxString _fileName;
    CMemoryFile _data;
    // The number of the transfer it answers, as the resource manager gave it; 0 when read from the cache.
    int _request = 0;
};

// The payload of a received-answer event made without one.
extern const CVornRawResource VornNullRawResource;
