#pragma once

#include "online/ui/VornInfoPopUp.h"

// The pop-up of an image of the service: its 226 x 226 thumbnail (over a checkerboard where it is
// transparent), name, creation date, description and tags beside it, dimension, file size and format
// below it, and "Edit details" and "Remove", which only the image's owner may use.
class CVornImagePreview : public CVornInfoPopUp
{
public:
    static constexpr int WINDOW_WIDTH = 497;
    static constexpr int WINDOW_HEIGHT = 410;
    static constexpr int TEXT_X_POS = 284;
    static constexpr int TEXT_FIELD_WIDTH = 162;
    static constexpr int TEXT_X_ATTRIB_POS = 30;
    static constexpr int TITLE_TO_TEXT_SPACE = 3;
    static constexpr int NAME_Y_POS = 29;
    static constexpr int DATE_TITLE_Y_POS = 57;
    static constexpr int DATE_Y_POS = 75;
    static constexpr int DESC_TITLE_Y_POS = 103;
    static constexpr int DESC_Y_POS = 120;
    static const wxSize DESC_TEXT_CTRL_SIZE;
    static constexpr int TAGS_TITLE_Y_POS = 211;
    static constexpr int TAGS_Y_POS = 228;
    static constexpr int DIMENSION_TITLE_Y_POS = 275;
    static constexpr int SIZE_TITLE_Y_POS = 293;
    static constexpr int FORMAT_TITLE_Y_POS = 310;
    static const wxSize THUMB_SIZE;

    explicit CVornImagePreview(wxWindow* parent);

    void SetResource(const CVornResource& resource) override;
    void SetSelectionChangedEventHandler(wxEvtHandler* handler) override;

    // The thumbnail over a grey and white checkerboard of 8-pixel squares when it has transparency; the
    // thumbnail itself otherwise.
    static wxBitmap ComposeThumbnail(const wxBitmap& thumbnail);

    CStaticText* _name;
    CStaticText* _formatTitle;
    CStaticText* _format;
    CStaticText* _sizeTitle;
    CStaticText* _size;
    CStaticText* _dimensionTitle;
    CStaticText* _dimension;
    CStaticText* _dateTitle;
    CStaticText* _date;
    CStaticText* _tagsTitle;
    CStaticText* _tags;
    CStaticText* _descriptionTitle;
    CStaticText* _description;
    CVornDialogButtonCtrl* _buttons;

private:
    static wxBitmap _notLoadedBitmap;
};
