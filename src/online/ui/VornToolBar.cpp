/*
 * Builds a bar of text tabs, a stretch of free space, and a search field with a cancel button laid
 * over its end. The constructor creates every control and lays the bar out once; the methods after
 * it only change the look or state of those controls. The tabs are kept in one list and found by
 * window id, and which of them is active is recorded nowhere but in their colours and bitmaps.
 */
#include "online/ui/VornToolBar.h"

#include "foundation/Texts.h"
#include "widgets/Button.h"
#include "widgets/GuiToolbox.h"
#include "widgets/TextCtrlWithUndo.h"

#include <wx/settings.h>

namespace
{
constexpr VK::Rect UNSTRETCHED{0, 0, 0, 0};
// The tab buttons' flags, and the cancel-search button's (with its disabled and mouse-over images).
constexpr long TOOL_TAB_FLAGS = 0x80;
constexpr long CANCEL_BUTTON_FLAGS = 0x80 | CButton::FLAG_OVER_IMAGE | CButton::FLAG_DISABLED_IMAGE;
// The cancel-search button stands this far back, over the search field's right end.
constexpr int CANCEL_BUTTON_OVERLAP = -32;
} // namespace

const wxString CVornToolBar::TOOLBAR_FONT_NAME = wxS("Arial");
// The height matches the 20 pixels of the tabs and the cancel button.
const wxSize CVornToolBar::EDIT_SIZE(189, 20);

CVornToolBar::CVornToolBar(wxWindow* parent, const CVornToolBarButton* buttons, int count, const wxPoint& pos,
                           const wxSize& size)
    : CToolBar(parent, wxID_ANY, pos, size, L"vorn_toolbar", VK::Rect{2, 0, 2, 0})
{
    const wxFont font = GuiToolbox::MakeFont(TOOLBAR_FONT_SIZE, TOOLBAR_FONT_NAME, wxFONTWEIGHT_BOLD);
    // A null array skips the loop whatever the count says.
    for (int i = 0; buttons && i < count; ++i)
    {
        // The width is left open and only the height is fixed, since labels differ in length.
        auto* button = new CButton(this, buttons[i].id, GetTextString(buttons[i].textId), wxS("vorn_transparent"),
                                   UNSTRETCHED, wxDefaultPosition, wxSize(wxDefaultCoord, 20), TOOL_TAB_FLAGS);
        button->SetTextMargins(VK::Rect{24, -1, 24, -1});
        button->SetFont(font);
        AddControl(button);
        _buttons.push_back(button);
    }
    _cancelSearchButton = new CButton(this, ID_CANCEL_SEARCH, wxString(), wxS("vorn_cancel_search"), UNSTRETCHED,
                                      wxDefaultPosition, wxSize(20, 20), CANCEL_BUTTON_FLAGS);
    AddDynamicSpace();
    _searchField = new CTextCtrl(this, ID_SEARCH_FIELD, wxString(), wxDefaultPosition, EDIT_SIZE, 0,
                                 VK::Rect{28, 3, 3, 3}, wxS("vorn_search_edit"), VK::Rect{20, 0, 0, 0});
    AddControl(_searchField);
    // The negative space pulls the next control back over the field, so it has to stand between
    // the two AddControl calls.
    AddSpace(CANCEL_BUTTON_OVERLAP);
    AddControl(_cancelSearchButton);
    AddSpace(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    // The first tab starts as the active one; the test keeps buttons[0] from being read on a bar
    // without tabs.
    if (buttons && count > 0)
        SetActiveButton(buttons[0].id);
    SetLayoutMetrics(SIDE_OFFSET, BETWEEN_OFFSET);
    // There is no search to cancel yet; ShowCancelSearchButton turns the button on.
    _cancelSearchButton->Disable();
    DoLayout();
}

// Restyles every tab, not just the chosen one, which is how the previously active tab is turned
// back. An id that no tab has leaves them all inactive.
void CVornToolBar::SetActiveButton(int id)
{
    for (CButton* button : _buttons)
    {
        if (button->GetId() == id)
        {
            button->SetForegroundColour(wxColour(255, 255, 255));
            button->SetMouseOverTextColor(wxColour(0, 89, 96));
            button->SetBitmap(wxS("vorn_toolbar_button_active"), VK::Rect{13, 10, 12, 9}, 0);
        }
        else
        {
            // Under the mouse in the accent colour: white would vanish on the bar's light skin.
            button->SetForegroundColour(wxColour(115, 115, 115));
            button->SetMouseOverTextColor(wxColour(0, 89, 96));
            button->SetBitmap(wxS("vorn_transparent"), UNSTRETCHED, 0);
        }
    }
}

void CVornToolBar::ShowButton(int id, bool show)
{
    for (CButton* button : _buttons)
    {
        if (button->GetId() == id)
            button->Show(show);
    }
}

void CVornToolBar::ShowCancelSearchButton(bool enable)
{
    _cancelSearchButton->Enable(enable);
}

void CVornToolBar::SetQuery(const wxString& query)
{
    _searchField->SetValue(query);
}

wxString CVornToolBar::GetQuery() const
{
    // The text is returned as the field holds it, with no trimming here.
    return _searchField->GetValue();
}
