/*
 * Builds the colour-scheme tab and runs its two modes, the wheel with its colour rules and the
 * picture with its moods. The constructor settles the scheme and applies it to the theme without
 * needing widgets; EnsureBuilt creates those later, once, and the mode, selector and arrow
 * handlers count on it having run. Both modes work on the same six colours in m_colors, which the
 * handlers complete, pass to the document's colour array and write into the theme before the
 * previews are updated. The modes have their own selector and list, shown and hidden in step with
 * the arrows and the preview strip.
 */
#include "color/scheme/ui/ColorSchemePanel2.h"

#include "color/ColorRuleManager.h"
#include "color/NewColorEvent.h"
#include "color/SignalEvent.h"
#include "color/scheme/ColorMoodManager.h"
#include "color/scheme/SchemePictureChoices.h"
#include "color/scheme/ThemeColorizer.h"
#include "color/scheme/ui/CsColorSwatch.h"
#include "color/scheme/ui/PreviewHolder.h"
#include "color/scheme/ui/SchemeColorButton.h"
#include "color/scheme/ui/SchemeImagePanel.h"
#include "color/scheme/ui/SchemeSelector.h"
#include "color/ui/ColorWheelControl2.h"
#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/Host.h"
#include "host/PreviewRefresh.h"
#include "theme/DocumentSettings.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/ControlButton.h"
#include "widgets/FilteredFileDropTarget.h"
#include "widgets/PushButton.h"
#include "widgets/TextColours.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

namespace
{
using PropertyChangedFunction = void (wxEvtHandler::*)(CPropertyChangedEvent&);
using SelectionChangedFunction = void (wxEvtHandler::*)(CSelectionChangedEvent&);

// The tab's rounded frames are at least this high and grow with the preview strip.
const int SCHEME_FRAME_MIN_HEIGHT = 410;
const wxColour SCHEME_FRAME_OUTLINE(208, 208, 208);
const wxColour SCHEME_FRAME_FILL(245, 245, 245);
} // namespace

#define EVT_SCHEME_SIGNAL(id, fn) EVT_COMMAND(id, wxEVT_SIGNAL, fn)
// wxWidgets has no ready-made table entry for these two events, so the macros cast the handler to
// its event's signature, which lets the compiler reject a handler with the wrong parameter.
#define EVT_SCHEME_PROPERTY_CHANGED(fn)                                                                      \
    wx__DECLARE_EVT0(wxEVT_PROPERTY_CHANGED, wxEVENT_HANDLER_CAST(PropertyChangedFunction, fn))
#define EVT_SCHEME_SELECTION_CHANGED(fn)                                                                     \
    wx__DECLARE_EVT0(wxEVT_SELECTION_CHANGED, wxEVENT_HANDLER_CAST(SelectionChangedFunction, fn))

