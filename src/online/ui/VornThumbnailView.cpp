/*
 * Shows one page of a user's or the community's resources as a single row of thumbnail cells, with
 * page buttons, a range text and a cancel link. A page from the service may hold more items than
 * fit, so _firstShown walks through it before another page is asked for. RefreshAll takes over a
 * new _currentPage and ShowItems copies the visible part into _cells, requests missing thumbnails
 * and marks changed cells dirty; the paint handler then draws them. Asking for another page sets
 * _paging, which blocks the page buttons until RefreshAll or RefreshFailure clears it.
 */
#include "online/ui/VornThumbnailView.h"

#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "online/VornEvents.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornContentReceiver.h"
#include "online/ui/VornImagePreview.h"
#include "online/ui/VornInfoPopUp.h"
#include "online/ui/VornSoundPreview.h"
#include "online/ui/VornThemePreview.h"
#include "theme/PhoneModels.h"
#include "widgets/Button.h"
#include "widgets/DropEvents.h"
#include "widgets/FilteredFileDropTarget.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"
#include "widgets/PopupList.h"
#include "widgets/StaticText.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dragimag.h>

#include <algorithm>
#include <iterator>

namespace
{
using SelectionChangedFunction = void (wxEvtHandler::*)(CSelectionChangedEvent&);
using FileDroppedFunction = void (wxEvtHandler::*)(CDropFileEvent&);
using BitmapDroppedFunction = void (wxEvtHandler::*)(CDropBitmapEvent&);

const VK::Rect PAGE_BUTTON_MARGINS{0, 23, 0, 101};
const wxColour RANGE_TEXT_COLOUR(102, 102, 102);
// The cancel link: the service windows' link colours.
const wxColour LINK_COLOUR(0, 89, 96);
const wxColour LINK_OVER_COLOUR(115, 115, 115);
// Between the line under the thumbnails and the cancel link after it.
constexpr int CANCEL_LINK_GAP = 10;
// GIF, JPEG and PNG pictures; AMR, MP3, AAC and M4A sounds.
const unsigned int DROPPED_FORMATS = 0xF0007;
} // namespace

const wxSize CVornThumbnailView::PAGE_BUTTON_SIZE(24, 102);
const wxPoint CVornThumbnailView::RANGE_TEXT_POS(31, 84);
const wxString CVornThumbnailView::RANGE_TEXT_FONT_NAME = wxS("Arial");
// Shared by all views and loaded by the first cell drawn.
wxBitmap CVornThumbnailView::_hourglassBitmap;
bool CVornThumbnailView::_hourglassLoaded = false;

