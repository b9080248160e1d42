#pragma once

#include "widgets/BackgroundPanel.h"

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/font.h>
#include <wx/image.h>

class CStaticBitmap;
class CStaticText;
class CVornDialogButtonCtrl;
class CVornRawResource;
class CVornResource;
class CVornResourceReceivedEvent;

// The balloon a thumbnail view opens above the thumbnail clicked: the resource's picture, its details and a
// row of command buttons, with an arrow at the foot pointing down at the thumbnail. It is a child panel of
// the top window that paints a snapshot of what lies under it (the opener takes it) and then the balloon
// picture, whose corners and shadow are transparent. A click on it, Escape, the focus going to a window
// outside it, or a modal dialog opening over the program closes it. The kinds of resource derive from it and are driven through its virtual
// operations.
class CVornInfoPopUp : public CBackgroundPanel
{
public:
    // The framed picture's corner; its x is also the side inset of the separator and the button rows.
    static const wxPoint THUMB_POS;
    static constexpr int ARROW_OFFSET = 30;
    static constexpr int ARROW_START = 15;
    static constexpr int ARROW_WIDTH = 32;
    static constexpr int SIDE_MARGIN = 14;
    static constexpr int TOP_MARGIN = 15;
    static constexpr int BOTTOM_MARGIN = 31;
    // The separator above the button row stands this far above the foot.
    static constexpr int SEPARATOR_FROM_FOOT = 76;
    // A button row stands this far above the foot.
    static constexpr int BUTTON_ROW_FROM_FOOT = 59;

    enum
    {
        ARROW_LEFT = 0,
        ARROW_CENTRE = 1,
        ARROW_RIGHT = 2,
    };
    enum
    {
        ID_LICENSE = 238,
        ID_MEDIA = 152,
    };
    // The command ids of the pop-ups' buttons.
    enum
    {
        COMMAND_PUBLISH = 198,
        COMMAND_OPEN = 227,
        COMMAND_REMOVE = 231,
        COMMAND_UNPUBLISH = 232,
        COMMAND_EDIT_DETAILS = 233,
    };

    static const wxColour HEADING_COLOR;
    static const wxColour TEXT_COLOR;

    // thumbSize: the picture's size, (-1, -1) for none; arrowPosition: ARROW_LEFT, ARROW_CENTRE or
    // ARROW_RIGHT.
    CVornInfoPopUp(wxWindow* parent, const wxSize& thumbSize, const wxSize& size, bool community,
                   int arrowPosition);
    ~CVornInfoPopUp() override;

    virtual void SetResource(const CVornResource& resource) = 0;
    virtual void SetSelectionChangedEventHandler(wxEvtHandler* handler);
    virtual void SetCurrentResourceIndex(int index);
    virtual void EnableItem(int id);
    virtual void DisableItem(int id);
    virtual void RemoveItem(int id);
    // 0 for the library's buttons, 1 for the community's.
    virtual void SetDialogButtons(int buttons);
    // Called after every hide.
    virtual void OnClose();
    // A downloaded file of the resource shown.
    virtual void ResourceReceived(const CVornRawResource& resource);
    // The sound player's media control has loaded a sound.
    virtual void MediaLoaded();

    // Keeps the program's pop-up flag in step; hiding calls OnClose.
    bool Show(bool show = true) override;
    // The pop-up takes the focus itself, whatever its children: losing it is what closes the pop-up.
    void SetCanFocus(bool canFocus) override;
    // Moves the arrow and repaints; the same position changes nothing.
    void SetArrowPosition(int position);
    // The balloon picture and the separator for the current size and arrow position.
    void CreateBackground();

    static wxString GetDateText(const wxDateTime& date);
    // Bytes in steps of 1000: "5 MB", "12 KB", "999 bytes"; empty for 0 or less.
    static wxString GetSizeText(int bytes);
    // "640x480 pixels"; empty for the default size.
    static wxString GetDimensionText(const wxSize& size);
    // The format a content type names ("JPEG", "MP3", "Adobe Flash" ...), empty when it names none.
    static wxString GetContentTypeName(const wxString& contentType);
    // "1 h 2 m 3 s " (each part only when it is not zero); empty below a second or for a negative count.
    static wxString GetDurationTimeText(long long milliseconds);

    // The first column of the arrow in a balloon that wide.
    static int GetArrowColumn(int arrowPosition, int width);
    // The skin stretched to size, its borders unscaled and its arrow band copied to arrowColumn; invalid
    // when the skin is.
    static wxImage MakeBalloonImage(const wxImage& skin, const wxSize& size, int arrowColumn);
    // True when the signed-in user wrote the resource (nobody owns anything while signed out).
    static bool IsOwnedBySignedInUser(const CVornResource& resource);

    int GetArrowPosition() const { return _arrowPosition; }
    const wxBitmap& GetBalloonBitmap() const { return _balloonBitmap; }
    const wxBitmap& GetSeparator() const { return _separator; }
    CStaticBitmap* GetPicture() const { return _picture; }
    const wxString& GetResourceId() const { return _resourceId; }
    const wxString& GetLicenseUrl() const { return _licenseUrl; }

    // What lies under the pop-up, painted first; the opener sets it before showing the pop-up.
    wxBitmap _backgroundBitmap;

protected:
    static wxFont MakeFont(int size, wxFontWeight weight = wxFONTWEIGHT_NORMAL, bool underlined = false);
    // The faces of the previews' texts: the item's name, a field's title and the field's value.
    struct TextFonts
    {
        wxFont name, title, value;
    };
    static TextFonts MakeTextFonts();
    // A label of the pop-up whose click closes it.
    CStaticText* AddText(const wxString& label, const wxPoint& pos, const wxSize& size, const wxFont& font,
                         const wxColour& colour, long style = 0);
    // Moves value behind title, x plus the title's width plus gap, keeping its y.
    static void PlaceBehind(CStaticText* value, CStaticText* title, int gap);
    // A button row at x above the foot, as wide as the pop-up less its insets, on the pop-up's background.
    CVornDialogButtonCtrl* AddButtonRow(int x, int height);
    // A row of "Edit details" and "Remove", the commands of an image's or a sound's owner.
    CVornDialogButtonCtrl* AddOwnerButtonRow(int x, int height);
    // Enables the row's "Edit details" and "Remove" for the resource's owner and disables them otherwise.
    static void EnableOwnerButtons(CVornDialogButtonCtrl* row, const CVornResource& resource);
    // The label's text replaced and wrapped to its width.
    static void SetWrappedText(CStaticText* label, const wxString& text);
    // Shows the resource's thumbnail of the picture's size when it has arrived and another resource's
    // picture is shown; notLoaded until then. compose turns the thumbnail into the picture shown.
    void UpdatePicture(const CVornResource& resource, const wxBitmap& notLoaded,
                       wxBitmap (*compose)(const wxBitmap&) = nullptr);
    // The name shortened with "..." to the label's width.
    static void SetName(CStaticText* label, const wxString& name);

    CStaticBitmap* _picture = nullptr;
    wxString _resourceId;
    wxSize _thumbSize;
    bool _community;
    wxString _licenseUrl;
    wxString _pictureId;
    wxBitmap _balloonBitmap;
    wxEvtHandler* _selectionHandler = nullptr;
    int _arrowPosition;
    wxBitmap _separator;
    bool _focusLost = false;

private:
    void OnPaint(wxPaintEvent& event);
    void OnClick(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLicenseButton(wxCommandEvent& event);
    void OnResourceReceived(CVornResourceReceivedEvent& event);
    void OnMediaLoaded(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxDECLARE_EVENT_TABLE();
};