// clang-format off
wxBEGIN_EVENT_TABLE(CColorSchemePanel2, CScrolledBackgroundPanel)
    EVT_PAINT(CColorSchemePanel2::OnPaint)
    EVT_ERASE_BACKGROUND(CColorSchemePanel2::OnErase)
    EVT_BUTTON(ID_LEFT, CColorSchemePanel2::OnLeft)
    EVT_BUTTON(ID_RIGHT, CColorSchemePanel2::OnRight)
    EVT_BUTTON(ID_USE_WHEEL, CColorSchemePanel2::OnUseWheel)
    EVT_BUTTON(ID_USE_IMAGE, CColorSchemePanel2::OnUseImage)
    EVT_COMMAND_RANGE(FIRST_COLOR_BUTTON_ID, FIRST_COLOR_BUTTON_ID + N_KEY_COLORS - 1, wxEVT_BUTTON,
                      CColorSchemePanel2::OnColor)
    EVT_SCHEME_SIGNAL(SIGNAL_LOAD_IMAGE, CColorSchemePanel2::OnLoadImage)
    EVT_SCHEME_SIGNAL(SIGNAL_IMPORT_ASE, CColorSchemePanel2::OnImportAse)
    EVT_SCHEME_SIGNAL(SIGNAL_MOUSE_OVER, CColorSchemePanel2::OnMouseOver)
    EVT_SCHEME_SIGNAL(SIGNAL_MOUSE_OUT, CColorSchemePanel2::OnMouseOut)
    EVT_SCHEME_SIGNAL(SIGNAL_UPDATE_COLORS, CColorSchemePanel2::OnUpdateColors)
    EVT_SCHEME_SIGNAL(SIGNAL_SELECTOR_OPEN, CColorSchemePanel2::OnSelectorOpen)
    EVT_SCHEME_SIGNAL(SIGNAL_SELECTOR_CLOSE, CColorSchemePanel2::OnSelectorClose)
    EVT_SIZE(CColorSchemePanel2::OnSize)
    EVT_NEW_COLOR(wxID_ANY, CColorSchemePanel2::OnNewColor)
    EVT_SCHEME_PROPERTY_CHANGED(CColorSchemePanel2::OnPropertyChanged)
    EVT_SCHEME_SELECTION_CHANGED(CColorSchemePanel2::OnImageSelectionChange)
wxEND_EVENT_TABLE();
// clang-format on

const wxPoint CColorSchemePanel2::COLOR_SELECTOR_POS(325, 8);
const wxPoint CColorSchemePanel2::COLOR_WHEEL_OFFSET(49, 268);
const wxSize CColorSchemePanel2::COLOR_WHEEL_SIZE(228, 228);
// Six buttons of 40 pixels from x = 43 end at 283, inside the left frame, which spans 7 to 319.
const wxPoint CColorSchemePanel2::COLOR_BUTTONS_OFFSET(43, 166);
const wxSize CColorSchemePanel2::COLOR_BUTTONS_SIZE(40, 40);
const wxPoint CColorSchemePanel2::PREVIEW_HOLDER_POS(368, 167);
const wxSize CColorSchemePanel2::PREVIEW_HOLDER_SIZE(584, 400);
// The frame runs from 325 to 995 and leaves room for an arrow on either side of the strip: the
// left one covers 331 to 367 before the strip at 368, the right one 953 to 989 after its end at
// 952.
const wxPoint CColorSchemePanel2::PREVIEW_HOLDER_BORDER_POS(325, 144);
const int CColorSchemePanel2::PREVIEW_HOLDER_BORDER_WIDTH = 670;
const wxSize CColorSchemePanel2::SCROLL_BUTTON_SIZE(36, 36);
const int CColorSchemePanel2::MILLIS_BEFORE_NEXT_UPDATE = 100;
const int CColorSchemePanel2::BETWEEN_PREVIEW_OFFSET = 8;
const wxString CColorSchemePanel2::SELECTOR_LABEL_TEXT_FONT_NAME = wxS("Arial");
const int CColorSchemePanel2::SELECTOR_LABEL_TEXT_SIZE = 14;
const wxColour CColorSchemePanel2::SELECTOR_LABEL_TEXT_COLOR = TextColours::SECONDARY;
const int CColorSchemePanel2::SWATCH_OFFSET_Y = 126;