// clang-format off
wxBEGIN_EVENT_TABLE(CVornThumbnailView, CTransparentPanel)
    EVT_PAINT(CVornThumbnailView::OnPaint)
    EVT_ERASE_BACKGROUND(CVornThumbnailView::OnEraseBackground)
    EVT_LEFT_DOWN(CVornThumbnailView::OnMouse)
    EVT_LEFT_UP(CVornThumbnailView::OnMouse)
    EVT_MIDDLE_DOWN(CVornThumbnailView::OnMouse)
    EVT_MIDDLE_UP(CVornThumbnailView::OnMouse)
    EVT_RIGHT_DOWN(CVornThumbnailView::OnMouse)
    EVT_RIGHT_UP(CVornThumbnailView::OnMouse)
    EVT_MOTION(CVornThumbnailView::OnMouse)
    EVT_LEFT_DCLICK(CVornThumbnailView::OnMouse)
    EVT_MIDDLE_DCLICK(CVornThumbnailView::OnMouse)
    EVT_RIGHT_DCLICK(CVornThumbnailView::OnMouse)
    EVT_LEAVE_WINDOW(CVornThumbnailView::OnMouse)
    EVT_ENTER_WINDOW(CVornThumbnailView::OnMouse)
    EVT_MOUSEWHEEL(CVornThumbnailView::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(CVornThumbnailView::OnCaptureLost)
    wx__DECLARE_EVT0(wxEVT_SELECTION_CHANGED,
                     wxEVENT_HANDLER_CAST(SelectionChangedFunction, CVornThumbnailView::OnSelectionChanged))
    EVT_BUTTON(CVornThumbnailView::ID_NEXT_PAGE, CVornThumbnailView::OnPageButton)
    EVT_BUTTON(CVornThumbnailView::ID_PREVIOUS_PAGE, CVornThumbnailView::OnPageButton)
    EVT_BUTTON(CVornThumbnailView::ID_CANCEL_LOADING, CVornThumbnailView::OnCancelLoading)
    wx__DECLARE_EVT0(wxEVT_FILE_DROPPED,
                     wxEVENT_HANDLER_CAST(FileDroppedFunction, CVornThumbnailView::OnFileDropped))
    wx__DECLARE_EVT0(wxEVT_BITMAP_DROPPED,
                     wxEVENT_HANDLER_CAST(BitmapDroppedFunction, CVornThumbnailView::OnBitmapDropped))
wxEND_EVENT_TABLE();
// clang-format on

CVornThumbnailView::CVornThumbnailView(wxWindow* parent, int resourceType, int cellCount,
                                       const wxSize& thumbnailSize, const wxSize& previewSize, bool community,
                                       const wxPoint& pos, const wxSize& size)
    : CTransparentPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL),
      CVornContentCtrl(thumbnailSize, previewSize), _resourceType(resourceType),
      _cellCount(std::max(cellCount, 0)), _columnCount(std::max((size.x - 82) / (thumbnailSize.x + 14), 0)),
      _cells(_cellCount), _community(community)
{
    // The column count comes from the width passed in, rounded down: a view 600 wide with
    // thumbnails 90 wide gets (600 - 82) / (90 + 14) = 4, and one too narrow for a thumbnail gets
    // 0. _cells is sized from _cellCount, so that member must be declared before it.
    _popUp = CreatePopUp();
    // A resource type without a pop-up leaves this null, which later uses have to check.
    if (_popUp)
    {
        _popUp->SetSelectionChangedEventHandler(GetEventHandler());
        _popUp->Hide();
    }

    _previousButton =
        new CButton(this, ID_PREVIOUS_PAGE, wxString(), wxS("vorn_page_left"), PAGE_BUTTON_MARGINS,
                    wxPoint(0, 0), PAGE_BUTTON_SIZE, CButton::FLAG_OVER_IMAGE);
    _nextButton = new CButton(this, ID_NEXT_PAGE, wxString(), wxS("vorn_page_right"), PAGE_BUTTON_MARGINS,
                              wxPoint(GetClientSize().x - PAGE_BUTTON_SIZE.x, 0), PAGE_BUTTON_SIZE,
                              CButton::FLAG_OVER_IMAGE);

    _rangeText = new CStaticText(this, wxID_ANY, wxString(), RANGE_TEXT_POS);
    _rangeText->SetFont(GuiToolbox::MakeFont(RANGE_TEXT_FONT_SIZE, RANGE_TEXT_FONT_NAME, wxFONTWEIGHT_BOLD));
    _rangeText->SetForegroundColor(RANGE_TEXT_COLOUR);
    _cancelLoadingButton = new CButton(this, ID_CANCEL_LOADING, GetTextString(TextId::CANCEL), wxString(),
                                       VK::NullRect, RANGE_TEXT_POS, wxDefaultSize, CButton::FLAG_NO_SKIN);
    _cancelLoadingButton->SetFont(
        GuiToolbox::MakeFont(RANGE_TEXT_FONT_SIZE, RANGE_TEXT_FONT_NAME, wxFONTWEIGHT_BOLD));
    _cancelLoadingButton->SetForegroundColour(LINK_COLOUR);
    _cancelLoadingButton->SetMouseOverTextColor(LINK_OVER_COLOUR);
    _cancelLoadingButton->SetTextMargins(VK::Rect{0, 0, 0, 0});
    _cancelLoadingButton->Hide();

    // The window takes ownership of the drop target. Its events come back to this view's own
    // handler and so to the event table above.
    SetDropTarget(new CFilteredFileDropTarget(GetEventHandler(),
                                              CPhoneModels::GetFilterString(DROPPED_FORMATS),
                                              CFilteredFileDropTarget::FLAG_BITMAPS));
    // This comes last because it uses the text, the link and both page buttons. Its message to the
    // parent is queued, so the parent does not handle it during construction.
    UpdateRangeTextAndIcons();
}

