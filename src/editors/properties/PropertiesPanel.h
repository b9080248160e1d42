#pragma once

#include "foundation/Margins.h"
#include "widgets/ScrolledBackgroundPanel.h"

#include <vector>

class CTheme;

// The scrollable page that shows every editable property of one editor screen: one property panel per
// colour, text, image or sound (one for all skin patches and one for all skin texts), arranged in
// columns that fit its width, each in a light rounded frame drawn into the background. Files dropped on
// its free area travel up to the main frame. An editor makes a page for every screen at once, and most
// are never looked at before the next phone change: a page makes its property panels when it is first
// shown or they are asked for, from the theme's values of that moment.
class CPropertiesPanel : public CScrolledBackgroundPanel
{
public:
    // The gap between columns (width) and between the panels of a column (height).
    static const wxSize PADDING;
    static const VK::Rect MARGINS;
    static const wxString BACKGROUND_SKIN;
    static const VK::Rect BACKGROUND_MARGINS;

    CPropertiesPanel(wxWindow* parent, int id, CTheme* theme, int screen, const wxPoint& pos,
                     const wxSize& size);
    ~CPropertiesPanel() override;

    // The number of panels CreateChildren makes for the screen.
    static int CountNbrNeededPanels(const CTheme& theme, int screen);
    // The flat indexes of the screen's properties of kind, in slot order, with their number in count;
    // null (and count 0) when there are none. The caller owns the array.
    static int* GetScreenPropertiesOfType(const CTheme& theme, int screen, int kind, int& count);
    // Whether a property of the same screen that shows an image names the colour at slot as its image
    // colour: the image's panel then shows that colour.
    static bool IsColorReferencedInImage(const CTheme& theme, int screen, int slot);

    // Arranges the panels for the current width and sets the scrollable size.
    void DoLayout();
    void DecorateBackground(wxMemoryDC& dc) override;
    bool Show(bool show = true) override;

    const std::vector<wxWindow*>& GetPanels();
    int GetScreen() const { return m_nScreen; }
    const wxSize& GetScrollableSize();

private:
    // Makes the property panels, once.
    void BuildPanels();
    void CreateChildren(CTheme* theme, int screen);

    void OnSize(wxSizeEvent& event);

    CTheme* m_pTheme;
    int m_nScreen;
    bool m_bBuilt = false;
    std::vector<wxWindow*> m_panels;
    wxSize m_virtualSize;

    wxDECLARE_EVENT_TABLE();
};