// The colorizer comes first because UpdateTheme needs it, and InitColors comes before the rule,
// which works from m_colors. With buildWhenShown no child windows are made here, so code that can
// run before the first Show must test m_pPreviewHolder or call EnsureBuilt.
CColorSchemePanel2::CColorSchemePanel2(wxWindow* parent, int id, CTheme* theme, wxPoint pos, wxSize size,
                                       bool buildWhenShown)
    : CScrolledBackgroundPanel(parent, id, "gui_panel_background", {1, 0, 1, 2}, pos, size,
                               wxCLIP_CHILDREN | wxTAB_TRAVERSAL | wxVSCROLL),
      m_pTheme(theme), m_refreshTimer(this, wxID_ANY)
{
    m_nParentHeight = parent ? parent->GetClientSize().y : 0;
    Bind(wxEVT_TIMER, &CColorSchemePanel2::OnRefreshTimer, this, m_refreshTimer.GetId());
    m_bDecorateBackground = true;
    // What the tab does to the theme happens now, shown or not: its colorizer becomes the document's, the
    // scheme is read back from the theme or starts anew, and a new theme takes its colours.
    CreateColorizer();
    InitColors();
    m_pRule = CColorRuleManager::Instance()->List().front().get();
    m_pMood = CColorMoodManager::GetDefaultMood();
    m_pPictureChoices = std::make_unique<CSchemePictureChoices>(*m_pTheme);
    m_pRule->GetColorsColorNumberGiven(m_changedColor, m_colors[m_changedColor], m_colors);
    for (int i = 0; i < N_KEY_COLORS; ++i)
        CDocumentSettings::m_pColorizationColors[i] = m_colors[i];
    // A theme that keeps its colours is not written to on opening; its colours are only copied
    // into the scheme.
    if (!CDocumentSettings::m_bKeepThemeColors)
        UpdateTheme();
    Host::Get<IPreviewRefresh>().UpdateAllPreviews();

    // The window takes ownership of the drop target and deletes it.
    SetDropTarget(new CFilteredFileDropTarget(this, wxEmptyString, 0));
    // Paired with Unsubscribe in the destructor, so that no event goes to a panel that has been
    // destroyed.
    CThemeEventHandler::Subscribe(this);
    if (!buildWhenShown)
        EnsureBuilt();
}

// Creates the child windows on the first call and does nothing later; a set m_pPreviewHolder marks
// the tab as built. The image panel must exist before the mood selector, whose colours are read
// through the panel's points.
void CColorSchemePanel2::EnsureBuilt()
{
    if (m_pPreviewHolder)
        return;
    m_labelBitmap = wxXmlResource::Get()->LoadBitmap("cs_label");
    m_wheelBackground = wxXmlResource::Get()->LoadBitmap("cs_color_wheel_glass_background");
    CreateButtons();
    m_pPreviewHolder = new PreviewHolder(this, wxID_ANY, m_pTheme, PREVIEW_HOLDER_POS, PREVIEW_HOLDER_SIZE);
    // The wheel is handed the address of m_colors itself, so that storage has to stay in place for
    // as long as the wheel can read it.
    m_pColorWheel = new ColorWheelControl2(this, wxID_ANY, m_colors.data(), COLOR_WHEEL_OFFSET,
                                           COLOR_WHEEL_SIZE, wxTAB_TRAVERSAL);
    CreateRuleSelector();
    CreateImagePanel();
    CreateMoodSelector();
    for (int i = 0; i < N_KEY_COLORS; ++i)
        m_pColorButtons[i]->m_color = m_colors[i];
    m_lastRefresh = MonotonicMillis();
    m_pPreviewHolder->UpdatePreviews(false);
    DoLayout();
    Fit();
}

CColorSchemePanel2::~CColorSchemePanel2()
{
    CThemeEventHandler::Unsubscribe(this);
    // A tab that goes in the middle of a drag must not leave the announcements switched off.
    if (m_wheelDragging)
        CThemeEventHandler::m_suspended = false;
    // Another tab may have put its own colorizer in place since, and that one must be left alone.
    if (CDocumentSettings::m_pThemeColorizer == m_pColorizer.get())
        CDocumentSettings::m_pThemeColorizer = nullptr;
    // The strip's threads end before anything they render goes.
    if (m_pPreviewHolder)
        m_pPreviewHolder->Destroy();
}

