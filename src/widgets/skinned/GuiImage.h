#pragma once

#include "widgets/skinned/GuiBackgroundProvider.h"
#include "widgets/skinned/ImageMaker.h"

#include <wx/window.h>

// A skin image stretched by nine slices to the window's size, drawn over the background its provider gives.
// The picture is kept until the size or the skin name changes.
class GuiImage : public wxWindow, public ImageMaker, private GuiBackgroundProvider
{
public:
    // For creation by class name: no window, no skin name, size 0 x 0, no provider.
    GuiImage() = default;
    GuiImage(wxWindow* parent, const wxString& imageName, const wxPoint& pos, const wxSize& size);

    void SetBackgroundProvider(GuiBackgroundProvider* provider) { m_pBackgroundProvider = provider; }
    // Does nothing: the image takes the window's size, not the other way round.
    void FitToImage() {}
    // The part of the image's own picture under rect.
    wxBitmap GetBackgroundImage(const wxRect& rect) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseEvent(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);

    GuiBackgroundProvider* m_pBackgroundProvider = nullptr;

    wxDECLARE_DYNAMIC_CLASS(GuiImage);
    wxDECLARE_EVENT_TABLE();
};
