// The thumbnail view's answers to the user: presses, drags and the pop-up, the pop-up's commands, and files
// and pictures dropped on the view.
#include "online/ui/VornThumbnailView.h"

#include "foundation/Events.h"
#include "foundation/Exception.h"
#include "foundation/Streams.h"
#include "host/UserMessages.h"
#include "online/VornEvents.h"
#include "online/VornPublisher.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornContentReceiver.h"
#include "online/ui/VornDialog.h"
#include "online/ui/VornInfoPopUp.h"
#include "theme/PhoneModels.h"
#include "widgets/DropEvents.h"
#include "widgets/PopupList.h"
#include "widgets/ScreenCapture.h"
#include "widgets/VornResourceDataObject.h"

#include <wx/app.h>
#include <wx/dnd.h>
#include <wx/dragimag.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/wfstream.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace
{
// Holds the one drag runner shared by every view. It is created on first use and returned by
// reference, so SetDragRunner replaces it in place.
CVornThumbnailView::DragRunner& Dragger()
{
    static CVornThumbnailView::DragRunner runner = CVornThumbnailView::RunDesktopDrag;
    return runner;
}

wxString PluralNoun(int resourceType)
{
    switch (resourceType)
    {
    case CVornResource::TYPE_IMAGE:
        return wxS("images");
    case CVornResource::TYPE_THEME:
        return wxS("themes");
    case CVornResource::TYPE_SOUND:
        return wxS("sounds");
    default:
        return wxString();
    }
}
} // namespace

void CVornThumbnailView::SetDragRunner(DragRunner runner)
{
    // An empty runner puts the desktop's drag back, so DropResource can call the stored function
    // without testing it.
    Dragger() = runner ? std::move(runner) : DragRunner(RunDesktopDrag);
}

// The toolkit draws no drag icons of its own on this platform.
void CVornThumbnailView::RunDesktopDrag(wxWindow* source, int kind, const wxString& uri)
{
    // The data and the drop source are locals: DoDragDrop returns only when the drag is over, so
    // both outlive it.
    CVornResourceDataObject data(kind, uri);
    wxDropSource drag(data, source);
    drag.DoDragDrop(wxDrag_AllowMove);
}

// Cells repeat every w + 16 pixels from SIDE_OFFSET, of which the first w + 2 belong to the framed
// picture and the other 14 are gap. With w = 100, cell 1 covers x 164 to 265; x = 266 gives 218 %
// 116 = 102, which is gap, so -1.
int CVornThumbnailView::HitTest(const wxPoint& point) const
{
    const int w = _thumbnailSize.x;
    const int h = _thumbnailSize.y;
    // Points left of the first cell must go here: a negative distance has a negative remainder,
    // which would pass the gap test below, and x = 40 would divide down to cell 0.
    if (point.y < TOP_OFFSET || point.y >= h + 16 || point.x < SIDE_OFFSET)
        return -1;
    if ((point.x - SIDE_OFFSET) % (w + 16) >= w + 2)
        return -1;
    const int cell = (point.x - SIDE_OFFSET) / (w + 16);
    // The bounds are tested first because HasThumbnail needs a valid index into _cells.
    if (cell >= _columnCount || cell >= _cellCount || !HasThumbnail(_cells[cell]))
        return -1;
    return cell;
}

// One handler follows a press through its three stages: StartPress lifts the picture, dragging
// moves it, and a release or leaving the view ends it. A release inside the view falls through to
// the hit test, where it can open the pop-up.
void CVornThumbnailView::OnMouse(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    // The second press of a quick pair comes as a double click: it is a press all the same.
    const bool press = event.LeftDown() || event.LeftDClick();
    if (press)
        SetFocusIgnoringChildren();
    if (_dragImage)
    {
        // The item leaves the view while the button is still held: the desktop's drag, which can only start
        // then, takes it on to the window it is let go over.
        const bool leaves = event.Dragging() && !wxRect(GetClientSize()).Contains(at);
        if (event.LeftUp() || leaves)
        {
            // The picture and the mouse capture have to go before DropResource, since the
            // desktop's drag takes over the mouse.
            EndPress();
            DropResource(at);
            if (leaves)
                return;
        }
        else if (event.Dragging())
            _dragImage->Move(at);
    }
    const int cell = HitTest(at);
    if (cell < 0)
        return;
    if (press)
    {
        StartPress(cell, at);
    }
    else if (event.LeftUp() && cell == _selectedCell)
    {
        CSelectionChangedEvent preview(wxEVT_SELECTION_CHANGED, wxID_ANY, COMMAND_PREVIEW, wxS("Preview"));
        // The event is sent in the pop-up's name because OnSelectionChanged ignores any other
        // source.
        preview.SetEventObject(_popUp);
        GetEventHandler()->ProcessEvent(preview);
    }
}