void CColorSchemePanel2::CreateButtons()
{
    m_pLeftButton = new CPushButton(this, ID_LEFT, wxEmptyString, "cs_preview_light_left",
                                    wxPoint(PREVIEW_HOLDER_BORDER_POS.x + 6, 364), SCROLL_BUTTON_SIZE,
                                    CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
    m_pRightButton =
        new CPushButton(this, ID_RIGHT, wxEmptyString, "cs_preview_light_right",
                        wxPoint(PREVIEW_HOLDER_POS.x + PREVIEW_HOLDER_SIZE.x + 1, 364), SCROLL_BUTTON_SIZE,
                        CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
    // The strip starts at its left end, so there is nothing to move back to yet.
    m_pLeftButton->Disable();

    const VK::Rect noMargins = {0, 0, 0, 0};
    m_pUseWheelButton = new CControlButton(this, ID_USE_WHEEL, wxEmptyString, wxPoint(6, 81), wxSize(148, 31),
                                           "cs_button_use_colorwheel", noMargins);
    m_pUseImageButton = new CControlButton(this, ID_USE_IMAGE, wxEmptyString, wxPoint(156, 81),
                                           wxSize(164, 31), "cs_button_use_image", noMargins);
    // The tab opens with the wheel, so the button of the mode already in use is disabled.
    m_pUseWheelButton->Disable();

    // The ids follow the colour index, which OnColor and the highlight code get back by
    // subtraction. Each button starts 40 pixels after the one before: x is 43 for the first and
    // 243 for the sixth.
    for (int k = 0; k < N_KEY_COLORS; ++k)
    {
        m_pColorButtons[k] = new ColorButton(
            this, FIRST_COLOR_BUTTON_ID + k,
            wxPoint(COLOR_BUTTONS_OFFSET.x + COLOR_BUTTONS_SIZE.x * k, COLOR_BUTTONS_OFFSET.y),
            COLOR_BUTTONS_SIZE);
    }
}

// Fills the list with one row per rule, in the manager's order. OnSelect depends on that order,
// since it uses the row number as the index of the rule.
void CColorSchemePanel2::CreateRuleSelector()
{
    const wxPoint swatchPos(COLOR_SELECTOR_POS.x, COLOR_SELECTOR_POS.y + SWATCH_OFFSET_Y);
    m_pRuleSelector = new Selector(this, GetTextString(TextId::COLOUR_RULES), COLOR_SELECTOR_POS, nullptr);
    m_pRuleSwatch = new CsColorSwatch(this, swatchPos);
    m_pRuleSwatch->Hide();
    m_pRuleSwatch->Bind(wxEVT_BUTTON, &CColorSchemePanel2::OnSelect, this);

    const CColorRuleManager::ColorRuleList& rules = CColorRuleManager::Instance()->List();
    m_pRuleSelector->m_itemName = m_pRule->GetName();
    m_pRuleSelector->RefreshSelectorDecor();
    for (int i = 0; i < 4; ++i)
        m_pRuleSelector->m_colors[i] = m_colors[i];
    for (size_t k = 0; k < rules.size(); ++k)
    {
        m_pRuleSwatch->AddItem(rules[k]->GetName());
        ColorScheme scratch = m_colors;
        rules[k]->GetColors(m_colors[0], scratch);
        for (int i = 0; i < 4; ++i)
            m_pRuleSwatch->m_items[k]->m_colors[i] = scratch[i];
    }
}

// Places the picture at the size of a screen preview, centred on x = 163, the middle of the left
// frame. A width of 240 gives x = 163 - 120 = 43.
void CColorSchemePanel2::CreateImagePanel()
{
    // The size of the theme's first panel preview; the common screen size when it has none.
    wxSize screen(240, 320);
    const int preview = m_pTheme->GetNbrPanelPreviews() > 0 ? m_pTheme->GetPanelPreviewIndex(0) : -1;
    if (preview >= 0 && preview < m_pTheme->GetMaxPreviewScreen())
        screen = m_pTheme->GetPreviewSize(preview);
    // Screens lower than 350 are moved down by half the difference. A height of 320 gives d = 30
    // and y = 205 + 15 = 220; a height of 340 gives d = 10, too little to count, and y stays 210.
    const int d = screen.y >= 350 ? 0 : 350 - screen.y;
    const wxPoint pos(163 - screen.x / 2, d > 11 ? 205 + d / 2 : 210);
    m_pImagePanel = new ImagePanel(this, pos, screen, screen);
    m_pImagePanel->Hide();
    m_pImagePanel->Lower();
    // The histogram needs this picture before CreateMoodSelector asks the moods for their points.
    CColorMoodManager::Instance()->GetHistogram()->SetBitmap(m_pImagePanel->m_bitmap);
}

// Starts hidden, as the tab opens with the wheel. The rows follow the order of the mood list for
// the same reason as the rule rows, and they must all be added before FillMoodColors gives them
// colours.
void CColorSchemePanel2::CreateMoodSelector()
{
    wxArrayString labels = m_pPictureChoices->GetLabels();
    m_pMoodSelector = new Selector(this, GetTextString(TextId::MOODS_TITLE), COLOR_SELECTOR_POS, &labels);
    m_pMoodSelector->m_itemName = m_pMood->GetName();
    m_pMoodSelector->RefreshSelectorDecor();
    m_pMoodSwatch =
        new CsColorSwatch(this, wxPoint(COLOR_SELECTOR_POS.x, COLOR_SELECTOR_POS.y + SWATCH_OFFSET_Y));
    m_pMoodSwatch->Hide();
    m_pMoodSwatch->Bind(wxEVT_BUTTON, &CColorSchemePanel2::OnSelect, this);
    // The theme's pictures are offered once they are known to be there (UpdateImage).
    for (size_t entry = 1; entry < labels.size(); ++entry)
        m_pMoodSelector->SetEnabled(int(entry), false);
    for (const auto& mood : CColorMoodManager::List())
        m_pMoodSwatch->AddItem(mood->GetName());
    m_pMoodSelector->Hide();
    FillMoodColors();
}

// Has a side effect: to find a mood's colours it moves the image panel's points to where the mood
// wants them and reads the picture there. Whoever calls it for a mood that is not the chosen one
// must place the chosen one's points again.
void CColorSchemePanel2::PlaceMoodPoints(CColorMood* mood, wxColour* colors)
{
    mood->GetPoints(m_pImagePanel->m_points, ImagePanel::POINT_COUNT);
    m_pImagePanel->GetColors(colors);
}

// Works out each mood's colours for its row. The first mood is done again at the end, for the
// selector, so its points are the ones left in the panel.
void CColorSchemePanel2::FillMoodColors()
{
    const CColorMoodManager::ColorMoodList& moods = CColorMoodManager::List();
    for (size_t k = 0; k < moods.size() && k < m_pMoodSwatch->m_items.size(); ++k)
        PlaceMoodPoints(moods[k].get(), m_pMoodSwatch->m_items[k]->m_colors);
    PlaceMoodPoints(moods.front().get(), m_pMoodSelector->m_colors);
}

// GetBottom is the last row inside the strip, hence the + 1, and 20 pixels of margin follow.
// Before the strip exists its planned place serves: 167 + 400 - 1 = 566, which gives a height of
// 587.
wxSize CColorSchemePanel2::GetMinimumSize() const
{
    const int bottom = m_pPreviewHolder ? m_pPreviewHolder->GetRect().GetBottom()
                                        : PREVIEW_HOLDER_POS.y + PREVIEW_HOLDER_SIZE.y - 1;
    return wxSize(GetSize().x, bottom + 1 + 20);
}

// Grows the scrollable area when the window is too low for the strip: a strip of 400 needs 519. A
// window that is high enough keeps its virtual size.
void CColorSchemePanel2::DoLayout()
{
    if (!m_pPreviewHolder)
        return;
    const int needed = m_pPreviewHolder->GetSize().y + 119;
    if (GetClientSize().y < needed)
        SetVirtualSize(wxSize(GetClientSize().x, needed));
}

// Sets the height to the strip's lower edge or to the parent's height at construction, whichever
// is greater, and keeps the width. A strip ending at 567 in a parent of 700 gives 700.
void CColorSchemePanel2::Fit()
{
    if (!m_pPreviewHolder)
        return;
    const int bottom = m_pPreviewHolder->GetPosition().y + m_pPreviewHolder->GetSize().y;
    SetSize(GetSize().x, std::max(bottom, m_nParentHeight));
    SetVirtualSize(GetSize());
}

// The widgets are built before the first showing. Picture changes that were only marked while the
// tab was hidden are taken up here, before the window appears.
bool CColorSchemePanel2::Show(bool show)
{
    if (show)
    {
        EnsureBuilt();
        m_pPreviewHolder->UpdatePreviews(false);
        if (m_mode == MODE_IMAGE)
            UpdateImage();
    }
    return CScrolledBackgroundPanel::Show(show);
}

// Draws the fixed parts behind the child windows. It can run before the strip exists and then uses
// the planned height.
void CColorSchemePanel2::DecorateBackground(wxMemoryDC& dc)
{
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetPen(wxPen(SCHEME_FRAME_OUTLINE, 1));
    dc.SetBrush(wxBrush(SCHEME_FRAME_FILL));
    const int strip = m_pPreviewHolder ? m_pPreviewHolder->GetSize().y : PREVIEW_HOLDER_SIZE.y;
    // Both frames share this height: a strip of 400 gives 422, and a strip of 388 or less gives
    // the minimum of 410.
    const int height = std::max(SCHEME_FRAME_MIN_HEIGHT, strip + 22);
    dc.DrawRoundedRectangle(7, 144, 312, height, 3.0);
    if (m_labelBitmap.IsOk())
        dc.DrawBitmap(m_labelBitmap, 17, 32, true);
    if (m_wheelBackground.IsOk())
        dc.DrawBitmap(m_wheelBackground, 42, 220, true);
    dc.DrawRoundedRectangle(PREVIEW_HOLDER_BORDER_POS.x, PREVIEW_HOLDER_BORDER_POS.y,
                            PREVIEW_HOLDER_BORDER_WIDTH, height, 3.0);
    // A frame one pixel around the six colour buttons.
    dc.SetPen(wxPen(SCHEME_FRAME_OUTLINE, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(COLOR_BUTTONS_OFFSET.x - 1, COLOR_BUTTONS_OFFSET.y - 1,
                     N_KEY_COLORS * COLOR_BUTTONS_SIZE.x + 2, COLOR_BUTTONS_SIZE.y + 2);
    // Takes the temporary pen and brush out of the caller's device context before returning.
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

// Before the tab is built there is nothing to update, and EnsureBuilt brings the strip up to date
// itself.
void CColorSchemePanel2::UpdatePreviews(bool render)
{
    if (m_pPreviewHolder)
        m_pPreviewHolder->UpdatePreviews(render);
}

void CColorSchemePanel2::OnPaint(wxPaintEvent&)
{
    // The paint context is created even for a hidden panel, because Windows goes on sending paint
    // messages until the update region has been validated.
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    const wxRegion update = GetUpdateRegion();
    DrawBackground(dc, &update);
}

// Left empty so that the default erasing does not run: OnPaint draws the background itself, and
// clearing it first would flicker.
void CColorSchemePanel2::OnErase(wxEraseEvent&)
{
}

// The event is not skipped, so size handling further up the class chain does not run for this
// panel.
void CColorSchemePanel2::OnSize(wxSizeEvent&)
{
}

CsColorSwatch* CColorSchemePanel2::CurrentSwatch() const
{
    return m_mode == MODE_WHEEL ? m_pRuleSwatch : m_pMoodSwatch;
}

bool CColorSchemePanel2::IsAnySelectorOpen() const
{
    return m_pRuleSelector->m_isOpen || m_pMoodSelector->m_isOpen;
}

// Restores each arrow from its remembered state, so an arrow at the end of the strip's travel
// stays disabled after a selector closes.
void CColorSchemePanel2::EnableArrows()
{
    m_pLeftButton->Enable(m_leftEnabled);
    m_pRightButton->Enable(m_rightEnabled);
}

// Leaves m_leftEnabled and m_rightEnabled alone, as EnableArrows needs them later. Update shows
// the disabled look at once.
void CColorSchemePanel2::DisableArrows()
{
    for (CPushButton* arrow : {m_pLeftButton, m_pRightButton})
    {
        arrow->Disable();
        arrow->Refresh();
        arrow->Update();
    }
}

// Closes a selector from code and undoes what OnSelectorOpen did: the list goes, the arrows return
// to their remembered state and the strip takes input again.
void CColorSchemePanel2::CloseSelector(Selector* selector, CsColorSwatch* swatch)
{
    selector->Close();
    swatch->Hide();
    EnableArrows();
    m_pPreviewHolder->Enable(true);
}

void CColorSchemePanel2::SetModeItemName(Selector* selector, const wxString& name)
{
    selector->m_itemName = name;
    selector->RefreshSelectorDecor();
}

// Returns to the first rule of the list, whatever rule was chosen before. The mode is set first
// because ApplyScheme, through UpdateColorRects, acts on it.
void CColorSchemePanel2::OnUseWheel(wxCommandEvent&)
{
    if (m_mode == MODE_WHEEL)
        return;
    m_mode = MODE_WHEEL;
    m_pRule = CColorRuleManager::Instance()->List().front().get();
    SetModeItemName(m_pRuleSelector, m_pRule->GetName());
    m_pRuleSelector->Refresh();
    m_pColorWheel->Show();
    m_pRuleSelector->Show();
    m_pImagePanel->Hide();
    m_pMoodSelector->Hide();
    m_pMoodSwatch->Hide();
    ApplyScheme(false);
    m_pUseWheelButton->Disable();
    m_pUseImageButton->Enable();
    // A selector stays open while the other mode is in use, so its list and the arrows are put
    // back to match. OnUseImage does the same for the moods.
    if (m_pRuleSelector->m_isOpen)
    {
        DisableArrows();
        m_pRuleSwatch->Show();
    }
    else
    {
        EnableArrows();
        m_pRuleSwatch->Hide();
    }
    Refresh();
    Update();
}

void CColorSchemePanel2::OnUseImage(wxCommandEvent&)
{
    if (m_mode == MODE_IMAGE)
        return;
    // UpdateImage can load a picture, and UpdateColorRects takes colours from it only in picture
    // mode, so the mode changes first. When no picture change is marked, the switch leaves the
    // scheme as it was.
    m_mode = MODE_IMAGE;
    UpdateImage();
    m_pColorWheel->Hide();
    m_pRuleSelector->Hide();
    m_pRuleSwatch->Hide();
    m_pImagePanel->Show();
    m_pMoodSelector->Show();
    m_pUseWheelButton->Enable();
    m_pUseImageButton->Disable();
    if (m_pMoodSelector->m_isOpen)
    {
        DisableArrows();
        m_pMoodSwatch->Show();
    }
    else
    {
        EnableArrows();
        m_pMoodSwatch->Hide();
    }
    Refresh();
    Update();
}

// The arrows and the strip are blocked while the list is open. Colour changes made meanwhile set
// m_previewsPending instead of updating the strip.
void CColorSchemePanel2::OnSelectorOpen(wxCommandEvent&)
{
    DisableArrows();
    m_pPreviewHolder->Enable(false);
    CurrentSwatch()->Show();
}

void CColorSchemePanel2::OnSelectorClose(wxCommandEvent&)
{
    CurrentSwatch()->Hide();
    EnableArrows();
    m_pPreviewHolder->Enable(true);
    // Makes up for the updates held back while the list was open; however many there were, one is
    // enough, as the strip draws the theme as it is now.
    if (m_previewsPending)
    {
        m_pPreviewHolder->UpdatePreviews(true);
        m_previewsPending = false;
    }
}

// Clicks during a running move are ignored. A result of 0 is taken as the end of the strip, which
// disables this arrow, and any move to the left makes the right one available. OnRight mirrors
// this.
void CColorSchemePanel2::OnLeft(wxCommandEvent&)
{
    if (m_pPreviewHolder->m_bMoving || !m_leftEnabled)
        return;
    if (m_pPreviewHolder->MoveLeft() == 0)
    {
        m_pLeftButton->Disable();
        m_leftEnabled = false;
    }
    m_pRightButton->Enable();
    m_rightEnabled = true;
}

void CColorSchemePanel2::OnRight(wxCommandEvent&)
{
    if (m_pPreviewHolder->m_bMoving || !m_rightEnabled)
        return;
    if (m_pPreviewHolder->MoveRight() == 0)
    {
        m_pRightButton->Disable();
        m_rightEnabled = false;
    }
    m_pLeftButton->Enable();
    m_leftEnabled = true;
}

// The mouse handlers compare this with the sender to tell whether the pointer is over the wheel or
// picture, or over a colour button.
wxWindow* CColorSchemePanel2::ModeControl() const
{
    return m_mode == MODE_WHEEL ? static_cast<wxWindow*>(m_pColorWheel) : m_pImagePanel;
}

// An index of -1 clears the highlight. The wheel and the picture keep it in different fields, but
// both count as the colour buttons do.
void CColorSchemePanel2::SetControlHighlight(int index)
{
    if (m_mode == MODE_WHEEL)
        m_pColorWheel->m_highlightedCursor = index;
    else
        m_pImagePanel->m_highlightIndex = index;
    ModeControl()->Refresh();
    ModeControl()->Update();
}

// Links the highlights both ways: a button under the pointer marks its point on the wheel or
// picture, and a point under the pointer marks its button.
void CColorSchemePanel2::OnMouseOver(wxCommandEvent& event)
{
    if (event.GetEventObject() != ModeControl())
    {
        // The highlighted id less the first button id is the colour index. An id outside the six
        // buttons gives -1, so the control shows no highlight.
        const int index = ColorButton::m_highlighted - FIRST_COLOR_BUTTON_ID;
        SetControlHighlight(index >= 0 && index < N_KEY_COLORS ? index : -1);
        return;
    }
    // The old button's highlight goes before the new one is set, since moving from one point
    // straight to the next must not leave two buttons lit.
    const int highlighted = ColorButton::m_highlighted - FIRST_COLOR_BUTTON_ID;
    if (highlighted >= 0 && highlighted < N_KEY_COLORS)
        m_pColorButtons[highlighted]->RemoveHighLight();
    const int hovered =
        m_mode == MODE_WHEEL ? m_pColorWheel->m_highlightedCursor : m_pImagePanel->m_hoverIndex;
    if (hovered >= 0 && hovered < N_KEY_COLORS)
        m_pColorButtons[hovered]->HighLight();
}

void CColorSchemePanel2::OnMouseOut(wxCommandEvent& event)
{
    // The pointer has left a colour button, so the mark it put on the wheel or picture is cleared.
    if (event.GetEventObject() != ModeControl())
    {
        SetControlHighlight(-1);
        return;
    }
    const int highlighted = ColorButton::m_highlighted - FIRST_COLOR_BUTTON_ID;
    if (highlighted >= 0 && highlighted < 4)
        m_pColorButtons[highlighted]->RemoveHighLight();
}
