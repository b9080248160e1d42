#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>

class CTheme;
class wxPanel;
class wxWindow;

// How the editor area gets the two editors of a theme (the basic editor, page 0, and the advanced editor,
// page 1). The editors' subsystem installs its own factory at start-up; until then each editor is a plain
// placeholder page on the editor area's skin.
class CEditorFactory
{
public:
    virtual ~CEditorFactory() = default;

    virtual wxPanel* CreateBasicEditor(wxWindow* parent, CTheme* theme, const wxSize& size,
                                       const wxBitmap& background);
    virtual wxPanel* CreateAdvancedEditor(wxWindow* parent, CTheme* theme, const wxSize& size,
                                          const wxBitmap& background);
    // The smallest size the editor can be shown at.
    virtual wxSize GetMinimumSize(wxPanel* editor);
    // Makes the editor's property pages read-only or editable again.
    virtual void SetReadOnly(wxPanel* editor, bool readOnly);
    // Shows the theme XML editor for the frame's theme modally; fileName is the document's name without
    // folder. Without the editors nothing is shown.
    virtual void ShowXmlEditor(wxWindow* frame, CTheme* theme, const wxString& fileName);
};

CEditorFactory& GetEditorFactory();
// Installs the factory; null goes back to the placeholders.
void SetEditorFactory(std::unique_ptr<CEditorFactory> factory);
