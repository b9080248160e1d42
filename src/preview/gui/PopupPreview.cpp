// The hover preview's requests, hiding, suspension and events.
#include "preview/gui/PopupPreview.h"

#include "foundation/ImageFile.h"
#include "preview/PreviewFactory.h"
#include "preview/PropertyChangedEntry.h"
#include "preview/ThemeAnimationTimer.h"
#include "theme/Theme.h"
#include "widgets/ModalDialogStack.h"
#include "widgets/Popup.h"
#include "widgets/PopupWindow.h"

#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

namespace
{
constexpr int SHOW_DELAY = 100;
constexpr int FIRST_WAIT = 2000;

// A picture missing from the resources gives an invalid image rather than a conversion of an
// invalid bitmap.
wxImage SkinImage(const char* name)
{
    const wxBitmap bitmap = wxXmlResource::Get()->LoadBitmap(name);
    return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CPopupPreview, wxEvtHandler)
    EVT_TIMER(wxID_ANY, CPopupPreview::OnTimer)
    EVT_PROPERTY_CHANGED(CPopupPreview::OnPropertyChanged)
    EVT_MOUSEWHEEL(CPopupPreview::OnMouseWheel)
wxEND_EVENT_TABLE();
// clang-format on

CPopupPreview::CPopupPreview(wxWindow* topWindow)
    : m_pPopup(std::make_unique<CPopup>(topWindow)), m_pTimer(std::make_unique<wxTimer>(this, wxID_ANY))
{
    m_pPopup->GetWindow()->Bind(wxEVT_ENTER_WINDOW, &CPopupPreview::OnMouseEnter, this);
    m_corners[0] = SkinImage("gui_popup_upper_left_round");
    m_corners[1] = SkinImage("gui_popup_upper_right_round");
    m_corners[2] = SkinImage("gui_popup_lower_left_round");
    m_corners[3] = SkinImage("gui_popup_lower_right_round");
    m_arrowLeft = SkinImage("gui_popup_arrow_left");
    m_arrowRight = SkinImage("gui_popup_arrow_right");
    CThemeEventHandler::Subscribe(this);
}

CPopupPreview::~CPopupPreview()
{
    // Hiding comes first, while the pop-up and the timer still exist. The restore after it also
    // covers a request that was never shown, and the unsubscribing keeps later events from
    // reaching a destroyed object.
    if (m_bShown)
        HidePopupPreview(m_nProperty);
    RestoreOriginalData();
    m_pTimer->Stop();
    m_pPopup->GetWindow()->Unbind(wxEVT_ENTER_WINDOW, &CPopupPreview::OnMouseEnter, this);
    CThemeEventHandler::Unsubscribe(this);
    // The cast picks the address of the second base class, which differs from the address of the
    // whole object.
    CModalDialogStack::Forget(static_cast<CPopupPreviewBase*>(this));
}

wxSize CPopupPreview::GetSize(int property)
{
    // Controls that only hide the pop-up have no property.
    if (!m_pTheme || property < 0)
        return wxDefaultSize;
    const wxArrayInt screens = m_pTheme->GetPropertyPreviewIndexes(property);
    return screens.IsEmpty() ? wxDefaultSize : m_pTheme->GetPreviewSize(screens[0]);
}

// The hide must run before m_pTheme changes, because ending the highlight removes a placeholder
// from the frame sources of the theme it was made for.
void CPopupPreview::SetTheme(CTheme* theme)
{
    // A pending show belongs to the old theme as much as a shown one.
    HidePopupPreview(true);
    m_nProperty = -1;
    m_nScreen = -1;
    m_pTheme = theme;
    m_pFactory = theme ? std::make_unique<PreviewFactory>(theme, nullptr) : nullptr;
}

void CPopupPreview::ShowPopupPreview(int property, const wxPoint& position, int arrowY, bool arrowOnRight,
                                     int selector)
{
    // A repeated request is dropped even when its position or arrow differs.
    if (property == m_nProperty)
        return;
    if (m_bShowPending)
    {
        m_pTimer->Stop();
        m_bShowPending = false;
        RestoreOriginalData();
    }
    if (m_bShown)
        HidePopupPreview(m_nProperty);

    // From here the old request is fully ended, so the new values cannot mix with a highlight
    // still holding the old property.
    m_pPopup->SetPosition(position.x, position.y);
    m_nProperty = property;
    m_nSelector = selector;
    m_bArrowOnRight = arrowOnRight;
    m_nArrowY = arrowY;

    const wxArrayInt screens = m_pTheme ? m_pTheme->GetPropertyPreviewIndexes(property) : wxArrayInt();
    if (screens.IsEmpty())
    {
        // The property stays asked for, so entering its control again does nothing.
        m_nScreen = -1;
        return;
    }
    m_nScreen = screens[0];
    // While suspended the request is only recorded and no timer starts.
    if (!m_bSuspended)
        StartShowTimer();
}

void CPopupPreview::StartShowTimer()
{
    m_pTimer->StartOnce(SHOW_DELAY);
    m_bShowPending = true;
}

void CPopupPreview::HidePopupPreview(bool force)
{
    // Without force only a show still waiting is cancelled; a pop-up already open stays.
    if (m_bShowPending)
        Hide(false);
    else if (m_bShown && force)
        Hide(true);
}

void CPopupPreview::HidePopupPreview(int property)
{
    // A control can take back only its own request, so a late hide from the control just left does
    // not close the pop-up of the next one.
    if (m_nProperty == -1 || m_nProperty != property)
        return;
    if (m_bShowPending)
        Hide(false);
    else if (m_bShown)
        Hide(true);
}

void CPopupPreview::Hide(bool hideWindow)
{
    m_pTimer->Stop();
    m_bShowPending = false;
    RestoreOriginalData();
    // Forgetting the property lets the same control ask again; otherwise ShowPopupPreview would
    // take it for a repeat.
    m_nProperty = -1;
    if (hideWindow)
    {
        m_pPopup->Hide();
        m_bShown = false;
    }
}

void CPopupPreview::SuspendAnimation()
{
    if (m_bSuspended || m_nScreen == -1)
        return;
    // A waiting show keeps its pending flag while its timer is stopped, which is how
    // ResumeAnimation knows to start it again.
    m_pTimer->Stop();
    m_bSuspended = true;
    if (!m_bShown)
        return;
    // The pop-up shows the property's own value and stays still while a panel changes it.
    RestoreOriginalData();
    Redraw(true);
}

void CPopupPreview::ResumeAnimation()
{
    if (!m_bSuspended || m_nScreen == -1)
        return;
    m_bSuspended = false;
    // The show rebuilds the pop-up from the property's new value and starts the highlight again.
    if (m_bShown || m_bShowPending)
        StartShowTimer();
}

// One handler serves both uses of the timer: while a show is pending a tick opens the pop-up,
// afterwards it advances the highlight.
void CPopupPreview::OnTimer(wxTimerEvent&)
{
    if (m_bShowPending)
    {
        // A question that opened meanwhile cancels the show: nothing opens over it.
        if (CModalDialogStack::Innermost())
        {
            Hide(false);
            return;
        }
        m_bShowPending = false;
        if (!BuildPopupPreview())
            return;
        m_pPopup->Show();
        m_bShown = true;
        m_nStepCount = 0;
        // The highlight starts in the waiting phase, so the first tick, two seconds on, only moves
        // it to darkening and switches the timer to its fast interval.
        m_nPhase = PHASE_WAIT;
        m_pTimer->Start(FIRST_WAIT);
        return;
    }
    if (!m_bShown)
        return;
    Step();
    Redraw(false);
}

void CPopupPreview::OnPropertyChanged(CPropertyChangedEvent& event)
{
    event.Skip();
    // The test for -1 is needed because m_nProperty is also -1 when nothing is asked for, and the
    // two would match.
    if (event.GetIndex() == -1 || event.GetIndex() != m_nProperty || !m_bShown)
        return;
    // The new value is captured before drawing. If there is nothing to highlight the mode is left
    // at MODE_NONE and the screen is drawn plain.
    SetProperty();
    Redraw(true);
}

void CPopupPreview::OnMouseEnter(wxMouseEvent& event)
{
    event.Skip();
    HidePopupPreview(m_nProperty);
}

// The event is not skipped, so a wheel event that reaches this handler ends here.
void CPopupPreview::OnMouseWheel(wxMouseEvent&)
{
}
