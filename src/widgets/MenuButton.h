#pragma once

#include "widgets/Button.h"

// One row of the skinned menus and pop-up lists: an optional check mark, the label at the left, an
// optional secondary text at the right, a selected and an unselected skin; or a separator (id -2).
// A left release over an enabled row posts a click to the parent at once; disabled rows and
// separators post nothing.
class CMenuButton : public CButton
{
public:
    enum
    {
        MENU_CHECK_COLUMN = 0x1, // the row has a column for a check mark
        MENU_NO_SKIN = 0x2,      // the row has no background skin
    };
    // The id that makes a separator; a separator row itself has the window id -1.
    static constexpr int SEPARATOR_ID = -2;
    // Gap between the check-mark column and the label.
    static constexpr int CHECK_MARK_GAP = 5;

    static wxBitmap CheckMarkBitmap;
    static wxBitmap HighlightedCheckMarkBitmap;
    static bool StaticBitmapsLoaded;

    // A separator is separatorHeight high: "gui_menu_separator" for 6, "vorn_context_menu_separator"
    // for any other height.
    CMenuButton(wxWindow* parent, int id, const wxString& label, bool checked, const wxPoint& pos,
                const wxSize& size, long menuFlags, int separatorHeight);

    void SetChecked(bool checked);
    bool IsChecked() const { return m_bChecked; }
    // Switches to the selected or unselected skin; nothing when the state is unchanged and not forced.
    void SetSelected(bool selected, bool force);
    bool IsSelected() const { return m_bSelected; }
    // The skins of the two states, taking effect at the next SetSelected that changes or forces it.
    void SetSelectedBitmap(const wxString& name, const VK::Rect& margins, long flags);
    void SetUnselectedBitmap(const wxString& name, const VK::Rect& margins, long flags);
    // The look the row has under the mouse, for the row the keys reached.
    void SetHighlighted(bool highlighted);
    void SetSecondaryText(const wxString& text);
    const wxString& GetSecondaryText() const { return m_secondaryText; }
    bool IsSeparator() const { return m_bSeparator; }
    long GetMenuFlags() const { return m_nMenuFlags; }

    // The label's extent, widened by the check-mark column when there is one.
    wxSize GetTextRectSize() const override;
    void DrawButtonText(wxDC& dc) override;
    // A row skin that has no normal image (flags 2 and 8) shows its "_over" image under the mouse.
    void DrawButtonBitmap(wxDC& dc) override;

protected:
    void OnMouseLeftUp(wxMouseEvent& event);

private:
    static void LoadStaticBitmaps();
    void DrawSeparator(wxDC& dc);
    void DrawHoverSkin(wxDC& dc);

    bool m_bChecked;
    long m_nMenuFlags;
    wxString m_secondaryText;
    bool m_bSelected = false;
    wxString m_selectedSkin;
    VK::Rect m_selectedMargins = VK::NullRect;
    long m_nSelectedFlags = FLAG_NO_SKIN;
    wxString m_unselectedSkin;
    VK::Rect m_unselectedMargins = VK::NullRect;
    long m_nUnselectedFlags = FLAG_NO_SKIN;
    bool m_bSeparator;
    bool m_bPlainSeparator = false; // the separator's skin is missing
    wxBitmap m_hoverSkin;           // the stretched "_over" image of a hover-only skin
    wxString m_hoverSkinName;
    wxSize m_hoverSkinSize;

    wxDECLARE_EVENT_TABLE();
};
