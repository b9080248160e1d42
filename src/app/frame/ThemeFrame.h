#pragma once

#include "foundation/Texts.h"
#include "s60/SisExport.h"
#include "theme/PhoneModels.h"
#include "widgets/PopupPreviewHandler.h"

#include <wx/bitmap.h>
#include <wx/docview.h>
#include <wx/image.h>

#include <memory>

class CBottomPanel;
class CPhoneInfoProvider;
class CPopupInfo;
class CDitherStateChangedEvent;
class CDropFileEvent;
class CDropResourceEvent;
class CMemoryFile;
class CRequestHandler;
class CVornActionEvent;
class CVornPanel;
class CVornResource;
class CVornResourceReceivedEvent;
class CProgressFrame;
class CProgressTracker;
class CPropertyChangedEvent;
class CSelectionChangedEvent;
class CTheme;
class CVersionChecker;
class CThemePanel2;
class CThemeToolBar;
class FlashInfoWindow;

// The main window: a document parent frame that owns the current theme and its phone model, the tool bar
// strip, the editor area and the bottom strip, and answers the menu, tool bar and drop commands, the
// theme's change announcements and the deferred work of its idle handler.
class CThemeFrame : public wxDocParentFrame
{
public:
    static constexpr int TABBED_PANEL_OFFSET_X = 5;
    static constexpr int TABBED_PANEL_WIDTH_DIFF = 10;
    static constexpr int PROGRESS_RESOLUTION = 100;
    static constexpr int DEFAULT_WIDTH = 1039;
    // The editor area is this much lower than its default height.
    static constexpr int EDITOR_AREA_HEIGHT_DIFF = 21;

    // Idle tasks.
    enum
    {
        IDLE_NOTHING = 0,
        IDLE_CHANGE_PHONE = 1,
        IDLE_WAIT_THEME_DETAILS = 2,
        IDLE_DOWNLOAD_THEME = 3,
    };

    CThemeFrame(wxDocManager* manager, CPhoneModels* appModels, wxFrame* parent, wxWindowID id,
                const wxString& title, const wxPoint& pos, const wxSize& size, long style, ArrayTextId hidden,
                int contentMode, CProgressTracker* tracker, bool fileGiven);
    ~CThemeFrame() override;

    // The size the frame's parts need: 1039 wide, tool bar, editor area and bottom strip high.
    static wxSize GetDefaultSize();
    // The default size limited to the screen: its width, nine tenths of its height.
    static wxSize GetRealSize();
    static wxSize GetRealSize(const wxSize& screen);
    // "Morvane Vellumo - <file name>", with "*" after a modified document's name.
    static wxString FormatTitle(const wxString& fileName, bool modified);
    // Whether a dropped path ends in "." + extension, ignoring case.
    static bool IsDroppable(const wxString& path, const wxString& extension);
    // The stored start-up mode, -1 when there is none.
    static int GetDefaultMode();

    // The hints page and its blocks; texts go into the page unchanged. A paragraph links everything from its
    // first web address to its end.
    static void AppendHtmlHeader(wxString& html, const wxString& title);
    static void AppendHtmlSubTitle(wxString& html, const wxString& text);
    static void AppendHtmlBullet(wxString& html, const wxString& text);
    static void AppendHtmlParagraph(wxString& html, const wxString& text);
    static void AppendHtmlFooter(wxString& html);
    static wxString BuildHintsPage();
    // "About...": the About box's title.
    static wxString GetAboutTitle();

