#pragma once

#include "online/ui/VornInfoPopUp.h"
#include "widgets/SoundPlayer.h"

#include <memory>

class CVornSoundPlayer;

// The pop-up of a sound of the service: a sound player with the sound's length, file size and format
// below it, the name, creation date, description and tags beside it, and "Edit details" and "Remove",
// which only the sound's owner may use. Given a sound whose file address is known, it asks for the file
// and hands it to the player; the length shows once the player has loaded the sound. Hiding it resets the
// player.
class CVornSoundPreview : public CVornInfoPopUp
{
public:
    static constexpr int WINDOW_WIDTH = 488;
    static constexpr int WINDOW_HEIGHT = 410;
    static constexpr int LEFT_X_POS = 22;
    static constexpr int LEFT_WIDTH = 227;
    static constexpr int PLAYER_Y_POS = 86;
    static constexpr int PLAYER_HEIGHT = 73;
    static constexpr int LENGTH_Y_POS = 175;
    static constexpr int SIZE_Y_POS = 195;
    static constexpr int FORMAT_Y_POS = 215;
    static constexpr int RIGHT_X_POS = 270;
    static constexpr int RIGHT_WIDTH = 170;
    static constexpr int NAME_Y_POS = 28;
    static constexpr int DATE_TITLE_Y_POS = 54;
    static constexpr int DATE_Y_POS = 74;
    static constexpr int DESCRIPTION_TITLE_Y_POS = 100;
    static constexpr int DESCRIPTION_Y_POS = 120;
    static constexpr int TAGS_TITLE_Y_POS = 244;
    static constexpr int TAGS_Y_POS = 264;

    // player and folder go to the sound player (null and empty: the media control and the program's
    // private temporary folder).
    explicit CVornSoundPreview(wxWindow* parent, std::unique_ptr<CSoundPlayer> player = nullptr,
                               const wxString& folder = wxString());

    void SetResource(const CVornResource& resource) override;
    void SetSelectionChangedEventHandler(wxEvtHandler* handler) override;
    void OnClose() override;
    void ResourceReceived(const CVornRawResource& resource) override;
    void MediaLoaded() override;

    // The format a sound's content type names, else the one its file address names ("AMR", "MP3", "AAC",
    // "M4A"); empty when neither names one.
    static wxString GetSoundFormatName(const wxString& contentType, const wxString& fileUri);

    CVornSoundPlayer* _player = nullptr;
    CStaticText* _lengthTitle;
    CStaticText* _length;
    CStaticText* _sizeTitle;
    CStaticText* _size;
    CStaticText* _formatTitle;
    CStaticText* _format;
    CStaticText* _name;
    CStaticText* _dateTitle;
    CStaticText* _date;
    CStaticText* _descriptionTitle;
    CStaticText* _description;
    CStaticText* _tagsTitle;
    CStaticText* _tags;
    CVornDialogButtonCtrl* _buttons;
};
