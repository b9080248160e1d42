#pragma once

#include "widgets/skinned/GuiBaseListWindow.h"

#include <vector>

class GuiButton;

// A drop-down style list: one skinned row per item as wide as the list, in a thin dark frame, rebuilt after
// every added item. A click on a row selects its item and announces the selected position with a
// selection-changed event; the list hides itself when it loses the keyboard focus.
class GuiSimpleListWindow : public GuiBaseListWindow
{
public:
    static const wxColour FRAME_COLOR;
    static const wxColour HOVER_TEXT_COLOR;
    static const wxColour ITEM_TEXT_COLOR;

    GuiSimpleListWindow(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    void ItemsUpdated() override;
    // Stacks the rows, each as wide as the list less 2 and 23 high, and fits the list's height to them.
    virtual void DoLayout();
    // Builds one row per item, destroying the rows of the previous build.
    virtual void InitializeComponents();

    const std::vector<GuiButton*>& GetRows() const { return m_rows; }

private:
    void OnItemClick(wxCommandEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnPaint(wxPaintEvent& event);

    std::vector<GuiButton*> m_rows;

    wxDECLARE_EVENT_TABLE();
};
