/*
 * Creates the tools, lines them up on the strip and tracks the state that decides which can be
 * used. The frame drives it through the setters, while a click on the mode tool flips the selected
 * editor here first and then tells the parent by a queued event. The selected editor and the
 * basic-editor flag together decide whether a click may switch. XML availability is stored
 * separately from the read-only state, so that leaving read-only does not enable an XML tool that
 * was turned off.
 */
#include "app/frame/ThemeToolBar.h"

#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/PhoneModels.h"
#include "widgets/MenuItem.h"
#include "widgets/PopupPreviewHandler.h"
#include "widgets/SelectButton.h"
#include "widgets/ToolMenu.h"
#include "widgets/ZoomingButton.h"

#include <wx/settings.h>

#include <memory>

namespace
{
// The same numbers as the page indexes in CThemePanel2; the switch event carries them to the
// parent, so the two must agree.
constexpr int BASIC_EDITOR = 0;
constexpr int ADVANCED_EDITOR = 1;
const wxSize PHONE_SELECTOR_SIZE(169, 32);
// Stands in when the system reports no usable width, as GetMetric returns -1 for a metric it
// cannot supply.
constexpr int SCROLL_BAR_WIDTH = 16;

// The three image names of a tool: small, large (while zooming) and disabled.
wxString Small(const wxString& image)
{
    return image + wxS("_s");
}
wxString Large(const wxString& image)
{
    return image + wxS("_l");
}
wxString Disabled(const wxString& image)
{
    // Builds on the small image's name: "gui_icon_xml" becomes "gui_icon_xml_s_disabled".
    // SetSelectedEditor spells out names of this pattern in full, so a changed suffix must be
    // changed there too.
    return image + wxS("_s_disabled");
}

void GiveHoverHandler(CButton* tool, wxWindow* bar)
{
    // Each tool owns a handler of its own, handed over through the unique pointer.
    tool->SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(bar, -1, -1));
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CThemeToolBar, CToolBar)
    EVT_BUTTON(CThemeToolBar::ID_EDITOR_MODE, CThemeToolBar::OnEditorChange)
    EVT_BUTTON(CThemeToolBar::ID_XML_EDITOR, CThemeToolBar::OnEditXml)
wxEND_EVENT_TABLE();
// clang-format on