CVornThumbnailView::~CVornThumbnailView()
{
    // wxWidgets requires a window to give up the mouse capture before it is destroyed.
    if (HasCapture())
        ReleaseMouse();
}

wxRect CVornThumbnailView::GetFrameRect(int cell) const
{
    // The cells stand side by side at a distance of the thumbnail's width plus 16: with thumbnails
    // 90 wide, cell 2 starts 212 to the right of SIDE_OFFSET.
    return wxRect(SIDE_OFFSET + cell * (_thumbnailSize.x + 16), TOP_OFFSET,
                  _thumbnailSize.x + 2 * FRAME_WIDTH, _thumbnailSize.y + 2 * FRAME_WIDTH);
}

wxPoint CVornThumbnailView::GetPicturePosition(int cell) const
{
    return GetFrameRect(cell).GetTopLeft() + wxPoint(FRAME_WIDTH, FRAME_WIDTH);
}

const CVornResource* CVornThumbnailView::GetCellResource(int cell) const
{
    // The pointer is borrowed from the cell and may dangle once the cell is refilled or cleared,
    // so it should not be kept.
    return cell >= 0 && cell < _cellCount ? _cells[cell].resource.get() : nullptr;
}

bool CVornThumbnailView::IsCellDirty(int cell) const
{
    return cell >= 0 && cell < _cellCount && _cells[cell].dirty;
}

bool CVornThumbnailView::HasThumbnail(const Cell& cell) const
{
    // Asked for this view's own size, so a resource with a picture only in another size still
    // counts as having none.
    return cell.resource && cell.resource->GetThumbnailBitmap(_thumbnailSize).IsOk();
}

wxString CVornThumbnailView::GetResourceTypeName() const
{
    switch (_resourceType)
    {
    case CVornResource::TYPE_IMAGE:
        return GetTextString(TextId::IMAGES_CATEGORY);
    case CVornResource::TYPE_THEME:
        return GetTextString(TextId::THEMES_CATEGORY);
    case CVornResource::TYPE_SOUND:
        return GetTextString(TextId::SOUNDS_CATEGORY);
    default:
        return wxString();
    }
}

void CVornThumbnailView::DrawThumbnail(wxDC& dc, int cell)
{
    if (!_hourglassLoaded)
    {
        // Set before the attempt, so that a skin image that fails to load is not tried again with
        // every paint.
        _hourglassLoaded = true;
        _hourglassBitmap = ImageFactory::LoadSkin(wxS("vorn_hourglass"));
    }
    dc.SetPen(wxPen(*wxWHITE, 1));
    dc.SetBrush(*wxBLACK_BRUSH);
    // The frame and its black ground are drawn first; the picture goes inside the frame, or the
    // hourglass if the picture has not come yet.
    dc.DrawRectangle(GetFrameRect(cell));
    Cell& shown = _cells[cell];
    if (HasThumbnail(shown))
    {
        dc.DrawBitmap(shown.resource->GetThumbnailBitmap(_thumbnailSize), GetPicturePosition(cell), false);
    }
    else if (_hourglassBitmap.IsOk())
    {
        // Centred in the cell: a 32 pixel hourglass in a 90 pixel thumbnail is moved by (90 - 32)
        // / 2 + 1 = 30 from the cell's left edge, and down to 29 + 15 = 44.
        const int x = SIDE_OFFSET + cell * (_thumbnailSize.x + 16) +
                      (_thumbnailSize.x - _hourglassBitmap.GetWidth()) / 2 + 1;
        const int y = (_thumbnailSize.y - _hourglassBitmap.GetHeight()) / 2 + 15;
        dc.DrawBitmap(_hourglassBitmap, x, y, true);
    }
    // Cleared even if only the hourglass was drawn; RefreshItem sets it again when the thumbnail
    // arrives.
    shown.dirty = false;
}

