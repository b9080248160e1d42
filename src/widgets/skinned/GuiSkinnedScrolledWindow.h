#pragma once

#include "widgets/skinned/GuiBackgroundProvider.h"
#include "widgets/skinned/SkinnedBackground.h"

#include <wx/scrolwin.h>

// The scrolled container of the skinned set: its skin is stretched over the whole scrolled area and moves
// with it; it is the background provider of its children, in visible client coordinates.
class GuiSkinnedScrolledWindow : public wxScrolledWindow, public GuiBackgroundProvider
{
public:
    GuiSkinnedScrolledWindow(wxWindow* parent, GuiBackgroundProvider* parentProvider,
                             const wxString& skinName, const wxPoint& pos, const wxSize& size,
                             bool transparent);

    void SetParentBackgroundProvider(GuiBackgroundProvider* provider);
    GuiBackgroundProvider* GetParentBackgroundProvider() const;

    using wxScrolledWindow::SetTransparent;
    // Stores the wish to hand the parent's background to the children and answers whether it can be now.
    virtual bool SetTransparent(bool transparent);
    virtual bool GetTransparent() const;
    virtual bool CanWorkTransparent() const;
    virtual void SetImageResource(const wxString& name);
    wxBitmap GetBackgroundImage(const wxRect& rect) override;

protected:
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);

private:
    SkinnedBackground m_background;

    wxDECLARE_EVENT_TABLE();
};
