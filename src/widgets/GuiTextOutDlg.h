#pragma once

#include "widgets/Dialog.h"

class wxTextCtrl;

// A modal report: read-only text in a fixed-width font, with Save to file (136) and Close (137).
class GuiTextOutDlg : public CDialog
{
public:
    static constexpr int ID_SAVE = 136;
    static constexpr int ID_CLOSE = 137;

    GuiTextOutDlg(wxWindow* parent, const wxString& text, const wxString& title, long flags);

    // Writes the report to path, replacing an existing file only once the whole text is written.
    bool SaveToFile(const wxString& path) const;
    wxString GetText() const;

protected:
    void OnButtonSaveToFile(wxCommandEvent& event);
    void OnButtonClose(wxCommandEvent& event);

private:
    wxTextCtrl* m_pText;

    wxDECLARE_CLASS(GuiTextOutDlg);
    wxDECLARE_EVENT_TABLE();
};
