#include "editors/EditorPreviewPage.h"

#include "widgets/ScrolledBackgroundPanel.h"

// Stands in for the preview grid until it is part of the editors: a plain page.
wxPanel* CreateEditorPreviewPage(wxWindow* parent, CTheme*, const wxPoint& pos, const wxSize& size)
{
    return new CScrolledBackgroundPanel(parent, wxID_ANY, CScrolledBackgroundPanel::PLAIN_BACKGROUND,
                                        VK::Rect{0, 0, 0, 0}, pos, size);
}
