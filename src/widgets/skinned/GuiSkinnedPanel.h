#pragma once

#include "widgets/skinned/GuiBackgroundProvider.h"
#include "widgets/skinned/SkinnedBackground.h"

#include <wx/panel.h>

// A container of the skinned set: shows one skin image stretched by nine slices to its size, or, in
// transparent mode, its parent's background; it is the background provider of its children.
class GuiSkinnedPanel : public wxPanel, public GuiBackgroundProvider
{
public:
    // For creation by class name: no window yet, no skin, no parent provider, not transparent.
    GuiSkinnedPanel();
    GuiSkinnedPanel(wxWindow* parent, GuiBackgroundProvider* parentProvider, const wxString& skinName,
                    const wxPoint& pos, const wxSize& size, bool transparent);

    void SetParentBackgroundProvider(GuiBackgroundProvider* provider);
    GuiBackgroundProvider* GetParentBackgroundProvider() const;

    using wxPanel::SetTransparent;
    // Stores the wish to show the parent's background and answers whether it can be shown now.
    virtual bool SetTransparent(bool transparent);
    // The stored wish, not whether it takes effect.
    virtual bool GetTransparent() const;
    virtual bool CanWorkTransparent() const;
    // Shows another skin from the next repaint on; an empty name keeps the old one.
    virtual void SetImageResource(const wxString& name);
    wxBitmap GetBackgroundImage(const wxRect& rect) override;

protected:
    ImageMaker* GetImageMaker() const { return m_background.GetImageMaker(); }
    void OnPaint(wxPaintEvent& event);
    // Draws what GetBackgroundImage gives for the whole window.
    void PaintBackground(wxDC& dc);
    void OnErase(wxEraseEvent& event);

private:
    SkinnedBackground m_background;

    wxDECLARE_DYNAMIC_CLASS(GuiSkinnedPanel);
    wxDECLARE_EVENT_TABLE();
};
