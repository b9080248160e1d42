/*
 * Keeps the running modal dialogs in one shared stack: once Follow has registered it, the toolkit
 * calls Enter and Exit around each dialog's loop, and the static functions read that stack.
 */
#include "app/ModalDialogStack.h"

#include <wx/dialog.h>

#include <algorithm>

namespace
{
CModalDialogStack& Stack()
{
    static CModalDialogStack stack;
    return stack;
}
} // namespace

void CModalDialogStack::Follow()
{
    static const bool following = []
    {
        Stack().Register();
        return true;
    }();
    (void)following;
}

wxDialog* CModalDialogStack::Innermost()
{
    const std::vector<wxDialog*>& running = Stack().m_running;
    return running.empty() ? nullptr : running.back();
}

bool CModalDialogStack::EndInnermost()
{
    wxDialog* dialog = Innermost();
    if (!dialog)
        return false;
    dialog->Close(true);
    if (dialog->IsModal())
        dialog->EndModal(wxID_CANCEL);
    return true;
}

int CModalDialogStack::Enter(wxDialog* dialog)
{
    m_running.push_back(dialog);
    return wxID_NONE;
}

void CModalDialogStack::Exit(wxDialog* dialog)
{
    // Searches from the innermost end; std::next with base turns the reverse iterator into a
    // forward one to the same element, as erase needs.
    const auto found = std::find(m_running.rbegin(), m_running.rend(), dialog);
    if (found != m_running.rend())
        m_running.erase(std::next(found).base());
}
