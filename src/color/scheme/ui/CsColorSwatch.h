#pragma once

#include "widgets/Button.h"
#include "widgets/TransparentPanel.h"

#include <vector>

// The list that drops down below a scheme selector: one row per harmony rule or colour mood, each with
// its name and the four colours it would give, so the user can compare them before choosing. A click on
// row n rises as a button click with the id n. While shown, the list is a light box drawn over a
// snapshot of what lay beneath it on the screen when it opened.
class CsColorSwatch : public CTransparentPanel
{
public:
    class Item;

    static const int PANEL_WIDTH;
    static const int BUTTON_HEIGHT;
    static const int TOP_PADDING_OFFSET;
    static const int BOTTOM_PADDING_OFFSET;
    static const int SHADOW_HEIGHT;

    CsColorSwatch(wxWindow* parent, const wxPoint& pos);

    void AddItem(wxString name);
    // Showing builds the backdrop anew from the screen beneath the list.
    bool Show(bool show = true) override;

    // The light box of a list of that size: opaque outline, fill 230 of 255 opaque from row 15 on,
    // transparent where nothing was drawn.
    static wxImage MakeBackdropBox(const wxSize& size);
    // The box and the shadow over a picture of what lies beneath the list.
    static wxBitmap ComposeBackdrop(const wxBitmap& beneath, const wxBitmap& shadow);

    std::vector<Item*> m_items;

private:
    // What the screen shows in the list's rectangle now.
    wxBitmap SnapshotBeneath() const;
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_shadowBitmap;

    wxDECLARE_EVENT_TABLE();
};

// One row: the name of a rule or mood and its four colour bars.
class CsColorSwatch::Item : public CButton
{
public:
    Item(wxWindow* parent, int id, wxString name, wxPoint pos, wxSize size);

    // Repaints colour bar i alone.
    void RefreshColorRect(int i);
    void DrawButtonExtra(wxDC& dc) override;
    void OnPaint(wxPaintEvent& event) override;

    // Colour bar i in the row's coordinates.
    static wxRect BarRect(int i);

    wxString m_name;
    wxColour m_colors[4];

private:
    void FillBars(wxDC& dc, const wxRegion& region) const;
};
