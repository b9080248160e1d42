#include "editors/xml/XmlEditorBottomPanel.h"

#include "foundation/Texts.h"
#include "widgets/ControlButton.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

namespace
{
const wxString BOTTOM_PANEL_SKIN = wxS("gui_main_panel");
const VK::Rect BOTTOM_PANEL_MARGINS = {2, 0, 2, 0};
const VK::Rect BUTTON_MARGINS = {0, 0, 0, 0};
const wxSize BUTTON_SIZE(85, 28);
const wxSize INSERT_BUTTON_SIZE(145, 28);
constexpr int BORDER = 10;
constexpr unsigned long TEXT_LINE_AND_COLUMN = 735;
} // namespace

wxBEGIN_EVENT_TABLE(XmlEditorBottomPanel, CBackgroundPanel)
    EVT_PAINT(XmlEditorBottomPanel::OnPaint)
wxEND_EVENT_TABLE()

XmlEditorBottomPanel::XmlEditorBottomPanel(wxWindow* parent)
    : CBackgroundPanel(parent, wxID_ANY, BOTTOM_PANEL_SKIN, BOTTOM_PANEL_MARGINS)
{
    auto button = [this](int id, const wxSize& size, const wxString& skin)
    { return new CControlButton(this, id, wxString(), wxDefaultPosition, size, skin, BUTTON_MARGINS); };
    CControlButton* ok = button(wxID_OK, BUTTON_SIZE, "gui_button_ok");
    CControlButton* cancel = button(wxID_CANCEL, BUTTON_SIZE, "gui_button_cancel");
    CControlButton* apply = button(wxID_APPLY, BUTTON_SIZE, "gui_button_apply");
    CControlButton* insert = button(ID_INSERT_FILE_NAME, INSERT_BUTTON_SIZE, "gui_button_xml_insert_file_name");
    m_lineColumnText = new CStaticText(this, wxID_ANY, "Ln , Col");

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(insert, 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, BORDER);
    sizer->Add(m_lineColumnText, 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, BORDER);
    sizer->Add(BORDER, BORDER, 0);
    sizer->Add(0, 0, 1);
    sizer->Add(ok, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, BORDER);
    sizer->Add(apply, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, BORDER);
    sizer->Add(cancel, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, BORDER);
    SetSizerAndFit(sizer);
}

void XmlEditorBottomPanel::SetLineAndColumn(long line, long column)
{
    if (line == m_line && column == m_column)
        return;
    m_lineColumnText->SetLabel(wxString::Format(GetTextString(TEXT_LINE_AND_COLUMN), static_cast<int>(line + 1),
                                               static_cast<int>(column + 1)));
    m_line = line;
    m_column = column;
    Layout();
}

wxString XmlEditorBottomPanel::GetLineAndColumnText() const
{
    return m_lineColumnText->GetLabel();
}

void XmlEditorBottomPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (IsShown())
        DrawBackground(dc);
}
