#pragma once

#include <wx/docview.h>

// The document manager of the one theme document. Opening a file differs from the toolkit's in two ways:
// the new document is read before the current one closes, so a file that cannot be read leaves the current
// document (its theme, file name and modified mark) as it was; and an entry of the file history, which
// shows every file with its folder, opens its file as a start of the program with it does, changing to the
// file's phone model when it is another's (CThemeFrame::OpenThemeFile). A file chosen in the file dialog
// goes to the main frame (CThemeFrame::OpenChosenFile), which reads it here or opens it on its own model;
// one read into a model it was not made for is converted and becomes a new theme without a file.
class CThemeDocManager : public wxDocManager
{
public:
    CThemeDocManager();

    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;

private:
    void OnHistoryEntry(wxCommandEvent& event);
    // The file to open: path itself when silent, else the user's choice in the file dialog (empty: cancel).
    wxString ChooseFile(const wxString& path, long flags, wxDocTemplate*& chosen);
    // The first visible template: the main frame keeps only the current format's associated.
    wxDocTemplate* AssociatedTemplate() const;
};
