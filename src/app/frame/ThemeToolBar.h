#pragma once

#include "widgets/ToolBar.h"

class CSelectButton;
class CToolMenu;
class CZoomingButton;

// The strip of skinned tools across the top of the main frame: the file commands, the switch between the
// basic and the advanced editor, the XML editor, the tools-and-settings menu, the upload to a phone, the
// export menu, the phone information and the phone-model selector. Each tool sends a command with a fixed
// window id up to the frame, which carries it out and sets the tools' states through the operations below.
class CThemeToolBar : public CToolBar
{
public:
    static constexpr int DEFAULT_HEIGHT = 45;
    // Window ids of the tools, which the frame's event table matches.
    static constexpr int ID_OPEN = 117;
    static constexpr int ID_SAVE = 118;
    static constexpr int ID_SAVE_AS = 119;
    static constexpr int ID_PHONE_SELECTOR = 138;
    static constexpr int ID_EDITOR_SWITCH = 139;
    static constexpr int ID_XML_EDITOR = 165;
    static constexpr int ID_PHONE_INFO = 172;
    static constexpr int ID_EDITOR_MODE = 176;
    static constexpr int ID_PHONE_UPLOAD = 197;
    // The export menu's signing methods.
    static constexpr int ID_DEFAULT_CERTIFICATE = 181;
    static constexpr int ID_OWN_CERTIFICATE = 182;
    static constexpr int ID_EXPRESS_SIGNING = 183;

    CThemeToolBar(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    // Shows that model in the phone selector; no event is sent.
    void SetSelectedPhone(int phone);
    // 0 when the basic editor is shown, 1 the advanced one; the mode tool offers the other one. Other values
    // change nothing.
    void SetSelectedEditor(int editor);
    // Whether the model has a basic editor; without one the advanced editor is selected.
    void ShowBasicEditor(bool show);
    void EnableModeButton(bool enable);
    void EnableXMLEditor(bool enable);
    void EnablePhoneUpload(bool enable);
    void EnableExportForPhone(bool enable);
    // The theme-publish tool is never created: nothing happens.
    void EnableThemePublish(bool enable);
    // The check mark of an item of the tools-and-settings menu; ids the menu does not hold are ignored.
    void CheckSetting(int id, bool checked);
    bool GetSetting(int id) const;
    void EnableToolOrSetting(int id, bool enable);
    // Checks that signing method (181 to 183) in the export menu and unchecks the others.
    void CheckedSisPackaging(int id, bool checked);
    void EnablePhoneInfo();
    void DisablePhoneInfo();
    // Holds the phone-information tool fully zoomed (true) or lets it shrink back (false).
    void SelectPhoneInfo(bool select);
    // Read-only themes cannot be saved, edited as XML, changed through the tools menu or uploaded.
    void SetReadOnly(bool readOnly);

    int GetSelectedPhone() const { return m_nSelectedPhone; }
    int GetSelectedEditor() const { return m_nSelectedEditor; }
    bool IsBasicEditorShown() const { return m_bShowBasicEditor; }
    bool IsReadOnly() const { return m_bReadOnly; }
    // The tool with that window id (also the two menus' buttons: see GetToolsMenu, GetExportMenu).
    wxWindow* GetTool(int id) const;
    CToolMenu* GetToolsMenu() const { return m_pToolsMenu; }
    CToolMenu* GetExportMenu() const { return m_pExportMenu; }
    CSelectButton* GetPhoneSelector() const { return m_pPhoneSelector; }
    CZoomingButton* GetModeButton() const { return m_pModeButton; }

private:
    CZoomingButton* AddTool(int id, const wxString& image, int tipText);
    void OnEditorChange(wxCommandEvent& event);
    void OnEditXml(wxCommandEvent& event);

    int m_nSelectedEditor = 0;
    bool m_bShowBasicEditor = true;
    bool m_bXmlEditorAvailable = true;
    CZoomingButton* m_pNewButton;
    CZoomingButton* m_pOpenButton;
    CZoomingButton* m_pSaveButton;
    CZoomingButton* m_pSaveAsButton;
    CToolMenu* m_pToolsMenu;
    CZoomingButton* m_pModeButton;
    CZoomingButton* m_pXmlButton;
    CZoomingButton* m_pUploadButton;
    CToolMenu* m_pExportMenu;
    CZoomingButton* m_pPhoneInfoButton;
    CSelectButton* m_pPhoneSelector;
    bool m_bReadOnly = false;
    int m_nSelectedPhone = -1;

    wxDECLARE_EVENT_TABLE();
};
