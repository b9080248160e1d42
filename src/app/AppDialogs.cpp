/*
 * Puts the shell's dialogs behind replaceable functions. A setter stores a function in its slot,
 * and the matching question looks at that slot on each call, so a replacement takes effect at once
 * and an empty one brings the toolkit's dialog back. Message boxes have no slot here and go
 * through the widgets' hook.
 */
#include "app/AppDialogs.h"

#include "widgets/WidgetHooks.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>

namespace
{
AppDialogs::FileSelector& Selector()
{
    // Built on the first call, so a setter can run at any point of start-up without depending on
    // initialization order between files.
    static AppDialogs::FileSelector selector;
    return selector;
}

AppDialogs::ModalRunner& Runner()
{
    static AppDialogs::ModalRunner runner;
    return runner;
}
} // namespace

void AppDialogs::SetModalRunner(ModalRunner runner)
{
    Runner() = std::move(runner);
}

int AppDialogs::ShowModal(wxDialog& dialog)
{
    return Runner() ? Runner()(dialog) : dialog.ShowModal();
}

void AppDialogs::SetFileSelector(FileSelector selector)
{
    Selector() = std::move(selector);
}

wxString AppDialogs::SelectFile(const wxString& title, const wxString& dir, const wxString& name,
                                const wxString& extension, const wxString& wildcard, int style,
                                wxWindow* parent)
{
    if (Selector())
        return Selector()(title, dir, name, extension, wildcard, style, parent);
    // The program's filters may end with the separator that would start another pair; the toolkit's dialog
    // takes only whole "description|pattern" pairs.
    wxString pairs = wildcard;
    if (pairs.EndsWith(wxS("|")))
        pairs.RemoveLast();
    return wxFileSelector(title, dir, name, extension, pairs, style, parent);
}

int AppDialogs::Message(const wxString& message, const wxString& caption, int style, wxWindow* parent)
{
    return WidgetHooks::ShowMessageBox(message, caption, style, parent);
}
