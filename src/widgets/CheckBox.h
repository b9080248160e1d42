#pragma once

#include "foundation/Margins.h"
#include "widgets/TransparentPanel.h"

class CButton;

// A skinned check box: a box button drawn from "<box skin>_checked_..." or "<box skin>_unchecked_..."
// ("_normal", "_over", "_disabled") and the label beside it. A click on the box or the label toggles
// it and sends wxEVT_COMMAND_CHECKBOX_CLICKED with the new state; so does the space bar while the check box
// holds the keyboard focus, which its focus mark around box and label shows.
class CCheckBox : public CTransparentPanel
{
public:
    // The standard size of the box.
    static const wxSize BUTTON_SIZE;
    // The window id of the box (and of the label) inside the check box.
    static constexpr int BOX_BUTTON_ID = 131;

    CCheckBox(wxWindow* parent, int id, const wxString& label, const wxPoint& pos, const wxSize& size,
              const wxString& boxSkin, const VK::Rect& margins, const wxSize& boxSize = BUTTON_SIZE);

    bool GetValue() const { return m_bChecked; }
    bool IsChecked() const { return m_bChecked; }
    // Sets the state without sending an event.
    void SetValue(bool checked);

    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override;
    bool SetForegroundColour(const wxColour& colour) override;

    CButton* GetBoxButton() const { return m_pBox; }

protected:
    void OnButton(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void DoPaint(wxMemoryDC& dc, wxPoint at) override;

private:
    void ArrangeChildren();
    wxString BoxSkinName() const;

    CButton* m_pBox;
    CButton* m_pLabel;
    wxString m_boxSkin;
    VK::Rect m_boxMargins;
    wxSize m_defaultSize;
    bool m_bChecked = false;

    wxDECLARE_EVENT_TABLE();
};
