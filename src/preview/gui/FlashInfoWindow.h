#pragma once

#include "widgets/Dialog.h"

class CImageFile;
class CStaticText;

// A small floating window that tells the theme designer how the theme's Flash Lite content fits the
// phone: the file's name, the phone's player version, the file's size against the player's ideal
// maximum and the player's heap usage against its budget. Its owners push the values in; a value not
// known shows as "n/a". Closing it asks the parent to hide it: it is hidden, never destroyed.
class FlashInfoWindow : public CDialog
{
public:
    // Spacing above and below the lines and on either side of them, and between two lines.
    static constexpr int MARGIN_SIZE = 10;
    static constexpr int BETWEEN_OFFSET = 5;
    // The parent's check command that shows and hides the window; closing the window sends it.
    static constexpr int ID_SHOW_FLASH_INFO = 105;
    // The player index of a phone without Flash Lite.
    static constexpr int NO_PLAYER = 5;

    explicit FlashInfoWindow(wxWindow* parent);
    ~FlashInfoWindow() override;

    // 0 to 3 for Flash Lite 1.1, 2.0, 2.1 and 3.1.5, or NO_PLAYER.
    void SetPlayerVersion(int index);
    // The Flash file to describe, or null for none, which clears the heap usage too.
    void SetFileInfo(const CImageFile* file);
    // The player's heap usage in bytes, or -1 for none.
    void SetHeapUsage(int bytes);
    // Widens or narrows the window to its widest line; the height stays.
    void Fit() override;

    void OnClose(wxCommandEvent& event);

private:
    wxString GetFileNameTextString() const;
    wxString GetPlayerVersionTextString() const;
    wxString GetFileSizeTextString() const;
    wxString GetHeapUsageTextString() const;
    void SetLineText(CStaticText* line, const wxString& text);
    void AddLine(CStaticText* line, int spaceAbove);

    wxWindow* m_pParent;
    CStaticText* m_pFileNameText;
    CStaticText* m_pPlayerVersionText;
    CStaticText* m_pFileSizeText;
    CStaticText* m_pHeapUsageText;
    wxString m_strFileName;
    wxString m_strPlayerVersion;
    // All in KB; -1 when not known.
    int m_nIdealMaxFileSize = -1;
    int m_nHeapMax = -1;
    int m_nFileSize = -1;
    int m_nHeapUsage = -1;

    wxDECLARE_EVENT_TABLE();
};
