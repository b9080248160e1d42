#pragma once

#include "foundation/Margins.h"
#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>

// The smallest picture control: one named skin image over the parent's background, stretched to the
// control's size by nine-slice margins or shown at its own size. The picture is fixed at construction.
class CSimpleStaticBitmap : public CTransparentPanel
{
public:
    enum
    {
        STYLE_UNSCALED = 0x1, // the image at its own size at the top-left corner; margins unused
        STYLE_MASKED = 0x2,   // drawn through its mask
    };

    CSimpleStaticBitmap(wxWindow* parent, const wxString& skinName, const VK::Rect& margins,
                        const wxPoint& pos, const wxSize& size, long style);

    // The picture; invalid when the skin image does not exist.
    const wxBitmap& GetBitmap() const { return m_bitmap; }

protected:
    void OnPaint(wxPaintEvent& event);

private:
    long m_nStyle;
    wxBitmap m_bitmap;

    wxDECLARE_EVENT_TABLE();
};