CThemeToolBar::CThemeToolBar(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CToolBar(parent, wxID_ANY, pos, size, L"toolbar", VK::Rect{0, 0, 0, 0})
{
    // These calls only create the windows. Their order on the strip comes from the AddControl
    // calls further down, where the mode tool precedes the tools menu although it is created after
    // it.
    m_pNewButton = AddTool(wxID_NEW, wxS("gui_icon_new"), 529);
    m_pOpenButton = AddTool(ID_OPEN, wxS("gui_icon_folder"), 820);
    m_pSaveButton = AddTool(ID_SAVE, wxS("gui_icon_save"), 821);
    m_pSaveAsButton = AddTool(ID_SAVE_AS, wxS("gui_icon_save_as"), 822);
    m_pToolsMenu = new CToolMenu(this, wxID_ANY, TOOLS_AND_SETTINGS_MENU_ITEMS, Small(wxS("gui_icon_tools")),
                                 Large(wxS("gui_icon_tools")), Disabled(wxS("gui_icon_tools")));
    m_pToolsMenu->SetToolTip(GetTextString(TextId::TOOLS_AND_SETTINGS));
    m_pModeButton = AddTool(ID_EDITOR_MODE, wxS("gui_icon_basket"), 891);
    m_pXmlButton = AddTool(ID_XML_EDITOR, wxS("gui_icon_xml"), 818);
    m_pUploadButton = AddTool(ID_PHONE_UPLOAD, wxS("gui_icon_upload"), 941);
    m_pExportMenu = new CToolMenu(this, wxID_ANY, SYMBIAN_SIGNING_ITEMS, Small(wxS("gui_icon_export")),
                                  Large(wxS("gui_icon_export")), Disabled(wxS("gui_icon_export")));
    m_pExportMenu->SetToolTip(GetTextString(TextId::EXPORT_FOR_PHONE));
    GiveHoverHandler(m_pExportMenu, this);
    m_pPhoneInfoButton = AddTool(ID_PHONE_INFO, wxS("gui_icon_info"), 942);
    m_pPhoneSelector = new CSelectButton(
        this, ID_PHONE_SELECTOR, CPhoneModels::GetPhoneNames(), wxDefaultPosition, PHONE_SELECTOR_SIZE,
        CSelectButton::STYLE_SORTED, wxS("gui_toolbar_phone_selection_background"), VK::Rect{4, 4, 28, 4});
    m_pPhoneSelector->SetToolTip(GetTextString(TextId::CHANGE_PHONE_PROFILE));
    GiveHoverHandler(m_pPhoneSelector, this);

    for (wxWindow* tool : {m_pNewButton, m_pOpenButton, m_pSaveButton, m_pSaveAsButton})
        AddControl(tool);
    AddSeparator();
    AddControl(m_pModeButton);
    AddControl(m_pXmlButton);
    AddSeparator();
    AddControl(m_pToolsMenu);
    AddControl(m_pUploadButton);
    AddControl(m_pExportMenu);
    AddDynamicSpace();
    AddControl(m_pPhoneInfoButton);
    AddSeparator();
    AddControl(m_pPhoneSelector);
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    AddSpace(scrollBar > 0 ? scrollBar : SCROLL_BAR_WIDTH);
    // Runs once everything has been added, so that the layout takes in all the controls and
    // spaces.
    DoLayout();
}

CZoomingButton* CThemeToolBar::AddTool(int id, const wxString& image, int tipText)
{
    // The new tool is a child of the bar but has no place in the row until the caller passes it to
    // AddControl.
    auto* tool = new CZoomingButton(this, id, Small(image), Large(image), Disabled(image));
    tool->SetToolTip(GetTextString(tipText));
    GiveHoverHandler(tool, this);
    return tool;
}

wxWindow* CThemeToolBar::GetTool(int id) const
{
    // The element type is written out because the phone selector is of another class than the
    // other tools, which rules out deduction. Both menus are left out: they are created with
    // wxID_ANY and have their own getters. ID_EDITOR_SWITCH gives null, as it names an event and
    // not a tool.
    for (wxWindow* tool : std::initializer_list<wxWindow*>{
             m_pNewButton, m_pOpenButton, m_pSaveButton, m_pSaveAsButton, m_pModeButton, m_pXmlButton,
             m_pUploadButton, m_pPhoneInfoButton, m_pPhoneSelector})
    {
        if (tool->GetId() == id)
            return tool;
    }
    return nullptr;
}

void CThemeToolBar::SetSelectedPhone(int phone)
{
    // With three models, 0 to 2 are accepted, while -1 and 3 leave the selection as it was. A
    // selection once made therefore cannot be cleared here.
    if (phone < 0 || phone >= static_cast<int>(CPhoneModels::GetPhoneNames().size()))
        return;
    // Nothing else in the class writes this field, so a choice made by the user in the selector
    // reaches GetSelectedPhone only when this method is called.
    m_nSelectedPhone = phone;
    m_pPhoneSelector->SetSelection(phone);
}

void CThemeToolBar::SetSelectedEditor(int editor)
{
    if (editor == BASIC_EDITOR)
    {
        // The constructor gives the tool this same image, which fits m_nSelectedEditor starting at
        // 0.
        m_pModeButton->SetBitmap(wxS("gui_icon_basket_s"), wxS("gui_icon_basket_l"),
                                 wxS("gui_icon_basket_s_disabled"));
        m_pModeButton->SetToolTip(GetTextString(TextId::ADVANCED_EDITOR));
    }
    else if (editor == ADVANCED_EDITOR)
    {
        m_pModeButton->SetBitmap(wxS("gui_icon_hat_s"), wxS("gui_icon_hat_l"),
                                 wxS("gui_icon_hat_s_disabled"));
        m_pModeButton->SetToolTip(GetTextString(TextId::WIZARD));
    }
    else
        return;
    // Reached for 0 and 1 only, so the field never holds another value.
    m_nSelectedEditor = editor;
}

void CThemeToolBar::ShowBasicEditor(bool show)
{
    m_bShowBasicEditor = show;
    // This changes the tool alone and sends no event, so the caller has to turn the page itself. A
    // later call with true does not go back to the basic editor.
    if (!show && m_nSelectedEditor == BASIC_EDITOR)
        SetSelectedEditor(ADVANCED_EDITOR);
    // Overrides an earlier EnableModeButton; whichever of the two is called last decides.
    m_pModeButton->Enable(show);
}

void CThemeToolBar::EnableModeButton(bool enable)
{
    m_pModeButton->Enable(enable);
}

void CThemeToolBar::EnableXMLEditor(bool enable)
{
    // Kept for SetReadOnly: after EnableXMLEditor(false), turning read-only on and off again
    // leaves the tool disabled.
    m_bXmlEditorAvailable = enable;
    m_pXmlButton->Enable(enable);
}

void CThemeToolBar::EnablePhoneUpload(bool enable)
{
    m_pUploadButton->Enable(enable);
}

void CThemeToolBar::EnableExportForPhone(bool enable)
{
    m_pExportMenu->Enable(enable);
}

void CThemeToolBar::EnableThemePublish(bool)
{
}

void CThemeToolBar::CheckSetting(int id, bool checked)
{
    m_pToolsMenu->SetItemChecked(id, checked);
}

bool CThemeToolBar::GetSetting(int id) const
{
    return m_pToolsMenu->GetItemChecked(id);
}

void CThemeToolBar::EnableToolOrSetting(int id, bool enable)
{
    m_pToolsMenu->EnableItem(id, enable);
}

void CThemeToolBar::CheckedSisPackaging(int id, bool)
{
    // The range test and the loop rely on the signing ids being consecutive.
    if (id < ID_DEFAULT_CERTIFICATE || id > ID_EXPRESS_SIGNING)
        return;
    // Works like a radio group: for 182, items 181 and 183 are unchecked and 182 is checked. The
    // bool is not used, so the chosen method ends up checked even when false is passed.
    for (int method = ID_DEFAULT_CERTIFICATE; method <= ID_EXPRESS_SIGNING; ++method)
        m_pExportMenu->SetItemChecked(method, method == id);
}

void CThemeToolBar::EnablePhoneInfo()
{
    m_pPhoneInfoButton->Enable(true);
    m_pPhoneInfoButton->PokeToEnable();
}

void CThemeToolBar::DisablePhoneInfo()
{
    m_pPhoneInfoButton->Enable(false);
}

void CThemeToolBar::SelectPhoneInfo(bool select)
{
    m_pPhoneInfoButton->ZoomIn(select);
}

void CThemeToolBar::SetReadOnly(bool readOnly)
{
    m_bReadOnly = readOnly;
    m_pSaveButton->Enable(!readOnly);
    m_pSaveAsButton->Enable(!readOnly);
    m_pXmlButton->Enable(!readOnly && m_bXmlEditorAvailable);
    m_pToolsMenu->Enable(!readOnly);
    // Unlike XML availability, an earlier EnablePhoneUpload(false) is not remembered, so to hold
    // it must follow SetReadOnly(false).
    m_pUploadButton->Enable(!readOnly);
}

void CThemeToolBar::OnEditorChange(wxCommandEvent&)
{
    int editor;
    // Without a basic editor a click in the advanced editor has nowhere to go and sends nothing.
    if (m_nSelectedEditor == BASIC_EDITOR)
        editor = ADVANCED_EDITOR;
    else if (m_nSelectedEditor == ADVANCED_EDITOR && m_bShowBasicEditor)
        editor = BASIC_EDITOR;
    else
        return;
    SetSelectedEditor(editor);
    // The queue takes ownership of the event and delivers it after this handler has returned, when
    // GetSelectedEditor already gives the new editor.
    wxQueueEvent(GetParent(), new CSelectionChangedEvent(wxEVT_SELECTION_CHANGED, ID_EDITOR_SWITCH, editor));
}

void CThemeToolBar::OnEditXml(wxCommandEvent& event)
{
    // Lets the command travel on to the parent window; a handled event would stop here.
    event.Skip();
}
