#include "widgets/Popup.h"

#include "widgets/PopupWindow.h"

namespace
{
constexpr int POPUP_ID = 171;
// Shaped: the pop-up has no pixels where its bitmap is fully transparent.
constexpr long POPUP_STYLE = wxNO_BORDER | wxFRAME_SHAPED;
} // namespace

CPopup::CPopup(wxWindow* parent) : CPopup(wxNullBitmap, parent, wxID_ANY)
{
}

CPopup::CPopup(const wxBitmap& bitmap, wxWindow* parent) : CPopup(bitmap, parent, POPUP_ID)
{
}

// The window starts hidden, as the holder's state says, so an empty window never covers its parent.
CPopup::CPopup(const wxBitmap& bitmap, wxWindow* parent, int id)
    : m_pWindow(new CPopupWindow(bitmap, parent, id, wxDefaultPosition, wxDefaultSize, POPUP_STYLE))
{
    m_pWindow->Hide();
}

void CPopup::Show()
{
    m_pWindow->Show();
    m_pWindow->Raise();
    m_bShown = true;
}

void CPopup::Hide()
{
    m_pWindow->Hide();
    m_bShown = false;
}

void CPopup::SetPosition(int x, int y)
{
    m_pWindow->Move(m_pWindow->GetParent()->ClientToScreen(wxPoint(x, y)));
}

void CPopup::Redraw()
{
    m_pWindow->Refresh(true);
    m_pWindow->Update();
}
