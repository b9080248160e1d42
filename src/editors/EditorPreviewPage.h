#pragma once

#include <wx/gdicmn.h>

class CTheme;
class wxPanel;
class wxWindow;

// The advanced editor's "Preview" page: every preview screen of the theme.
wxPanel* CreateEditorPreviewPage(wxWindow* parent, CTheme* theme, const wxPoint& pos, const wxSize& size);
