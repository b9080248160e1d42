/*
 * Shows the stored items as a column of buttons and throws that column away whenever the items
 * change. ItemsUpdated repeats the two steps of the constructor: build the rows, then lay them out
 * in a new sizer. Painting is done in two layers, the inherited background and a one-pixel frame,
 * while the rows draw themselves as child windows.
 */
#include "widgets/skinned/GuiSimpleListWindow.h"

#include "widgets/skinned/GuiButton.h"
#include "widgets/skinned/ListRows.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include <algorithm>

const wxColour GuiSimpleListWindow::FRAME_COLOR(64, 64, 64);
const wxColour GuiSimpleListWindow::HOVER_TEXT_COLOR(255, 255, 255);
const wxColour GuiSimpleListWindow::ITEM_TEXT_COLOR(64, 64, 64);

namespace
{
constexpr int ROW_HEIGHT = 23;
}

wxBEGIN_EVENT_TABLE(GuiSimpleListWindow, GuiBaseListWindow)
    EVT_KILL_FOCUS(GuiSimpleListWindow::OnKillFocus)
    EVT_PAINT(GuiSimpleListWindow::OnPaint)
wxEND_EVENT_TABLE()

GuiSimpleListWindow::GuiSimpleListWindow(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : GuiBaseListWindow(parent, nullptr, wxS("gui_panel_background"), pos, size)
{
    InitializeComponents();
    DoLayout();
}

void GuiSimpleListWindow::ItemsUpdated()
{
    InitializeComponents();
    DoLayout();
}

void GuiSimpleListWindow::InitializeComponents()
{
    // The list owns the rows as their parent window, and m_rows only points to them. Destroying
    // them leaves those pointers stale, so m_rows is refilled right after.
    DestroyChildren();
    m_rows.assign(GetItemsCount(), nullptr);
    for (int i = 0; i < GetItemsCount(); ++i)
    {
        GuiButton* row = ListRows::MakeRow(this, GetItem(i).text, wxDefaultPosition, wxDefaultSize,
                                           GuiButton::IMAGE_NORMAL | GuiButton::IMAGE_OVER);
        row->Bind(wxEVT_BUTTON, &GuiSimpleListWindow::OnItemClick, this, row->GetId());
        row->Bind(wxEVT_ENTER_WINDOW, &GuiSimpleListWindow::OnMouseEnter, this, row->GetId());
        row->Bind(wxEVT_LEAVE_WINDOW, &GuiSimpleListWindow::OnMouseLeave, this, row->GetId());
        m_rows[i] = row;
    }
}

void GuiSimpleListWindow::DoLayout()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // One pixel goes to the margin on each side: a list 120 wide gets rows of 118. The lower bound
    // keeps a list narrower than 2 from asking for a negative width.
    const int width = std::max(GetSize().x - 2, 0);
    for (GuiButton* row : m_rows)
    {
        row->SetSize(wxSize(width, ROW_HEIGHT));
        // The margin of 1 keeps the rows off the outermost pixels, where OnPaint draws the frame.
        sizer->Add(row, 0, wxALL, 1);
    }
    SetSizer(sizer, true);
    sizer->SetSizeHints(this);
}

void GuiSimpleListWindow::OnItemClick(wxCommandEvent& event)
{
    SetSelection(static_cast<GuiButton*>(event.GetEventObject())->GetLabel());
    ListRows::AnnounceSelection(this, GetSelectedIndex());
    event.Skip();
}

void GuiSimpleListWindow::OnMouseEnter(wxMouseEvent& event)
{
    ListRows::StyleRow(event, HOVER_TEXT_COLOR, wxFONTWEIGHT_BOLD);
}

void GuiSimpleListWindow::OnMouseLeave(wxMouseEvent& event)
{
    ListRows::StyleRow(event, ITEM_TEXT_COLOR, wxFONTWEIGHT_NORMAL);
}

void GuiSimpleListWindow::OnKillFocus(wxFocusEvent&)
{
    Show(false);
}

// The event ends here, so an inherited paint handler does not run after this one; that is why the
// background is painted by an explicit call before the frame.
void GuiSimpleListWindow::OnPaint(wxPaintEvent&)
{
    if (!IsShown())
        return;
    wxPaintDC dc(this);
    PaintBackground(dc);
    // A rectangle is filled with the current brush. Without the transparent one the frame would
    // cover the background just painted.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(FRAME_COLOR, 1, wxPENSTYLE_SOLID));
    const wxSize size = GetSize();
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetBrush(wxNullBrush);
}
