#include "widgets/skinned/SkinnedBackground.h"

#include "widgets/skinned/GuiBackgroundProvider.h"

#include <wx/window.h>

SkinnedBackground::SkinnedBackground(wxWindow& window, GuiBackgroundProvider* parentProvider,
                                     bool transparent)
    : m_window(window), m_bTransparent(transparent), m_pParentProvider(parentProvider)
{
}

bool SkinnedBackground::CanWorkTransparent() const
{
    return m_bTransparent && m_pParentProvider &&
           m_pParentProvider->GetBackgroundImage(m_window.GetRect()).IsOk();
}

void SkinnedBackground::CreateImageMaker(const wxString& name, const wxSize& size)
{
    if (m_pImageMaker)
        m_pImageMaker->SetResourceName(name);
    else
        m_pImageMaker = std::make_unique<ImageMaker>(name, size, VK::NullRect);
}

wxBitmap SkinnedBackground::SkinImage(const wxRect& rect) const
{
    return m_pImageMaker ? m_pImageMaker->GetParticularRect(rect) : wxBitmap();
}

wxBitmap SkinnedBackground::ParentImage(const wxRect& rect, const wxRect& skinRect) const
{
    const wxPoint position = m_window.GetPosition();
    wxBitmap picture = m_pParentProvider->GetBackgroundImage(
        wxRect(rect.x + position.x, rect.y + position.y, rect.width, rect.height));
    // The skin is laid over the parent's picture, so a skin with transparent parts shows the parent through
    // them (a window without a skin name shows the parent's picture alone).
    if (m_pImageMaker && picture.IsOk())
        m_pImageMaker->DrawParticularRect(picture, skinRect);
    return picture;
}
