/*
 * Keeps a stack of running modal dialogs by means of the wxWidgets modal hook. Enter pushes a
 * dialog before it shows and then calls the listeners; Exit removes it; the static methods work on
 * one shared instance. Dialogs opened before Follow has registered the hook are not recorded.
 */
#include "widgets/ModalDialogStack.h"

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

void CModalDialogStack::OnOpening(const void* owner, std::function<void()> opening)
{
    Follow();
    // An owner has at most one listener: registering again replaces the earlier one.
    Forget(owner);
    Stack().m_listeners.emplace_back(owner, std::move(opening));
}

void CModalDialogStack::Forget(const void* owner)
{
    auto& listeners = Stack().m_listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [owner](const auto& listener) { return listener.first == owner; }),
                    listeners.end());
}

int CModalDialogStack::Enter(wxDialog* dialog)
{
    m_running.push_back(dialog);
    // A listener may forget itself (a pop-up that goes as it closes): call a copy.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        listener.second();
    // wxID_NONE lets the dialog show; another value would become its result without showing it.
    return wxID_NONE;
}

void CModalDialogStack::Exit(wxDialog* dialog)
{
    const auto found = std::find(m_running.rbegin(), m_running.rend(), dialog);
    // The search runs backwards to find the innermost entry, while erase needs a forward iterator:
    // next(found).base() points to the same element.
    if (found != m_running.rend())
        m_running.erase(std::next(found).base());
}
