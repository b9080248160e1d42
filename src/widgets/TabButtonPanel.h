#pragma once

#include "widgets/BackgroundPanel.h"
#include "widgets/PopupPreviewHandlerProxy.h"

#include <memory>
#include <vector>

class CButton;

// The row of tab buttons above the tabbed panel's pages. Buttons are added at the right end; when they
// no longer fit, the row can be shifted to the left a tab at a time. Pointing at the row hides any
// hover preview.
class CTabButtonPanel : public CBackgroundPanel, public CPopupPreviewHandlerProxy
{
public:
    // The skin of a tab button and its nine-slice margins.
    static const wxString TAB_SKIN;
    static constexpr VK::Rect TAB_MARGINS{3, 3, 3, 0};

    // One tab: its button (owned by the row), its page (owned by whoever made it), the caller's index,
    // its order number (smaller lies further left) and whether its page needs the scroll bar.
    struct ClientData
    {
        CButton* m_pTabButton;
        wxPanel* m_pPage;
        int m_nIndex;
        int m_nOrderNumber;
        bool m_bNeedsScrollBar;
    };

    static constexpr int TAB_TEXT_SIZE = 12;
    static const wxString TAB_TEXT_FONT;
    // The label colour of the visible tab, whose button is disabled.
    static const wxColour VISIBLE_TAB_TEXT;
    // The id of every tab button.
    static constexpr int TAB_BUTTON_ID = 129;
    // The gap after each button.
    static constexpr int TAB_SPACING = 2;

    CTabButtonPanel(wxWindow* parent, int id, const wxBitmap& background, const VK::Rect& margins,
                    const wxPoint& pos, const wxSize& size);

    // Makes the tab's button at the end of the row; the caller keeps the record.
    std::unique_ptr<ClientData> AddButton(const wxString& label, wxPanel* page, int index);
    // Moves every button by the width of the first one scrolled out of view, to the left or back.
    void ShiftTabs(bool toLeft);
    void ShiftLeft();
    void ShiftRight();
    void ResetTabOffsets();

    const std::vector<CButton*>& GetButtons() const { return m_buttons; }
    int GetRowWidth() const { return m_nRowWidth; }
    int GetShiftCount() const { return m_nShiftCount; }
    int GetOverflowCount() const { return m_nOverflowCount; }

protected:
    void OnMouseEnter(wxMouseEvent& event);

private:
    std::vector<CButton*> m_buttons;
    int m_nNextOrderNumber = 0;
    int m_nRowWidth = 0;
    int m_nShiftCount = 0;
    int m_nOverflowCount = 0;

    wxDECLARE_EVENT_TABLE();
};