// Selects the cell and holds a share of its item in _dragResource, so the item survives even if
// the cells are refilled during the press.
void CVornThumbnailView::StartPress(int cell, const wxPoint& point)
{
    wxBusyCursor busy;
    _selectedCell = cell;
    _dragResource = _cells[cell].resource;
    _dragImage = std::make_unique<wxGenericDragImage>(_dragResource->GetThumbnailBitmap(_thumbnailSize));
    // The hot spot is the press measured from the picture's own corner, inside the frame: 49 is
    // SIDE_OFFSET + 1 and 15 is TOP_OFFSET + 1. With w = 100, a press at (200, 60) on cell 1 gives
    // (200 - 49 - 116, 60 - 15) = (35, 45).
    const wxPoint hotSpot(point.x - 49 - cell * (_thumbnailSize.x + 16), point.y - 15);
    if (!_dragImage->BeginDrag(hotSpot, this, true))
    {
        // Without a drag image the cell stays selected, so letting go on it still opens the
        // pop-up.
        _dragImage.reset();
        return;
    }
    _dragImage->Move(point);
    _dragImage->Show();
}

// Does nothing when no picture is lifted. _dragResource is left to the callers: OnMouse still
// needs it for DropResource, and OnCaptureLost clears it itself.
void CVornThumbnailView::EndPress()
{
    if (!_dragImage)
        return;
    _dragImage->Hide();
    _dragImage->EndDrag();
    _dragImage.reset();
}

void CVornThumbnailView::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The press ends where it is: nothing is dragged.
    EndPress();
    _dragResource.reset();
}

void CVornThumbnailView::DropResource(const wxPoint& point)
{
    // The local share keeps the item alive while the drag runs, whatever happens to the cells
    // meanwhile.
    const std::shared_ptr<CVornResource> resource = std::move(_dragResource);
    _dragResource.reset();
    if (!resource || wxRect(GetClientSize()).Contains(point))
        return;
    // The range test relies on the image, theme and sound types being consecutive values; an item
    // of another type is not dragged.
    if (resource->_type >= CVornResource::TYPE_IMAGE && resource->_type <= CVornResource::TYPE_SOUND)
        Dragger()(this, resource->_type, resource->_uri);
}

// The pointer is borrowed from the cell and is good only while something still shares the item.
CVornResource* CVornThumbnailView::GetSelectedResource() const
{
    return GetCellResource(_selectedCell) ? _cells[_selectedCell].resource.get() : nullptr;
}

// Takes both the pop-up's own commands and the preview that OnMouse sends. The selected cell must
// outlast the opening of the pop-up, because later commands act on it.
void CVornThumbnailView::OnSelectionChanged(CSelectionChangedEvent& event)
{
    if (!_popUp || event.GetEventObject() != _popUp)
        return;
    switch (event.GetSelection())
    {
    case CVornInfoPopUp::COMMAND_PUBLISH:
    case CVornInfoPopUp::COMMAND_UNPUBLISH:
    case CVornInfoPopUp::COMMAND_EDIT_DETAILS:
    case CVornInfoPopUp::COMMAND_REMOVE:
    case CVornInfoPopUp::COMMAND_OPEN:
        RunCommand(event.GetSelection());
        break;
    case COMMAND_PREVIEW:
    case COMMAND_LICENSE_TERMS:
        if (!OpenPopUp())
            return;
        break;
    default:
        break;
    }
    // With no pop-up on screen the selection has served its purpose; -1 makes GetSelectedResource
    // return null.
    if (!PopupList::IsShown())
        _selectedCell = -1;
}

