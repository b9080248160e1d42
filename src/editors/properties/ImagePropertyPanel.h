#pragma once

#include "editors/properties/PropertyPanel.h"
#include "foundation/MemoryFile.h"
#include "online/RequestHandler.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <memory>
#include <unordered_map>
#include <vector>

class CButton;
class CControlButton;
class CDropBitmapEvent;
class CDropFileEvent;
class CDropResourceEvent;
class CImageFile;
class CImagePropertyPanel;
class CStaticBitmap;
class CStaticText;
class CVornActionEvent;
class CVornResourceReceivedEvent;
class wxMemoryInputStream;

// What the panels of one peer group share: one record per group, so that a download from the online
// service started in one panel of the group shows its progress in all of them.
struct CImagePeerRecord
{
    // Download states.
    enum
    {
        NO_DOWNLOAD = 0,
        DETAILS_REQUESTED = 1,
        FILE_REQUESTED = 2,
        DOWNLOADING = 3,
        CANCELLED = 4,
        FILE_RECEIVED = 5,
    };

    CImagePeerRecord() = default;
    // Requests still running are cancelled; their objects live on until their transfers are done.
    ~CImagePeerRecord();
    CImagePeerRecord(const CImagePeerRecord&) = delete;
    CImagePeerRecord& operator=(const CImagePeerRecord&) = delete;

    CImagePropertyPanel* owner = nullptr; // the panel the resource was dropped on
    int state = NO_DOWNLOAD;
    // Each made when its request is sent, and kept until its transfer is done and the download over.
    std::unique_ptr<CRequestHandler> detailsRequest;
    std::unique_ptr<CRequestHandler> fileRequest;
    CMemoryFile pendingFile; // the downloaded picture waiting to be imported
    wxString pendingCacheName; // its name in the service's file cache
    wxString droppedUri;       // the service's address of the image dropped, asked again on a second try
};

// The editor of one image-bearing property of the theme: its name, the size the phone expects, a picture
// of the current image, the image's file name, optionally the colour that colorizes the image, and buttons
// to import and remove the image. Files dropped on it are imported. Panels that show the same background
// property (the backgrounds tab and the advanced editor show the same wallpaper) form a peer group.
class CImagePropertyPanel : public CPropertyPanel
{
public:
    // Option bits.
    enum
    {
        OPTION_COMPACT = 0x01,     // no file-name line; S60 models show pictures at three quarters
        OPTION_FRAMED = 0x04,      // framed picture; the other children indented to line up inside it
        OPTION_NO_PREVIEW = 0x08,  // no hover preview
        OPTION_HIGHLIGHT = 0x10,   // the picture lights up under the mouse
        OPTION_SKINNED_ROW = 0x20, // three skinned buttons (computer, phone, remove) with tool tips
        OPTION_PUBLISH = 0x40,     // imports hand the picture to the online publisher
    };

    // Model flags that change how pictures are shown.
    static constexpr unsigned int MODEL_HALF_SIZE = 0x8000;
    static constexpr unsigned int MODEL_S60 = 0x10000;
    static constexpr unsigned int MODEL_ACTIVE_WALLPAPER = 0x20000;

    // Window ids of the buttons.
    static constexpr int ID_IMPORT = 122;
    static constexpr int ID_REMOVE = 126;
    static constexpr int ID_IMPORT_PHONE = 251;
    static constexpr int ID_CANCEL_DOWNLOAD = 130;
    // The frames of the download progress picture, from none to complete.
    static const wxString PROGRESS_BITMAP_NAME;

    static const wxString LABEL_FONT_NAME;
    static constexpr int LABEL_FONT_SIZE = 14;
    static const wxString SIZE_FONT_NAME;
    static constexpr int SIZE_FONT_SIZE = 11;
    static const wxString FILENAME_FONT_NAME;
    static constexpr int FILENAME_FONT_SIZE = 10;
    static const wxString DEFAULT_BITMAP_FONT_NAME;
    static constexpr int DEFAULT_BITMAP_FONT_SIZE = 11;
    static const wxColour LABEL_TEXT_COLOR;
    static const wxColour SIZE_TEXT_COLOR;
    static const wxColour FILENAME_TEXT_COLOR;
    static const wxColour DEFAULT_BITMAP_FOREGROUND_COLOR;
    static const wxColour DEFAULT_BITMAP_BACKGROUND_COLOR;
    static const wxColour ERROR_BITMAP_FOREGROUND_COLOR;
    static const wxColour ERROR_BITMAP_BACKGROUND_COLOR;
    static constexpr int BITMAP_TOP_OFFSET = 27;
    static constexpr int BUTTONS_BETWEEN_OFFSET = 8;
    static constexpr int BUTTON_ROW_LEFT_OFFSET = 9;
    static const wxSize TEXT_FIELD_SIZE;
    static const wxPoint OUTLINE_TO_PANEL_OBJECTS_OFFSET;

