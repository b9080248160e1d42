#pragma once

#include "foundation/Margins.h"
#include "widgets/ScrolledBackgroundPanel.h"

#include <wx/arrstr.h>

#include <vector>

class CImagePropertyPanel;
class CTheme;
class wxTimerEvent;

// The "Background" page of the basic editor: every background and wallpaper picture of the theme, from
// all its screens, each in an image property panel inside a light frame, arranged in columns. Animated
// pictures move while the page is shown.
class CBackgroundSelectionPanel : public CScrolledBackgroundPanel
{
public:
    static const wxSize PADDING;
    static const VK::Rect MARGINS;
    static const VK::Rect ELEMENT_BORDER_MARGINS;

    CBackgroundSelectionPanel(wxWindow* parent, int id, CTheme* theme, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize);
    ~CBackgroundSelectionPanel() override;

    // The image tags that make an image property a background on a phone model with these flags.
    static wxArrayString GetBackgroundImageTags(unsigned int modelFlags);
    // Whether property index of the theme is a background: an image or active wallpaper whose tag, in
    // lower case, is one of the background tags.
    static bool IsBackground(const CTheme& theme, int index);
    // How many background properties the theme has.
    static int CountBackgrounds(const CTheme& theme);

    int GetNbrBackgrounds() const { return CountBackgrounds(*m_theme); }
    // The property index of the n-th background, counted from 0 in property order; -1 past the last.
    int GetBackgroundProperty(int n) const;
    void DoLayout();
    // Shown, the page follows the animation clock; hidden, it does not.
    bool Show(bool show = true) override;
    void DecorateBackground(wxMemoryDC& dc) override;

    const std::vector<CImagePropertyPanel*>& GetPanels() const { return m_panels; }

private:
    void OnSize(wxSizeEvent& event);
    void OnTimer(wxTimerEvent& event);

    std::vector<CImagePropertyPanel*> m_panels; // the panels belong to the window tree
    CTheme* m_theme;

    wxDECLARE_EVENT_TABLE();
};
