/*
 * Draws the selector box and its four sample squares, and switches between the open and the closed
 * state. The drawing has two layers: RefreshSelectorDecor renders box, label, name and shadows
 * into one decor bitmap, while FillSquares paints the squares straight from m_colors. A new colour
 * therefore needs only RefreshColorRect, but a new m_itemName needs the decor rebuilt. The
 * buttons' events go through ShowOpenButton, which keeps the two buttons and m_isOpen in step, and
 * are passed on as signals.
 */
#include "color/scheme/ui/SchemeSelector.h"

#include "color/scheme/ui/SchemeSignal.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/Button.h"
#include "widgets/ControlButton.h"
#include "widgets/GuiToolbox.h"
#include "widgets/SelectButton.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

namespace
{
enum
{
    ID_OPEN = 100,
    ID_CLOSE = 101,
    ID_ASE = 102,
    ID_PICTURE_LIST = 112,
};
// Neither box colour may become pure black, because MakeBlackTransparent would cut it out of the
// decor.
const wxColour SELECTOR_BOX_OUTLINE(208, 208, 208);
const wxColour SELECTOR_BOX_FILL(245, 245, 245);
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CColorSchemePanel2::Selector, CTransparentPanel)
    EVT_PAINT(CColorSchemePanel2::Selector::OnPaint)
    EVT_ERASE_BACKGROUND(CColorSchemePanel2::Selector::OnErase)
    EVT_BUTTON(ID_OPEN, CColorSchemePanel2::Selector::OnShowItems)
    EVT_BUTTON(ID_CLOSE, CColorSchemePanel2::Selector::OnHideItems)
    EVT_BUTTON(ID_ASE, CColorSchemePanel2::Selector::OnASE)
wxEND_EVENT_TABLE();
// clang-format on

const wxSize CColorSchemePanel2::Selector::PANEL_SIZE(671, 130);
const wxPoint CColorSchemePanel2::Selector::SAMPLE_COLOR_POS(372, 61);
const wxSize CColorSchemePanel2::Selector::SAMPLE_COLOR_SIZE(51, 51);
const int CColorSchemePanel2::Selector::SAMPLE_COLOR_SPACE = 27;

CColorSchemePanel2::Selector::Selector(wxWindow* parent, wxString title, wxPoint pos,
                                       wxArrayString* pictureChoices)
    : CTransparentPanel(parent, wxID_ANY, pos, PANEL_SIZE, wxTAB_TRAVERSAL), m_title(title)
{
    const VK::Rect noMargins = {0, 0, 0, 0};
    // Both buttons occupy the same place and one of them is hidden at a time; the selector starts
    // closed, with the open button showing.
    m_pOpenButton = new CButton(this, ID_OPEN, wxEmptyString, "cs_open_select_button_light", noMargins,
                                wxPoint(16, 68), wxSize(36, 36), CButton::FLAG_OVER_IMAGE);
    m_pCloseButton = new CButton(this, ID_CLOSE, wxEmptyString, "cs_close_select_button_light", noMargins,
                                 wxPoint(16, 68), wxSize(36, 36), CButton::FLAG_OVER_IMAGE);
    m_pCloseButton->Hide();
    if (IsRuleSelector())
    {
        // No pointer is kept, as the selector is the parent window and deletes its children.
        new CControlButton(this, ID_ASE, wxEmptyString, wxPoint(370, 19), wxSize(288, 29),
                           "cs_button_import_ase", {11, 11, 11, 11});
    }
    else if (IsMoodSelector())
    {
        wxCHECK_RET(pictureChoices, "the mood selector needs its picture choices");
        // Its choices are queued to this selector, from where they rise to the tab.
        m_pSelectButton = new CSelectButton(this, ID_PICTURE_LIST, *pictureChoices, wxPoint(387, 17),
                                            wxSize(270, 32), 0, "gui_select", {4, 4, 28, 4});
    }
    for (wxColour& colour : m_colors)
        colour = *wxBLACK;
    // The font must exist before the decor is drawn, because DrawSelectorBitmap uses it.
    // m_itemName is still empty at this point, so a name set later appears only after another
    // RefreshSelectorDecor.
    m_font = GuiToolbox::MakeFont(CColorSchemePanel2::SELECTOR_LABEL_TEXT_SIZE,
                                  CColorSchemePanel2::SELECTOR_LABEL_TEXT_FONT_NAME);
    RefreshSelectorDecor();
}

bool CColorSchemePanel2::Selector::IsRuleSelector() const
{
    return m_title == GetTextString(TextId::COLOUR_RULES);
}

bool CColorSchemePanel2::Selector::IsMoodSelector() const
{
    return m_title == GetTextString(TextId::MOODS_TITLE);
}

wxRect CColorSchemePanel2::Selector::SampleRect(int i)
{
    // The squares are 51 + 27 = 78 pixels apart, which puts their left edges at 372, 450, 528 and
    // 606; the last one ends at 657, within the panel's width of 671.
    return wxRect(SAMPLE_COLOR_POS.x + i * (SAMPLE_COLOR_SIZE.x + SAMPLE_COLOR_SPACE), SAMPLE_COLOR_POS.y,
                  SAMPLE_COLOR_SIZE.x, SAMPLE_COLOR_SIZE.y);
}

void CColorSchemePanel2::Selector::RefreshSelectorDecor()
{
    const wxSize size = GetSize();
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        // Black is the key for transparency: what the rounded box leaves uncovered, its corners,
        // stays black and is made transparent below.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(SELECTOR_BOX_OUTLINE, 1));
        dc.SetBrush(wxBrush(SELECTOR_BOX_FILL));
        dc.DrawRoundedRectangle(0, 0, size.x, size.y, 3.0);
    }
    // The DC above has to be gone by now, since DrawSelectorBitmap selects the same bitmap into a
    // DC of its own and a bitmap can be in only one at a time.
    DrawSelectorBitmap(bitmap);
    ClearDecors();
    AddDecor(wxBitmap(MakeBlackTransparent(bitmap)), 0, 0);
    ForceRefresh();
}