    CImagePropertyPanel(wxWindow* parent, CTheme* theme, int index, int colorIndex,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long options = 0);
    ~CImagePropertyPanel() override;

    // The client size from the children: wide enough for the widest, as high as the button row.
    void Fit() override;
    // Re-reads the property and refreshes the file name, the remove button and the picture.
    void UpdateFromTheme() override;
    // Redraws the picture from the current image file.
    void UpdateBitmap();
    // Advances an animated picture to the animation clock's current frame.
    void UpdateAnimation();
    // The picture scaled for display.
    wxBitmap ResizeIfNeeded(const wxBitmap& bitmap) const;
    // A placeholder: the text centred on a rectangle of size in the background colour, inside a white
    // bitmap at least as large as the text.
    wxBitmap CreateBitmapWithText(const wxString& text, const wxSize& size, const wxColour& foreground,
                                  const wxColour& background) const;

    // Shows the bitmap centred on black in the picture, at the placeholder's size.
    void DrawBitmap(const wxBitmap& bitmap);
    // Splits the named bitmap resource, a vertical strip of square frames, into its frames; false (and the
    // frames untouched) when there is no such resource.
    static bool LoadBitmaps(const wxString& name, std::vector<wxBitmap>& frames);

    // "%i×%i" of the size, or "- × -" when either dimension is negative.
    static wxString GetSizeString(const wxSize& size);
    // The size ResizeIfNeeded gives a picture of size: halved on models with MODEL_HALF_SIZE, then at three
    // quarters on S60 models in a compact panel, then scaled by the larger of the two factors that bring
    // it back to the required size when it is larger in either direction.
    static wxSize GetDisplaySize(wxSize size, wxSize required, unsigned int modelFlags, long options);
    // The property's image tag; empty for the kinds that have none.
    static wxString GetImageTag(const CTheme& theme, int index);
    // Whether panels of the property join a peer group: wallpapers, and icons and images that hold one of
    // the phone's background pictures.
    static bool IsPeerProperty(const CTheme& theme, int index);

    // The property's current file as the theme holds it.
    virtual const CImageFile* GetImageFileFromTheme() const;
    // The file when the theme's format object still holds it; null otherwise.
    virtual const CImageFile* GetImageFileFromTheme(const CImageFile* file) const;
    // Sets the file into the property, announcing nothing.
    virtual void SetImageFileToTheme(const CImageFile* file);
    // Lets the format object drop the file unless something still refers to it.
    virtual void RemoveImageFileFromTheme(const CImageFile* file);
    // Sets the file into another property of the same flavour, announcing nothing.
    void SetImageFileToTheme(int index, const CImageFile* file);

    // Imports the file at path; an empty path lets the user choose one.
    void ImportFile(const wxString& path);
    // Imports named data held in memory as a file of that name; the caller pauses the animation clock
    // around it and finishes the import. Null when nothing was imported.
    CImageFile* ImportStream(wxMemoryInputStream& stream, const wxString& name);
    // Removes the property's image.
    void Remove();