// Only the cells that fit between the page buttons are drawn, as only they can be pressed: a view too narrow
// for the whole page would otherwise show the last pictures cut off under the next-page button.
void CVornThumbnailView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawBackground(dc, &GetUpdateRegion());
    // The dirty flags are not consulted here, as the system may ask for any part to be repainted;
    // the paint DC clips to the invalid area.
    for (int i = 0; i < std::min(_cellCount, _columnCount); ++i)
    {
        if (_cells[i].resource)
            DrawThumbnail(dc, i);
    }
}

void CVornThumbnailView::OnEraseBackground(wxEraseEvent&)
{
}

// The cells are drawn by the paint handler: this window's own drawing cannot be made outside it on this
// platform, so the dirty cells are repainted at once instead.
void CVornThumbnailView::RefreshThumbnails()
{
    const int columns = std::min(_columnCount, _cellCount);
    // A cell that lost its resource is skipped by the paint handler, so its old picture goes only
    // when the background is redrawn. One such cell therefore invalidates the whole view;
    // otherwise the frames of the changed cells are enough.
    const auto emptied = std::find_if(_cells.begin(), _cells.begin() + columns,
                                      [](const Cell& cell) { return cell.dirty && !cell.resource; });
    if (emptied != _cells.begin() + columns)
    {
        Refresh(false);
    }
    else
    {
        for (int i = 0; i < columns; ++i)
        {
            if (_cells[i].dirty && _cells[i].resource)
                RefreshRect(GetFrameRect(i), false);
        }
    }
    // Paints now instead of with the next paint event, so the cells must already hold their new
    // contents.
    Update();
}

int CVornThumbnailView::GetShownCount() const
{
    // At least 1, even with no columns, because it serves as the paging step and as a divisor in
    // RefreshAll.
    return std::max(std::min(_cellCount, _columnCount), 1);
}

int CVornThumbnailView::PageItemCount() const
{
    const CVornResourcePage& page = _currentPage;
    // _start and _end count from 1 and include both ends, and a _start of 0 marks an empty page:
    // 21 to 40 declares 20 items. The list's real size limits this, so that ShowItems cannot run
    // past its end.
    const int declared = page._start == 0 || page._end < page._start ? 0 : page._end - page._start + 1;
    return std::min(declared, static_cast<int>(page._resources.size()));
}

void CVornThumbnailView::RefreshAll()
{
    _paging = false;
    const int count = PageItemCount();
    // The start of the last group of cells: 20 items shown 6 at a time give 19 / 6 * 6 = 18.
    const int lastPart = count > 0 ? (count - 1) / GetShownCount() * GetShownCount() : 0;
    // A different page opens at its beginning, or at its end after paging backwards. The same page
    // reloaded keeps its place, so this must be compared before _shownPage is updated.
    if (_currentPage._page != _shownPage)
        _firstShown = _showLastPart ? lastPart : 0;
    // A reloaded page may have become shorter: with 10 items left, a place of 18 falls back to 6.
    _firstShown = std::min(_firstShown, lastPart);
    _shownPage = _currentPage._page;
    _showLastPart = false;
    _loading = false;
    ShowItems();
}

