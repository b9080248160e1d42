/*
 * Lays out the sound pop-up and fills it in two stages. SetResource shows at once what the
 * resource record holds and requests the sound file; ResourceReceived passes the data to the
 * player, and MediaLoaded fills in the length, which is known only after the user has started
 * playback and the control has loaded the file. OnClose resets the player.
 */
#include "online/ui/VornSoundPreview.h"

#include "online/VornResource.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornDialogButtonCtrl.h"
#include "online/ui/VornSoundPlayer.h"
#include "widgets/StaticText.h"

namespace
{
constexpr int SOUND_DESCRIPTION_WIDTH = 160;
// The description starts at y 120, so with this height it ends at 244, exactly where the "Tags:"
// title begins; a larger value would overlap it.
constexpr int SOUND_DESCRIPTION_HEIGHT = 124;
constexpr int SOUND_TAGS_HEIGHT = 32;
constexpr int SOUND_BUTTON_ROW_HEIGHT = 13;
const wxString SOUND_NO_LENGTH = wxS("-");
} // namespace

CVornSoundPreview::CVornSoundPreview(wxWindow* parent, std::unique_ptr<CSoundPlayer> player,
                                     const wxString& folder)
    : CVornInfoPopUp(parent, wxDefaultSize, wxSize(WINDOW_WIDTH, WINDOW_HEIGHT), false, ARROW_LEFT)
{
    const TextFonts fonts = MakeTextFonts();
    const wxSize field(RIGHT_WIDTH, -1);

    // The single blanks here and below are placeholders that SetResource replaces.
    _name = AddText(wxS(" "), wxPoint(RIGHT_X_POS, NAME_Y_POS), field, fonts.name, HEADING_COLOR);
    _dateTitle = AddText(wxS("Date Created:"), wxPoint(RIGHT_X_POS, DATE_TITLE_Y_POS), wxDefaultSize,
                         fonts.title, HEADING_COLOR);
    _date = AddText(wxS(" "), wxPoint(RIGHT_X_POS, DATE_Y_POS), field, fonts.value, TEXT_COLOR);
    _descriptionTitle = AddText(wxS("Description:"), wxPoint(RIGHT_X_POS, DESCRIPTION_TITLE_Y_POS),
                                wxDefaultSize, fonts.title, HEADING_COLOR);
    _description = AddText(wxS(" "), wxPoint(RIGHT_X_POS, DESCRIPTION_Y_POS),
                           wxSize(SOUND_DESCRIPTION_WIDTH, SOUND_DESCRIPTION_HEIGHT), fonts.value, TEXT_COLOR);
    _tagsTitle = AddText(wxS("Tags:"), wxPoint(RIGHT_X_POS, TAGS_TITLE_Y_POS), wxDefaultSize, fonts.title,
                         HEADING_COLOR);
    _tags = AddText(wxS(" "), wxPoint(RIGHT_X_POS, TAGS_Y_POS), wxSize(RIGHT_WIDTH, SOUND_TAGS_HEIGHT),
                    fonts.value, TEXT_COLOR, CStaticText::STYLE_ELLIPSIS);
    _lengthTitle =
        AddText(wxS("Length: "), wxPoint(LEFT_X_POS, LENGTH_Y_POS), wxDefaultSize, fonts.title, HEADING_COLOR);
    _length = AddText(wxS(" "), wxPoint(LEFT_X_POS, LENGTH_Y_POS), wxDefaultSize, fonts.value, TEXT_COLOR);
    _sizeTitle =
        AddText(wxS("Size: "), wxPoint(LEFT_X_POS, SIZE_Y_POS), wxDefaultSize, fonts.title, HEADING_COLOR);
    _size = AddText(wxS(" "), wxPoint(LEFT_X_POS, SIZE_Y_POS), wxDefaultSize, fonts.value, TEXT_COLOR);
    _formatTitle =
        AddText(wxS("Format: "), wxPoint(LEFT_X_POS, FORMAT_Y_POS), wxDefaultSize, fonts.title, HEADING_COLOR);
    _format = AddText(wxS(" "), wxPoint(LEFT_X_POS, FORMAT_Y_POS), wxDefaultSize, fonts.value, TEXT_COLOR);
    // The three values were created at the same point as their titles, whose widths depend on the
    // font, so they get their final place only here.
    PlaceBehind(_length, _lengthTitle, 0);
    PlaceBehind(_size, _sizeTitle, 0);
    PlaceBehind(_format, _formatTitle, 0);

    // Of the player's 73 pixels of height, the play button takes the top 54 and the progress bar
    // the bottom 6, which leaves 13 between them. As a child window it is destroyed with the
    // pop-up, so _player needs no delete.
    _player = new CVornSoundPlayer(this, wxPoint(LEFT_X_POS, PLAYER_Y_POS), wxSize(LEFT_WIDTH, PLAYER_HEIGHT),
                                   std::move(player), folder);

    _buttons = AddOwnerButtonRow(LEFT_X_POS, SOUND_BUTTON_ROW_HEIGHT);
}

void CVornSoundPreview::SetResource(const CVornResource& resource)
{
    _resourceId = resource._objectId;
    SetName(_name, resource._name);
    SetWrappedText(_description, resource._description);
    SetWrappedText(_tags, resource._tags);
    _date->SetLabel(GetDateText(resource._created));
    _size->SetLabel(GetSizeText(resource._size));
    // The record is not asked for a length, so the dash stands until MediaLoaded replaces it.
    _length->SetLabel(SOUND_NO_LENGTH);
    _format->SetLabel(GetSoundFormatName(resource._contentType, resource._fileUri));
    // Without a file address no request is made and the length stays a dash.
    if (!resource._fileUri.empty())
        CVornResourceManager::Instance()->GetSoundFile(this, resource._fileUri, nullptr);
    EnableOwnerButtons(_buttons, resource);
}

void CVornSoundPreview::SetSelectionChangedEventHandler(wxEvtHandler* handler)
{
    _selectionHandler = handler;
    _buttons->SetSelectionChangedEvent(handler);
}

void CVornSoundPreview::OnClose()
{
    // _player is null until the constructor has made the texts.
    if (_player)
        _player->Reset();
}

void CVornSoundPreview::ResourceReceived(const CVornRawResource& resource)
{
    // The player ignores this call while it is still loading another sound.
    _player->SetSoundFile(resource._data);
}

void CVornSoundPreview::MediaLoaded()
{
    // The player ends its loading state before it sends its loaded event, so the length is
    // available by then; during the load this would be -1.
    _length->SetLabel(GetDurationTimeText(_player->GetLengthMillis()));
}

wxString CVornSoundPreview::GetSoundFormatName(const wxString& contentType, const wxString& fileUri)
{
    // A content type that names a format wins, and the address is then not looked at.
    const wxString named = GetContentTypeName(contentType);
    if (!named.empty())
        return named;
    // Lower case makes the search ignore case: "Tone.M4A" gives "M4A". The whole address is
    // searched, not just its ending, and the first match in list order counts, so
    // "mp3set/tone.m4a" gives "MP3".
    const wxString address = fileUri.Lower();
    for (const char* format : {"amr", "mp3", "aac", "m4a"})
        if (address.Contains(format))
            return wxString(format).Upper();
    return wxString();
}
