/*
 * Keeps the editor pages of one theme: it builds them, swaps them for another theme's and covers
 * them in between. CreateEditors makes the basic editor at once, while SetVisibleTab asks
 * BuildAdvancedEditor for the other one when its page is wanted. A theme change runs from
 * PrepareForChangeTheme, which hides the editors under the cover, to SetNewTheme, which destroys
 * them, builds the new ones, lifts the cover and picks a page. The editor pointers are null
 * whenever an editor does not exist, and the methods test them before use.
 */
#include "app/frame/ThemePanel2.h"

#include "app/frame/EditorFactory.h"
#include "theme/Theme.h"

#include <wx/dcclient.h>

namespace
{
// Room below the pages that the slide animation's snapshot keeps.
constexpr int SNAPSHOT_EXTRA_HEIGHT = 10;
} // namespace

const wxSize CThemePanel2::DEFAULT_SIZE(675, 700);

// clang-format off
wxBEGIN_EVENT_TABLE(CThemePanel2, CTabbedPanel)
    EVT_SIZE(CThemePanel2::OnSize)
wxEND_EVENT_TABLE();
// clang-format on

// clang-format off
wxBEGIN_EVENT_TABLE(CThemePanel2::CEmptyPanel, CBackgroundPanel)
    EVT_PAINT(CThemePanel2::CEmptyPanel::OnPaint)
    EVT_ERASE_BACKGROUND(CThemePanel2::CEmptyPanel::OnErase)
wxEND_EVENT_TABLE();
// clang-format on

CThemePanel2::CEmptyPanel::CEmptyPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CBackgroundPanel(parent, wxID_ANY, wxS("gui_main_panel"), VK::Rect{2, 0, 2, 0}, pos, size,
                       wxTAB_TRAVERSAL)
{
}

void CThemePanel2::CEmptyPanel::OnPaint(wxPaintEvent&)
{
    // The paint DC is made even when nothing is drawn, because wxWidgets needs one in a paint
    // handler to mark the region as repainted.
    wxPaintDC dc(this);
    if (IsShown())
        DrawBackground(dc);
}

CThemePanel2::CThemePanel2(wxWindow* parent, int, const wxBitmap& background, const VK::Rect& margins,
                           CTheme* theme, const wxPoint& pos, const wxSize& size)
    : CTabbedPanel(parent, wxID_ANY, background, margins, pos, size, STYLE_NO_TABS), m_pTheme(theme),
      m_background(background)
{
    CreateEditors(wxDefaultSize);
    // The panel takes over the basic editor's height and keeps its own width, so this can only
    // follow CreateEditors.
    if (m_pBasicEditor)
        SetSize(wxSize(GetSize().x, m_pBasicEditor->GetSize().y));
}

// The editors and the cover are child windows, which wxWidgets deletes together with their parent.
CThemePanel2::~CThemePanel2() = default;

bool CThemePanel2::HasBasicEditor() const
{
    // A set bit means the editor is missing: flags of 0x800 leave only the advanced editor, and
    // 0x1800 leaves neither, so no page is added.
    return (m_pTheme->GetFlags() & FLAG_NO_BASIC_EDITOR) == 0;
}

bool CThemePanel2::HasAdvancedEditor() const
{
    return (m_pTheme->GetFlags() & FLAG_NO_ADVANCED_EDITOR) == 0;
}

void CThemePanel2::CreateEditors(wxSize size)
{
    if (size == wxDefaultSize)
        size = GetClientSize();
    CEditorFactory& factory = GetEditorFactory();
    m_pBasicEditor =
        HasBasicEditor() ? factory.CreateBasicEditor(this, m_pTheme, size, m_background) : nullptr;
    m_pAdvancedEditor = nullptr;
    // The advanced editor waits until it is shown, unless it is the only page.
    if (!m_pBasicEditor)
        BuildAdvancedEditor(size);

    wxPanel* measured = m_pBasicEditor ? m_pBasicEditor : m_pAdvancedEditor;
    if (measured)
    {
        const wxSize minimum =
            m_pBasicEditor ? factory.GetMinimumSize(m_pBasicEditor) : m_pAdvancedEditor->GetSize();
        // Twice the measured width and slightly more than its height: a minimum of 300 by 400
        // gives a bitmap of 600 by 410. With no editor to measure, the earlier bitmaps stay.
        m_snapshot = wxBitmap(2 * minimum.x, minimum.y + SNAPSHOT_EXTRA_HEIGHT);
        m_slideBitmap = m_snapshot;
    }
    if (m_pBasicEditor)
        AddTab(wxString(), m_pBasicEditor, BASIC_EDITOR);
}

