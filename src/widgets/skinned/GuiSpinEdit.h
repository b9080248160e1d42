#pragma once

#include "widgets/skinned/GuiSkinnedPanel.h"

class GuiButton;
class wxTextCtrl;

// The integer entry of the skinned set: a single-line text field with an up and a down arrow stacked at its
// right. The value stays inside the range; the arrows, the up and down arrow keys and typing change it, and
// text that is not a number in the range is put back at once. It shows its parent's background and sends no
// event: the owner reads GetValue().
class GuiSpinEdit : public GuiSkinnedPanel
{
public:
    static const wxSize ARROW_SIZE;

    // id is the text field's window id.
    GuiSpinEdit(wxWindow* parent, int id, GuiBackgroundProvider* provider, const wxPoint& pos,
                const wxSize& size);

    int GetValue() const { return m_nValue; }
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }
    // Stores both bounds and nothing else: the value may lie outside them afterwards.
    void SetRange(int min, int max);
    // Takes a value inside the range and shows it; any other value changes nothing.
    void SetValue(int value);
    // Creates the arrows and the text field.
    virtual void InitializeComponents();
    // Sizes the text field to the width left of the arrows and puts the arrows at its right.
    virtual void DoLayout();

    wxTextCtrl* GetTextField() const { return m_pTextField; }
    GuiButton* GetUpButton() const { return m_pUpButton; }
    GuiButton* GetDownButton() const { return m_pDownButton; }

private:
    // Puts the value's text in the field without handling it as typed.
    void ShowValue();
    GuiButton* MakeArrow(const wxString& skinName, void (GuiSpinEdit::*onClick)(wxCommandEvent&));
    void OnUpClick(wxCommandEvent& event);
    void OnDownClick(wxCommandEvent& event);
    void OnEditKeyDown(wxKeyEvent& event);
    void OnTextChanged(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    int m_nValue = 0;
    int m_nMin = 0;
    int m_nMax = 10;
    bool m_bTextHandling = true;
    int m_nTextFieldId;
    GuiButton* m_pUpButton = nullptr;
    GuiButton* m_pDownButton = nullptr;
    wxTextCtrl* m_pTextField = nullptr;

    wxDECLARE_EVENT_TABLE();
};
