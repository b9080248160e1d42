/*
 * Makes the two editors and passes later calls on to them. The editor area knows an editor just as
 * a wxPanel, so the methods that take one find its real class with dynamic_cast and leave an
 * unknown panel to the base class. InstallEditors registers this factory together with the icon
 * and import services.
 */
#include "editors/EditorsFactory.h"

#include "editors/AdvancedEditor.h"
#include "editors/BasicEditor.h"
#include "editors/EditorImportUi.h"
#include "editors/usericons/UserDefinedIconManager.h"
#include "editors/xml/XmlEditorFrame.h"

wxPanel* CEditorsFactory::CreateBasicEditor(wxWindow* parent, CTheme* theme, const wxSize& size,
                                            const wxBitmap& background)
{
    return new CBasicEditor(parent, wxID_ANY, theme, wxPoint(0, 0), size, background);
}

wxPanel* CEditorsFactory::CreateAdvancedEditor(wxWindow* parent, CTheme* theme, const wxSize& size,
                                               const wxBitmap& background)
{
    return new CAdvancedEditor(parent, wxID_ANY, theme, wxPoint(0, 0), size, background);
}

wxSize CEditorsFactory::GetMinimumSize(wxPanel* editor)
{
    // The advanced editor has no case of its own here and gets the base class's answer, as does a
    // null pointer.
    if (const auto* basic = dynamic_cast<const CBasicEditor*>(editor))
        return basic->GetMinimumSize();
    return CEditorFactory::GetMinimumSize(editor);
}

void CEditorsFactory::SetReadOnly(wxPanel* editor, bool readOnly)
{
    if (auto* basic = dynamic_cast<CBasicEditor*>(editor))
        basic->SetReadOnly(readOnly);
    else if (auto* advanced = dynamic_cast<CAdvancedEditor*>(editor))
        advanced->SetReadOnly(readOnly);
    else
        CEditorFactory::SetReadOnly(editor, readOnly);
}

void CEditorsFactory::ShowXmlEditor(wxWindow* frame, CTheme* theme, const wxString& fileName)
{
    // The dialog lives on the stack. ShowModal returns when it is closed, so the file name and the
    // position must be set before that call.
    XmlEditorFrame editor(frame, wxID_ANY, theme, wxDefaultPosition,
                          wxSize(XmlEditorFrame::WIDTH, XmlEditorFrame::HEIGHT), 0, "XmlEditorDialog");
    editor.SetFileName(fileName);
    editor.CentreOnParent(wxBOTH);
    editor.ShowModal();
}

void InstallEditors()
{
    // Each setter is handed the ownership of a new object.
    SetEditorFactory(std::make_unique<CEditorsFactory>());
    UserDefinedIconManager::InstallFactory();
    SetImportUi(std::make_unique<CEditorImportUi>());
}
