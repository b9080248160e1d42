#pragma once

#include "editors/StylePanel.h"
#include "widgets/TransparentPanel.h"

#include <wx/arrstr.h>

#include <vector>

class CButton;
class CStaticText;

// The style page's row of up to five radio buttons. Choosing another one sends a CSelectionChangedEvent
// (wxEVT_SELECTION_CHANGED) with the button's index and label up to the page.
class CStylePanel::StyleSelector : public CTransparentPanel
{
public:
    static const wxPoint BUTTON_POSITIONS[5];

    StyleSelector(wxWindow* parent, int id, const wxArrayString& labels, const wxPoint& pos,
                  const wxSize& size);

    // Selects the first button without telling anyone.
    void SelectDefaultButton();
    // Selects the button at index without telling anyone; nothing for an index out of range.
    void SelectButton(int index);
    void DoLayout();
    void OnButtonSelect(wxCommandEvent& event);

    const std::vector<RadioButton*>& GetButtons() const { return m_buttons; }
    int GetSelection() const;

private:
    void OnPaint(wxPaintEvent& event);

    std::vector<RadioButton*> m_buttons; // child windows
    RadioButton* m_current = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// One choice of the selector: a skinned radio dot and its label, both clickable. Its button's disabled
// image is the selected look.
class CStylePanel::RadioButton : public CTransparentPanel
{
public:
    static const wxString TEXT_FONT_NAME;
    static constexpr int TEXT_FONT_SIZE = 11;
    static const wxColour TEXT_FONT_COLOR;
    static const wxColour SELECTED_TEXT_FONT_COLOR;
    static constexpr int BUTTON_TO_LABEL_SPACE = 8;

    RadioButton() = default;
    RadioButton(wxWindow* parent, int id, const wxString& text, const wxPoint& pos = wxDefaultPosition);

    void SelectButton(bool selected);
    bool IsButtonSelected() const { return m_selected; }
    void DoLayout();
    void OnLeftUp(wxMouseEvent& event);

    const wxString& GetText() const { return m_text; }
    CButton* GetButton() const { return m_button; }
    CStaticText* GetLabelCtrl() const { return m_label; }

private:
    void Choose();
    void OnButtonClicked(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);

    CButton* m_button = nullptr;
    CStaticText* m_label = nullptr;
    bool m_selected = false;
    wxString m_text;

    wxDECLARE_DYNAMIC_CLASS(CStylePanel::RadioButton);
    wxDECLARE_EVENT_TABLE();
};
