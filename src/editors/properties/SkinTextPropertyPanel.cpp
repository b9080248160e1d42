/*
 * Builds the controls that edit a screen's skin texts and passes values between them and the
 * theme. Reads and writes go through GetIndex(), the current property, which SelectSkinText
 * switches together with the hover previews before the controls are reloaded. Edits travel the
 * other way: the event handlers write a style or colour into the theme and then announce the
 * change. m_indexes, m_previewHandlers and the entries of the skin text selector share one order,
 * so one selection number serves for all three. The swatches must exist before previews are set,
 * values loaded or the panel fitted, because those steps dereference them.
 */
#include "editors/properties/SkinTextPropertyPanel.h"

#include "color/NewColorEvent.h"
#include "color/ui/ColorPanel.h"
#include "editors/properties/PropertyColorPreviewHandler.h"
#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/GuiToolbox.h"
#include "widgets/SelectButton.h"
#include "widgets/StaticText.h"

#include <algorithm>

// clang-format off
wxBEGIN_EVENT_TABLE(CSkinTextPropertyPanel, CPropertyPanel)
    EVT_ERASE_BACKGROUND(CSkinTextPropertyPanel::OnEraseBackground)
    wx__DECLARE_EVT1(wxEVT_SELECTION_CHANGED, wxID_ANY, wxEVENT_HANDLER_CAST(void (wxEvtHandler::*)(CSelectionChangedEvent&), CSkinTextPropertyPanel::OnSelectionChanged))
    EVT_NEW_COLOR(wxID_ANY, CSkinTextPropertyPanel::OnNewColor)
wxEND_EVENT_TABLE();
// clang-format on

const wxColour CSkinTextPropertyPanel::LABEL_TEXT_COLOR(63, 63, 63);
const wxString CSkinTextPropertyPanel::LABEL_FONT_NAME = wxS("Microsoft Sans Serif");

namespace
{
constexpr int SKIN_TEXT_TITLE_FONT_SIZE = 14;
const wxString SKIN_TEXT_SELECT_SKIN = wxS("gui_select");
const VK::Rect SKIN_TEXT_SELECT_MARGINS = {4, 4, 28, 4};
const wxPoint SKIN_TEXT_SELECTOR_POS(0, 27);
const wxSize SKIN_TEXT_SELECTOR_SIZE(420, 32);
constexpr int STYLE_ROW_Y = 67;
const wxSize STYLE_SELECTOR_SIZE(150, 32);
constexpr int STYLE_CAPTION_HEIGHT = 23;
constexpr int SKIN_TEXT_CAPTION_GAP = 4;
// Tops of the three colour rows, 31 pixels apart; a row's caption and swatch share the same top.
constexpr int TEXT_ROW_Y = 107;
constexpr int SHADOW_ROW_Y = 138;
constexpr int OUTLINE_ROW_Y = 169;
// The style selector's entries, in style order: "Normal", "Shadow", "Outline", "Shadow+Outline".
constexpr unsigned long STYLE_TEXT_IDS[] = {254, 328, 509, 589};

// The first x past the window's right side: a control at x 0 that is 420 wide gives 420.
int SkinTextRightEdge(const wxWindow* window)
{
    return window->GetPosition().x + window->GetSize().x;
}
} // namespace

