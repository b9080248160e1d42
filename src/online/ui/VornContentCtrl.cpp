/*
 * Holds one page of service items for a view and tells the view which part to redraw. The page
 * itself lists raw pointers, while _pageItems keeps the shared ownership behind them, so the two
 * are replaced or emptied together. Arriving thumbnails, failures and details are matched to items
 * of the current page, and changes end in RefreshItem. _requestedPage runs ahead of the shown page
 * while a list is awaited and falls back to it on failure.
 */
#include "online/ui/VornContentCtrl.h"

#include <algorithm>

CVornContentCtrl::CVornContentCtrl(const wxSize& thumbnailSize, const wxSize& previewSize)
    : _thumbnailSize(thumbnailSize), _previewSize(previewSize)
{
}

CVornContentCtrl::~CVornContentCtrl() = default;

bool CVornContentCtrl::HasItems() const
{
    // The indexes are inclusive: start 1 with end 1 is one item, start 1 with end 0 is none.
    return _currentPage._page != -1 && _currentPage._end >= _currentPage._start;
}

int CVornContentCtrl::GetTotal() const
{
    return HasItems() ? _currentPage._total : -1;
}

std::shared_ptr<CVornResource> CVornContentCtrl::ShareResource(const CVornResource* resource) const
{
    // Compares addresses, not object ids: another object with the same id is not found.
    const auto found = std::find_if(_pageItems.begin(), _pageItems.end(),
                                    [resource](const std::shared_ptr<CVornResource>& item)
                                    { return item.get() == resource; });
    return found == _pageItems.end() ? nullptr : *found;
}

void CVornContentCtrl::SetPage(const CVornResourcePage& page)
{
    std::vector<std::shared_ptr<CVornResource>> items;
    for (CVornResource* resource : page._resources)
    {
        // An item met before (on the current page, or earlier on this one) is shared, never owned twice.
        std::shared_ptr<CVornResource> item = ShareResource(resource);
        const auto again = std::find_if(items.begin(), items.end(),
                                        [resource](const auto& taken) { return taken.get() == resource; });
        if (again != items.end())
            item = *again;
        items.push_back(item ? item : std::shared_ptr<CVornResource>(resource));
    }
    // The old items move into the local vector and are released when it goes out of scope, after
    // RefreshAll. The view can therefore still reach the items it showed while it changes over.
    _pageItems.swap(items);
    _currentPage = page;
    _requestedPage = page._page;
    RefreshAll();
}

void CVornContentCtrl::Clear()
{
    _currentPage = CVornResourcePage();
    _pageItems.clear();
    _requestedPage = 1;
    ClearAll();
}

void CVornContentCtrl::RefreshThumbnails(const wxString& fileName,
                                         const std::function<bool(CVornResource&)>& set)
{
    if (!HasItems())
        return;
    // Walks a copy, so the loop stays valid if a refresh changes the list of the current page. The
    // copy holds bare pointers and keeps no item alive.
    const std::list<CVornResource*> resources = _currentPage._resources;
    for (CVornResource* resource : resources)
    {
        if (!set(*resource))
            continue;
        const wxSize size = resource->GetThumbnailSize(fileName);
        // The size of the matching thumbnail tells which picture changed. If both configured sizes
        // are equal, the small thumbnail is the one reported; a thumbnail of neither size causes
        // no refresh.
        if (size == _thumbnailSize)
            RefreshItem(resource, REFRESH_THUMBNAIL);
        else if (size == _previewSize)
            RefreshItem(resource, REFRESH_PREVIEW);
    }
}

bool CVornContentCtrl::SetThumbnailFile(const wxString& fileName, const CMemoryFile& data)
{
    bool pictures = true;
    RefreshThumbnails(fileName,
                      [&](CVornResource& item)
                      {
                          bool decoded = true;
                          const bool matched = item.SetThumbnailBitmap(fileName, data, &decoded);
                          // Only an item that took the data and could not decode it makes the
                          // result false. Data that no item matches leaves it true, so the caller
                          // does not take it for a bad picture.
                          pictures = pictures && (!matched || decoded);
                          return matched;
                      });
    return pictures;
}

void CVornContentCtrl::SetThumbnailFailed(const wxString& fileName)
{
    RefreshThumbnails(fileName, [&](CVornResource& item) { return item.SetThumbnailFailed(fileName); });
}

void CVornContentCtrl::SetFailure(const wxString& why)
{
    _failure = why;
    // With page 2 shown and page 3 asked for, this goes back to 2. Before a first page has arrived
    // there is nothing to go back to, and the requested number stays.
    if (_currentPage._page != -1)
        _requestedPage = _currentPage._page;
    RefreshFailure();
}

void CVornContentCtrl::ListRequested()
{
    if (_failure.empty())
        return;
    _failure.clear();
    RefreshFailure();
}

CVornResource* CVornContentCtrl::GetResourceFromObjectId(const wxString& objectId) const
{
    if (!HasItems())
        return nullptr;
    for (CVornResource* resource : _currentPage._resources)
    {
        if (resource->_objectId == objectId)
            return resource;
    }
    return nullptr;
}

void CVornContentCtrl::UpdateResourceData(const CVornResource& resource)
{
    CVornResource* shown = GetResourceFromObjectId(resource._objectId);
    if (!shown)
        return;
    // The shown item is filled in place instead of being exchanged, so pointers and shares that
    // refer to it stay valid.
    shown->CopyDetails(resource);
    RefreshItem(shown, REFRESH_DETAILS);
}
