/*
 * Turns mouse enter and leave events of a control into requests to one hover preview shared by all
 * handlers. The first handler built with a window creates the preview through the installed
 * factory, so the factory has to be set before that. A property handler measures its preview and
 * its parent's area when constructed; OnEnter places the pop-up from those stored values, and
 * OnExit takes back the request for its own property.
 */
#include "widgets/PopupPreviewHandler.h"

#include "widgets/ModalDialogStack.h"
#include "widgets/PopupPreviewBase.h"

#include <wx/utils.h>
#include <wx/window.h>

namespace
{
// Room for the pop-up's frame around the preview: 18 pixels above and below, the arrow beside it.
constexpr int FRAME_MARGIN = 18;
constexpr int RIGHT_GAP = 5;
constexpr int RIGHT_ROOM = 80;
constexpr int LEFT_ROOM = 90;

// A function-local static is built on the first call, so the setter works even while other files'
// globals are still being initialised.
CPopupPreviewHandler::PreviewFactory& Factory()
{
    static CPopupPreviewHandler::PreviewFactory factory;
    return factory;
}

CPopupPreviewHandler::MouseStateQuery& MouseQuery()
{
    static CPopupPreviewHandler::MouseStateQuery query;
    return query;
}

wxMouseState MouseState()
{
    const CPopupPreviewHandler::MouseStateQuery& query = MouseQuery();
    return query ? query() : wxGetMouseState();
}
} // namespace

CPopupPreviewBase* CPopupPreviewHandler::m_PopupPreview = nullptr;

void CPopupPreviewHandler::SetPopupPreviewFactory(PreviewFactory factory)
{
    Factory() = std::move(factory);
}

void CPopupPreviewHandler::SetMouseStateQuery(MouseStateQuery query)
{
    MouseQuery() = std::move(query);
}

CPopupPreviewHandler::CPopupPreviewHandler(wxWindow* window, int property, int selector)
    : m_nTopBound(PROPERTY_TOP_BOUND), m_pWindow(window), m_nProperty(property), m_nSelector(selector)
{
    CreatePopupPreview(window);
    // Relies on m_nTopBound, already set in the initialiser list, because the bottom bound is
    // counted from it.
    SetBoundsFromParent(window);
    m_previewSize = m_PopupPreview ? m_PopupPreview->GetSize(property) : wxDefaultSize;
}

CPopupPreviewHandler::CPopupPreviewHandler(wxWindow* window, CTheme* theme) : m_pTheme(theme)
{
    CreatePopupPreview(window);
    if (m_PopupPreview)
        m_PopupPreview->SetTheme(theme);
}

void CPopupPreviewHandler::OnEnter()
{
    // Nothing opens over a question.
    if (!m_PopupPreview || !m_PopupPreview->IsEnabled() || MouseState().LeftIsDown() ||
        CModalDialogStack::Innermost())
        return;
    // A handler made for a theme has neither property nor window and ends here, so entering it
    // only closes what is open.
    if (m_nProperty == -1 || !m_pWindow)
    {
        m_PopupPreview->HidePopupPreview(true);
        return;
    }
    const wxWindow* parent = m_pWindow->GetParent();
    const int parentY = parent ? parent->GetPosition().y : 0;
    const Placement placement = ComputePlacement(m_pWindow->GetRect(), parentY, m_previewSize, GetBounds());
    m_PopupPreview->ShowPopupPreview(m_nProperty, InTopWindow(placement.position), placement.arrowY,
                                     placement.arrowOnRight, m_nSelector);
    m_pWindow->SetFocus();
}

void CPopupPreviewHandler::OnExit()
{
    if (!m_PopupPreview || !m_PopupPreview->IsEnabled() || !m_PopupPreview->HasPopupRequest() || !m_pWindow)
        return;
    // A leave event while the pointer is still strictly inside comes from a child window.
    const wxMouseState mouse = MouseState();
    const wxPoint at = m_pWindow->ScreenToClient(mouse.GetPosition());
    const wxSize size = m_pWindow->GetSize();
    // Strict comparisons count the outermost pixels as outside: in a control 100 wide, x = 0 has
    // left and x = 1 has not.
    if (at.x > 0 && at.x < size.x && at.y > 0 && at.y < size.y)
        return;
    // With the left button held, as when dragging out of the control, the pop-up stays.
    if (mouse.LeftIsDown())
        return;
    // The int argument selects the overload for a single property, so a late leave event does not
    // close the pop-up of a control entered since.
    m_PopupPreview->HidePopupPreview(m_nProperty);
}

void CPopupPreviewHandler::HidePopupPreview()
{
    if (m_PopupPreview)
        m_PopupPreview->HidePopupPreview(true);
}

void CPopupPreviewHandler::SuspendAnimation()
{
    if (m_PopupPreview)
        m_PopupPreview->SuspendAnimation();
}

void CPopupPreviewHandler::ResumeAnimation()
{
    if (m_PopupPreview)
        m_PopupPreview->ResumeAnimation();
}

void CPopupPreviewHandler::Enable()
{
    if (m_PopupPreview)
        m_PopupPreview->SetEnabled(true);
}

