#pragma once

#include "app/frame/EditorFactory.h"

// The editors as the editor area gets them: the basic and advanced editors of this library.
class CEditorsFactory : public CEditorFactory
{
public:
    wxPanel* CreateBasicEditor(wxWindow* parent, CTheme* theme, const wxSize& size,
                               const wxBitmap& background) override;
    wxPanel* CreateAdvancedEditor(wxWindow* parent, CTheme* theme, const wxSize& size,
                                  const wxBitmap& background) override;
    wxSize GetMinimumSize(wxPanel* editor) override;
    void SetReadOnly(wxPanel* editor, bool readOnly) override;
    void ShowXmlEditor(wxWindow* frame, CTheme* theme, const wxString& fileName) override;
};

// Makes the editor area use the editors of this library, gives the colour windows the program's services,
// the import layer the program's windows and has the previews draw the user-defined icons; the program and
// the end-to-end driver call it at start-up, before the main frame is made.
void InstallEditors();
