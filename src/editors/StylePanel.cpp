/*
 * Runs the page that swaps the style of a whole theme and previews the outcome. The constructor
 * settles which choice fits the style the theme has; the selector and previews come later, in
 * EnsureBuilt, so layout and painting must cope without them. A click arrives in
 * OnSelectionChanged and goes to ChooseStyle, which reads the style, swaps it with
 * ReplaceCurrentStyle and updates the previews. The current style is a static pointer shared with
 * the file readers, and m_pKnownStyle records which one the page may delete.
 */
#include "editors/StylePanel.h"

#include "editors/ModelFlags.h"
#include "editors/StyleSelector.h"
#include "editors/preview/PreviewPanel.h"
#include "formats/ScalableTheme.h"
#include "foundation/Events.h"
#include "preview/PropertyChangedEntry.h"
#include "theme/DocumentSettings.h"
#include "theme/Theme.h"
#include "widgets/FilteredFileDropTarget.h"
#include "widgets/ImageFactory.h"

#include <wx/dcmemory.h>
#include <wx/filedlg.h>

#include <algorithm>

// The entry names no window id, as the selector is made with wxID_ANY. The cast makes the compiler
// refuse a handler with another parameter type.
#define EVT_STYLE_SELECTION_CHANGED(fn)                                                                      \
    wx__DECLARE_EVT0(wxEVT_SELECTION_CHANGED,                                                                \
                     wxEVENT_HANDLER_CAST(void (wxEvtHandler::*)(CSelectionChangedEvent&), fn))

// clang-format off
wxBEGIN_EVENT_TABLE(CStylePanel, CScrolledBackgroundPanel)
    EVT_SIZE(CStylePanel::OnSize)
    EVT_PROPERTY_CHANGED(CStylePanel::OnPropertyChanged)
    EVT_STYLE_SELECTION_CHANGED(CStylePanel::OnSelectionChanged)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{
// The style page's previews are plain framed pictures: bit 1 of a preview panel's style changes nothing.
constexpr long STYLE_PREVIEW_STYLE = 2;
// Previews and frames advance by different steps. With a left margin of 34 the first preview is at
// 34 in a frame at 7, the second at 352 in a frame at 323.
constexpr int STYLE_PREVIEW_STEP = 318;
constexpr int STYLE_FRAME_STEP = 316;
constexpr int STYLE_FRAME_WIDTH = 310;
const wxColour STYLE_FRAME_PEN(210, 210, 210);
const wxColour STYLE_FRAME_BRUSH(245, 245, 245);

// The folder of the last style file the user confirmed, for the whole run of the program.
wxString& LastCustomStyleFolder()
{
    static wxString folder;
    return folder;
}
} // namespace

const wxPoint CStylePanel::STYLE_SELECTOR_POS(7, 80);
const wxSize CStylePanel::STYLE_SELECTOR_SIZE(628, 57);

CStylePanel::CStylePanel(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos, const wxSize& size)
    : CScrolledBackgroundPanel(parent, id, wxS("gui_panel_background"), VK::Rect{1, 0, 1, 2}, pos, size,
                               wxCAPTION | wxCLIP_CHILDREN | wxTAB_TRAVERSAL),
      m_theme(theme), m_choices(GetStyleChoices(theme->GetFlags()))
{
    m_bDecorateBackground = true;
    m_labelBitmap = ImageFactory::LoadSkin(wxS("style_label"));

    // The window takes ownership of the drop target.
    SetDropTarget(new CFilteredFileDropTarget(this, wxString(), 0));
    CThemeEventHandler::Subscribe(this);
    DoLayout();

    // These models always wear a style: a theme read from a file wears the one its reader installed, a new
    // theme starts with the first one. The selector shows it.
    if (theme->GetFlags() & ModelFlags::WINDOWS_MOBILE)
    {
        if (CDocumentSettings::m_pScalableTheme)
            ShowStyleRead();
        else
        {
            std::unique_ptr<CScalableTheme> first = ReadStyle(GetDataFolder() + m_choices.front().fileName);
            // A set that reads but did not load is dropped here, and ReplaceCurrentStyle then gets
            // null and leaves no style current.
            if (first && !first->IsLoaded())
                first.reset();
            ReplaceCurrentStyle(m_theme, std::move(first));
            UpdatePreviews();
        }
    }
    else if (!CDocumentSettings::m_pScalableTheme)
        ShowStyleWorn();
    // Whatever the branches above left as current, null included, is now this page's style, which
    // the destructor compares with.
    m_pKnownStyle = CDocumentSettings::m_pScalableTheme;
}

