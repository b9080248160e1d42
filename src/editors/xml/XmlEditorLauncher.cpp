/*
 * Runs one modal editor that lives on the stack; name and position are set first, because
 * ShowModal returns only when the dialog ends.
 */
#include "editors/xml/XmlEditorLauncher.h"

#include "editors/xml/XmlEditorFrame.h"

void ShowThemeXmlEditor(wxWindow* frame, CTheme* theme, const wxString& fileName)
{
    XmlEditorFrame editor(frame, wxID_ANY, theme, wxDefaultPosition,
                          wxSize(XmlEditorFrame::WIDTH, XmlEditorFrame::HEIGHT), 0, "XmlEditorDialog");
    editor.SetFileName(fileName);
    editor.CentreOnParent(wxBOTH);
    editor.ShowModal();
}