void CVornThumbnailView::ShowItems()
{
    // GetShownCount can be 1 when there are no cells at all, so the number of cells limits it
    // again.
    const int shown = std::min(GetShownCount(), _cellCount);
    auto resource = _currentPage._resources.begin();
    std::advance(resource, std::min<size_t>(_firstShown, _currentPage._resources.size()));
    int i = 0;
    for (; i < shown && _firstShown + i < PageItemCount(); ++i, ++resource)
    {
        Cell& cell = _cells[i];
        // A cell already showing this item keeps its resource and is not repainted. Items without
        // an id cannot be told apart, so they count as changed.
        const bool same = cell.resource && !cell.resource->_objectId.empty() &&
                          cell.resource->_objectId == (*resource)->_objectId;
        if (!same)
        {
            cell.resource = ShareResource(*resource);
            cell.dirty = true;
        }
        const wxString uri = cell.resource->GetThumbnailUri(_thumbnailSize);
        // Asked for unchanged items too, as their picture may still be missing; without a receiver
        // there is nobody to deliver it to.
        if (!HasThumbnail(cell) && !uri.empty() && _receiver)
            CVornResourceManager::Instance()->GetThumbnail(_receiver, uri);
    }
    // Cells past the last item are emptied, and only those that held something become dirty.
    for (; i < _cellCount; ++i)
    {
        if (_cells[i].resource)
        {
            _cells[i].resource.reset();
            _cells[i].dirty = true;
        }
    }
    RefreshThumbnails();
    UpdateRangeTextAndIcons();
}

void CVornThumbnailView::ClearAll()
{
    for (Cell& cell : _cells)
    {
        cell.resource.reset();
        cell.dirty = true;
    }
    RefreshThumbnails();
    _firstShown = 0;
    // Makes the next page count as a new one in RefreshAll, even if it has the same number as
    // before.
    _shownPage = -1;
    _showLastPart = false;
    _loading = true;
    UpdateRangeTextAndIcons();
}

void CVornThumbnailView::RefreshFailure()
{
    // The page asked for is not coming: the page buttons answer again.
    _paging = false;
    // Dropped with the failed request, or a page loaded later would open at its end.
    _showLastPart = false;
    UpdateRangeTextAndIcons();
}

void CVornThumbnailView::RefreshItem(const CVornResource* resource, int kind)
{
    if (kind == REFRESH_THUMBNAIL)
    {
        // Two empty ids would match, and unrelated cells would be repainted.
        if (resource->_objectId.empty())
            return;
        for (int i = 0; i < _cellCount; ++i)
        {
            // The argument serves only to find the cells; the repaint reads the picture from the
            // cell's own resource. The search goes on after a match, since an item may stand in
            // more than one cell.
            if (_cells[i].resource && _cells[i].resource->_objectId == resource->_objectId)
            {
                _cells[i].dirty = true;
                RefreshRect(GetFrameRect(i), false);
            }
        }
        Update();
    }
    else if (kind == REFRESH_PREVIEW || kind == REFRESH_DETAILS)
    {
        // News of an item other than the one in the open pop-up must not replace its contents.
        if (_popUp && _popUp->IsShown() && _popUp->GetResourceId() == resource->_objectId)
            _popUp->SetResource(*resource);
    }
}

void CVornThumbnailView::UpdateRangeTextAndIcons()
{
    const int count = PageItemCount();
    const int first = _currentPage._start + _firstShown;
    // For a page starting at 21 with 20 items, shown 6 at a time, a _firstShown of 6 gives 27 to
    // 32, and the last part at 18 gives 39 to 40.
    const int last = first + std::min(GetShownCount(), count - _firstShown) - 1;
    const int total = _currentPage._total;
    // Items take precedence: a failure or a running load is named only while the current page has
    // nothing to show.
    if (total >= 1 && count > 0)
        _rangeText->SetLabel(
            wxString::Format(GetTextString(TextId::LIST_RANGE), GetResourceTypeName(), first, last, total));
    else if (!GetFailure().empty())
        _rangeText->SetLabel(wxString::Format(GetTextString(TextId::LIST_NOT_SHOWN), GetResourceTypeName()));
    else if (_loading)
        _rangeText->SetLabel(GetTextString(TextId::LIST_LOADING));
    else
        _rangeText->SetLabel(wxString::Format(GetTextString(TextId::LIST_NONE_FOUND), GetResourceTypeName()));
    // The link stands behind the range text, so it is placed after the text has changed.
    UpdateCancelLoadingLink();
    PostToParent(CVornActionEvent::COUNT_CHANGED);
    _previousButton->Show(count > 0 && first >= 2);
    _nextButton->Show(count > 0 && last < total);
}

