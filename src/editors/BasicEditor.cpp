/*
 * Builds the tab pages of the quick theme editor inside one content panel and switches them
 * between editing and read-only. The constructor makes the pages over the same CTheme and then
 * adds their tabs, leaving out those the theme has nothing for. SetReadOnly later works on the
 * page pointers the constructor stored, so a page that was not made is a null pointer there.
 */
#include "editors/BasicEditor.h"

#include "color/scheme/ui/ColorSchemePanel2.h"
#include "editors/BackgroundSelectionPanel.h"
#include "editors/StylePanel.h"
#include "editors/preview/BasicPreviewPanel.h"
#include "editors/properties/PropertiesPanel.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/Theme.h"
#include "widgets/LeftCurvedPanel.h"

CBasicEditor::CBasicEditor(wxWindow* parent, int, CTheme* theme, const wxPoint& pos, const wxSize& size,
                           const wxBitmap& background)
    : CTabbedPanel(parent, wxID_ANY, background, VK::Rect{0, 0, 0, 0}, pos, size, 0), m_theme(theme)
{
    Show(false);
    // The tab strip takes its height from the editor's own, so the pages and the side panel are
    // that much shorter than size.y.
    const wxSize pageSize(size.x, size.y - TAB_STRIP_HEIGHT);
    const wxPoint pagePosition(SIDE_PANEL_WIDTH, 0);
    wxWindow* pageArea = GetContentPanel();

    m_sidePanel = new LeftCurvedPanel(pageArea, wxID_ANY, wxPoint(0, 0),
                                      wxSize(SIDE_PANEL_WIDTH, size.y - TAB_STRIP_HEIGHT));
    SetLeftSidePanel(m_sidePanel);

    // The Colour Scheme and Preview pages make their windows when first shown; what the Colour Scheme page
    // does to the theme it does now.
    m_colorSchemePanel = new CColorSchemePanel2(pageArea, wxID_ANY, theme, pagePosition, pageSize, true);
    // A model without background pictures has no "Background" page: it would stay empty.
    if (CBackgroundSelectionPanel::CountBackgrounds(*theme) > 0)
        m_backgroundPanel = new CBackgroundSelectionPanel(pageArea, wxID_ANY, theme, pagePosition, pageSize);
    m_stylePanel = new CStylePanel(pageArea, wxID_ANY, theme, pagePosition, pageSize);
    m_previewPanel = new CBasicPreviewPanel(pageArea, wxID_ANY, theme, pagePosition, pageSize, true);

    if (m_backgroundPanel)
        AddTab(GetTextString(TextId::BACKGROUND), m_backgroundPanel, -1);
    AddTab(GetTextString(TextId::COLOR_SCHEME_LABEL), m_colorSchemePanel, -1);
    AddTab(GetTextString(TextId::STYLE_LABEL), m_stylePanel, -1);
    // The index names the screen whose properties the page edits. With -1 no page is made and
    // m_soundsPanel stays null.
    const int soundsScreen = theme->GetSoundsTabIndex();
    if (soundsScreen != -1)
    {
        m_soundsPanel = new CPropertiesPanel(pageArea, wxID_ANY, theme, soundsScreen, pagePosition, pageSize);
        AddTab(GetTextString(TextId::SOUNDS_LABEL), m_soundsPanel, -1);
    }
    AddTab(GetTextString(TextId::PREVIEW_LABEL), m_previewPanel, PREVIEW_TAB_ID);
    InitCacheBitmap(GetSize());
}

void CBasicEditor::SetReadOnly(bool readOnly)
{
    // The sounds page is not in this list, so its tab is left as it is in read-only mode. The
    // first entry is null for a theme without background pictures.
    const wxPanel* lookPages[] = {m_backgroundPanel, m_colorSchemePanel, m_stylePanel};
    if (readOnly)
    {
        // The preview comes to the front first, so that none of the tabs greyed out below is the
        // visible one.
        SetVisibleTab(PREVIEW_TAB_ID);
        for (const wxPanel* page : lookPages)
            EnableTab(page, false);
        return;
    }
    for (const wxPanel* page : lookPages)
        EnableTab(page, true);
    // Editing starts on the first tab there is: entry 0, or entry 1, the colour scheme, when entry
    // 0 is null.
    SetVisibleTab(lookPages[m_backgroundPanel ? 0 : 1]);
}

wxSize CBasicEditor::GetMinimumSize() const
{
    return GetSize();
}
