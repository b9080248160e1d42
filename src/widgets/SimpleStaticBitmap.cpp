/*
 * Paints one skin image, prepared once in the constructor, over the panel's background.
 */
#include "widgets/SimpleStaticBitmap.h"

#include "widgets/ImageFactory.h"

#include <wx/dcclient.h>

wxBEGIN_EVENT_TABLE(CSimpleStaticBitmap, CTransparentPanel)
    EVT_PAINT(CSimpleStaticBitmap::OnPaint)
    EVT_ERASE_BACKGROUND(CSimpleStaticBitmap::OnEraseBackground)
wxEND_EVENT_TABLE()

        CSimpleStaticBitmap::CSimpleStaticBitmap(wxWindow* parent, const wxString& skinName,
                                                 const VK::Rect& margins, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : CTransparentPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL), m_nStyle(style)
{
    SetFocusable(false); // a picture: the keyboard passes it by
    // Nine-slice scaling uses the client size of this moment; a later resize does not scale the
    // picture again.
    if (m_nStyle & STYLE_UNSCALED)
        m_bitmap = ImageFactory::LoadSkin(skinName);
    else
        m_bitmap = ImageFactory::CreateNineSlice(skinName, GetClientSize(), margins);
}

void CSimpleStaticBitmap::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawBackground(dc, &GetUpdateRegion());
    // A missing skin image leaves only the background. The mask is used only when STYLE_MASKED is
    // set.
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0, (m_nStyle & STYLE_MASKED) != 0);
}
