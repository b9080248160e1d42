/*
 * Keeps an item's details and turns downloaded preview data into bitmaps of the size the service
 * announced. The factories build heap items through the shared constructor and then set the fields
 * one type has beyond the others. A thumbnail record starts as a size and an address with no
 * picture; it is found again by its size, or by the cache name of its address when an answer comes
 * in, and then receives the decoded picture or a drawn substitute. Records are shared pointers, so
 * a picture set through one copy of an item shows in its other copies too.
 */
#include "online/VornResource.h"

#include "foundation/PictureDecoding.h"
#include "online/VornClient.h"
#include "online/VornFileCache.h"

#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

// The extern declaration in the header gives this const object external linkage; without it the
// name would be local to this source file.
const CVornRawResource VornNullRawResource;

namespace
{
// Thumbnail sizes come from the service; a picture of a size no panel draws is not made.
constexpr int MAX_THUMBNAIL_SIDE = 2048;

// Both sides must lie in 1 to 2048: 2048 x 1 passes, while 0 x 50 and 2049 x 10 do not. It is
// checked before a bitmap is created or an image rescaled to a size the service sent.
bool IsDrawable(const wxSize& size)
{
    return size.x > 0 && size.y > 0 && size.x <= MAX_THUMBNAIL_SIDE && size.y <= MAX_THUMBNAIL_SIDE;
}

const wxDateTime& NoDate()
{
    static const wxDateTime none;
    return none;
}

// The sign drawn on a thumbnail whose picture cannot be decoded; loaded once, on first need.
const wxBitmap& BrokenPhoto()
{
    // The result of the first load is kept even if it failed, so the XRC resources must be loaded
    // before the first broken thumbnail is drawn.
    static const wxBitmap picture = wxXmlResource::Get()->LoadBitmap(wxS("vorn_broken_photo"));
    return picture;
}

// The size must have passed IsDrawable; both callers check it first.
wxBitmap BrokenThumbnail(const wxSize& size)
{
    wxBitmap bitmap(size.x, size.y);
    wxMemoryDC dc(bitmap);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    wxBitmap sign = BrokenPhoto();
    // A thumbnail narrower than the sign (a theme's) shows it whole, made smaller.
    if (sign.IsOk() && (sign.GetWidth() > size.x || sign.GetHeight() > size.y))
    {
        // The smaller ratio keeps the sign's proportions and fits both sides. A 100 x 80 sign on a
        // 50 x 60 thumbnail gives min(0.5, 0.75) = 0.5, so it becomes 50 x 40 and is drawn at (0,
        // 10). The lower bound of 1 below matters for thin signs, whose short side could truncate
        // to 0.
        const double scale = std::min(static_cast<double>(size.x) / sign.GetWidth(),
                                      static_cast<double>(size.y) / sign.GetHeight());
        sign = wxBitmap(sign.ConvertToImage().Scale(std::max(1, static_cast<int>(sign.GetWidth() * scale)),
                                                    std::max(1, static_cast<int>(sign.GetHeight() * scale)),
                                                    wxIMAGE_QUALITY_HIGH));
    }
    // Without a usable sign the thumbnail stays plain black, which is still a valid bitmap.
    if (sign.IsOk())
        dc.DrawBitmap(sign, (size.x - sign.GetWidth()) / 2, (size.y - sign.GetHeight()) / 2, true);
    // The bitmap has to leave the device context before it is handed out, since the context is
    // destroyed only after the return value is made.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
} // namespace

CVornResource::CVornResource() : _created(NoDate()), _updated(NoDate())
{
}

// The initializers follow the order in which the class declares the fields, which is why the last
// parameter is not the last one set.
CVornResource::CVornResource(int type, const wxString& name, const wxString& uri, const wxString& objectId,
                             const wxString& description, const wxString& contentType, const wxDateTime& created,
                             const wxDateTime& updated, int sharing, bool original, int size,
                             const wxString& fileUri, bool communityEditable)
    : _type(type), _name(name), _uri(uri), _objectId(objectId), _description(description),
      _contentType(contentType), _created(created), _updated(updated), _sharing(sharing), _original(original),
      _communityEditable(communityEditable), _size(size), _fileUri(fileUri)
{
}

// The item comes from new and nothing here keeps it, so the receiver owns it.
CVornResource* CVornResource::CreateImage(const wxString& name, const wxString& uri, const wxString& objectId,
                                          const wxString& description, const wxString& contentType,
                                          const wxDateTime& created, const wxDateTime& updated, int sharing,
                                          bool original, int size, const wxString& fileUri,
                                          const wxSize& dimension, bool communityEditable)
{
    auto* image = new CVornResource(TYPE_IMAGE, name, uri, objectId, description, contentType, created, updated,
                                    sharing, original, size, fileUri, communityEditable);
    image->_dimension = dimension;
    return image;
}

CVornResource* CVornResource::CreateTheme(const wxString& name, const wxString& uri, const wxString& objectId,
                                          const wxSize& screenSize, const wxString& themeVersion,
                                          const wxString& suffix, const wxString& description,
                                          const wxString& contentType, const wxDateTime& created,
                                          const wxDateTime& updated, int sharing, bool original, int size,
                                          const wxString& fileUri, const wxString& resolution,
                                          bool communityEditable)
{
    auto* theme = new CVornResource(TYPE_THEME, name, uri, objectId, description, contentType, created, updated,
                                    sharing, original, size, fileUri, communityEditable);
    theme->_screenSize = screenSize;
    theme->_themeVersion = themeVersion;
    theme->_suffix = suffix;
    theme->_resolution = resolution;
    return theme;
}

CVornResource* CVornResource::CreateSound(const wxString& name, const wxString& uri, const wxString& objectId,
                                          const wxString& description, const wxString& contentType,
                                          const wxDateTime& created, const wxDateTime& updated, int sharing,
                                          bool original, int size, const wxString& fileUri,
                                          bool communityEditable)
{
    return new CVornResource(TYPE_SOUND, name, uri, objectId, description, contentType, created, updated,
                             sharing, original, size, fileUri, communityEditable);
}

bool CVornResource::IsEditable() const
{
    // The empty check matters: with nobody signed in, an item without an author name would
    // otherwise match the empty display name.
    const wxString signedIn = CVornClient::Instance()->GetDisplayName();
    return (!signedIn.empty() && _authorUserName == signedIn) || _communityEditable;
}

void CVornResource::CopyDetails(const CVornResource& other)
{
    // Assigning the whole object and putting two fields back means a field added to the class
    // later is copied without a change here. The saved list holds the same records, so pictures
    // already decoded survive.
    const wxString suffix = _suffix;
    auto thumbnails = _thumbnails;
    *this = other;
    _suffix = suffix;
    _thumbnails = std::move(thumbnails);
}

void CVornResource::AddTag(const wxString& tag)
{
    if (!_tags.empty())
        _tags += wxS(' ');
    _tags += tag;
}

void CVornResource::AddThumbnail(const wxSize& size, const wxString& uri)
{
    // Duplicates are not filtered; the searches stop at the first match, so the earlier record
    // wins.
    _thumbnails.push_back(std::make_shared<Thumbnail>(Thumbnail{size, uri, wxNullBitmap}));
}

CVornResource::Thumbnail* CVornResource::FindThumbnail(const wxSize& size) const
{
    for (const auto& thumbnail : _thumbnails)
        if (thumbnail->size == size)
            return thumbnail.get();
    return nullptr;
}

// An answer carries the cache name and not the address, so the name is worked out from each
// address until one matches.
CVornResource::Thumbnail* CVornResource::FindThumbnail(const wxString& fileName) const
{
    for (const auto& thumbnail : _thumbnails)
        if (CVornFileCache::GetFilename(thumbnail->uri) == fileName)
            return thumbnail.get();
    return nullptr;
}

// The reference points into the shared record, so it shows later changes and must not outlive that
// record.
const wxBitmap& CVornResource::GetThumbnailBitmap(const wxSize& size) const
{
    const Thumbnail* thumbnail = FindThumbnail(size);
    return thumbnail ? thumbnail->bitmap : wxNullBitmap;
}

wxString CVornResource::GetThumbnailUri(const wxSize& size) const
{
    const Thumbnail* thumbnail = FindThumbnail(size);
    return thumbnail ? thumbnail->uri : wxString();
}

wxSize CVornResource::GetThumbnailSize(const wxString& fileName) const
{
    const Thumbnail* thumbnail = FindThumbnail(fileName);
    return thumbnail ? thumbnail->size : wxDefaultSize;
}

void CVornResource::SetThumbnailBitmap(const wxSize& size, const wxBitmap& bitmap)
{
    if (Thumbnail* thumbnail = FindThumbnail(size))
        thumbnail->bitmap = bitmap;
}

// The return value tells whether the name matched, not whether decoding worked. On false, decoded
// is left untouched, so the caller should initialize it.
bool CVornResource::SetThumbnailBitmap(const wxString& fileName, const CMemoryFile& data, bool* decoded)
{
    Thumbnail* thumbnail = FindThumbnail(fileName);
    if (!thumbnail)
        return false;
    const wxSize size = thumbnail->size;
    wxImage picture;
    {
        // Silences wxWidgets' log messages for bad picture data; the inner block turns logging on
        // again right after decoding.
        wxLogNull quiet;
        picture = DecodePicture(data.GetData(), data.GetSize());
    }
    if (decoded)
        *decoded = picture.IsOk();
    // A size that is not drawable leaves the bitmap null even when decoded has just been set to
    // true.
    if (!IsDrawable(size))
        thumbnail->bitmap = wxNullBitmap;
    else if (!picture.IsOk())
        thumbnail->bitmap = BrokenThumbnail(size);
    else
    {
        // Rescaling ignores proportions: a 200 x 100 picture for a 100 x 100 thumbnail is squeezed
        // in width.
        if (picture.GetSize() != size)
            picture.Rescale(size.x, size.y, wxIMAGE_QUALITY_NEAREST);
        thumbnail->bitmap = wxBitmap(picture);
    }
    return true;
}

bool CVornResource::SetThumbnailFailed(const wxString& fileName)
{
    Thumbnail* thumbnail = FindThumbnail(fileName);
    // A broken-photo picture counts as a picture here, so a second failure returns false. A later
    // successful download still replaces it, because SetThumbnailBitmap overwrites whatever is
    // there.
    if (!thumbnail || thumbnail->bitmap.IsOk())
        return false;
    if (IsDrawable(thumbnail->size))
        thumbnail->bitmap = BrokenThumbnail(thumbnail->size);
    return true;
}
