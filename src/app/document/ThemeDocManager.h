#pragma once

#include <wx/docview.h>

// The document manager of the one theme document. Opening a file differs from the toolkit's in one way:
// the new document is read before the current one closes, so a file that cannot be read leaves the current
// document (its theme, file name and modified mark) as it was.
class CThemeDocManager : public wxDocManager
{
public:
    CThemeDocManager();

    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;

private:
    // The file to open: path itself when silent, else the user's choice in the file dialog (empty: cancel).
    wxString ChooseFile(const wxString& path, long flags, wxDocTemplate*& chosen);
    // The first visible template: the main frame keeps only the current format's associated.
    wxDocTemplate* AssociatedTemplate() const;
};
