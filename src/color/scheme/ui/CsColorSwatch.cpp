/*
 * Builds a drop-down list that looks translucent by painting a snapshot of the screen as its own
 * background. AddItem appends rows and grows the window, so rows belong in before Show, which
 * grabs the screen at the list's current size and blends box and shadow over it. A row holds its
 * own four colours and repaints just its bars when nothing else in it is stale.
 */
#include "color/scheme/ui/CsColorSwatch.h"

#include "color/scheme/ui/ColorSchemePanel2.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ScreenCapture.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

namespace
{
// MakeBackdropBox also finds the outline by this exact value, so it has to differ from black and
// from the fill.
const wxColour SWATCH_BOX_OUTLINE(208, 208, 208);
const wxColour SWATCH_BOX_FILL(245, 245, 245);
// The box's fill lets a little of the screen beneath show through; the rows above 15 stay opaque.
const unsigned char SWATCH_FILL_ALPHA = 230;
const int SWATCH_FIRST_TRANSLUCENT_ROW = 15;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CsColorSwatch, CTransparentPanel)
    EVT_PAINT(CsColorSwatch::OnPaint)
wxEND_EVENT_TABLE();
// clang-format on

const int CsColorSwatch::PANEL_WIDTH = 671;
const int CsColorSwatch::BUTTON_HEIGHT = 32;
const int CsColorSwatch::TOP_PADDING_OFFSET = 10;
const int CsColorSwatch::BOTTOM_PADDING_OFFSET = 15;
const int CsColorSwatch::SHADOW_HEIGHT = 8;

CsColorSwatch::CsColorSwatch(wxWindow* parent, const wxPoint& pos)
    : CTransparentPanel(parent, wxID_ANY, pos, wxDefaultSize, wxTAB_TRAVERSAL),
      m_shadowBitmap(wxXmlResource::Get()->LoadBitmap("cs_color_swatch_padding_bottom_shadow_light"))
{
}

// The row's index doubles as its window id and its place in m_items, so rows may only be appended.
// The fourth row (n = 3) lands at y = 10 + 32 * 3 = 106, and the list becomes 10 + 128 + 15 + 8 =
// 161 high.
void CsColorSwatch::AddItem(wxString name)
{
    const int n = int(m_items.size());
    auto* item = new Item(this, n, name, wxPoint(0, TOP_PADDING_OFFSET + BUTTON_HEIGHT * n),
                          wxSize(PANEL_WIDTH, BUTTON_HEIGHT));
    m_items.push_back(item);
    SetSize(PANEL_WIDTH,
            TOP_PADDING_OFFSET + BUTTON_HEIGHT * (n + 1) + BOTTOM_PADDING_OFFSET + SHADOW_HEIGHT);
}

wxImage CsColorSwatch::MakeBackdropBox(const wxSize& size)
{
    wxBitmap box(size, 24);
    {
        wxMemoryDC dc(box);
        // Black marks what the box leaves uncovered, the bottom eight rows and the outside of the
        // rounded corners, which get alpha 0 below.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(SWATCH_BOX_OUTLINE, 1));
        dc.SetBrush(wxBrush(SWATCH_BOX_FILL));
        // The top edge lies above the picture: the list continues its selector's box.
        dc.DrawRoundedRectangle(0, -SHADOW_HEIGHT, size.x, size.y, 3.0);
    }
    wxImage image = box.ConvertToImage();
    image.InitAlpha();
    for (int y = SWATCH_FIRST_TRANSLUCENT_ROW; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            const wxColour pixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            if (pixel == *wxBLACK)
                image.SetAlpha(x, y, 0);
            else if (pixel == SWATCH_BOX_OUTLINE)
                image.SetAlpha(x, y, 255);
            else
                image.SetAlpha(x, y, SWATCH_FILL_ALPHA);
        }
    }
    return image;
}

