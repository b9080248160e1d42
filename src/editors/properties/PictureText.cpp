#include "editors/properties/PictureText.h"

#include "widgets/GuiToolbox.h"

#include <wx/dcmemory.h>
#include <wx/window.h>

#include <algorithm>

wxBitmap PictureText::CreateBitmapWithText(const wxWindow& window, const wxString& text, const wxSize& size,
                                           const wxColour& foreground, const wxColour& background,
                                           const wxString& fontName, int fontSize)
{
    const wxFont font = GuiToolbox::MakeFont(fontSize, fontName);
    int textWidth = 0;
    int textHeight = 0;
    window.GetTextExtent(text, &textWidth, &textHeight, nullptr, nullptr, &font);
    const wxSize whole(std::max({size.x, textWidth, 1}), std::max({size.y, textHeight, 1}));
    wxBitmap bitmap(whole);
    wxMemoryDC dc(bitmap);
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxPoint(0, 0), whole);
    dc.SetPen(wxPen(background));
    dc.SetBrush(wxBrush(background));
    const wxSize area(std::max(size.x, 0), std::max(size.y, 0));
    dc.DrawRectangle(wxPoint((whole.x - area.x) / 2, (whole.y - area.y) / 2), area);
    dc.SetFont(font);
    dc.SetTextForeground(foreground);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(text, (whole.x - textWidth) / 2, (whole.y - textHeight) / 2);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
