#pragma once

#include "widgets/skinned/GuiBaseListWindow.h"

#include <vector>

class GuiButton;
class GuiImage;

// A fixed chooser of the three editors, with a small indicator above the rows. A click on a row selects its
// item and announces the item's value with a selection-changed event; the list hides itself when it loses
// the keyboard focus. Items added after construction are stored but get no row.
class GuiEditorList : public GuiBaseListWindow
{
public:
    static const wxColour HOVER_TEXT_COLOR;
    static const wxColour ITEM_TEXT_COLOR;

    GuiEditorList(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    // Does nothing: the rows are built once, in the constructor.
    void ItemsUpdated() override {}
    // Stacks the indicator and the rows and fits the list to them.
    virtual void DoLayout();
    // Builds the indicator and one row per item.
    virtual void InitializeComponents();

    GuiImage* GetIndicator() const { return m_pIndicator; }
    const std::vector<GuiButton*>& GetRows() const { return m_rows; }

private:
    void OnItemClick(wxCommandEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    GuiImage* m_pIndicator = nullptr;
    std::vector<GuiButton*> m_rows;

    wxDECLARE_EVENT_TABLE();
};
