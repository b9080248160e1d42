#pragma once

#include "widgets/skinned/ImageMaker.h"

#include <memory>

class GuiBackgroundProvider;
class wxWindow;

// What the skinned panel and the skinned scrolled window share: the stretched skin of the window, the wish to
// show its parent's background instead, and the parent's background provider to ask for it.
class SkinnedBackground
{
public:
    SkinnedBackground(wxWindow& window, GuiBackgroundProvider* parentProvider, bool transparent);

    void SetParentProvider(GuiBackgroundProvider* provider) { m_pParentProvider = provider; }
    GuiBackgroundProvider* GetParentProvider() const { return m_pParentProvider; }
    void SetTransparent(bool transparent) { m_bTransparent = transparent; }
    bool GetTransparent() const { return m_bTransparent; }

    // Whether the parent's background can be shown: the wish is set and the parent provider gives a picture
    // of the window's rectangle (asked anew each time).
    bool CanWorkTransparent() const;

    // Makes the image maker, or gives the one there is the new name (an empty name keeps the old skin).
    void CreateImageMaker(const wxString& name, const wxSize& size);
    ImageMaker* GetImageMaker() const { return m_pImageMaker.get(); }

    // The part of the own skin under rect, or an invalid bitmap while there is no image maker.
    wxBitmap SkinImage(const wxRect& rect) const;
    // The parent's picture under rect (window coordinates), with the own skin under skinRect laid over it.
    wxBitmap ParentImage(const wxRect& rect, const wxRect& skinRect) const;

private:
    wxWindow& m_window;
    std::unique_ptr<ImageMaker> m_pImageMaker;
    bool m_bTransparent;
    GuiBackgroundProvider* m_pParentProvider;
};
