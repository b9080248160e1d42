/*
 * Lays out a theme's pop-up once in the constructor and refills it for each theme through
 * SetResource. Both variants build the same two command rows, differing in one sharing command,
 * and SetDialogButtons reveals one of them. Enabling and disabling goes to both rows at once, so
 * SetResource can set the commands without knowing which row is visible. The community variant
 * alone is higher and has the licence controls, whose pointers stay null otherwise.
 */
#include "online/ui/VornThemePreview.h"

#include "online/VornResource.h"
#include "online/ui/VornDialogButtonCtrl.h"
#include "widgets/Button.h"
#include "widgets/StaticText.h"

const wxSize CVornThemePreview::THUMB_SIZE(174, 234);
wxBitmap CVornThemePreview::_notLoadedBitmap;

namespace
{
constexpr int THEME_BUTTON_ROW_X = 16;
constexpr int THEME_BUTTON_ROW_HEIGHT = 20;
constexpr int THEME_DESCRIPTION_WIDTH = 203;
constexpr int THEME_DESCRIPTION_HEIGHT = 134;
// The tags end this far above the foot, clear of the separator.
constexpr int THEME_TAGS_FROM_FOOT = 364;
const wxColour THEME_LICENSE_TEXT_COLOR(89, 89, 89);
const wxColour THEME_LICENSE_OVER_COLOR(255, 255, 255);
const wxString THEME_LICENSE_LABEL = wxS("Creative Commons");
} // namespace

CVornThemePreview::CVornThemePreview(wxWindow* parent, bool community)
    : CVornInfoPopUp(parent, THUMB_SIZE,
                     wxSize(WINDOW_WIDTH, WINDOW_HEIGHT + (community ? LICENSE_HEIGHT : 0)), community,
                     ARROW_LEFT)
{
    const int height = GetSize().y;
    const TextFonts fonts = MakeTextFonts();
    const wxFont authorFont = MakeFont(14);
    const wxSize field(TEXT_FIELD_WIDTH, -1);

    _name = AddText(wxS(" "), wxPoint(TEXT_X_POS, NAME_Y_POS), field, fonts.name, HEADING_COLOR);
    _byTitle =
        AddText(wxS("by "), wxPoint(TEXT_X_POS, BY_TITLE_Y_POS), wxDefaultSize, authorFont, TEXT_COLOR);
    _author = AddText(wxS(" "), wxPoint(TEXT_X_POS, BY_TITLE_Y_POS), field, authorFont, HEADING_COLOR);
    // The author's field gives up the width of "by " before it is placed behind it, so that the
    // pair together keeps to TEXT_FIELD_WIDTH: a title 20 wide leaves 213 - 20 = 193.
    _author->SetSize(TEXT_FIELD_WIDTH - _byTitle->GetSize().x, _author->GetSize().y);
    PlaceBehind(_author, _byTitle, 0);
    _descriptionTitle = AddText(wxS("Description:"), wxPoint(TEXT_X_POS, DESCRIPTION_TITLE_Y_POS),
                                wxDefaultSize, fonts.title, HEADING_COLOR);
    _description = AddText(wxS(" "), wxPoint(TEXT_X_POS, DESCRIPTION_Y_POS),
                           wxSize(THEME_DESCRIPTION_WIDTH, THEME_DESCRIPTION_HEIGHT), fonts.value, TEXT_COLOR);
    _tagsTitle =
        AddText(wxS("Tags:"), wxPoint(TEXT_X_POS, TAGS_TITLE_Y_POS), wxDefaultSize, fonts.title, HEADING_COLOR);
    // The height follows the window's, so the taller community variant has room for more tags.
    // With a title 16 high, a window of 410 gives 410 - 16 - 364 = 30, and one of 445 gives 65.
    _tags = AddText(wxS(" "), wxPoint(TEXT_X_POS, TAGS_Y_POS),
                    wxSize(TEXT_FIELD_WIDTH, height - _tagsTitle->GetSize().y - THEME_TAGS_FROM_FOOT),
                    fonts.value, TEXT_COLOR, CStaticText::STYLE_ELLIPSIS);
    _originalByTitle = AddText(wxS("Original by:"), wxPoint(THUMB_POS.x, ORIGINAL_BY_TITLE_Y_POS),
                               wxDefaultSize, fonts.title, TEXT_COLOR);
    _attribution = AddText(wxS(" "), wxPoint(THUMB_POS.x, ORIGINAL_BY_Y_POS), field, fonts.value, TEXT_COLOR);
    _dateTitle = AddText(wxS("Date Created:"), wxPoint(TEXT_X_POS, DATE_TITLE_Y_POS), wxDefaultSize,
                         fonts.title, HEADING_COLOR);
    _date = AddText(wxS(" "), wxPoint(TEXT_X_POS, DATE_Y_POS), field, fonts.value, TEXT_COLOR);
    if (community)
    {
        _licenseTitle = AddText(wxS("License:"), wxPoint(THUMB_POS.x, LICENSE_TITLE_Y_POS), wxDefaultSize,
                                fonts.title, TEXT_COLOR);
        // Created for the community only; code that uses the button must check _community first,
        // as SetResource does.
        _licenseButton = new CButton(
            this, ID_LICENSE, wxS(" "), wxString(), VK::NullRect, wxPoint(THUMB_POS.x, LICENSE_Y_POS), field,
            CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_NO_SKIN | CButton::FLAG_ELLIPSIS);
        _licenseButton->SetFont(MakeFont(13, wxFONTWEIGHT_NORMAL, true));
        _licenseButton->SetForegroundColour(THEME_LICENSE_TEXT_COLOR);
        _licenseButton->SetMouseOverTextColor(THEME_LICENSE_OVER_COLOR);
        _licenseButton->SetTextMargins(VK::Rect{0, 0, 0, 0});
    }

    // One bitmap serves all theme pop-ups. It is made with the first of them rather than as a
    // static initialiser, since wxBitmap needs the GUI to be running.
    if (!_notLoadedBitmap.IsOk())
        _notLoadedBitmap = wxBitmap(THUMB_SIZE);

    const struct
    {
        int sharingCommand;
        const wchar_t* sharingLabel;
    } rows[] = {{COMMAND_PUBLISH, L"Publish  >"}, {COMMAND_UNPUBLISH, L"Unpublish  >"}};
    for (int row = 0; row < 2; ++row)
    {
        _buttons[row] = AddButtonRow(THEME_BUTTON_ROW_X, THEME_BUTTON_ROW_HEIGHT);
        _buttons[row]->AddButton(COMMAND_OPEN, wxS("Open  >"));
        _buttons[row]->AddButton(COMMAND_EDIT_DETAILS, wxS("Edit details  >"));
        _buttons[row]->AddButton(rows[row].sharingCommand, rows[row].sharingLabel);
        _buttons[row]->AddButton(COMMAND_REMOVE, wxS("Remove  >"));
        // These commands wait for SetResource to decide on them, while "Open" stays enabled. The
        // casts give the list a single type, which the deduction of a braced list in a range-for
        // needs.
        for (int id : {int(COMMAND_EDIT_DETAILS), rows[row].sharingCommand, int(COMMAND_REMOVE)})
            _buttons[row]->DisableItem(id);
        // Both rows stay hidden until SetDialogButtons picks one.
        _buttons[row]->Hide();
    }
}