void CVornThumbnailView::OnPageButton(wxCommandEvent& event)
{
    // A second click while a page is awaited would move _requestedPage on again.
    if (_paging)
        return;
    const int count = PageItemCount();
    const int step = GetShownCount();
    // Through the page first, by what is shown; then the service's next or previous page.
    if (event.GetId() == ID_NEXT_PAGE && _firstShown + step < count)
    {
        _firstShown += step;
        ShowItems();
        return;
    }
    if (event.GetId() == ID_PREVIOUS_PAGE && _firstShown > 0)
    {
        // Stops at the page's first item if less than a full step remains.
        _firstShown = std::max(_firstShown - step, 0);
        ShowItems();
        return;
    }
    if (event.GetId() == ID_NEXT_PAGE && _currentPage._end < _currentPage._total)
        ++_requestedPage;
    else if (event.GetId() == ID_PREVIOUS_PAGE && _currentPage._start > 1)
    {
        --_requestedPage;
        // Going back continues from the end of the earlier page, which RefreshAll looks up once
        // that page has come.
        _showLastPart = true;
    }
    // Set before the link is updated, as the link shows itself by this flag. If neither page
    // number above changed, the same page is asked for again.
    _paging = true;
    UpdateCancelLoadingLink();
    PostToParent(CVornActionEvent::RELOAD_LIST);
}

void CVornThumbnailView::UpdateCancelLoadingLink()
{
    // A page awaited can be given up.
    const bool awaited = IsLoading() || _paging;
    // With a range text 140 wide the link starts at 31 + 140 + 10 = 181. Its place matters only
    // while it is shown.
    if (awaited)
        _cancelLoadingButton->Move(RANGE_TEXT_POS.x + _rangeText->GetSize().x + CANCEL_LINK_GAP, RANGE_TEXT_POS.y);
    _cancelLoadingButton->Show(awaited);
}

void CVornThumbnailView::OnCancelLoading(wxCommandEvent&)
{
    // Only passes the wish on; the flags and the text change when the view is told of the outcome.
    if (_receiver)
        _receiver->CancelList();
}

void CVornThumbnailView::PostToParent(int action, const CVornResource* resource)
{
    // wxQueueEvent takes ownership of the event and delivers it later, so the caller finishes its
    // own changes before the parent reacts.
    if (wxWindow* parent = GetParent())
        wxQueueEvent(parent->GetEventHandler(), new CVornActionEvent(action, resource));
}

void CVornThumbnailView::HidePopUp()
{
    if (_popUp && _popUp->IsShown())
        _popUp->Show(false);
    // Done even if the pop-up was hidden already or does not exist.
    PopupList::SetShown(false);
}

CVornInfoPopUp* CVornThumbnailView::CreatePopUp()
{
    // The pop-up is a child of the application's top window, not of this view, so wxWidgets
    // destroys it with that window.
    wxWindow* top = wxTheApp->GetTopWindow();
    switch (_resourceType)
    {
    case CVornResource::TYPE_IMAGE:
        return new CVornImagePreview(top);
    case CVornResource::TYPE_THEME:
        return new CVornThemePreview(top, _community);
    case CVornResource::TYPE_SOUND:
        return new CVornSoundPreview(top);
    default:
        return nullptr;
    }
}