    // The start-up's requests: the version check, the usage ping and the news. The program makes them once its
    // window is up, so that their threads do not take the processors from the window's making.
    void StartOnlineChecks();
    // Null until the user first shows it.
    FlashInfoWindow* GetFlashInfoWindow() const { return m_pFlashInfoWindow; }
    // Chooses and shows the editor tab: -1 asks or uses the stored mode, 2 a file was given.
    int SetStartupMode(int mode);
    void UpdateTitle();
    void InitMenuBarMenu();
    void ChangePhoneDependentThings();
    // Reads the network content again after the proxy settings changed: hides the phone-information card
    // and starts its request anew.
    void ReloadWebResources();
    // The name under which the phone-information service knows the model, without the maker's name; false for
    // models it does not know.
    static bool GetPhoneInfoName(const CPhoneModels& models, int model, wxString* name);
    wxString GetDocumentFilename() const;
    // The name the document goes by in the window titles: its file name, or the made-up name of a new one.
    wxString GetDocumentName() const;

    // Document templates, open, save and drop.
    void PrepareDocumentTemplates(wxDocManager* manager);
    void SetTemplateType(const wxString& extension);
    // The template of the current theme's format.
    wxDocTemplate* CurrentTemplate() const;
    void ClearDocument();
    void UpdateAfterOpen();
    // A new, empty theme to read a file into: of the current model, created without progress, or while a file
    // of another model is opened (OpenThemeFile), of that model, under a progress window.
    std::unique_ptr<CTheme> CreateEmptyTheme();
    // Makes a theme read from a file the current theme; the editors follow it, and so does everything that
    // follows the phone model when the theme is of the other model a file is opened for.
    void AdoptTheme(std::unique_ptr<CTheme> theme);
    void SetReadOnly(bool readOnly);
    // Opens a theme file as a start of the program with that file does: after the question whether to
    // save the theme, a file of another model is read into a theme of its model, which then becomes the
    // current model; a file that cannot be read leaves the theme, its model and its document as they were.
    // For a file that a later start hands over and for the entries of the file history. Answers the
    // document read; null when none was.
    wxDocument* OpenThemeFile(const wxString& path);
    // Opens a file the person chose to open (File > Open, the tool bar's Open): a file of the current
    // format is read into the current model, which converts one made for another model; a file of
    // another format, which the current model cannot read, opens as OpenThemeFile opens it.
    wxDocument* OpenChosenFile(const wxString& path);
    // Whether the file was made for another known phone model than the current one.
    bool IsAnotherModelsFile(const wxString& path) const;

    // Phone change.
    void InitChangePhone(int index);
    void ChangePhone();

    // The online service: its side panel along the bottom of the editor area, the theme downloads it
    // starts and the publishing of the theme.
    void ShowProgress();
    void HideProgress();
    // False when the item fits the current model; otherwise true, with the newest model that takes it (-1
    // when none does) in index.
    bool GetCompatiblePhone(const CVornResource& resource, int& index) const;
    // The same for a model whose themes have that file type and resolution class.
    static bool GetCompatiblePhone(const wxString& fileType, const wxString& resolutionClass,
                                   const CVornResource& resource, int& index);
    // Reads a downloaded theme into the current theme; nothing without one.
    void LoadPendingTheme();
    // Takes an edit in progress in the frame's windows (a field that still has the keyboard focus) into the
    // theme, so that what was typed counts as a change and is saved.
    void CommitEditInProgress();
    // Makes the editor area lower by the side panel's work area and expands the panel, or the reverse.
    void ExpandVornPanel(bool expand);
    CVornPanel* GetVornPanel() const { return m_pVornPanel; }
    CProgressFrame* GetDownloadProgress() const { return m_pDownloadProgress; }

    void SetToolBarStateFromTheme();
    void UpdateFlashInfoWindow();

