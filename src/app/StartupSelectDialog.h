#pragma once

#include "widgets/Dialog.h"

class CCheckBox;

// The question the main frame asks when no start-up mode is stored: build the theme with the wizard (the
// basic editor) or edit it in the advanced editor, and whether to keep that choice. The modal result is the
// chosen mode (1 wizard, 2 advanced editor), or wxID_CANCEL when Escape ends it.
class CStartupSelectDialog : public CDialog
{
public:
    static constexpr int ID_WIZARD = 175;
    static constexpr int ID_EDITOR = 176;
    static constexpr int ID_ALWAYS = 177;

    explicit CStartupSelectDialog(wxWindow* parent);

    // Stores mode as the integer "StartupMode" in "/Default".
    void SetDefaultMode(int mode);
    CCheckBox* GetAlwaysCheckBox() const { return m_pAlwaysCheckBox; }

private:
    void Choose(int mode);
    void OnWizard(wxCommandEvent& event);
    void OnEditor(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    CCheckBox* m_pAlwaysCheckBox;

    wxDECLARE_EVENT_TABLE();
};
