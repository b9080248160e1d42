// Drawing of the text field: the off-screen rendering, painting, measuring and the hit test.
#include "widgets/TextCtrlWithUndo.h"

#include "widgets/FocusMark.h"
#include "widgets/ImageFactory.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace
{
const wxString BULLET(wxUniChar(0x2022));
const wxColour BOX_BORDER(192, 192, 192);

// The height of the caret and of the selection for every text field, measured by the first drawing.
int s_nCaretHeight = -1;

// Skin pictures stretched for the fields' sizes, shared by all fields.
using SkinKey = std::tuple<wxString, int, int, int, int, int, int>;
std::map<SkinKey, wxBitmap>& SkinCache()
{
    static std::map<SkinKey, wxBitmap> cache;
    return cache;
}
// A handful of skins and sizes is all the program uses; more means sizes keep changing.
constexpr size_t SKIN_CACHE_LIMIT = 16;

// Looks the picture up by skin name, size and margins, and stretches it only on a miss. An invalid
// result is kept too, so a skin that could not be made is not tried again until the cache is
// cleared.
wxBitmap StretchedSkin(const wxString& skinName, const wxSize& size, const VK::Rect& margins)
{
    std::map<SkinKey, wxBitmap>& cache = SkinCache();
    const SkinKey key(skinName, size.x, size.y, margins.left, margins.top, margins.right, margins.bottom);
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    // Clearing comes before the insertion, so the map never holds more than the limit. Bitmaps
    // already handed out stay valid, because wxBitmap shares its data by reference count.
    if (cache.size() >= SKIN_CACHE_LIMIT)
        cache.clear();
    const wxBitmap stretched = ImageFactory::CreateNineSlice(skinName, size, margins);
    cache.emplace(key, stretched);
    return stretched;
}

void InvertRectangle(wxBitmap& bitmap, const wxRect& rect)
{
    // Cutting the rectangle to the bitmap keeps the raw pixel writes below inside the image
    // buffer.
    const wxRect area = rect.Intersect(wxRect(bitmap.GetSize()));
    if (area.IsEmpty())
        return;
    wxImage image = bitmap.ConvertToImage();
    unsigned char* data = image.GetData();
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
    {
        // wxImage stores three bytes per pixel, row after row without padding, hence the factor 3
        // here and in the loop.
        unsigned char* pixel = data + (y * image.GetWidth() + area.x) * 3;
        for (int i = 0; i < area.width * 3; ++i)
            pixel[i] = 255 - pixel[i];
    }
    bitmap = wxBitmap(image);
}
} // namespace

// Walks the measured widths from the first visible character and picks the boundary nearest to x.
// With a left margin of 5 and two characters 10 wide, x = 9 gives the first one's index, while x =
// 10 is already its middle and gives the next. The result can equal the number of measured
// characters, meaning behind the last one.
int CTextCtrl::GetIndexFromPos(int x) const
{
    int index = m_nFirstVisible;
    const int count = static_cast<int>(m_charWidths.size());
    if (index >= count)
        return index;
    const int width = GetClientSize().x;
    int acc = 0;
    while (m_textMargins.left + acc <= width - m_textMargins.right)
    {
        const int w = m_charWidths[index];
        if (x - m_textMargins.left < acc + w / 2)
            break;
        acc += w;
        if (++index >= count)
            break;
    }
    return index;
}