void CPopupPreviewHandler::Disable()
{
    if (m_PopupPreview)
        m_PopupPreview->SetEnabled(false);
}

void CPopupPreviewHandler::OverrideParentWindow(wxWindow* window)
{
    m_pWindow = window;
    SetBoundsFromParent(window);
}

// Example: bounds from 78 to 711 and a preview 400 high give centre (633 - 400 - 36) / 2 = 98. A
// control 20 high at y 200, with parentY 0, has anchor 210 - 98 = 112, within the preview, so the
// pop-up stays centred at 98 + 78 = 176 with its arrow at 112. At y 560 the anchor is 472, past
// the preview's height: the pop-up moves down to 188 + 78 = 266 and the arrow stops at 364.
CPopupPreviewHandler::Placement CPopupPreviewHandler::ComputePlacement(const wxRect& controlRect, int parentY,
                                                                       const wxSize& previewSize,
                                                                       const wxRect& bounds)
{
    const int top = bounds.GetTop();
    const int bottom = bounds.GetTop() + bounds.GetHeight();
    const int right = bounds.GetLeft() + bounds.GetWidth();
    const int previewHeight = previewSize.y;

    // Centre the pop-up in the area, then move it towards the control until the arrow can reach it.
    const int centre = (bottom - top - previewHeight - 2 * FRAME_MARGIN) / 2;
    const int anchor = controlRect.y + parentY + controlRect.height / 2 - centre;
    Placement placement{};
    int y;
    if (anchor > previewHeight)
    {
        y = anchor - previewHeight + centre + FRAME_MARGIN;
        placement.arrowY = previewHeight - 2 * FRAME_MARGIN;
    }
    else if (anchor < 0)
    {
        y = anchor + centre - FRAME_MARGIN;
        placement.arrowY = 0;
    }
    else
    {
        y = centre;
        placement.arrowY = anchor;
    }
    y += top;
    if (y < top)
    {
        y = top;
        placement.arrowY = 0;
    }
    // Runs after the top check and therefore wins when the preview is too high for the area: the
    // bottom edge is kept and the top may stick out.
    if (y + previewHeight + FRAME_MARGIN > bottom)
    {
        y = bottom - previewHeight - FRAME_MARGIN;
        placement.arrowY = previewHeight - FRAME_MARGIN;
    }

    int x = controlRect.x + controlRect.width + RIGHT_GAP;
    // With the right bound at 600 and a preview 240 wide, a control at x 10, 200 wide, gives 215 +
    // 240 + 80 = 535, which fits. One at x 400, 150 wide, does not, so its pop-up goes left to 400
    // - 240 - 90 = 70.
    placement.arrowOnRight = x + previewSize.x + RIGHT_ROOM > right;
    if (placement.arrowOnRight)
        x = controlRect.x - previewSize.x - LEFT_ROOM;
    placement.position = wxPoint(x, y);
    return placement;
}

// The placement counts x from the control's parent and y from the parent's parent, whose top lies at the
// top bound; the pop-up is placed in the top-level window, wherever these windows lie in it.
wxPoint CPopupPreviewHandler::InTopWindow(const wxPoint& position) const
{
    const wxWindow* parent = m_pWindow->GetParent();
    if (!parent)
        return position;
    const wxWindow* grandparent = parent->GetParent() ? parent->GetParent() : parent;
    // Each axis is converted through its own window, and the top bound that ComputePlacement added
    // to y is taken off again.
    const wxPoint screen(parent->ClientToScreen(wxPoint(position.x, 0)).x,
                         grandparent->ClientToScreen(wxPoint(0, position.y - m_nTopBound)).y);
    return wxGetTopLevelParent(m_pWindow)->ScreenToClient(screen);
}

wxRect CPopupPreviewHandler::GetBounds() const
{
    return wxRect(m_nLeftBound, m_nTopBound, m_nRightBound - m_nLeftBound, m_nBottomBound - m_nTopBound);
}

void CPopupPreviewHandler::CreatePopupPreview(wxWindow* window)
{
    if (m_PopupPreview || !Factory() || !window)
        return;
    wxWindow* top = window;
    // The climb continues past a dialog that has a parent, where wxGetTopLevelParent would stop.
    while (top->GetParent())
        top = top->GetParent();
    m_PopupPreview = Factory()(top);
    if (m_PopupPreview)
        CModalDialogStack::OnOpening(m_PopupPreview, &CPopupPreviewHandler::HidePopupPreview);
}

void CPopupPreviewHandler::SetBoundsFromParent(wxWindow* window)
{
    const wxWindow* parent = window ? window->GetParent() : nullptr;
    const wxSize area = parent ? parent->GetSize() : wxSize(0, 0);
    // The bounds are a snapshot and do not follow a later resize of the parent. A parent of 300 by
    // 600 under top bound 78 gives right 300 and bottom 600 + 78 + 33 = 711.
    m_nRightBound = area.x + m_nLeftBound;
    m_nBottomBound = area.y + m_nTopBound + PROPERTY_BOTTOM_EXTRA;
}
