#pragma once

#include "widgets/Dialog.h"

#include <wx/arrstr.h>

class CTheme;
class XmlEditorBottomPanel;
class XmlEditorResultList;
class XmlEditorTextCtrl;

// The modal dialog in which the user edits the theme's XML as text. The theme's format decides which
// validator the text control gets; Apply and OK run it, and a validator that accepts the text has applied
// it to the theme. For formats without a validator the text can be read and edited but only Cancel closes.
class XmlEditorFrame : public CDialog
{
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 600;
    static constexpr int BOTTOM_PANEL_HEIGHT = 50;
    static constexpr int RESULT_LIST_HEIGHT = 100;

    // style and title are not used: the dialog has no title-bar close button and shows the file name.
    XmlEditorFrame(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos, const wxSize& size,
                   long style, const wxString& title);

    // Binds the editor to the theme: loads its XML and attaches the validator of its format.
    void SetTheme(CTheme* theme);
    // The document's file name (without folder) that the caption shows.
    void SetFileName(const wxString& name);
    // Shows the entries in the result list, or hides the list when there are none.
    void SetWarnings(const wxArrayString& warnings);
    // Loads the theme's current XML, then shows or hides the dialog.
    bool Show(bool show = true) override;

    void UpdateFrameCaption();
    void InitLayout();

    CTheme* GetTheme() const { return m_theme; }
    // Whether the text changed since the editor was built (loading the theme's XML counts).
    bool IsXmlChanged() const { return m_xmlChanged; }
    XmlEditorTextCtrl* GetTextCtrl() const { return m_textCtrl; }
    XmlEditorResultList* GetResultList() const { return m_resultList; }
    XmlEditorBottomPanel* GetBottomPanel() const { return m_bottomPanel; }

private:
    // Runs the text control's validator quietly; false when there is none or it refuses the text.
    bool ValidateQuietly(bool& hasValidator);
    void AnnounceApplied();

    void OnInsertFileName(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnModified(wxNotifyEvent& event);

    CTheme* m_theme;
    wxString m_fileName;
    XmlEditorTextCtrl* m_textCtrl = nullptr;
    XmlEditorBottomPanel* m_bottomPanel = nullptr;
    XmlEditorResultList* m_resultList = nullptr;
    bool m_xmlChanged = false;

    wxDECLARE_EVENT_TABLE();
};
