#pragma once

#include "online/ui/VornInfoPopUp.h"

class CButton;

// The pop-up of a theme of the service: its 174 x 234 thumbnail, name, author, creation date, description
// and tags beside it, the author it was derived from below it and a row of commands. The library's
// variant offers "Open", "Edit details", "Publish" and "Remove"; the community's is 35 pixels higher for
// the licence line and offers "Unpublish" in place of "Publish". Editing, removing and unpublishing are
// the owner's.
class CVornThemePreview : public CVornInfoPopUp
{
public:
    static constexpr int WINDOW_WIDTH = 488;
    static constexpr int WINDOW_HEIGHT = 410;
    // The community variant's extra height, for the licence line.
    static constexpr int LICENSE_HEIGHT = 35;
    static constexpr int TEXT_X_POS = 240;
    static constexpr int TEXT_FIELD_WIDTH = 213;
    static constexpr int NAME_Y_POS = 28;
    static constexpr int BY_TITLE_Y_POS = 54;
    static constexpr int DATE_TITLE_Y_POS = 82;
    static constexpr int DATE_Y_POS = 103;
    static constexpr int DESCRIPTION_TITLE_Y_POS = 129;
    static constexpr int DESCRIPTION_Y_POS = 149;
    static constexpr int TAGS_TITLE_Y_POS = 283;
    static constexpr int TAGS_Y_POS = 299;
    static constexpr int ORIGINAL_BY_TITLE_Y_POS = 283;
    static constexpr int ORIGINAL_BY_Y_POS = 298;
    static constexpr int LICENSE_TITLE_Y_POS = 330;
    static constexpr int LICENSE_Y_POS = 345;
    static const wxSize THUMB_SIZE;

    CVornThemePreview(wxWindow* parent, bool community);

    void SetResource(const CVornResource& resource) override;
    void SetSelectionChangedEventHandler(wxEvtHandler* handler) override;
    // The button with that command id, in both rows.
    void EnableItem(int id) override;
    void DisableItem(int id) override;
    // Shows row 0 (the library's) or row 1 (the community's).
    void SetDialogButtons(int buttons) override;

    CStaticText* _name;
    CStaticText* _byTitle;
    CStaticText* _author;
    CStaticText* _descriptionTitle;
    CStaticText* _description;
    CStaticText* _tagsTitle;
    CStaticText* _tags;
    CStaticText* _originalByTitle;
    CStaticText* _attribution;
    CStaticText* _licenseTitle = nullptr;
    CButton* _licenseButton = nullptr;
    CStaticText* _dateTitle;
    CStaticText* _date;
    CVornDialogButtonCtrl* _buttons[2];

private:
    static wxBitmap _notLoadedBitmap;
};
