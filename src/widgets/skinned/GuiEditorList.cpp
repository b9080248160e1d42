/*
 * Builds a chooser whose three entries are fixed in the constructor: the items are stored first,
 * then turned into row buttons, then stacked under the indicator. The rows report clicks and
 * hovering to handlers of the list. A click travels from the row's label to the selection kept by
 * the base list, and from there out as an announcement.
 */
#include "widgets/skinned/GuiEditorList.h"

#include "widgets/skinned/GuiButton.h"
#include "widgets/skinned/GuiImage.h"
#include "widgets/skinned/ListRows.h"

#include <wx/sizer.h>

const wxColour GuiEditorList::HOVER_TEXT_COLOR(48, 138, 43);
const wxColour GuiEditorList::ITEM_TEXT_COLOR(64, 64, 64);

namespace
{
const wxSize INDICATOR_SIZE(11, 6);
const wxSize ROW_SIZE(157, 23);
} // namespace

wxBEGIN_EVENT_TABLE(GuiEditorList, GuiBaseListWindow)
    EVT_KILL_FOCUS(GuiEditorList::OnKillFocus)
wxEND_EVENT_TABLE()

GuiEditorList::GuiEditorList(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : GuiBaseListWindow(parent, nullptr, wxS("gui_editor_list_background"), pos, size)
{
    AddItem(0, wxS("Advanced Editor"));
    AddItem(1, wxS("Basic Generator"));
    AddItem(2, wxS("XML Editor"));
    // The rows are made from the items stored so far, and DoLayout needs the windows made here, so
    // the order of these steps is fixed. Both calls are virtual, but from a constructor they run
    // this class's versions, not those of a subclass.
    InitializeComponents();
    DoLayout();
}

void GuiEditorList::InitializeComponents()
{
    m_pIndicator = new GuiImage(this, wxS("gui_editor_list_indicator"), wxDefaultPosition, wxDefaultSize);
    m_pIndicator->SetBackgroundProvider(this);
    m_rows.assign(GetItemsCount(), nullptr);
    for (int i = 0; i < GetItemsCount(); ++i)
    {
        GuiButton* row = ListRows::MakeRow(this, GetItem(i).text, wxDefaultPosition, wxDefaultSize,
                                           GuiButton::IMAGE_NORMAL);
        row->Bind(wxEVT_BUTTON, &GuiEditorList::OnItemClick, this, row->GetId());
        row->Bind(wxEVT_ENTER_WINDOW, &GuiEditorList::OnMouseEnter, this, row->GetId());
        row->Bind(wxEVT_LEAVE_WINDOW, &GuiEditorList::OnMouseLeave, this, row->GetId());
        m_rows[i] = row;
    }
}

void GuiEditorList::DoLayout()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The indicator's size is also its smallest: the sizer keeps it.
    m_pIndicator->SetInitialSize(INDICATOR_SIZE);
    sizer->Add(m_pIndicator, 0, wxLEFT | wxTOP | wxBOTTOM, 7);
    for (GuiButton* row : m_rows)
    {
        row->SetSize(ROW_SIZE);
        sizer->Add(row, 0, wxLEFT | wxRIGHT, 15);
    }
    SetSizer(sizer, true);
    sizer->SetSizeHints(this);
}

void GuiEditorList::OnItemClick(wxCommandEvent& event)
{
    // The label is all that tells SetSelection which item was clicked. The selection comes first
    // because the next line reads it back.
    SetSelection(static_cast<GuiButton*>(event.GetEventObject())->GetLabel());
    ListRows::AnnounceSelection(this, GetSelectedValue());
    event.Skip();
}

void GuiEditorList::OnMouseEnter(wxMouseEvent& event)
{
    ListRows::StyleRow(event, HOVER_TEXT_COLOR, wxFONTWEIGHT_BOLD);
}

void GuiEditorList::OnMouseLeave(wxMouseEvent& event)
{
    ListRows::StyleRow(event, ITEM_TEXT_COLOR, wxFONTWEIGHT_NORMAL);
}

void GuiEditorList::OnKillFocus(wxFocusEvent&)
{
    // Hiding keeps the window with its rows and selection, so it can be shown again without a
    // rebuild.
    Show(false);
}
