#pragma once

#include "widgets/TransparentPanel.h"

class CButton;
class CStaticText;
class wxTextCtrl;

// The numeric input: a label, a small native field that takes only digits, and two skinned arrow
// buttons that step the value by one within 0 ... 2147483647. The value goes to the parent as a posted
// wxEVT_SPINCTRL after every step, on Return in the field, and when the focus leaves with a changed value.
class CSpinCtrl : public CTransparentPanel
{
public:
    // The characters that may be typed into the field.
    static const wxString sm_sQualifiedLetters;
    static constexpr int UP_ID = 5120;
    static constexpr int DOWN_ID = 5121;
    // At most this many digits can be typed.
    static constexpr int MAX_DIGITS = 4;

    CSpinCtrl(wxWindow* parent, int id, const wxString& label, int value,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // The field's number, read as far as it goes (leading blanks and a sign allowed, 0 without digits);
    // not limited to the range.
    int GetValue() const;
    // Shows the value limited to the range; sends nothing.
    void SetValue(int value);
    // Posts the current value to the parent.
    void SendEvent();

    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }
    wxTextCtrl* GetField() const { return m_pField; }
    CStaticText* GetLabelCtrl() const { return m_pLabel; }
    CButton* GetUpButton() const { return m_pUpButton; }
    CButton* GetDownButton() const { return m_pDownButton; }

protected:
    void OnPaint(wxPaintEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnEnter(wxCommandEvent& event);
    void OnFieldChar(wxKeyEvent& event);
    void OnFieldSetFocus(wxFocusEvent& event);
    void OnFieldKillFocus(wxFocusEvent& event);

private:
    // The value limited to the range, written into the field.
    void ShowValue(long long value);

    int m_nFocusValue = -1;
    wxTextCtrl* m_pField;
    CStaticText* m_pLabel;
    CButton* m_pUpButton;
    CButton* m_pDownButton;
    const int m_nMaximum = 2147483647;
    const int m_nMinimum = 0;

    wxDECLARE_EVENT_TABLE();
};
