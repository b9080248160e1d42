/*
 * Builds the strip below the editor's text and keeps the caret display in it current. The buttons
 * have no handlers here: their clicks are command events, which travel up through the parents to
 * the editor frame. The frame reports the caret at idle time, and the panel remembers the last
 * position shown so that repeated reports cost nothing.
 */
#include "editors/xml/XmlEditorBottomPanel.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/ControlButton.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

namespace
{
const wxString XML_EDITOR_BOTTOM_SKIN = wxS("gui_main_panel");
const VK::Rect XML_EDITOR_BOTTOM_MARGINS = {2, 0, 2, 0};
const VK::Rect XML_EDITOR_BUTTON_MARGINS = {0, 0, 0, 0};
const wxSize XML_EDITOR_BUTTON_SIZE(85, 28);
const wxSize XML_EDITOR_INSERT_BUTTON_SIZE(145, 28);
constexpr int XML_EDITOR_BUTTON_BORDER = 10;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(XmlEditorBottomPanel, CBackgroundPanel)
    EVT_PAINT(XmlEditorBottomPanel::OnPaint)
wxEND_EVENT_TABLE();
// clang-format on

XmlEditorBottomPanel::XmlEditorBottomPanel(wxWindow* parent)
    : CBackgroundPanel(parent, wxID_ANY, XML_EDITOR_BOTTOM_SKIN, XML_EDITOR_BOTTOM_MARGINS)
{
    auto button = [this](int id, const wxSize& size, const wxString& skin)
    {
        return new CControlButton(this, id, wxString(), wxDefaultPosition, size, skin,
                                  XML_EDITOR_BUTTON_MARGINS);
    };
    CControlButton* ok = button(wxID_OK, XML_EDITOR_BUTTON_SIZE, "gui_button_ok");
    CControlButton* cancel = button(wxID_CANCEL, XML_EDITOR_BUTTON_SIZE, "gui_button_cancel");
    CControlButton* apply = button(wxID_APPLY, XML_EDITOR_BUTTON_SIZE, "gui_button_apply");
    CControlButton* insert =
        button(ID_INSERT_FILE_NAME, XML_EDITOR_INSERT_BUTTON_SIZE, "gui_button_xml_insert_file_name");
    // Placeholder text, replaced by the first call of SetLineAndColumn.
    m_lineColumnText = new CStaticText(this, wxID_ANY, "Ln , Col");

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(insert, 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, XML_EDITOR_BUTTON_BORDER);
    sizer->Add(m_lineColumnText, 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL,
               XML_EDITOR_BUTTON_BORDER);
    sizer->Add(XML_EDITOR_BUTTON_BORDER, XML_EDITOR_BUTTON_BORDER, 0);
    // The empty stretching spacer takes all the spare width and so pushes the buttons added after
    // it to the right edge.
    sizer->Add(0, 0, 1);
    sizer->Add(ok, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, XML_EDITOR_BUTTON_BORDER);
    sizer->Add(apply, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, XML_EDITOR_BUTTON_BORDER);
    sizer->Add(cancel, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, XML_EDITOR_BUTTON_BORDER);
    SetSizerAndFit(sizer);
}

void XmlEditorBottomPanel::SetLineAndColumn(long line, long column)
{
    // Idle events come often, so an unchanged position must not cause a new label and layout. Both
    // members start at -1, which lets the first report of 0, 0 through.
    if (line == m_line && column == m_column)
        return;
    m_lineColumnText->SetLabel(wxString::Format(GetTextString(TextId::LINE_AND_COLUMN),
                                                static_cast<int>(line + 1), static_cast<int>(column + 1)));
    m_line = line;
    m_column = column;
    // The label's width changes with its digits, for example from 9 to 10, so the sizer has to run
    // again.
    Layout();
}

wxString XmlEditorBottomPanel::GetLineAndColumnText() const
{
    return m_lineColumnText->GetLabel();
}

void XmlEditorBottomPanel::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create this object even when it draws nothing, or some platforms keep
    // the area marked for repainting.
    wxPaintDC dc(this);
    if (IsShown())
        DrawBackground(dc);
}