void CThemePanel2::BuildAdvancedEditor(const wxSize& size)
{
    // Makes repeated calls harmless, so SetVisibleTab can call this each time page 1 is requested.
    if (m_pAdvancedEditor || !HasAdvancedEditor())
        return;
    CEditorFactory& factory = GetEditorFactory();
    m_pAdvancedEditor = factory.CreateAdvancedEditor(this, m_pTheme, size, m_background);
    if (m_bReadOnly)
        factory.SetReadOnly(m_pAdvancedEditor, true);
    AddTab(wxString(), m_pAdvancedEditor, ADVANCED_EDITOR);
}

void CThemePanel2::SetVisibleTab(int tab)
{
    // While a phone change covers the area the theme may be gone already: the editors for the new one
    // come with SetNewTheme.
    if (tab == ADVANCED_EDITOR && !IsCovered())
        BuildAdvancedEditor(GetClientSize());
    // Comes after the build, so that a newly made page is already in the container when it is
    // turned to.
    CTabbedPanel::SetVisibleTab(tab);
}

void CThemePanel2::DestroyEditors()
{
    // The container lets go of the pages before their windows are destroyed.
    RemoveAllTabs();
    if (m_pBasicEditor)
        m_pBasicEditor->Destroy();
    if (m_pAdvancedEditor)
        m_pAdvancedEditor->Destroy();
    // A pointer left set would make BuildAdvancedEditor return early and OnSize resize a destroyed
    // window.
    m_pBasicEditor = nullptr;
    m_pAdvancedEditor = nullptr;
}

void CThemePanel2::SetNewTheme(CTheme* theme, int tab)
{
    // Worked out before DestroyEditors removes the pages: with page 1 visible, -1 becomes 1, and
    // with none visible it becomes 0.
    if (tab == -1)
        tab = GetVisibleTab() == -1 ? BASIC_EDITOR : GetVisibleTab();
    DestroyEditors();
    // Set between the two calls because CreateEditors reads the model flags from m_pTheme.
    m_pTheme = theme;
    CreateEditors(GetClientSize());
    if (m_pEmptyPanel)
        m_pEmptyPanel->Hide();
    // The cover must be hidden by now, since SetVisibleTab does not build the advanced editor
    // while IsCovered is true.
    if (HasBasicEditor())
        SetVisibleTab(tab);
}

void CThemePanel2::PrepareForChangeTheme()
{
    if (m_pBasicEditor)
        m_pBasicEditor->Hide();
    if (m_pAdvancedEditor)
        m_pAdvancedEditor->Hide();
    // One cover serves every change: its background is built once for the area's size.
    if (!m_pEmptyPanel)
        m_pEmptyPanel = new CEmptyPanel(this, wxPoint(0, 0), GetClientSize());
    // OnSize resizes only the editors, so the reused cover is fitted to the current area at each
    // change.
    m_pEmptyPanel->SetSize(wxRect(wxPoint(0, 0), GetClientSize()));
    m_pEmptyPanel->Raise();
    m_pEmptyPanel->Show();
}

bool CThemePanel2::IsCovered() const
{
    return m_pEmptyPanel && m_pEmptyPanel->IsShown();
}

void CThemePanel2::SetReadOnly(bool readOnly)
{
    // Remembered for an advanced editor that is built later.
    m_bReadOnly = readOnly;
    CEditorFactory& factory = GetEditorFactory();
    if (m_pBasicEditor)
        factory.SetReadOnly(m_pBasicEditor, readOnly);
    if (m_pAdvancedEditor)
        factory.SetReadOnly(m_pAdvancedEditor, readOnly);
}

wxSize CThemePanel2::GetMinimumSize() const
{
    return m_pBasicEditor ? GetEditorFactory().GetMinimumSize(m_pBasicEditor) : wxDefaultSize;
}

void CThemePanel2::OnSize(wxSizeEvent&)
{
    const wxSize size = GetClientSize();
    // Both editors follow the area, including the one whose page is not showing.
    if (m_pBasicEditor)
        m_pBasicEditor->SetSize(size);
    if (m_pAdvancedEditor)
        m_pAdvancedEditor->SetSize(size);
}