void CTextCtrl::Redraw(bool show)
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // Edits change the text without adjusting these indexes, so they are brought into range before
    // they are used to index the widths.
    m_nCursor = std::clamp(m_nCursor, 0, Length());
    m_nFirstVisible = std::clamp(m_nFirstVisible, 0, Length());

    wxBitmap bitmap(size);
    int selectionX = 0;
    int selectionWidth = 0;
    {
        // The block ends the memory DC's life before the selection is inverted: the bitmap has to
        // be deselected from the DC before its pixels are converted and replaced.
        wxMemoryDC dc(bitmap);
        dc.SetFont(GetFont());
        DrawBackground(dc, nullptr);
        DrawBox(dc, size);
        if (s_nCaretHeight == -1)
            s_nCaretHeight = dc.GetTextExtent("|").y;
        // The order matters: scrolling adds up the widths measured here, and the layout below
        // starts at the first visible character that scrolling settles on.
        MeasureCharacters(dc);
        const int cursorOffset = ScrollToCursor(size.x);

        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(GetForegroundColour());
        dc.SetTextBackground(CTransparentPanel::GetBackgroundColour());

        // Lay out the characters that fit whole between the margins.
        const int right = size.x - m_textMargins.right;
        std::vector<int> positions;
        int x = m_textMargins.left;
        int shownEnd = m_nFirstVisible;
        // When the loop ends, x is the right edge of the last character shown and shownEnd the
        // index after it; the selection's edges below rely on both.
        while (shownEnd < Length() && x + m_charWidths[shownEnd] <= right)
        {
            positions.push_back(x);
            x += m_charWidths[shownEnd++];
        }
        const int shownCount = shownEnd - m_nFirstVisible;
        wxString shown;
        if (IsPassword())
            for (int i = 0; i < shownCount; ++i)
                shown += BULLET;
        else
            shown = m_value.Mid(m_nFirstVisible, shownCount);
        dc.DrawText(shown, m_textMargins.left, m_textMargins.top);

        if (m_bCaretOn)
        {
            // Without a selection the start is -1 and the clamped caret is never negative, so this
            // holds only for a caret at the start of a selection, which is then drawn in the
            // background colour.
            const bool hidden = m_nCursor == m_nSelectionStart;
            const wxColour caretColour = hidden ? wxPanel::GetBackgroundColour() : GetForegroundColour();
            // The caret stands one pixel left of its character; the lower bound keeps it in the
            // bitmap when the left margin is 0.
            const int caretX = std::max(m_textMargins.left + cursorOffset - 1, 0);
            dc.SetPen(wxPen(caretColour, 1, wxPENSTYLE_SOLID));
            dc.DrawLine(caretX, m_textMargins.top, caretX, m_textMargins.top + s_nCaretHeight);
        }

        if (HasSelection())
        {
            // Maps a text index to an x coordinate, cutting it to the part on show: indexes
            // scrolled out on the left give the left margin, those past the last shown character
            // give its right edge. A selection wholly out of view therefore gets width 0 and is
            // not inverted.
            auto edge = [&](int index)
            {
                if (index < m_nFirstVisible)
                    return m_textMargins.left;
                return index < shownEnd ? positions[index - m_nFirstVisible] : x;
            };
            selectionX = edge(m_nSelectionStart);
            selectionWidth = edge(m_nSelectionEnd) - selectionX;
        }
        FocusMark::DrawIfShown(dc, this);
    }
    if (selectionWidth > 0)
        InvertRectangle(bitmap, wxRect(selectionX, m_textMargins.top, selectionWidth, s_nCaretHeight));
    m_rendering = bitmap;
    if (show)
    {
        Refresh(false);
        Update();
    }
}

void CTextCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawBackground(dc, &GetUpdateRegion());
    // A missing rendering or one of another size is made anew here. It is done without showing,
    // since Refresh and Update would ask for another paint from within this one.
    if (!m_rendering.IsOk() || m_rendering.GetSize() != GetClientSize())
        Redraw(false);
    if (m_rendering.IsOk())
        dc.DrawBitmap(m_rendering, 0, 0, false);
}

void CTextCtrl::DrawBox(wxDC& dc, const wxSize& size)
{
    if (!m_skinName.empty())
    {
        const wxBitmap skin = StretchedSkin(m_skinName, size, m_skinMargins);
        if (skin.IsOk())
        {
            // Drawn with its mask, so the background painted earlier shows through the skin's
            // transparent parts.
            dc.DrawBitmap(skin, 0, 0, true);
            return;
        }
    }
    // The plain box, also while a skin image is missing.
    dc.SetPen(wxPen(BOX_BORDER, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
}

void CTextCtrl::MeasureCharacters(wxDC& dc)
{
    // Keeps one width per character of the text, so that any index below Length() is valid in the
    // scrolling and layout that follow.
    m_charWidths.resize(m_value.length());
    const int bulletWidth = IsPassword() ? dc.GetTextExtent(BULLET).x : 0;
    for (size_t i = 0; i < m_value.length(); ++i)
        m_charWidths[i] = IsPassword() ? bulletWidth : dc.GetTextExtent(wxString(m_value[i])).x;
}

// Moves the first visible character so that the caret lies between the margins, and returns the caret's
// distance from the left margin.
int CTextCtrl::ScrollToCursor(int width)
{
    if (m_nCursor < m_nFirstVisible)
    {
        m_nFirstVisible = m_nCursor;
        return 0;
    }
    int offset = 0;
    for (int i = m_nFirstVisible; i < m_nCursor; ++i)
        offset += m_charWidths[i];
    // Drops characters on the left until the caret fits. With width 50, margins of 5, characters
    // 10 wide and the caret at index 6, the offset falls from 60 to 40 and the first visible index
    // rises from 0 to 2. The second condition ends the loop at the caret even when the margins
    // leave no room.
    while (m_textMargins.left + offset > width - m_textMargins.right && m_nFirstVisible < m_nCursor)
        offset -= m_charWidths[m_nFirstVisible++];
    return offset;
}