    CTheme* GetTheme() const { return m_pTheme.get(); }
    int GetPhoneIndex() const { return m_nPhoneIndex; }
    int GetIdleTask() const { return m_nIdleTask; }
    CThemePanel2* GetEditorArea() const { return m_pThemePanel; }
    CThemeToolBar* GetThemeToolBar() const { return m_pToolBar; }
    CPopupInfo* GetPhoneInfoCard() const { return m_pPopupInfo.get(); }
    bool IsPhoneInfoPending() const { return m_bPhoneInfoPending; }

private:
    // The offer to change the phone model for a theme of another model's; true when taken.
    static bool AskToChangePhone();
    void BuildBackground(const wxBitmap& strip);
    // That part of the client area's background (rows of the column, as wide as asked); null outside it.
    wxBitmap BackgroundPart(const wxRect& part) const;
    void CreateTheme(CProgressTracker* tracker);
    void SetCurrentTheme(std::unique_ptr<CTheme> theme);
    // Asks whether to save a modified theme; false when the command is to stop. setAside, when given,
    // becomes true when the person chose not to save: the changes are still the theme's, though it is no
    // longer marked modified.
    bool AskToSaveModifiedTheme(bool* setAside = nullptr);
    // Asks whether to save a modified theme, then reads the file into a theme of the model; answers the
    // document read, null when none was (the theme stays, marked modified again when it was).
    wxDocument* OpenInModel(const wxString& path, int model);
    // Reads the file into a new document and a theme of the model; null, with everything as it was, when
    // it cannot be read.
    wxDocument* ReadForModel(const wxString& path, int model);
    // Makes the model of the theme being adopted the current one; answers the editor tab to show.
    int TakeOpeningModel();
    // A progress window for building a theme of the model, shown.
    CProgressFrame* ShowThemeProgress(int model);
    // The phone model the file was made for; -1 when it is not known.
    int GetModelOfFile(const wxString& path) const;
    void ShowEditor(int tab);
    unsigned int Flags() const;