void CColorSchemePanel2::Selector::DrawSelectorBitmap(wxBitmap& bitmap)
{
    wxMemoryDC dc(bitmap);
    const char* label = IsMoodSelector()   ? "cs_color_mood_label"
                        : IsRuleSelector() ? "cs_color_rule_label"
                                           : nullptr;
    if (label)
    {
        const wxBitmap image = wxXmlResource::Get()->LoadBitmap(label);
        if (image.IsOk())
            dc.DrawBitmap(image, 16, 26, true);
    }
    // Anything drawn into this bitmap in pure black ends up transparent in the decor, which
    // applies to the name's text colour too.
    dc.SetFont(m_font);
    dc.SetTextForeground(CColorSchemePanel2::SELECTOR_LABEL_TEXT_COLOR);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.DrawText(m_itemName, 67, 81);
    const wxBitmap shadow = wxXmlResource::Get()->LoadBitmap("cs_sample_color_drop_shadow_light");
    if (shadow.IsOk())
    {
        // The step of 78 equals the square's width plus the gap, and each shadow starts 6 pixels
        // to the left of and above its square. A change to the sample constants has to be repeated
        // here.
        for (int i = 0; i < 4; ++i)
            dc.DrawBitmap(shadow, 366 + 78 * i, 55, true);
    }
}

wxImage MakeBlackTransparent(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage();
    // InitAlpha expects an image without an alpha channel, so an existing one is dropped first.
    if (image.HasAlpha())
        image.ClearAlpha();
    image.InitAlpha();
    const unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const long pixels = long(image.GetWidth()) * image.GetHeight();
    for (long p = 0; p < pixels; ++p)
    {
        // Each pixel takes three bytes, so pixel 2 is read from bytes 6 to 8. The match is exact:
        // (0, 0, 0) becomes transparent, (1, 0, 0) stays opaque.
        const bool black = rgb[3 * p] == 0 && rgb[3 * p + 1] == 0 && rgb[3 * p + 2] == 0;
        alpha[p] = black ? 0 : 255;
    }
    return image;
}

void CColorSchemePanel2::Selector::RefreshColorRect(int i)
{
    RefreshRect(SampleRect(i), true);
}

void CColorSchemePanel2::Selector::SetEnabled(int index, bool enable)
{
    if (m_pSelectButton)
        m_pSelectButton->SetEnabled(index, enable);
}

void CColorSchemePanel2::Selector::SetSelection(int index)
{
    if (m_pSelectButton)
        m_pSelectButton->SetSelection(index);
}

// The argument tells whether the open button shows, so true means the selector is closed and
// m_isOpen becomes false.
void CColorSchemePanel2::Selector::ShowOpenButton(bool open)
{
    m_pOpenButton->Show(open);
    m_pCloseButton->Show(!open);
    m_isOpen = !open;
    Refresh();
    Update();
}

void CColorSchemePanel2::Selector::Close()
{
    ShowOpenButton(true);
}

void CColorSchemePanel2::Selector::FillSquares(wxDC& dc, const wxRegion& region) const
{
    for (int i = 0; i < 4; ++i)
    {
        // Only the part of a square inside the region is drawn. The clipped shape may consist of
        // several rectangles, hence the iterator.
        wxRegion square(SampleRect(i));
        square.Intersect(region);
        if (square.IsEmpty())
            continue;
        dc.SetPen(wxPen(m_colors[i], 1));
        dc.SetBrush(wxBrush(m_colors[i]));
        for (wxRegionIterator part(square); part; ++part)
            dc.DrawRectangle(part.GetRect());
    }
}

void CColorSchemePanel2::Selector::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRegion update = GetUpdateRegion();
    // The squares are taken out of the background because FillSquares covers them fully; painting
    // them twice would flicker. When RefreshColorRect alone caused the paint, nothing is left of
    // the background and that step is skipped.
    wxRegion background = update;
    for (int i = 0; i < 4; ++i)
        background.Subtract(SampleRect(i));
    if (!background.IsEmpty())
        DrawBackground(dc, &background);
    FillSquares(dc, update);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    dc.SetFont(wxNullFont);
}

void CColorSchemePanel2::Selector::DoPaint(wxMemoryDC& dc, wxPoint at)
{
    wxBitmap picture(GetSize());
    {
        wxMemoryDC pictureDc(picture);
        pictureDc.DrawBitmap(GetComposedBackground(), 0, 0);
        // There is no update region here, so the full panel is passed and the four squares are
        // drawn whole.
        FillSquares(pictureDc, wxRegion(wxRect(GetSize())));
    }
    dc.DrawBitmap(picture, at);
}

void CColorSchemePanel2::Selector::OnErase(wxEraseEvent&)
{
}

void CColorSchemePanel2::Selector::OnShowItems(wxCommandEvent&)
{
    // The buttons switch after the signal, so a Close called while it is being handled would be
    // undone by the next line.
    SendSchemeSignal(this, SIGNAL_SELECTOR_OPEN);
    ShowOpenButton(false);
}

void CColorSchemePanel2::Selector::OnHideItems(wxCommandEvent&)
{
    // Here the state changes first, so m_isOpen is already false when the signal goes out.
    ShowOpenButton(true);
    SendSchemeSignal(this, SIGNAL_SELECTOR_CLOSE);
}

void CColorSchemePanel2::Selector::OnASE(wxCommandEvent&)
{
    SendSchemeSignal(this, SIGNAL_IMPORT_ASE);
}