void CVornThumbnailView::RunCommand(int command)
{
    CVornResource* resource = GetSelectedResource();
    if (!resource)
        return;
    // While this is set OpenPopUp refuses, so events handled during a modal dialog cannot bring up
    // the pop-up.
    _actionInProgress = true;
    CVornPublisher* publisher = CVornPublisher::Instance();
    // The publisher works on the item until its request ends: it is kept alive for it.
    if ((command == CVornInfoPopUp::COMMAND_PUBLISH || command == CVornInfoPopUp::COMMAND_UNPUBLISH ||
         command == CVornInfoPopUp::COMMAND_EDIT_DETAILS) &&
        !publisher->IsBusy())
        _publisherResource = _cells[_selectedCell].resource;
    switch (command)
    {
    case CVornInfoPopUp::COMMAND_PUBLISH:
        publisher->Publish(GetParent(), resource, _community);
        break;
    case CVornInfoPopUp::COMMAND_UNPUBLISH:
        publisher->Unpublish(GetParent(), resource, _community);
        break;
    case CVornInfoPopUp::COMMAND_EDIT_DETAILS:
        publisher->EditDetails(GetParent(), resource, _community);
        break;
    case CVornInfoPopUp::COMMAND_REMOVE:
        ConfirmRemove(resource);
        break;
    case CVornInfoPopUp::COMMAND_OPEN:
        // Only themes can be opened; for images and sounds the command has no effect.
        if (resource->_type == CVornResource::TYPE_THEME)
            PostToParent(CVornActionEvent::LOAD_THEME, resource);
        break;
    default:
        break;
    }
    _actionInProgress = false;
}

// Removes nothing itself: after OK it posts the request to the panel. The noun in the question
// follows the view's type, not the item's.
void CVornThumbnailView::ConfirmRemove(CVornResource* resource)
{
    CVornDeleteDialog dialog(PluralNoun(_resourceType));
    dialog.CentreOnParent(wxBOTH);
    if (Host::ShowModal(dialog) == wxID_OK)
        PostToParent(CVornActionEvent::DELETE_ITEM, resource);
}

bool CVornThumbnailView::OpenPopUp()
{
    if (_actionInProgress)
        return false;
    // The yield may run a close of the window that holds the view.
    const wxWeakRef<CVornThumbnailView> alive(this);
    wxSafeYield(nullptr, true);
    if (!alive)
        return false;
    // Read only after the yield, as events handled there may have changed the cells or the
    // selection.
    CVornResource* resource = GetSelectedResource();
    if (!_popUp || _popUp->IsShown() || !resource)
        return false;
    // An empty file address means the details have not come yet. They are requested, and the
    // pop-up opens at once with what is known.
    if (resource->_fileUri.empty())
        RequestDetails(*resource);
    _popUp->SetResource(*resource);

    int arrowPosition = 0;
    const wxPoint at = PlacePopUp(_selectedCell, arrowPosition);
    wxWindow* top = wxTheApp->GetTopWindow();
    // The screen behind the pop-up is grabbed before Show, or the pop-up would be in its own
    // background.
    _popUp->_backgroundBitmap = ScreenCapture::Grab(wxRect(top->ClientToScreen(at), _popUp->GetSize()));
    _popUp->SetDialogButtons(_community ? 1 : 0);
    _popUp->SetArrowPosition(arrowPosition);
    _popUp->Move(at);
    _popUp->Show(true);
    _popUp->Raise();
    // OnSelectionChanged reads this mark to decide whether to keep the selected cell.
    PopupList::SetShown(true);
    _popUp->SetFocusIgnoringChildren();
    return true;
}

