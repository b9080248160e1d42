/*
 * Lays out the labels of an image's details and fills them from one resource at a time. The
 * constructor creates the labels with blank text and adds the button row; SetResource may then be
 * called again and again, replacing the texts, the picture and the state of the buttons. The
 * picture passes through ComposeThumbnail, which makes transparent areas visible, and a bitmap
 * shared by all previews stands in until a thumbnail is there.
 */
#include "online/ui/VornImagePreview.h"

#include "online/VornResource.h"
#include "online/ui/VornDialogButtonCtrl.h"
#include "widgets/StaticText.h"

#include <wx/dcmemory.h>

const wxSize CVornImagePreview::DESC_TEXT_CTRL_SIZE(162, 80);
const wxSize CVornImagePreview::THUMB_SIZE(226, 226);
wxBitmap CVornImagePreview::_notLoadedBitmap;

namespace
{
constexpr int IMAGE_CHECKER_SQUARE = 8;
const wxColour IMAGE_CHECKER_GREY(204, 204, 204);
constexpr int IMAGE_BUTTON_ROW_X = 20;
constexpr int IMAGE_BUTTON_ROW_HEIGHT = 13;
} // namespace

CVornImagePreview::CVornImagePreview(wxWindow* parent)
    : CVornInfoPopUp(parent, THUMB_SIZE, wxSize(WINDOW_WIDTH, WINDOW_HEIGHT), false, ARROW_LEFT)
{
    const TextFonts fonts = MakeTextFonts();
    const wxSize field(TEXT_FIELD_WIDTH, -1);
    _name = AddText(wxS(" "), wxPoint(TEXT_X_POS, NAME_Y_POS), field, fonts.name, HEADING_COLOR);
    _formatTitle = AddText(wxS("Format:"), wxPoint(TEXT_X_ATTRIB_POS, FORMAT_TITLE_Y_POS), wxDefaultSize,
                           fonts.title, HEADING_COLOR);
    // The x of 0 is provisional: PlaceBehind moves the value once its title exists and has a
    // width.
    _format = AddText(wxS(" "), wxPoint(0, FORMAT_TITLE_Y_POS), field, fonts.value, TEXT_COLOR);
    _sizeTitle = AddText(wxS("File size:"), wxPoint(TEXT_X_ATTRIB_POS, SIZE_TITLE_Y_POS), wxDefaultSize,
                         fonts.title, HEADING_COLOR);
    _size = AddText(wxS(" "), wxPoint(0, SIZE_TITLE_Y_POS), field, fonts.value, TEXT_COLOR);
    _dimensionTitle = AddText(wxS("Dimension:"), wxPoint(TEXT_X_ATTRIB_POS, DIMENSION_TITLE_Y_POS),
                              wxDefaultSize, fonts.title, HEADING_COLOR);
    _dimension = AddText(wxS(" "), wxPoint(0, DIMENSION_TITLE_Y_POS), field, fonts.value, TEXT_COLOR);
    _dateTitle =
        AddText(wxS("Date Created:"), wxPoint(TEXT_X_POS, DATE_TITLE_Y_POS), field, fonts.title, HEADING_COLOR);
    _date = AddText(wxS(" "), wxPoint(TEXT_X_POS, DATE_Y_POS), field, fonts.value, TEXT_COLOR);
    _descriptionTitle =
        AddText(wxS("Description:"), wxPoint(TEXT_X_POS, DESC_TITLE_Y_POS), field, fonts.title, HEADING_COLOR);
    _description =
        AddText(wxS(" "), wxPoint(TEXT_X_POS, DESC_Y_POS), DESC_TEXT_CTRL_SIZE, fonts.value, TEXT_COLOR);
    _tagsTitle =
        AddText(wxS("Tags:"), wxPoint(TEXT_X_POS, TAGS_TITLE_Y_POS), field, fonts.title, HEADING_COLOR);
    _tags = AddText(wxS(" "), wxPoint(TEXT_X_POS, TAGS_Y_POS), field, fonts.value, TEXT_COLOR);
    // The titles were created with the default size, so their widths are known only now. A title
    // 50 pixels wide at x 30 puts its value at 30 + 50 + 3 = 83.
    PlaceBehind(_dimension, _dimensionTitle, TITLE_TO_TEXT_SPACE);
    PlaceBehind(_size, _sizeTitle, TITLE_TO_TEXT_SPACE);
    PlaceBehind(_format, _formatTitle, TITLE_TO_TEXT_SPACE);

    // Made by the first preview and not by the static definition, because a bitmap of that size
    // can't be created before the GUI is initialised.
    if (!_notLoadedBitmap.IsOk())
        _notLoadedBitmap = wxBitmap(THUMB_SIZE);

    _buttons = AddOwnerButtonRow(IMAGE_BUTTON_ROW_X, IMAGE_BUTTON_ROW_HEIGHT);
}

void CVornImagePreview::SetResource(const CVornResource& resource)
{
    // The base class compares this id with the file names of arriving downloads, so it has to
    // follow the resource shown.
    _resourceId = resource._objectId;
    SetName(_name, resource._name);
    _format->SetLabel(GetContentTypeName(resource._contentType));
    _size->SetLabel(GetSizeText(resource._size));
    _dimension->SetLabel(GetDimensionText(resource._dimension));
    _date->SetLabel(GetDateText(resource._created));
    _tags->SetLabel(resource._tags);
    SetWrappedText(_description, resource._description);
    UpdatePicture(resource, _notLoadedBitmap, &CVornImagePreview::ComposeThumbnail);
    EnableOwnerButtons(_buttons, resource);
}

void CVornImagePreview::SetSelectionChangedEventHandler(wxEvtHandler* handler)
{
    _selectionHandler = handler;
    _buttons->SetSelectionChangedEvent(handler);
}

wxBitmap CVornImagePreview::ComposeThumbnail(const wxBitmap& thumbnail)
{
    const wxImage image = thumbnail.ConvertToImage();
    if (!image.HasAlpha())
        return thumbnail;
    wxBitmap composed(THUMB_SIZE);
    wxMemoryDC dc(composed);
    // DrawRectangle outlines with the pen, so pen and brush share one colour to give squares
    // without a border.
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, THUMB_SIZE.x, THUMB_SIZE.y);
    dc.SetPen(wxPen(IMAGE_CHECKER_GREY));
    dc.SetBrush(wxBrush(IMAGE_CHECKER_GREY));
    // Rows alternate their start: y = 0 begins at x = 0, y = 8 at x = 8, y = 16 at 0 again. As 226
    // is no multiple of 8, the squares starting at 224 are cut to 2 pixels by the bitmap's edge.
    for (int y = 0; y < THUMB_SIZE.y; y += IMAGE_CHECKER_SQUARE)
        for (int x = (y % (2 * IMAGE_CHECKER_SQUARE) == 0) ? 0 : IMAGE_CHECKER_SQUARE; x < THUMB_SIZE.x;
             x += 2 * IMAGE_CHECKER_SQUARE)
            dc.DrawRectangle(x, y, IMAGE_CHECKER_SQUARE, IMAGE_CHECKER_SQUARE);
    dc.DrawBitmap(thumbnail, 0, 0, true);
    // The bitmap has to leave the DC before it is handed out, since a bitmap still selected can't
    // be used freely elsewhere.
    dc.SelectObject(wxNullBitmap);
    return composed;
}
