#include "editors/EditorsFactory.h"

#include "editors/AdvancedEditor.h"
#include "editors/EditorImportUi.h"

wxPanel* CEditorsFactory::CreateAdvancedEditor(wxWindow* parent, CTheme* theme, const wxSize& size,
                                               const wxBitmap& background)
{
    return new CAdvancedEditor(parent, wxID_ANY, theme, wxPoint(0, 0), size, background);
}

void CEditorsFactory::SetReadOnly(wxPanel* editor, bool readOnly)
{
    if (auto* advanced = dynamic_cast<CAdvancedEditor*>(editor))
        advanced->SetReadOnly(readOnly);
    else
        CEditorFactory::SetReadOnly(editor, readOnly);
}

void InstallEditors()
{
    SetEditorFactory(std::make_unique<CEditorsFactory>());
    SetImportUi(std::make_unique<CEditorImportUi>());
}
