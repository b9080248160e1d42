#pragma once

#include "online/ui/VornContentCtrl.h"
#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>

#include <functional>
#include <memory>
#include <vector>

class CButton;
class CDropBitmapEvent;
class CDropFileEvent;
class CSelectionChangedEvent;
class CStaticText;
class CVornInfoPopUp;
class wxGenericDragImage;

// The strip in which a resource panel shows one page of a service list: a row of framed thumbnails between
// a tall page button at each end, a line under them that says which items are shown, and the information
// pop-up of the item clicked last. It is the page holder of its list: the list's receiver installs each page
// and hands on the thumbnails and details that arrive.
//
// The service decides how many items a page holds; the view shows as many as it has room for (its cells,
// as far as its columns reach) and pages through a longer page by what it shows before it asks the service
// for the next one, so that every item of every page can be seen and the line under them names exactly
// those shown.
//
// A press on a loaded thumbnail lifts its picture under the mouse; letting go on it opens the pop-up above
// it; carried out of the view with the button held, the item goes on in the desktop's drag to the window
// it is let go over. The pop-up's commands come back here and
// are carried out through the publisher or posted to the panel; files and pictures dropped on the view are
// uploaded to the user's library.
class CVornThumbnailView : public CTransparentPanel, public CVornContentCtrl
{
public:
    static const int SIDE_OFFSET = 48;
    static const int TOP_OFFSET = 14;
    static const int BETWEEN_OFFSET = 14;
    static const int FRAME_WIDTH = 1;
    static const wxSize PAGE_BUTTON_SIZE;
    static const wxPoint RANGE_TEXT_POS;
    static const wxString RANGE_TEXT_FONT_NAME;
    static const int RANGE_TEXT_FONT_SIZE = 10;
    enum
    {
        ID_NEXT_PAGE = 228,
        ID_PREVIOUS_PAGE = 229,
        // The link after the line under the thumbnails that gives up the list awaited.
        ID_CANCEL_LOADING = 5013
    };
    // The pop-up's commands that open the pop-up; the others are the pop-up's own (CVornInfoPopUp).
    enum
    {
        COMMAND_LICENSE_TERMS = 237,
        COMMAND_PREVIEW = 5012
    };

    // Runs a system drag of an item (its kind and service address) from the view; the real one by default.
    using DragRunner = std::function<void(wxWindow* source, int kind, const wxString& uri)>;

    // cellCount: the items of one page; the column count follows from the width of size.
    CVornThumbnailView(wxWindow* parent, int resourceType, int cellCount, const wxSize& thumbnailSize,
                       const wxSize& previewSize, bool community, const wxPoint& pos, const wxSize& size);
    ~CVornThumbnailView() override;

    void RefreshItem(const CVornResource* resource, int kind) override;
    void RefreshAll() override;
    void ClearAll() override;
    void RefreshFailure() override;

    // Redraws the cells that need it, now.
    void RefreshThumbnails();
    void DrawThumbnail(wxDC& dc, int cell);
    void UpdateRangeTextAndIcons();
    // "Images", "Themes" or "Sounds"; empty for another type.
    wxString GetResourceTypeName() const;
    void HidePopUp();

    // The frame around a cell's picture and the picture's top-left corner (view coordinates).
    wxRect GetFrameRect(int cell) const;
    wxPoint GetPicturePosition(int cell) const;
    // The cell whose loaded picture lies under the point; -1 when none.
    int HitTest(const wxPoint& point) const;
    // Where the pop-up of a cell goes, in the client coordinates of the top window, and its arrow position.
    wxPoint PlacePopUp(int cell, int& arrowPosition) const;

    const CVornResource* GetCellResource(int cell) const;
    bool IsCellDirty(int cell) const;
    int GetColumnCount() const { return _columnCount; }
    int GetCellCount() const { return _cellCount; }
    // How many items the view shows at once: its cells, as far as its columns reach (at least one).
    int GetShownCount() const;
    // The index, in the current page, of the first item shown.
    int GetFirstShown() const { return _firstShown; }
    int GetSelectedCell() const { return _selectedCell; }
    // No page has come since the view was made or emptied, and one is awaited.
    bool IsLoading() const { return _loading && GetFailure().empty(); }
    bool IsPaging() const { return _paging; }
    CVornInfoPopUp* GetPopUp() const { return _popUp; }
    CStaticText* GetRangeText() const { return _rangeText; }
    CButton* GetPreviousPageButton() const { return _previousButton; }
    CButton* GetNextPageButton() const { return _nextButton; }
    // Shown while a list page is awaited ("Loading, please wait..." or a page button's page).
    CButton* GetCancelLoadingButton() const { return _cancelLoadingButton; }
    bool HasDragImage() const { return _dragImage != nullptr; }

    static void SetDragRunner(DragRunner runner);
    // The desktop's own drag, the runner by default: runs until the button is let go.
    static void RunDesktopDrag(wxWindow* source, int kind, const wxString& uri);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnPageButton(wxCommandEvent& event);
    void OnCancelLoading(wxCommandEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);
    void OnFileDropped(CDropFileEvent& event);
    void OnBitmapDropped(CDropBitmapEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    // A name for a dropped picture: ten random hexadecimal digits (capitals) and ".jpg".
    static wxString MakePictureName();

private:
    struct Cell
    {
        std::shared_ptr<CVornResource> resource; // shared with the page it came from
        bool dirty = false;
    };

    // The pop-up of the view's resource type, a child of the top window.
    CVornInfoPopUp* CreatePopUp();
    void StartPress(int cell, const wxPoint& point);
    void DropResource(const wxPoint& point);
    // The resource of the selected cell; null when the cell is out of range or empty.
    CVornResource* GetSelectedResource() const;
    // Runs a command of the pop-up on the selected resource with the action-in-progress flag set.
    void RunCommand(int command);
    void ConfirmRemove(CVornResource* resource);
    // False when the request is ignored (a command runs, or the pop-up is shown already).
    bool OpenPopUp();
    void RequestDetails(const CVornResource& resource);
    void PostToParent(int action, const CVornResource* resource = nullptr);
    // Ends a press: the drag image goes, the drag resource is forgotten.
    void EndPress();
    // The number of items of the current page (as many as it says it holds, and at most as many as came).
    int PageItemCount() const;
    // Puts the items of the current page from the first shown on into the cells and asks for their pictures.
    void ShowItems();
    bool HasThumbnail(const Cell& cell) const;
    // The cancel link after the line under the thumbnails: shown while a page is awaited.
    void UpdateCancelLoadingLink();

    int _resourceType;
    int _cellCount;
    int _columnCount;
    bool _actionInProgress = false;
    int _selectedCell = -1;
    std::vector<Cell> _cells;
    CVornInfoPopUp* _popUp = nullptr;
    std::shared_ptr<CVornResource> _dragResource;
    std::shared_ptr<CVornResource> _publisherResource; // the item handed to the publisher last, kept for it
    CStaticText* _rangeText = nullptr;
    CButton* _previousButton = nullptr;
    CButton* _nextButton = nullptr;
    CButton* _cancelLoadingButton = nullptr;
    bool _community;
    bool _loading = true;
    bool _paging = false;
    int _firstShown = 0;        // in the current page
    int _shownPage = -1;        // the page whose items the cells show
    bool _showLastPart = false; // the page asked for is shown from its last part (paging back)
    std::unique_ptr<wxGenericDragImage> _dragImage;

    static wxBitmap _hourglassBitmap;
    static bool _hourglassLoaded;

    wxDECLARE_EVENT_TABLE();
};