void CVornThemePreview::SetResource(const CVornResource& resource)
{
    // The thumbnail view compares this id with that of a refreshed resource to decide whether the
    // open pop-up needs new contents.
    _resourceId = resource._objectId;
    SetName(_name, resource._name);
    _author->SetLabel(resource._authorDisplayName);
    SetWrappedText(_description, resource._description);
    SetWrappedText(_tags, resource._tags);
    _date->SetLabel(GetDateText(resource._created));
    _attribution->SetLabel(resource._attributionAuthor);
    UpdatePicture(resource, _notLoadedBitmap);
    if (_community)
    {
        // The label is the same for every theme; only the stored URI follows the resource.
        _licenseUrl = resource._licenseUri;
        _licenseButton->SetLabel(THEME_LICENSE_LABEL);
    }
    // Set anew for each resource, because the pop-up is reused and would otherwise keep the
    // previous theme's rights. Both branches are needed: a theme of another user must disable what
    // an owned one enabled.
    const bool owned = IsOwnedBySignedInUser(resource);
    for (int id : {COMMAND_EDIT_DETAILS, COMMAND_REMOVE, COMMAND_UNPUBLISH})
        owned ? EnableItem(id) : DisableItem(id);
    // Publishing is offered in the library, whoever wrote the theme.
    _community ? DisableItem(COMMAND_PUBLISH) : EnableItem(COMMAND_PUBLISH);
}

void CVornThemePreview::SetSelectionChangedEventHandler(wxEvtHandler* handler)
{
    _selectionHandler = handler;
    // The rows exist from construction on, so the handler may be set while both are still hidden.
    for (CVornDialogButtonCtrl* row : _buttons)
        row->SetSelectionChangedEvent(handler);
}

void CVornThemePreview::EnableItem(int id)
{
    for (CVornDialogButtonCtrl* row : _buttons)
        row->EnableItem(id);
}

void CVornThemePreview::DisableItem(int id)
{
    for (CVornDialogButtonCtrl* row : _buttons)
        row->DisableItem(id);
}

void CVornThemePreview::SetDialogButtons(int buttons)
{
    // The value is used as an index into an array of two, so it is checked first; other values
    // change nothing.
    if (buttons == 0 || buttons == 1)
        _buttons[buttons]->Show();
}