void CStylePanel::EnsureBuilt()
{
    // The selector doubles as the mark that the page is built, so a second call makes no second
    // set of windows.
    if (m_selector)
        return;
    wxArrayString labels;
    for (const StyleChoice& choice : m_choices)
        labels.Add(choice.label);
    for (int i = 0; i < m_theme->GetNbrPanelPreviews(); ++i)
        m_previews.push_back(new CPreviewPanel(this, m_theme, m_theme->GetPanelPreviewIndex(i),
                                               wxDefaultPosition, wxDefaultSize, STYLE_PREVIEW_STYLE));
    m_selector = new StyleSelector(this, wxID_ANY, labels, STYLE_SELECTOR_POS, STYLE_SELECTOR_SIZE);
    // A new selector starts on button 0, while the constructor may have settled on another choice:
    // a theme that wears "Rounded" in the last list of GetStyleChoices needs button 2.
    ShowCurrentChoice();
    DoLayout();
}

CStylePanel::StyleSelector* CStylePanel::GetSelector()
{
    EnsureBuilt();
    return m_selector;
}

const std::vector<CPreviewPanel*>& CStylePanel::GetPreviews()
{
    EnsureBuilt();
    return m_previews;
}

void CStylePanel::ShowCurrentChoice()
{
    // SelectButton sends no event, so showing a choice does not lead back into ChooseStyle.
    if (m_selector)
        m_selector->SelectButton(m_currentChoice);
}

void CStylePanel::ShowStyleRead()
{
    // The current style must not be null here; the constructor tests it before the call.
    const int shipped = FindShippedChoiceOfCabinet(m_choices, *CDocumentSettings::m_pScalableTheme);
    if (shipped >= 0)
        m_currentChoice = shipped;
    else
    {
        const auto custom =
            std::find_if(m_choices.begin(), m_choices.end(),
                         [](const StyleChoice& choice) { return choice.kind == StyleChoice::CUSTOM; });
        m_currentChoice = custom == m_choices.end() ? 0 : static_cast<int>(custom - m_choices.begin());
    }
    ShowCurrentChoice();
}

void CStylePanel::ShowStyleWorn()
{
    // A new theme holds no pictures: no style file need be read to know it wears none.
    bool holdsPictures = false;
    // One image property with a file is enough to end the search. If there is none, the loop below
    // does not run and no shipped set is read.
    for (int i = 0; i < m_theme->GetMaxProperty() && !holdsPictures; ++i)
        holdsPictures = m_theme->GetPropertyType(i) == CTheme::TYPE_IMAGE && m_theme->GetImageFile(i);
    for (size_t i = 0; holdsPictures && i < m_choices.size(); ++i)
    {
        // If no shipped set fits, m_currentChoice stays 0, which is "None" in both lists that
        // reach this method.
        if (m_choices[i].kind != StyleChoice::SHIPPED)
            continue;
        std::unique_ptr<CScalableTheme> style = ReadStyle(GetDataFolder() + m_choices[i].fileName);
        if (!style || !style->IsLoaded() || !style->IsWornBy(*m_theme))
            continue;
        // Its pictures are the theme's already: the style becomes the current one without being applied
        // again, so that another choice takes them off as it takes off a style chosen here.
        CDocumentSettings::m_pScalableTheme = style.release();
        m_currentChoice = static_cast<int>(i);
        ShowCurrentChoice();
        return;
    }
}

CStylePanel::~CStylePanel()
{
    CThemeEventHandler::Unsubscribe(this);
    // The style's pictures stay in the theme; the style itself goes with the page. A style that a file's
    // reader installed meanwhile belongs to the theme read, whose page comes next.
    if (CDocumentSettings::m_pScalableTheme != m_pKnownStyle)
        return;
    // The pointer may be null, as after "None", and deleting null does nothing.
    delete CDocumentSettings::m_pScalableTheme;
    // The next page takes a pointer that is not null as an installed style, so a deleted one must
    // not stay behind.
    CDocumentSettings::m_pScalableTheme = nullptr;
}

