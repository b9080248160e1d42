/*
 * Lays out a row of controls, gaps and pictures from left to right and paints the pictures over
 * the panel's background. The Add methods only append to an item list; DoLayout then moves the
 * controls and stores each picture's x coordinate in its item, where painting reads it. Items
 * added or metrics changed later therefore take effect at the next DoLayout, which a resize also
 * triggers. The separator picture is shared by all toolbars.
 */
#include "widgets/ToolBar.h"

#include "foundation/ToolkitExit.h"
#include "widgets/ImageFactory.h"

#include <wx/dcbuffer.h>

namespace
{
// The class-wide bitmap must go before the toolkit shuts down, not with the program's static data.
const bool g_bitmapsReleased = ReleaseAtToolkitExit([] {
    // Picture and flag are reset together, because the flag stands for a valid picture.
    CToolBar::SeparatorBitmap = wxNullBitmap;
    CToolBar::BitmapsLoaded = false;
});
} // namespace

wxBitmap CToolBar::SeparatorBitmap;
bool CToolBar::BitmapsLoaded = false;

wxBEGIN_EVENT_TABLE(CToolBar, CBackgroundPanel)
    EVT_PAINT(CToolBar::OnPaint)
    EVT_ERASE_BACKGROUND(CToolBar::OnEraseBackground)
    EVT_SIZE(CToolBar::OnSize)
wxEND_EVENT_TABLE()

CToolBar::CToolBar(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, const wchar_t* skinName,
                   const VK::Rect& margins)
    : CBackgroundPanel(parent, id, skinName ? wxString(skinName) : wxString(), margins, pos, size,
                       wxTAB_TRAVERSAL)
{
    if (!BitmapsLoaded)
    {
        // Spelled as the artwork names it.
        SeparatorBitmap = ImageFactory::LoadSkin("gui_button_panel_seperetor");
        // Set only on success, so after a failed load the next toolbar built tries again.
        BitmapsLoaded = SeparatorBitmap.IsOk();
    }
    DoLayout();
}

void CToolBar::SetLayoutMetrics(int startOffset, int gap)
{
    m_nStartOffset = startOffset;
    m_nGap = gap;
}

void CToolBar::AddControl(wxWindow* control)
{
    // Only the pointer is kept, and every layout uses it, so the control must be valid for as long
    // as the toolbar is laid out.
    m_items.push_back({KIND_CONTROL, control, 0, wxNullBitmap});
}

void CToolBar::AddSpace(int width)
{
    m_items.push_back({KIND_SPACE, nullptr, width, wxNullBitmap});
}

void CToolBar::AddDynamicSpace()
{
    m_items.push_back({KIND_DYNAMIC_SPACE, nullptr, 0, wxNullBitmap});
}

void CToolBar::AddBitmap(const wxBitmap& bitmap)
{
    m_items.push_back({KIND_BITMAP, nullptr, 0, bitmap});
}

void CToolBar::AddSeparator()
{
    AddBitmap(SeparatorBitmap);
}

// Works in two passes: the first adds up the fixed widths, the second places the items and splits
// what is left among the dynamic spaces. With a client width of 300, start offset 10, gap 5 and
// controls of 40 and 60 around one dynamic space, the total is 125 and the share 175, so the
// controls land at 10 and 235.
void CToolBar::DoLayout()
{
    int total = m_nStartOffset;
    int stretching = 0;
    for (const Item& item : m_items)
    {
        if (item.kind == KIND_CONTROL)
            total += item.control->GetSize().x;
        else if (item.kind == KIND_SPACE)
            total += item.value;
        else if (item.kind == KIND_DYNAMIC_SPACE)
            ++stretching;
        else
            total += BitmapWidth(item.bitmap);
        // A gap follows every item, the last one too, so a stretched row ends one gap before the
        // right edge.
        total += m_nGap;
    }
    const wxSize client = GetClientSize();
    // In a panel that is too narrow the share is 0 and the items run on past the right edge.
    const int share = stretching > 0 ? std::max(0, (client.x - total) / stretching) : 0;

    int x = m_nStartOffset;
    for (Item& item : m_items)
    {
        switch (item.kind)
        {
        case KIND_CONTROL:
        {
            const wxSize size = item.control->GetSize();
            item.control->Move(x, (client.y - size.y) / 2);
            x += size.x;
            break;
        }
        case KIND_SPACE:
            x += item.value;
            break;
        case KIND_DYNAMIC_SPACE:
            x += share;
            break;
        case KIND_BITMAP:
            // For a picture, value holds its x coordinate, whereas for a fixed space it is the
            // width.
            item.value = x;
            x += BitmapWidth(item.bitmap);
            break;
        }
        x += m_nGap;
    }
    Refresh();
}

void CToolBar::EnableItem(int id)
{
    SetItemEnabled(id, true);
}

void CToolBar::DisableItem(int id)
{
    SetItemEnabled(id, false);
}

std::vector<int> CToolBar::GetBitmapPositions() const
{
    std::vector<int> positions;
    for (const Item& item : m_items)
        if (item.kind == KIND_BITMAP)
            positions.push_back(item.value);
    return positions;
}

void CToolBar::DrawToolBar(wxDC& dc)
{
    DrawBackground(dc);
    if (!BitmapsLoaded)
        return;
    const int height = GetClientSize().y;
    for (const Item& item : m_items)
    {
        if (item.kind == KIND_BITMAP && item.bitmap.IsOk())
            dc.DrawBitmap(item.bitmap, item.value, (height - item.bitmap.GetHeight()) / 2, true);
    }
}

void CToolBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    if (IsShown())
        DrawToolBar(dc);
}

void CToolBar::OnSize(wxSizeEvent& event)
{
    DoLayout();
    // Lets the size event go on to other handlers.
    event.Skip();
}

int CToolBar::BitmapWidth(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.GetWidth() : 0;
}

// Acts on the first control with this id; an unknown id changes nothing.
void CToolBar::SetItemEnabled(int id, bool enable)
{
    for (const Item& item : m_items)
    {
        if (item.kind == KIND_CONTROL && item.control->GetId() == id)
        {
            item.control->Enable(enable);
            return;
        }
    }
}