    CImagePropertyPanel* GetPeer() const { return m_pPeer; }
    const std::shared_ptr<CImagePeerRecord>& GetPeerRecord() const { return m_pPeerRecord; }
    const CImageFile* GetCurrentImageFile() const { return m_pCurrentImageFile; }
    CStaticBitmap* GetPicture() const { return m_pPicture; }
    CStaticText* GetFileNameText() const { return m_pFileNameText; }
    CStaticText* GetSizeText() const { return m_pSizeText; }
    CButton* GetRemoveButton() const;
    CButton* GetCancelDownloadButton() const { return m_pCancelDownload; }
    // The required size written on the empty picture. It is drawn when it is shown and dropped while a
    // picture takes its place: an editor of many pictures would otherwise hold a second bitmap for each.
    const wxBitmap& GetPlaceholder() const;

protected:
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);
    void OnImport(wxCommandEvent& event);
    // A picture the user picks on a phone, fetched over the phone link.
    void OnImportPhone(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnFileDropped(CDropFileEvent& event);
    void OnBitmapDropped(CDropBitmapEvent& event);
    void OnMouseEnter(wxMouseEvent& event);

    // Pauses the animation clock and the hover preview's animation for an import.
    void PrepareForImport();
    // Shows what an import brought and announces it.
    void ImportImageFile(CImageFile* file);
    // Ends an import: shows and announces a file that came, releases the clock and the hover preview.
    void FinishImport(CImageFile* file);

    // An image of the online service dropped on a background: downloads its details, then its file, with
    // the progress in this panel and its peer, and imports the picture. Anything else is passed on.
    void OnResourceDropped(CDropResourceEvent& event);
    void OnResourceReceived(CVornResourceReceivedEvent& event);
    void OnCancelDownload(wxCommandEvent& event);
    // Tells why a download failed, and asks for the image again when the user wants to.
    void OnLoadError(CVornActionEvent& event);
    // Asks for the details, then the file, of the service's image at the address.
    void RequestOnlineImage(const wxString& uri);
    // Drives the download states: progress frames, and the import of a received picture.
    void OnIdle(wxIdleEvent& event);
    // The progress display on this panel; the owner also starts it on the peer.
    void ShowProgress();
    // Ends the progress display on this panel; the owner also ends it on the peer and ends the download.
    void HideProgress();
    void PrepareForDownload();
    // Marks the group's download cancelled, from whichever of its panels the cancel came.
    void PrepareForDownloadCancel();
    // Keeps the downloaded picture for the import.
    void PrepareCropAndScale(const CMemoryFile& file, const wxString& cacheName);

private:
    void CreateButtons(wxPoint at);
    // The small cancel button in the picture's top right corner, shown only during a download.
    void CreateCancelDownloadButton();
    void BindOnlineEvents();
    // A copy of the panel's hover handler for a child; null without a hover preview.
    std::unique_ptr<CPopupPreviewHandlerBase> CopyHoverHandler() const;
    wxSize GetPlaceholderSize() const;
    bool IsCompactS60() const;
    void ShowBitmap(const wxBitmap& bitmap);
    // Gives the picture of the active wallpaper to the model's idle-screen background, or clears it.
    void MirrorActiveWallpaper(const CImageFile* file);
    // The first image property tagged as the idle-screen background; -1 when there is none.
    int FindIdleScreenBackground() const;
    bool IsActiveWallpaper() const;
    void ShowFlashInfo(const CImageFile* file) const;
    void JoinPeerGroup();
    void LeavePeerGroup();
    bool IsOwner() const { return m_pPeerRecord->owner == this; }
    // Whether an image of the service may be dropped on the property: wallpapers and backgrounds.
    bool TakesOnlineImages() const;
    // The owner's idle work once the download has ended: frees the request objects whose transfers are over.
    void ReleaseFinishedRequests();
    // Imports the received picture; one panel at a time.
    void ImportDownloadedPicture();
    // When this panel started the group's download, ends it: the panel is going.
    void EndOwnDownload();

    int m_nColorIndex;
    std::shared_ptr<CImagePeerRecord> m_pPeerRecord;
    CStaticBitmap* m_pPicture = nullptr;
    CButton* m_pCancelDownload = nullptr;
    CControlButton* m_pImportButton = nullptr;
    CControlButton* m_pRemoveButton = nullptr;
    CButton* m_pImportComputerButton = nullptr;
    CButton* m_pImportPhoneButton = nullptr;
    CButton* m_pRemoveSkinnedButton = nullptr;
    CStaticText* m_pLabel = nullptr;
    CStaticText* m_pSizeText = nullptr;
    CStaticText* m_pFileNameText = nullptr;
    wxWindow* m_pColorPart = nullptr; // the colour panel, when the image has a colour
    wxSize m_requiredSize;
    const CImageFile* m_pCurrentImageFile = nullptr;
    mutable wxBitmap m_placeholder;
    wxSize m_placeholderSize; // the placeholder's own size, kept while it is dropped
    long m_nOptions;
    bool m_bBitmapFlavour = false;
    CImagePropertyPanel* m_pPeer = nullptr;

    // The first panel of each peer group, by property index.
    static std::unordered_map<int, CImagePropertyPanel*> _pIndexPeerHashTable;
    // The progress frames, loaded on the first download of the run.
    static std::vector<wxBitmap> _pProgressBitmaps;
    // Set while one panel imports a downloaded picture (its crop-and-scale dialog may be open).
    static bool _isBusyOnCropAndScale;

    wxDECLARE_EVENT_TABLE();
};