std::unique_ptr<CScalableTheme> CStylePanel::LoadCustomStyle()
{
    wxFileDialog dialog(
        this, wxS("Select a theme style"), LastCustomStyleFolder(), wxString(),
        wxS("Morvane Theme Style files (*.sets)|*.sets|TAR files (*.tar)|*.tar|All files (*.*)|*.*"),
        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    // The folder is kept before the file is read, so it changes even when the file turns out to be
    // no style archive.
    LastCustomStyleFolder() = dialog.GetDirectory();
    return ReadStyle(dialog.GetPath());
}

void CStylePanel::ChooseStyle(int index)
{
    std::unique_ptr<CScalableTheme> style;
    // An index outside the list counts as NONE: with five choices, 7 takes the current style off
    // and shows choice 0.
    const bool known = index >= 0 && index < static_cast<int>(m_choices.size());
    const StyleChoice::Kind kind = known ? m_choices[index].kind : StyleChoice::NONE;
    if (kind == StyleChoice::SHIPPED)
        style = ReadStyle(GetDataFolder() + m_choices[index].fileName);
    else if (kind == StyleChoice::CUSTOM)
        style = LoadCustomStyle();

    // For NONE a null style is the wanted result. For the other kinds null means a cancelled
    // dialog or an unreadable file, and the two are treated alike.
    if (kind != StyleChoice::NONE && !(style && style->IsLoaded()))
    {
        // The style that is applied stays so, and the selector shows its choice again.
        ShowCurrentChoice();
    }
    else
    {
        ReplaceCurrentStyle(m_theme, std::move(style));
        // This must follow each replacement. With the old value the destructor would take the new
        // style for one installed by a file's reader and not delete it.
        m_pKnownStyle = CDocumentSettings::m_pScalableTheme;
        m_currentChoice = known ? index : 0;
        ShowCurrentChoice();
    }
    UpdatePreviews();
}

void CStylePanel::UpdatePreviews()
{
    for (CPreviewPanel* preview : m_previews)
        preview->UpdateBitmap(false);
}

void CStylePanel::DoLayout()
{
    const wxSize client = GetClientSize();
    // Child windows are placed relative to the visible part of the page, so the scroll offset is
    // added to their page positions. The height given to FitToContent leaves it out.
    const wxPoint scroll(GetScrollOffset(wxHORIZONTAL), GetScrollOffset(wxVERTICAL));
    const int x0 = (m_theme->GetFlags() & ModelFlags::S60) ? 19 : 34;
    // A selector 57 high gives 80 + 57 + 35 = 172 as the top of the previews.
    const int y = STYLE_SELECTOR_POS.y + SelectorSize().y + 35;
    for (size_t i = 0; i < m_previews.size(); ++i)
        m_previews[i]->Move(x0 + STYLE_PREVIEW_STEP * static_cast<int>(i) + scroll.x, y + scroll.y);
    // The previews stand in one row, and the height of the first counts for the whole row.
    const int bottom = m_previews.empty() ? y : y + m_previews.front()->GetSize().y;
    FitToContent(wxSize(client.x, bottom));
}

bool CStylePanel::Show(bool show)
{
    if (show)
    {
        EnsureBuilt();
        // OnPropertyChanged passes over changes to single properties, so the previews catch up
        // with those when the page is shown.
        UpdatePreviews();
    }
    return CScrolledBackgroundPanel::Show(show);
}

void CStylePanel::DecorateBackground(wxMemoryDC& dc)
{
    // dc already holds the page's background.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (m_labelBitmap.IsOk())
        dc.DrawBitmap(m_labelBitmap, 16, 32, true);
    dc.SetPen(wxPen(STYLE_FRAME_PEN, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(STYLE_FRAME_BRUSH, wxBRUSHSTYLE_SOLID));

    const wxSize selector = SelectorSize();
    dc.DrawRoundedRectangle(STYLE_SELECTOR_POS.x, STYLE_SELECTOR_POS.y, selector.x - 2, selector.y,
                            BORDER_RADIUS);

    // The frames start 28 above the previews: with a selector 57 high, at 144 against 172 in
    // DoLayout. The 58 added to the preview's height below leaves 30 under it.
    const int y = STYLE_SELECTOR_POS.y + selector.y + 7;
    const int width = GetSize().x;
    for (size_t i = 0; i < m_previews.size(); ++i)
    {
        const int x = 7 + STYLE_FRAME_STEP * static_cast<int>(i);
        // The last frame runs to 32 short of the page's right edge. On a page 700 wide with two
        // previews it starts at 323 and is 345 wide, while the first keeps 310 and leaves a gap of
        // 6.
        const int frameWidth = i + 1 == m_previews.size() ? width - x - 32 : STYLE_FRAME_WIDTH;
        dc.DrawRoundedRectangle(x, y, frameWidth, m_previews[i]->GetSize().y + 58, BORDER_RADIUS);
    }
}

wxSize CStylePanel::SelectorSize() const
{
    // The constructor lays the page out before there is a selector, and the planned size gives it
    // a height to work with.
    return m_selector ? m_selector->GetSize() : STYLE_SELECTOR_SIZE;
}

void CStylePanel::OnSize(wxSizeEvent&)
{
    DoLayout();
}

void CStylePanel::OnPropertyChanged(CPropertyChangedEvent& event)
{
    if (event.IsAllProperties())
        UpdatePreviews();
}

void CStylePanel::OnSelectionChanged(CSelectionChangedEvent& event)
{
    ChooseStyle(event.GetInt());
}