// indexes[0] is read before the body runs, so the array needs at least one entry. The indexes are
// copied into m_indexes and the array is freed when the constructor ends, so the caller must not
// use it afterwards.
CSkinTextPropertyPanel::CSkinTextPropertyPanel(wxWindow* parent, CTheme* theme, int* indexes, int count,
                                               const wxString& title, const wxPoint& pos, const wxSize& size)
    : CPropertyPanel(parent, theme, indexes[0], pos, size), m_indexes(indexes, indexes + count)
{
    // The panel owns the array; it keeps the indexes as they were handed over.
    std::unique_ptr<int[]> owned(indexes);
    m_pTitle = new CStaticText(this, wxID_ANY, title, wxPoint(0, 0));
    m_pTitle->SetForegroundColor(LABEL_TEXT_COLOR);
    m_pTitle->SetFont(GuiToolbox::MakeFont(SKIN_TEXT_TITLE_FONT_SIZE, LABEL_FONT_NAME));
    m_pTitle->Fit();

    wxArrayString skinTexts;
    // Entry and preview handler are added in the same pass, which keeps their positions equal to
    // those in m_indexes.
    for (int index : m_indexes)
    {
        skinTexts.Add(theme->GetSkinID(index) + wxS(" / ") + theme->GetSkinTag(index));
        m_previewHandlers.push_back(std::make_shared<CPropertyColorPreviewHandler>(this, index, -1));
    }
    m_pSkinTextSelector =
        new CSelectButton(this, wxID_ANY, skinTexts, SKIN_TEXT_SELECTOR_POS, SKIN_TEXT_SELECTOR_SIZE, 0,
                          SKIN_TEXT_SELECT_SKIN, SKIN_TEXT_SELECT_MARGINS);
    // Hovering the selector hides the shared preview.
    m_pSkinTextSelector->SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(this, -1, -1));

    // The caption gets no fixed width, because the style selector is placed by the width it ends
    // up with, whatever the length of the translated text.
    m_pStyleCaption =
        new CStaticText(this, wxID_ANY, GetTextString(TextId::TEXT_STYLE_CAPTION), wxPoint(0, STYLE_ROW_Y),
                        wxSize(wxDefaultCoord, STYLE_CAPTION_HEIGHT), CStaticText::STYLE_CENTRE_VERTICAL);
    wxArrayString styles;
    for (unsigned long id : STYLE_TEXT_IDS)
        styles.Add(GetTextString(id));
    m_pStyleSelector = new CSelectButton(
        this, wxID_ANY, styles, wxPoint(m_pStyleCaption->GetSize().x + SKIN_TEXT_CAPTION_GAP, STYLE_ROW_Y),
        STYLE_SELECTOR_SIZE, 0, SKIN_TEXT_SELECT_SKIN, SKIN_TEXT_SELECT_MARGINS);

    CreateColorPanels();
    SetPreviewHandlers(0);
    // Called from a constructor, UpdateFromTheme and Fit resolve to this class's versions, even if
    // a class derived from it overrides them.
    UpdateFromTheme();
    Fit();
}

CSkinTextPropertyPanel::~CSkinTextPropertyPanel() = default;

// Works in three passes: the swatches come first because their height sets that of the captions,
// then the captions, whose widths decide where the swatches are finally moved.
void CSkinTextPropertyPanel::CreateColorPanels()
{
    m_pTextColor =
        new CColorPanel(this, TEXT_COLOR_ID, wxString(), 1, wxDefaultPosition, wxDefaultSize, SWATCH_STYLE);
    m_pShadowColor =
        new CColorPanel(this, SHADOW_COLOR_ID, wxString(), 1, wxDefaultPosition, wxDefaultSize, SWATCH_STYLE);
    m_pOutlineColor = new CColorPanel(this, OUTLINE_COLOR_ID, wxString(), 1, wxDefaultPosition, wxDefaultSize,
                                      SWATCH_STYLE);
    const int swatchHeight = m_pTextColor->GetSize().y;
    auto caption = [this, swatchHeight](unsigned long id, int y)
    {
        return new CStaticText(this, wxID_ANY, GetTextString(id), wxPoint(0, y),
                               wxSize(wxDefaultCoord, swatchHeight), CStaticText::STYLE_CENTRE_VERTICAL);
    };
    m_pTextCaption = caption(TextId::TEXT_CAPTION, TEXT_ROW_Y);
    m_pShadowCaption = caption(TextId::SHADOW_CAPTION, SHADOW_ROW_Y);
    m_pOutlineCaption = caption(TextId::OUTLINE_CAPTION, OUTLINE_ROW_Y);

    // The swatches line up in one column behind the widest caption: widths of 30, 50 and 45 give x
    // = 50 + 4 = 54.
    const int x = std::max({m_pTextCaption->GetSize().x, m_pShadowCaption->GetSize().x,
                            m_pOutlineCaption->GetSize().x}) +
                  SKIN_TEXT_CAPTION_GAP;
    m_pTextColor->Move(x, TEXT_ROW_Y);
    m_pShadowColor->Move(x, SHADOW_ROW_Y);
    m_pOutlineColor->Move(x, OUTLINE_ROW_Y);
}

