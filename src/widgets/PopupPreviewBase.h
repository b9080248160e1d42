#pragma once

#include <wx/gdicmn.h>

class CTheme;

// What the hover handlers ask of the one shared hover preview, the pop-up that shows the phone screen
// using the property under the mouse. The preview renders theme screens, so it is built above the
// widgets and made through the factory that the application gives the handlers at start-up.
class CPopupPreviewBase
{
public:
    virtual ~CPopupPreviewBase() = default;

    // The size of the first preview screen that uses the property; (-1, -1) when none does.
    virtual wxSize GetSize(int property) = 0;
    // Hides a shown pop-up and renders the given theme's screens from now on.
    virtual void SetTheme(CTheme* theme) = 0;
    // Asks for the pop-up of a property with its top-left corner at position (in the top-level window),
    // its arrow at arrowY inside the pop-up, pointing right or left, highlighting the colour selector.
    virtual void ShowPopupPreview(int property, const wxPoint& position, int arrowY, bool arrowOnRight,
                                  int selector) = 0;
    // Cancels a pending pop-up, or with force hides a shown one, and puts the theme's values back.
    virtual void HidePopupPreview(bool force) = 0;
    // The same for the given property only, whether forced or not.
    virtual void HidePopupPreview(int property) = 0;
    // Stops the highlight and shows the property's own value while a panel changes it.
    virtual void SuspendAnimation() = 0;
    // Rebuilds the pop-up from the property's new value and starts the highlight again.
    virtual void ResumeAnimation() = 0;
    // Whether a pop-up is shown or waiting to be shown.
    virtual bool HasPopupRequest() const = 0;

    // While disabled, entering and leaving controls neither shows nor hides anything.
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }

private:
    bool m_bEnabled = true;
};
