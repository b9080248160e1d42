#pragma once

#include "online/VornResource.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class CMemoryFile;
class CVornContentReceiver;

// The page holder of one list of service items, mixed into the view that shows the list: the page shown,
// the page number the next request asks for and the sizes of the pictures the view draws. Its receiver
// installs each page and hands on every thumbnail and details document that arrives; the view is told what
// changed through the three operations it implements.
//
// A page installed here brings its items with it: they live as long as this holder's page or anything that
// shares them (a view's cell) refers to them.
class CVornContentCtrl
{
public:
    // What of an item changed, for RefreshItem.
    enum
    {
        REFRESH_PREVIEW = 0,   // its preview-size thumbnail arrived
        REFRESH_THUMBNAIL = 1, // its small thumbnail arrived
        REFRESH_DETAILS = 2    // its details were loaded
    };

    CVornContentCtrl(const wxSize& thumbnailSize, const wxSize& previewSize);
    virtual ~CVornContentCtrl();

    virtual void RefreshItem(const CVornResource* resource, int kind) = 0;
    // The current page was replaced.
    virtual void RefreshAll() = 0;
    // The current page was emptied and a new one is awaited.
    virtual void ClearAll() = 0;
    // The last list request failed (GetFailure() says why), or a new one was made after a failure.
    virtual void RefreshFailure() = 0;

    // The current page's total; -1 without a page or when the page is empty.
    int GetTotal() const;
    // Takes the page and its items; the requested page becomes its number. The items must be new or be those
    // of the current page.
    void SetPage(const CVornResourcePage& page);
    // No page; the requested page is 1 again.
    void Clear();
    // Hands downloaded picture data to every item of the current page that has a thumbnail of that cache
    // name; false when the data was given to one and is no picture.
    bool SetThumbnailFile(const wxString& fileName, const CMemoryFile& data);
    // The download of that cache name failed: the items' thumbnails of that name that have no picture show
    // that they failed.
    void SetThumbnailFailed(const wxString& fileName);
    // The list request failed, for the reason why: the requested page goes back to the page shown (a page
    // button asks for the next one again), and nothing is awaited until the next request.
    void SetFailure(const wxString& why);
    // A list request was made: a failure before it is forgotten.
    void ListRequested();
    // Why the last list request failed; empty when it did not, or while a request is awaited.
    const wxString& GetFailure() const { return _failure; }
    // The first item of the current page with exactly that object id; null when none.
    CVornResource* GetResourceFromObjectId(const wxString& objectId) const;
    // Copies the details of a parsed item into the page's item with its object id, if there is one.
    void UpdateResourceData(const CVornResource& resource);
    // A share in an item of the current page, which keeps it alive; null when it is not on the page.
    std::shared_ptr<CVornResource> ShareResource(const CVornResource* resource) const;

    CVornResourcePage _currentPage;
    int _requestedPage = 1;
    wxSize _thumbnailSize;
    wxSize _previewSize;
    CVornContentReceiver* _receiver = nullptr;

private:
    // A page number and at least one index: something arrived and it was not "nothing found".
    bool HasItems() const;
    // Gives each item of the current page with a thumbnail of that cache name to set, and refreshes those
    // it changed by the thumbnail's size.
    void RefreshThumbnails(const wxString& fileName, const std::function<bool(CVornResource&)>& set);

    std::vector<std::shared_ptr<CVornResource>> _pageItems; // the items of _currentPage, owned
    wxString _failure;
};
