#pragma once

#include "widgets/PopupPreviewHandlerProxy.h"
#include "widgets/TransparentPanel.h"

class CPropertyChangedEvent;
class CTheme;

// What every property panel keeps to: it is bound to one theme and to one property by flat index (the
// current property, for panels that show one of several); it listens to the theme's change
// announcements for as long as it lives and re-reads its controls when its own property is announced,
// never on the all-properties announcement; it writes through the theme's setter and then announces the
// property with itself as sender, so it does not hear its own change; it passes the pointer entering
// and leaving it to its hover preview, when it has one; and it paints its parent's background under
// itself. It has no read-only state of its own: the editors disable the pages that hold it.
class CPropertyPanel : public CTransparentPanel, public CPopupPreviewHandlerProxy
{
public:
    CPropertyPanel(wxWindow* parent, CTheme* theme, int index, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);
    ~CPropertyPanel() override;

    CTheme* GetTheme() const { return m_pTheme; }
    // The flat index of the property shown.
    int GetIndex() const { return m_nIndex; }

    // Shows the theme's values of the current property in the controls.
    virtual void UpdateFromTheme() = 0;

protected:
    // Makes another property the current one; panels that show one of several call it.
    void SetIndex(int index) { m_nIndex = index; }
    // Announces the current property as changed to every subscriber but this panel.
    void AnnounceChange();
    // Called for every announcement, after the own property's refresh; nothing here.
    virtual void OnAnyPropertyChanged(const CPropertyChangedEvent& event);

    void OnPropertyChanged(CPropertyChangedEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseExit(wxMouseEvent& event);

private:
    CTheme* m_pTheme;
    int m_nIndex;

    wxDECLARE_EVENT_TABLE();
};
