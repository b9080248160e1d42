#include "widgets/skinned/GuiImage.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(GuiImage, wxWindow);

wxBEGIN_EVENT_TABLE(GuiImage, wxWindow)
    EVT_PAINT(GuiImage::OnPaint)
    EVT_ERASE_BACKGROUND(GuiImage::OnEraseEvent)
    EVT_SIZE(GuiImage::OnSize)
wxEND_EVENT_TABLE()

GuiImage::GuiImage(wxWindow* parent, const wxString& imageName, const wxPoint& pos, const wxSize& size)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, pos, size, 0);
    Initialize(GetSize()); // the size the window took, also when it was left to the toolkit
    SetResourceName(imageName);
}

wxBitmap GuiImage::GetBackgroundImage(const wxRect& rect)
{
    return GetParticularRect(rect);
}

void GuiImage::OnPaint(wxPaintEvent&)
{
    if (!IsShown())
        return;
    wxPaintDC dc(this);
    // The background is only used when the picture is rebuilt; it stays cached with the skin until then.
    wxBitmap background;
    if (m_pBackgroundProvider)
        background = m_pBackgroundProvider->GetBackgroundImage(GetRect());
    const wxBitmap picture = GenerateBuffer(background);
    if (picture.IsOk())
        dc.DrawBitmap(picture, 0, 0, true);
}

void GuiImage::OnEraseEvent(wxEraseEvent&)
{
}

void GuiImage::OnSize(wxSizeEvent& event)
{
    SetImageSize(event.GetSize());
}
