#pragma once

#include "editors/properties/PropertyPanel.h"
#include "widgets/SoundPlayer.h"
#include "widgets/SoundTempFiles.h"

#include <wx/colour.h>

#include <memory>

class CControlButton;
class CDropFileEvent;
class CDropResourceEvent;
class CMemoryFile;
class CRequestHandler;
class CStaticText;
class CVornActionEvent;
class CVornResourceManager;
class CVornResourceReceivedEvent;

// The editor of one sound property: the property's name and the sound's file name, a button that plays
// and stops the sound, and buttons to import a sound (or take a dropped file) and to remove it. To play,
// the sound is written to a file of its own in the program's private temporary folder, which is removed
// again when playback ends, the sound changes or the panel goes.
class CSoundPropertyPanel : public CPropertyPanel
{
public:
    static const wxString LABEL_FONT_NAME;
    static const int LABEL_FONT_SIZE;
    static const wxString FILENAME_FONT_NAME;
    static const int FILENAME_FONT_SIZE;
    static const wxColour LABEL_TEXT_COLOR;
    static const wxColour FILENAME_TEXT_COLOR;
    static const wxString PLAY_IMAGE_NAME;
    static const wxString STOP_IMAGE_NAME;

    // Where playback stands: stopped, starting (the file is loading) or playing. The play/stop button shows
    // Stop, and import and remove are greyed, from the start of loading until playback ends, fails or is
    // stopped.
    enum PlayState
    {
        PLAY_STOPPED,
        PLAY_STARTING,
        PLAY_PLAYING,
    };

    enum
    {
        ID_IMPORT = 122,
        ID_PLAY_STOP = 125,
        ID_REMOVE = 126,
    };

    // player: what plays the sounds; null for the toolkit's media control.
    CSoundPropertyPanel(wxWindow* parent, CTheme* theme, int index,
                        std::unique_ptr<CSoundPlayer> player = nullptr,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~CSoundPropertyPanel() override;

    // 310 wide, the buttons' height and 40 high.
    void Fit() override;
    void UpdateFromTheme() override;
    // Removes the files written for playback.
    void ClearTemporaryFiles();
    // The play image on the play/stop button; import enabled, and remove while there is a sound.
    void SetStoppedModeOnControls();
    // The stop image on the play/stop button; import and remove greyed.
    void SetPlayingModeOnControls();
    // Stops playback, then shows the theme's sound again.
    void StopSoundAndUpdateFile();
    // Imports the sound file at path into the property; an empty path lets the user choose one. A
    // cancelled or failed import changes nothing.
    void ImportFile(const wxString& path);
    // Cancels the running download of an online sound and forgets the queued ones.
    void CancelOngoingDownload();

    // The property's sound as the theme's sound list holds it; null when there is none.
    const CMemoryFile* GetCurrentSound() const { return m_pSound; }
    const CSoundTempFiles& GetTemporaryFiles() const { return m_tempFiles; }
    PlayState GetPlayState() const { return m_playState; }
    bool IsLoading() const { return m_playState == PLAY_STARTING; }
    CControlButton* GetPlayStopButton() const { return m_pPlayStop; }
    CControlButton* GetImportButton() const { return m_pImport; }
    CControlButton* GetRemoveButton() const { return m_pRemove; }
    CStaticText* GetFileNameText() const { return m_pFileName; }
    // The running request of the online service; null when none runs.
    const CRequestHandler* GetRequest() const { return m_pRequest.get(); }

private:
    void SetPlayStopImage(const wxString& skinName);
    // Stops what is starting or playing, with the controls back in stopped mode and the files removed.
    void StopPlaying();
    // Playback could not start or go on: stopped as by StopPlaying, and the message with textId shown.
    void FailPlaying(unsigned long textId);
    void ShowError(unsigned long textId);

    void OnPlayStop(wxCommandEvent& event);
    void OnImport(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnFileDropped(CDropFileEvent& event);
    void OnMediaLoaded();
    void OnFinished();
    void OnPlayFailed();

    // A sound of the online service dropped on the panel: its details and then its file are downloaded,
    // with the progress in the file-name line, and the sound lands in the property.
    void OnResourceDropped(CDropResourceEvent& event);
    void OnResourceReceived(CVornResourceReceivedEvent& event);
    // Starts the queued requests and shows the progress of the running one.
    void OnIdle(wxIdleEvent& event);
    void OnLoadError(CVornActionEvent& event);
    void BindOnlineEvents();
    // Asks the service for the address taken out of uri (which is emptied), through the manager's request.
    using ResourceRequest = void (CVornResourceManager::*)(wxEvtHandler*, const wxString&, CRequestHandler*);
    void StartRequest(wxString& uri, ResourceRequest request);

    const CMemoryFile* m_pSound = nullptr;
    std::unique_ptr<CSoundPlayer> m_player;
    CStaticText* m_pLabel;
    CStaticText* m_pFileName;
    CControlButton* m_pPlayStop;
    CControlButton* m_pImport;
    CControlButton* m_pRemove;
    PlayState m_playState = PLAY_STOPPED;
    CSoundTempFiles m_tempFiles;
    wxString m_lastDetailsAddress; // of the last details answer: the file answer must match it
    wxString m_pendingDetailsUri;
    wxString m_droppedUri; // the service's address of the sound dropped last, asked again on a second try
    wxString m_pendingFileUri;
    wxString m_awaitedAnswer; // the name the running request's answer comes under; empty once cancelled
    std::unique_ptr<CRequestHandler> m_pRequest;

    wxDECLARE_EVENT_TABLE();
};
