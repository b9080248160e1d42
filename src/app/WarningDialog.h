#pragma once

#include "host/UserMessages.h"
#include "widgets/Dialog.h"

#include <wx/font.h>

class CCheckBox;
class CSelectionChangedEvent;

// The modal warning shown before saving a theme the phone cannot use directly (with a choice of export
// methods) and before packaging an S60 theme (with a link). Its message is wrapped into lines; a ticked
// "Don't show this again." box stores the dialog's configuration key when the dialog is accepted.
// Modal results: 4 OK, 178 the link, 181 to 183 an export method (16 any other item), wxID_CANCEL the close
// button or Escape.
class CWarningDialog : public CDialog
{
public:
    static constexpr int LEFT_MARGIN = 20;
    static constexpr int RIGHT_MARGIN = 20;
    static constexpr int DONT_SHOW_AGAIN = 1;
    // Dialog ids, which choose the configuration key.
    static constexpr int ID_TDF_WARNING = 179;
    static constexpr int ID_SIS_WARNING = 180;
    static constexpr int ID_LINK = 178;
    static constexpr int ID_DONT_SHOW = 5103;
    static constexpr int RESULT_OK = 4;
    static constexpr int RESULT_OTHER = static_cast<int>(EMessageAnswer::Cancel);
    static constexpr int RESULT_FIRST_CHOICE = 181;

    // The link form: a link-like button labelled linkText.
    CWarningDialog(wxWindow* parent, int id, const wxString& linkText, const wxString& caption,
                   const wxString& message, const wxPoint& pos, const wxSize& size, bool unshaped);
    // The choice form: an "Export Theme »" button with the three export methods.
    CWarningDialog(wxWindow* parent, int id, const wxString& caption, const wxString& message,
                   const wxPoint& pos, const wxSize& size, bool unshaped);

    // Shows the link form (empty linkText: the choice form) over parent, centred, at the size its layout needs,
    // and answers its modal result.
    static int ShowWarning(wxWindow* parent, int id, const wxString& linkText, const wxString& caption,
                           const wxString& message);

    // Writes mode to "DontShowTdfWarning" (id 179) or "DontShowSisWarning" (id 180); other ids write nothing.
    void SetDontShowAgainMode(int mode);
    // The first line of text that fits the dialog's width less the margins.
    wxString FitText(const wxString& text) const;
    // The first line of text within limit pixels, measured in font: it ends after a line feed, or after the
    // blank before the first word that no longer fits. A first word that alone is wider than the limit forms
    // a line of its own; the text after the last blank is not measured.
    static wxString FitLine(const wxString& text, int limit, const wxWindow* window, const wxFont& font);
    // The modal result of an item index of the choice button.
    static int ChoiceResult(int index);

    CCheckBox* GetDontShowCheckBox() const { return m_pDontShowCheckBox; }

private:
    void Layout(const wxString& message, const wxString& buttonText, bool choice);
    void Finish(int result);
    void OnOk(wxCommandEvent& event);
    void OnLink(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSelectionChanged(CSelectionChangedEvent& event);
    void OnCharHook(wxKeyEvent& event);

    int m_nWarningId;
    CCheckBox* m_pDontShowCheckBox = nullptr;
    wxFont m_font;

    wxDECLARE_EVENT_TABLE();
};
