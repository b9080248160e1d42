#pragma once

#include "widgets/BackgroundPanel.h"

#include <vector>

// A horizontal skinned bar that lines up controls, fixed gaps, stretching gaps and small bitmaps
// (separators) from left to right, each centred vertically, with a gap after every item. Add the
// items, then call DoLayout; the bar lays itself out again whenever its size changes.
class CToolBar : public CBackgroundPanel
{
public:
    // The default start offset and gap.
    static constexpr int BETWEEN_OFFSET = 10;
    static wxBitmap SeparatorBitmap;
    static bool BitmapsLoaded;

    CToolBar(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, const wchar_t* skinName,
             const VK::Rect& margins);

    // The x of the first item and the space after every item, from the next layout on.
    void SetLayoutMetrics(int startOffset, int gap);
    // A child window of the bar, moved by the layout.
    void AddControl(wxWindow* control);
    void AddSpace(int width);
    // A gap that takes an equal share of the width left over.
    void AddDynamicSpace();
    // A bitmap the bar draws itself.
    void AddBitmap(const wxBitmap& bitmap);
    void AddSeparator();
    void DoLayout();
    // Enable or disable the first control item with that window id.
    void EnableItem(int id);
    void DisableItem(int id);

    // The x the layout gave each bitmap item, in order.
    std::vector<int> GetBitmapPositions() const;
    // The background, then the bitmap items (only once the separator bitmap has loaded).
    void DrawToolBar(wxDC& dc);

protected:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

private:
    enum Kind
    {
        KIND_CONTROL,
        KIND_SPACE,
        KIND_DYNAMIC_SPACE,
        KIND_BITMAP,
    };
    struct Item
    {
        Kind kind;
        wxWindow* control; // not owned
        int value;         // the width of a space, the x of a bitmap
        wxBitmap bitmap;
    };

    static int BitmapWidth(const wxBitmap& bitmap);
    void SetItemEnabled(int id, bool enable);

    std::vector<Item> m_items;
    int m_nStartOffset = BETWEEN_OFFSET;
    int m_nGap = BETWEEN_OFFSET;

    wxDECLARE_EVENT_TABLE();
};