    void OnKeepFamilyProperties(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnImport(wxCommandEvent& event);
    void OnToggleColorReduction(wxCommandEvent& event);
    void OnShowFlashInfo(wxCommandEvent& event);
    void OnEditXml(wxCommandEvent& event);
    void OnKeyHook(wxKeyEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);
    void OnPropertyChanged(CPropertyChangedEvent& event);
    void OnDitherStateChanged(CDitherStateChangedEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnFileDropped(CDropFileEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnOpenClicked(wxCommandEvent& event);
    void OnSaveClicked(wxCommandEvent& event);
    void OnSaveAsClicked(wxCommandEvent& event);
    // Saves the theme and sends the saved theme to a phone.
    void OnThemeUpload(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void SaveCommand(bool saveAs);
    // The warning before saving a theme the phone cannot use directly: its result, or 4 when it is not due.
    int AskBeforeSaving();
    void OnAbout(wxCommandEvent& event);
    void OnHints(wxCommandEvent& event);
    void OnListMissingElements(wxCommandEvent& event);
    void OnImageSizeInfo(wxCommandEvent& event);
    void OnProxySettings(wxCommandEvent& event);
    // Shows or hides the news ticker (tools-and-settings item 169).
    void OnShowRssPanel(wxCommandEvent& event);
    // Starts a check for a newer version that confirms the latest one (item 170).
    void OnCheckForUpdate(wxCommandEvent& event);
    void OnPhoneInfo(wxCommandEvent& event);
    void OnPopUpInfoShow(wxCommandEvent& event);
    void OnPopUpInfoHide(wxCommandEvent& event);
    void OnMove(wxMoveEvent& event);
    void CreateVornPanel();
    // The idle work of a theme download: its progress, and freeing the finished request.
    void PollDownload();
    void DownloadThemeFile(const CVornResource& resource);
    void OnResourceDropped(CDropResourceEvent& event);
    void OnLoadVornTheme(CVornActionEvent& event);
    void OnResourceReceived(CVornResourceReceivedEvent& event);
    void OnSetReadOnly(CVornActionEvent& event);
    void OnSetReadWrite(CVornActionEvent& event);
    // Tells why a theme's download failed, and asks for the theme again when the user wants to.
    void OnLoadError(CVornActionEvent& event);
    // Asks for the details, then the file, of the service's theme at the address, with the progress shown.
    void RequestVornTheme(const wxString& uri);
    void OnVornPublishTheme(wxCommandEvent& event);
    void OnVornPanelExpand(wxCommandEvent& event);
    // Starts the phone-information request for the current model (abandoning a running one).
    void StartPhoneInfoRequest();
    // Whether the current model's phone information can be asked for: the service knows the model and is set
    // up.
    bool CanFetchPhoneInfo() const;
    // Hides the phone-information card when it is shown.
    void HidePhoneInfoCard();
    // One poll of the running phone-information request, from the idle handler.
    void PollPhoneInfo();

    // S60 packaging and signing.
    void OnDefaultCertificateSigning(wxCommandEvent& event);
    void OnPrivateCertificateSigning(wxCommandEvent& event);
    void OnSymbianExpressSigning(wxCommandEvent& event);
    // Asks where the package goes, then builds and signs it with the certificate and key (both empty: the
    // default pair) and shows the signing notice once it is there.
    void PackageSIS(const wxString& certificate, const wxString& key,
                    const wxString& passPhrase = wxString());
    // The path the user chooses for a package or an archive of the wildcard; empty when cancelled.
    wxString AskExportPath(const wxString& wildcard);
    SisExport::Request ExportRequest(const wxString& chosen, const wxString& certificate, const wxString& key,
                                     const wxString& passPhrase) const;
    // Writes the current theme as a ".tdf" file saved under name.
    SisExport::ThemeWriter ThemeWriter(const wxString& name);
    // The notice that a package signed so may raise a security warning on the phone, with a link to the
    // signing service; not shown once the user asked so.
    void ShowSigningNotice();

    wxDocTemplate* m_templates[5] = {};
    wxDocManager* m_pDocManager = nullptr;
    CBottomPanel* m_pBottomPanel = nullptr;
    CThemeToolBar* m_pToolBar = nullptr;
    bool m_bPhoneChangePrompt = false;
    FlashInfoWindow* m_pFlashInfoWindow = nullptr;
    // The client area's background: one column of it, and a tile of that column repeated, drawn across.
    wxImage m_backgroundColumn;
    wxBitmap m_backgroundTile;
    std::unique_ptr<CTheme> m_pTheme;
    CPhoneModels m_phoneModels;
    int m_nPhoneIndex = 0;
    ArrayTextId m_hiddenTextIds;
    CThemePanel2* m_pThemePanel = nullptr;
    std::unique_ptr<CPopupPreviewHandler> m_pPopupPreviewHandler;
    int m_nIdleTask = IDLE_NOTHING;
    int m_nPhoneToSelect = -1;
    wxSize m_layoutSize; // the client size the windows are laid out in
    wxString m_packagePath;
    wxString m_packageName;
    // The own certificate, key and "Password Protected" tick last used, kept for the session (never the
    // pass phrase).
    wxString m_ownCertificate;
    wxString m_ownKey;
    bool m_bOwnKeyProtected = false;
    std::unique_ptr<CPhoneInfoProvider> m_pPhoneInfoProvider;
    std::unique_ptr<CPopupInfo> m_pPopupInfo;
    bool m_bPhoneInfoPending = false;
    bool m_bShowCardWhenFetched = false; // the user asked for the card while its request ran
    std::unique_ptr<CVersionChecker> m_pVersionChecker;
    CVornPanel* m_pVornPanel = nullptr;
    CProgressFrame* m_pDownloadProgress = nullptr;
    CRequestHandler* m_pDownloadRequest = nullptr;
    std::unique_ptr<CMemoryFile> m_pPendingTheme;
    bool m_bPendingThemeReadOnly = false;
    wxString m_pendingThemeName;
    wxString m_pendingThemeUri;       // the service's address of the theme asked for last
    wxString m_pendingThemeCacheName; // the name of its file in the service's file cache
    int m_nOpeningModel = -1; // the model a file is being read for (ReadForModel), -1 otherwise

    wxDECLARE_EVENT_TABLE();
};
