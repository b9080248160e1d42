/*
 * Keeps the one factory that supplies the theme editors, and implements the default one, whose two
 * editors are plain skinned panels. The holder is filled on first use and refilled when null is
 * installed, so GetEditorFactory has an object to return even before SetEditorFactory is called.
 */
#include "app/frame/EditorFactory.h"

#include "widgets/BackgroundPanel.h"

namespace
{
// The skin of the editor area's plain panels, with its nine-slice margins.
const wxString PANEL_SKIN = wxS("gui_main_panel");
const VK::Rect PANEL_MARGINS = {2, 0, 2, 0};

std::unique_ptr<CEditorFactory>& Installed()
{
    static std::unique_ptr<CEditorFactory> factory = std::make_unique<CEditorFactory>();
    return factory;
}

wxPanel* Placeholder(wxWindow* parent, const wxSize& size)
{
    return new CBackgroundPanel(parent, wxID_ANY, PANEL_SKIN, PANEL_MARGINS, wxPoint(0, 0), size,
                                wxTAB_TRAVERSAL);
}
} // namespace

wxPanel* CEditorFactory::CreateBasicEditor(wxWindow* parent, CTheme*, const wxSize& size, const wxBitmap&)
{
    return Placeholder(parent, size);
}

wxPanel* CEditorFactory::CreateAdvancedEditor(wxWindow* parent, CTheme*, const wxSize& size, const wxBitmap&)
{
    return Placeholder(parent, size);
}

wxSize CEditorFactory::GetMinimumSize(wxPanel* editor)
{
    return editor->GetSize();
}

void CEditorFactory::SetReadOnly(wxPanel*, bool)
{
}

void CEditorFactory::ShowXmlEditor(wxWindow*, CTheme*, const wxString&)
{
}

CEditorFactory& GetEditorFactory()
{
    return *Installed();
}

// Destroys the previous factory, so a reference kept from GetEditorFactory must not be used after
// this call.
void SetEditorFactory(std::unique_ptr<CEditorFactory> factory)
{
    Installed() = factory ? std::move(factory) : std::make_unique<CEditorFactory>();
}
