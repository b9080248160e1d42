/*
 * Ties a button to a list window that lives under the application's top window. The button handles
 * its own click event to show or hide the list, and the list's selection event comes back here to
 * hide it and set the label. Selecting in code sends no event, so SetSelection() sets the label
 * itself.
 */
#include "widgets/skinned/GuiComboButton.h"

#include "foundation/Events.h"
#include "widgets/skinned/GuiSlidingListWindow.h"

#include <wx/app.h>
#include <wx/utils.h>

const int GuiComboButton::LIST_HEIGHT = 155;

wxIMPLEMENT_DYNAMIC_CLASS(GuiComboButton, GuiButton);

wxBEGIN_EVENT_TABLE(GuiComboButton, GuiButton)
    EVT_BUTTON(wxID_ANY, GuiComboButton::OnClick)
wxEND_EVENT_TABLE()

GuiComboButton::GuiComboButton(wxWindow* parent, int id, const wxString& skinName,
                               GuiBackgroundProvider* provider, const wxString& label, const wxPoint& pos,
                               const wxSize& size, int imageFlags)
    : GuiButton(parent, id, skinName, provider, label, wxString(), pos, size, imageFlags)
{
    m_pListWindow =
        new GuiSlidingListWindow(wxTheApp->GetTopWindow(), wxID_ANY, wxDefaultPosition,
                                 wxSize(GetSize().x - 1, LIST_HEIGHT), wxWANTS_CHARS, wxPanelNameStr);
    ConnectList();
}

GuiComboButton::~GuiComboButton()
{
    // The top window may have destroyed the list already; the weak reference is then null and
    // nothing is left to do.
    if (m_pListWindow)
        m_pListWindow->Destroy();
}

void GuiComboButton::SetListWindow(GuiBaseListWindow* list)
{
    // The old list would otherwise live on under the top window, still bound to this button. The
    // new list must be a different window from the current one.
    if (m_pListWindow)
        m_pListWindow->Destroy();
    m_pListWindow = list;
    ConnectList();
}

void GuiComboButton::ConnectList()
{
    // Each list needs its own binding, so both the constructor and SetListWindow() come through
    // here.
    m_pListWindow->Bind(wxEVT_SELECTION_CHANGED, &GuiComboButton::OnSelectionChanged, this,
                        m_pListWindow->GetId());
    m_pListWindow->Hide();
}

int GuiComboButton::GetSelection() const
{
    return m_pListWindow->GetSelectedIndex();
}

void GuiComboButton::SetSelection(int index)
{
    m_pListWindow->SetSelectedIndex(index);
    Update();
    Refresh();
}

void GuiComboButton::Update()
{
    // With no list or a negative index the present label stays, such as the one given at
    // construction.
    if (m_pListWindow && m_pListWindow->GetSelectedIndex() >= 0)
        SetLabel(m_pListWindow->GetSelectedText());
}

wxPoint GuiComboButton::GetPopupPosition() const
{
    const wxPoint button = ClientToScreen(wxPoint(0, 0));
    const wxPoint top = wxTheApp->GetTopWindow()->ClientToScreen(wxPoint(0, 0));
    // Goes through screen coordinates because button and list have different parents. A button at
    // (300, 200), 24 high, with the top window's client origin at (100, 50) and offset (0, 0)
    // gives (200, 174); the initial offset of (-1, -1) gives (199, 173).
    return wxPoint(button.x + m_popUpOffset.x - top.x, button.y + GetSize().y + m_popUpOffset.y - top.y);
}

bool GuiComboButton::IsMouseInside() const
{
    const wxPoint at = m_pListWindow->ScreenToClient(wxGetMousePosition());
    const wxSize size = m_pListWindow->GetSize();
    return wxRect(0, 0, size.x, size.y).Contains(at);
}

void GuiComboButton::OnClick(wxCommandEvent& event)
{
    if (m_pListWindow->IsShown())
    {
        m_pListWindow->Hide();
        // The event is not skipped here, so a click that closes the list goes no further; one that
        // opens it is passed on below.
        return;
    }
    // Worked out on every opening, since the button may have moved since the last one.
    m_pListWindow->Move(GetPopupPosition());
    m_pListWindow->Show();
    // Over every other child of the top window.
    m_pListWindow->Raise();
    // The list itself must get the focus, not one of its rows, to receive the keys.
    m_pListWindow->SetFocusIgnoringChildren();
    event.Skip();
}

void GuiComboButton::OnSelectionChanged(CSelectionChangedEvent& event)
{
    if (m_pListWindow->IsShown())
        m_pListWindow->Hide();
    SetLabel(m_pListWindow->GetSelectedText());
    Refresh();
    // Passes the event on, so that other handlers can react to the choice too.
    event.Skip();
}
