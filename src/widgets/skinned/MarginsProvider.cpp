/*
 * Stores nine-slice margins under image names in one static map, which InitMargins fills and
 * GetMarginOf reads.
 */
#include "widgets/skinned/MarginsProvider.h"

MarginsSet MarginsProvider::m_marginsSet;

void MarginsProvider::InitMargins()
{
    // SetMargin overwrites, so a name looked up before this ran, and entered without margins, gets
    // its proper ones now.
    SetMargin(wxS("gui_tab_button_normal"), {4, 0, 4, 0});
    SetMargin(wxS("gui_tab_button_disabled"), {4, 0, 4, 0});
    SetMargin(wxS("gui_tab_button_over"), {4, 0, 4, 0});
    SetMargin(wxS("gui_caption_panel"), {92, 0, 54, 41});
    SetMargin(wxS("gui_buttonpanel_background"), {1, 0, 4, 44});
    SetMargin(wxS("gui_dialog_button_normal"), {6, 0, 13, 22});
    SetMargin(wxS("gui_editor_list_background"), {1, 1, 3, 147});
    SetMargin(wxS("gui_control_button_normal"), {6, 2, 62, 24});
    SetMargin(wxS("gui_control_button_disabled"), {6, 2, 62, 24});
    SetMargin(wxS("gui_hints_panel"), {11, 0, 11, 11});
}

VK::Rect MarginsProvider::GetMarginOf(const wxString& name)
{
    // The lookup can insert, so even reading changes the shared map.
    return m_marginsSet[name];
}

void MarginsProvider::SetMargin(const wxString& name, VK::Rect margins)
{
    m_marginsSet[name] = margins;
}
