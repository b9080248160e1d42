#pragma once

#include "widgets/PopupPreviewHandlerProxy.h"
#include "widgets/TransparentPanel.h"

#include <memory>
#include <vector>

class CColorButton2;
class CColorPreviewHandler;
class CHexEdit;
class CHexEditEvent;
class CStaticText;
class NewColorEvent;

// A strip of colour swatches through which a property panel edits one or more colours: per colour a
// swatch button that opens the colour picker, a six-digit hexadecimal field and optionally a conflict
// mark, with an optional title beside or above. Every change reaches the parent as one NewColorEvent
// from the panel; the owner reads the colours back with GetColor.
class CColorPanel : public CTransparentPanel, public CPopupPreviewHandlerProxy
{
public:
    // Style bits.
    enum
    {
        TITLE_ABOVE = 0x1,       // the title stands above the swatches, else beside them
        CONFLICT_MARKS = 0x2,    // each colour gets a conflict mark
        LIVE_COLOR_EVENTS = 0x4, // the swatch buttons pass on the open picker's colours
        BLACK_HOVER_FRAME = 0x8, // the swatch buttons show a black hover frame
    };
    static constexpr int LABEL_WIDTH = 100;
    static constexpr int BETWEEN_BUTTON_AND_HEX = 8;
    static constexpr int BETWEEN_COLORS = 8;
    static constexpr int LABEL_FONT_SIZE = 14;
    static const wxString LABEL_FONT_NAME;
    static const wxColour LABEL_TEXT_COLOR;
    static constexpr int CONFLICT_FONT_SIZE = 12;
    static const wxString CONFLICT_FONT_NAME;
    static const wxColour CONFLICT_TEXT_COLOR;
    // Window ids of the children; the panel tells them apart by object.
    static constexpr int BUTTON_ID = 121;
    static constexpr int HEX_EDIT_ID = 143;

    // count colours (at least 1). With the default size the panel fits itself and is 250 pixels wide.
    CColorPanel(wxWindow* parent, int id, const wxString& title, int count,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    // Shows colour i in its swatch and field; a colour equal to the one last set changes nothing, and
    // an index out of range is ignored.
    void SetColor(int i, const wxColour& colour);
    // The colour swatch i holds (possibly newer than the one last set); black out of range.
    wxColour GetColor(int i) const;
    // Shows or hides the conflict mark of colour i; nothing without conflict marks.
    void SetConflictState(int i, bool conflict);
    // Hands the hover preview to the panel and its swatches, fields and title.
    void _SetPopupPreviewHandler(const std::shared_ptr<CColorPreviewHandler>& handler);

    void Fit() override;
    void DoPaint(wxMemoryDC& dc, wxPoint at) override;

    int GetCount() const { return m_count; }
    CColorButton2* GetButton(int i) const { return m_buttons[i]; }
    CHexEdit* GetHexEdit(int i) const { return m_hexEdits[i]; }
    CStaticText* GetConflictMark(int i) const
    {
        return m_conflictMarks.empty() ? nullptr : m_conflictMarks[i];
    }
    CStaticText* GetTitleLabel() const { return m_titleLabel; }

private:
    bool HasTitleAbove() const { return m_titleLabel && (m_style & TITLE_ABOVE); }
    bool HasTitleBeside() const { return m_titleLabel && !(m_style & TITLE_ABOVE); }
    void SuspendPreviewAnimation(bool suspend);
    template <typename Window> int IndexOf(const std::vector<Window*>& windows, const wxObject* object) const;

    void OnNewColor(NewColorEvent& event);
    void OnClicked(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnHexEditUpdate(CHexEditEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseExit(wxMouseEvent& event);
    void OnErase(wxEraseEvent&) {}

    int m_count;
    long m_style;
    CStaticText* m_titleLabel = nullptr;
    std::vector<CColorButton2*> m_buttons;
    std::vector<CHexEdit*> m_hexEdits;
    std::vector<CStaticText*> m_conflictMarks;
    std::vector<wxColour> m_colors;
    std::shared_ptr<CColorPreviewHandler> m_pPreviewHandler;

    wxDECLARE_EVENT_TABLE();
};
