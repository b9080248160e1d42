#pragma once

#include "widgets/ToolBar.h"

#include <vector>

class CButton;
class CTextCtrl;

// One tab button of a service tool bar: its window id and the id of its label in the text table.
struct CVornToolBarButton
{
    int id;
    int textId;
};

// The bar across the top of the library and community panels: an optional row of tab buttons on the left,
// one drawn as active, and the search field with its cancel-search button on the right. Clicks and the
// search field's Return travel to the panel that owns the bar.
class CVornToolBar : public CToolBar
{
public:
    enum
    {
        ID_SEARCH_FIELD = 217,
        ID_CANCEL_SEARCH = 239,
    };
    static const wxString TOOLBAR_FONT_NAME;
    static constexpr int TOOLBAR_FONT_SIZE = 13;
    static constexpr int SIDE_OFFSET = 8;
    static constexpr int BETWEEN_OFFSET = 16;
    static const wxSize EDIT_SIZE;

    // buttons may be null with count 0: a bar with the search field only.
    CVornToolBar(wxWindow* parent, const CVornToolBarButton* buttons, int count, const wxPoint& pos,
                 const wxSize& size);

    // Draws the tab button with that window id as active and every other one as inactive.
    void SetActiveButton(int id);
    // Shows or hides every tab button with that window id.
    void ShowButton(int id, bool show);
    // Enables or disables the cancel-search button; it stays visible.
    void ShowCancelSearchButton(bool enable);
    void SetQuery(const wxString& query);
    wxString GetQuery() const;

    const std::vector<CButton*>& GetButtons() const { return _buttons; }
    CButton* GetCancelSearchButton() const { return _cancelSearchButton; }
    CTextCtrl* GetSearchField() const { return _searchField; }

private:
    std::vector<CButton*> _buttons;
    CButton* _cancelSearchButton;
    CTextCtrl* _searchField;
};