// n is a position in m_previewHandlers, not a property index, and must be in range, as it is not
// checked here.
void CSkinTextPropertyPanel::SetPreviewHandlers(int n)
{
    const std::shared_ptr<CPropertyColorPreviewHandler>& handler = m_previewHandlers[n];
    // The panel takes its handler as a unique_ptr, so the shared one is wrapped; the swatches are
    // given the shared handler itself.
    SetPopupPreviewHandler(std::make_unique<CSharedPreviewHandler>(handler));
    m_pTextColor->_SetPopupPreviewHandler(handler);
    m_pShadowColor->_SetPopupPreviewHandler(handler);
    m_pOutlineColor->_SetPopupPreviewHandler(handler);
}

// Loads all three colours whatever the style, so a disabled swatch still shows the colour stored
// for it. Style 1 enables only the shadow pair, 2 only the outline pair, 3 both and 0 neither.
void CSkinTextPropertyPanel::UpdateFromTheme()
{
    const CTheme& theme = *GetTheme();
    const int index = GetIndex();
    m_pTextColor->SetColor(0, theme.GetTextColor(index));
    m_pShadowColor->SetColor(0, theme.GetShadowColor(index));
    m_pOutlineColor->SetColor(0, theme.GetOutlineColor(index));
    const int style = theme.GetTextStyle(index);
    m_pStyleSelector->SetSelection(style);
    const bool shadow = StyleHasShadow(style);
    const bool outline = StyleHasOutline(style);
    m_pShadowColor->Enable(shadow);
    m_pShadowCaption->Enable(shadow);
    m_pOutlineColor->Enable(outline);
    m_pOutlineCaption->Enable(outline);
}

// The outline row is the lowest, so its swatch alone sets the height; a control added below it
// would have to be counted here. One pixel is added each way, so a right edge of 420 gives a
// client width of 421.
void CSkinTextPropertyPanel::Fit()
{
    const int width = std::max({0, SkinTextRightEdge(m_pTitle), SkinTextRightEdge(m_pSkinTextSelector),
                                SkinTextRightEdge(m_pStyleSelector), SkinTextRightEdge(m_pTextColor)});
    const int height = m_pOutlineColor->GetPosition().y + m_pOutlineColor->GetSize().y;
    SetClientSize(width + 1, height + 1);
}

void CSkinTextPropertyPanel::SelectSkinText(int n)
{
    // Choosing the entry already shown changes nothing and skips the reload.
    if (m_indexes[n] == GetIndex())
        return;
    // The index has to change first, because UpdateFromTheme reads the theme through GetIndex().
    SetIndex(m_indexes[n]);
    SetPreviewHandlers(n);
    UpdateFromTheme();
}

void CSkinTextPropertyPanel::OnSelectionChanged(CSelectionChangedEvent& event)
{
    const int n = event.GetSelection();
    // Both branches run on to ResumeAnimation at the end; an early return added in between would
    // skip it.
    CPopupPreviewHandler::SuspendAnimation();
    if (event.GetEventObject() == m_pSkinTextSelector)
    {
        // Switching the skin text only changes what the panel shows, so the theme is not written
        // and nothing is announced.
        if (n >= 0 && n < GetCount())
            SelectSkinText(n);
    }
    else if (event.GetEventObject() == m_pStyleSelector)
    {
        GetTheme()->SetTextStyle(GetIndex(), n);
        // Announced without a sender, so that this panel hears it too and enables the colours the new
        // style draws.
        CThemeEventHandler::NotifyPropertyChanged(GetIndex(), nullptr);
    }
    CPopupPreviewHandler::ResumeAnimation();
}

// The event's id tells which swatch changed; the new colour is read back from that swatch's slot
// 0, the same slot UpdateFromTheme fills.
void CSkinTextPropertyPanel::OnNewColor(NewColorEvent& event)
{
    CTheme& theme = *GetTheme();
    switch (event.GetId())
    {
    case TEXT_COLOR_ID:
        theme.SetTextColor(GetIndex(), m_pTextColor->GetColor(0));
        break;
    case SHADOW_COLOR_ID:
        theme.SetShadowColor(GetIndex(), m_pShadowColor->GetColor(0));
        break;
    case OUTLINE_COLOR_ID:
        theme.SetOutlineColor(GetIndex(), m_pOutlineColor->GetColor(0));
        break;
    default:
        break;
    }
    AnnounceChange();
}
