#pragma once

#include <wx/string.h>

class CTheme;
class wxWindow;

// Runs the theme XML editor over the main frame for the theme: the document's file name (without folder)
// in its caption, centred, modal; the editor is gone when the call returns.
void ShowThemeXmlEditor(wxWindow* frame, CTheme* theme, const wxString& fileName);