void CVornThumbnailView::RequestDetails(const CVornResource& resource)
{
    if (!_receiver)
        return;
    CVornResourceManager* manager = CVornResourceManager::Instance();
    switch (_resourceType)
    {
    case CVornResource::TYPE_IMAGE:
        manager->GetImageData(_receiver, resource._uri, nullptr);
        break;
    case CVornResource::TYPE_THEME:
        manager->GetThemeData(_receiver, resource._uri, nullptr);
        break;
    case CVornResource::TYPE_SOUND:
        manager->GetSoundData(_receiver, resource._uri, nullptr);
        // Sounds end here, as only images and themes go on to ask for a larger preview picture.
        return;
    default:
        return;
    }
    const wxString preview = resource.GetThumbnailUri(_previewSize);
    if (!preview.empty())
        manager->GetThumbnail(_receiver, preview);
}

// Tries the pop-up to the right of the cell's middle, then roughly centred, then to the left, and
// takes the first that ends 20 pixels or more before the top window's right edge; the third is
// taken untested. With w = 100, cell 3, a pop-up 300 wide, the view at the window's left edge and
// a limit of 600: a = 398, 401 + 300 is too far, 297 + 300 = 597 fits, so the arrow position is 1.
wxPoint CVornThumbnailView::PlacePopUp(int cell, int& arrowPosition) const
{
    const int w = _thumbnailSize.x;
    const wxSize popUp = _popUp ? _popUp->GetSize() : wxSize();
    const int a = (w + 16) * cell + w / 2;
    wxWindow* top = wxTheApp->GetTopWindow();
    const wxPoint topOrigin = top->ClientToScreen(wxPoint(0, 0));
    const auto inTop = [this, &topOrigin](const wxPoint& inView)
    { return ClientToScreen(inView) - topOrigin; };
    const int limit = top->GetClientSize().x - 20;

    wxPoint inView(a + 3, 39 - popUp.y);
    arrowPosition = 0;
    wxPoint at = inTop(inView);
    if (at.x + popUp.x > limit)
    {
        inView.x = a - popUp.x / 2 + 49;
        arrowPosition = 1;
        at = inTop(inView);
        if (at.x + popUp.x > limit)
        {
            inView.x = a - popUp.x + 95;
            arrowPosition = 2;
            at = inTop(inView);
        }
    }
    return at;
}

void CVornThumbnailView::OnFileDropped(CDropFileEvent& event)
{
    const wxString& path = event.GetPath();
    try
    {
        wxLogNull quiet; // the failure is told below, once
        wxFileInputStream file(path);
        CInputStream stream(file);
        // Only the extension decides; whatever is not a sound goes up as an image.
        if (CPhoneModels::IsSoundFile(wxFileName(path).GetExt()))
            CVornPublisher::Instance()->UploadSound(stream, path);
        else
            CVornPublisher::Instance()->UploadImage(stream, path);
    }
    catch (CException* raw)
    {
        // Exceptions are thrown as pointers, so the handler takes ownership to delete this one.
        const std::unique_ptr<CException> failure(raw);
        Host::ErrorBox(failure->GetErrorMessage());
    }
}

wxString CVornThumbnailView::MakePictureName()
{
    // Seeded once per run: seeding on each call would give two pictures dropped within the same
    // second the same name.
    static const bool seeded = []
    {
        std::srand(static_cast<unsigned int>(std::time(nullptr)));
        return true;
    }();
    (void)seeded;
    static const char DIGITS[] = "0123456789ABCDEF";
    wxString name;
    for (int i = 0; i < 10; ++i)
        name += DIGITS[std::rand() % 16];
    return name + wxS(".jpg");
}

void CVornThumbnailView::OnBitmapDropped(CDropBitmapEvent& event)
{
    const wxString name = MakePictureName();
    wxMemoryOutputStream jpeg;
    // An invalid bitmap is ruled out before it is converted; that and a failed encoding both end
    // the drop without a message.
    if (!event.GetBitmap().IsOk() || !event.GetBitmap().ConvertToImage().SaveFile(jpeg, wxBITMAP_TYPE_JPEG))
        return;
    wxMemoryInputStream data(jpeg);
    try
    {
        CInputStream stream(data);
        CVornPublisher::Instance()->UploadImage(stream, name);
    }
    catch (CException* raw)
    {
        const std::unique_ptr<CException> failure(raw);
        Host::ErrorBox(failure->GetErrorMessage());
    }
}