wxBitmap CsColorSwatch::SnapshotBeneath() const
{
    // A window's own device context cannot be read back here: the screen's can.
    return ScreenCapture::Grab(wxRect(GetParent()->ClientToScreen(GetPosition()), GetSize()));
}

wxBitmap CsColorSwatch::ComposeBackdrop(const wxBitmap& beneath, const wxBitmap& shadow)
{
    wxBitmap backdrop = beneath;
    wxMemoryDC dc(backdrop);
    dc.DrawBitmap(wxBitmap(MakeBackdropBox(backdrop.GetSize())), 0, 0, true);
    // At a height of 161 the box ends on row 152 and the shadow starts on row 151, overlapping its
    // lower edge.
    if (shadow.IsOk())
        dc.DrawBitmap(shadow, 0, backdrop.GetHeight() - 10, true);
    // A bitmap must leave the device context before it is used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return backdrop;
}

bool CsColorSwatch::Show(bool show)
{
    // The snapshot has to be taken while the list is still hidden, or the list would appear in its
    // own background; hence the base Show comes last.
    if (show)
    {
        ClearDecors();
        AddDecor(ComposeBackdrop(SnapshotBeneath(), m_shadowBitmap), 0, 0);
        ForceRefresh();
    }
    return CTransparentPanel::Show(show);
}

void CsColorSwatch::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRegion update = GetUpdateRegion();
    DrawBackground(dc, &update);
}

CsColorSwatch::Item::Item(wxWindow* parent, int id, wxString name, wxPoint pos, wxSize size)
    : CButton(parent, id, wxEmptyString, "cs_item_background_light_transparent", {2, 2, 2, 2}, pos, size,
              CButton::FLAG_OVER_IMAGE),
      m_name(name)
{
    for (wxColour& colour : m_colors)
        colour = *wxBLACK;
}

// Bars are 27 pixels apart: bar 3 starts at 371 + 234 = 605 and ends at 656, inside the row's 671.
wxRect CsColorSwatch::Item::BarRect(int i)
{
    return wxRect(371 + 78 * i, 4, 51, 24);
}

void CsColorSwatch::Item::RefreshColorRect(int i)
{
    RefreshRect(BarRect(i), true);
}

void CsColorSwatch::Item::FillBars(wxDC& dc, const wxRegion& region) const
{
    for (int i = 0; i < 4; ++i)
    {
        wxRegion bar(BarRect(i));
        bar.Intersect(region);
        if (bar.IsEmpty())
            continue;
        dc.SetPen(wxPen(m_colors[i], 1));
        dc.SetBrush(wxBrush(m_colors[i]));
        for (wxRegionIterator part(bar); part; ++part)
            dc.DrawRectangle(part.GetRect());
    }
}

void CsColorSwatch::Item::OnPaint(wxPaintEvent& event)
{
    const wxRegion update = GetUpdateRegion();
    wxRegion outside = update;
    // Something remains here as soon as the name, the skin or a gap between bars is stale;
    // RefreshColorRect alone leaves nothing and so leads to the short path.
    for (int i = 0; i < 4; ++i)
        outside.Subtract(BarRect(i));
    if (!outside.IsEmpty())
    {
        CButton::OnPaint(event);
        return;
    }
    // Only colour bars changed: neither the stretched skin nor the name is drawn again.
    wxPaintDC dc(this);
    FillBars(dc, update);
}

void CsColorSwatch::Item::DrawButtonExtra(wxDC& dc)
{
    dc.SetTextForeground(CColorSchemePanel2::SELECTOR_LABEL_TEXT_COLOR);
    dc.SetFont(GuiToolbox::MakeFont(CColorSchemePanel2::SELECTOR_LABEL_TEXT_SIZE,
                                    CColorSchemePanel2::SELECTOR_LABEL_TEXT_FONT_NAME));
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.DrawText(m_name, 66, 10);
    FillBars(dc, wxRegion(wxRect(GetSize())));
}
