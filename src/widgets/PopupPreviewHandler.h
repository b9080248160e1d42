#pragma once

#include "widgets/PopupPreviewHandlerProxy.h"

#include <wx/gdicmn.h>
#include <wx/mousestate.h>

#include <functional>

class CPopupPreviewBase;
class CTheme;
class wxWindow;

// What a control holds for the theme property it edits: when the mouse enters the control it asks the
// shared hover preview for the pop-up of that property beside the control, and when the mouse leaves it
// hides the pop-up again. A handler for property -1 only hides the pop-up. Handlers are small values
// that controls copy freely.
class CPopupPreviewHandler : public CPopupPreviewHandlerBase
{
public:
    // Makes the shared hover preview for the top-level window it will be a child of.
    using PreviewFactory = std::function<CPopupPreviewBase*(wxWindow* topWindow)>;
    // The pointer's screen position and buttons.
    using MouseStateQuery = std::function<wxMouseState()>;

    // Where the pop-up goes and where its arrow points.
    struct Placement
    {
        wxPoint position;
        int arrowY;
        bool arrowOnRight;
    };

    // The top bound of the area a property's pop-up may use, and how far that area reaches below the
    // control's parent.
    static constexpr int PROPERTY_TOP_BOUND = 78;
    static constexpr int PROPERTY_BOTTOM_EXTRA = 33;

    // The shared hover preview: made by the first handler constructed, never deleted.
    static CPopupPreviewBase* m_PopupPreview;
    // Sets how the first handler makes the shared preview; without a factory there is no preview and
    // the handlers do nothing.
    static void SetPopupPreviewFactory(PreviewFactory factory);
    // Replaces where the handlers read the pointer (the toolkit's mouse state); an empty function
    // restores it.
    static void SetMouseStateQuery(MouseStateQuery query);

    // The handler of a control for one property and colour selector (0 the first colour of a pair, 1
    // the second, anything else the single colour).
    CPopupPreviewHandler(wxWindow* window, int property, int selector);
    // The theme handler: hands the theme to the shared preview; entering it only hides the pop-up.
    CPopupPreviewHandler(wxWindow* window, CTheme* theme);

    void OnEnter() override;
    void OnExit() override;

    // These act on the shared preview, whichever handler they are called through.
    static void HidePopupPreview();
    static void SuspendAnimation();
    static void ResumeAnimation();
    // Switch the whole hover preview on and off (the tabbed panel does while its pages slide).
    static void Enable();
    static void Disable();
    // Makes the handler belong to window, with the area of window's parent.
    void OverrideParentWindow(wxWindow* window);

    // Where the pop-up of a preview of previewSize goes for a control at controlRect in its parent,
    // whose parent lies parentY down in its own parent, inside the area bounds.
    static Placement ComputePlacement(const wxRect& controlRect, int parentY, const wxSize& previewSize,
                                      const wxRect& bounds);

    int GetProperty() const { return m_nProperty; }
    int GetSelector() const { return m_nSelector; }
    wxRect GetBounds() const;
    wxSize GetPreviewSize() const { return m_previewSize; }
    CTheme* GetTheme() const { return m_pTheme; }

private:
    static void CreatePopupPreview(wxWindow* window);
    // A placement's position in the client area of the control's top-level window.
    wxPoint InTopWindow(const wxPoint& position) const;
    void SetBoundsFromParent(wxWindow* window);

    int m_nLeftBound = 0;
    int m_nTopBound = 0;
    int m_nRightBound = 0;
    int m_nBottomBound = 0;
    wxSize m_previewSize{0, 0};
    CTheme* m_pTheme = nullptr;
    wxWindow* m_pWindow = nullptr;
    int m_nProperty = -1;
    int m_nSelector = -1;
};
