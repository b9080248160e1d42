#pragma once

#include "foundation/Margins.h"
#include "widgets/TransparentPanel.h"

#include <wx/colour.h>
#include <wx/font.h>

class CPreviewCreatedEvent;
class CStaticBitmap;
class CStaticText;
class CTheme;

// One preview screen of the theme: its rendered picture, taken from the preview cache, under the
// screen's name. UpdateBitmap may run on a preview worker thread: there it only asks the cache and
// posts the picture to the panel, which shows it on the main thread.
class CPreviewPanel : public CTransparentPanel
{
public:
    enum
    {
        STYLE_HIGHLIGHT = 0x1, // the picture's frame lights up while the mouse is over it
    };

    static const wxString LABEL_FONT_NAME;
    static constexpr int LABEL_FONT_SIZE = 14;
    static const wxColour LABEL_FONT_COLOR;
    // The vertical gap between the name and the picture.
    static constexpr int TEXT_TO_BITMAP_SPACE = 17;

    // previewIndex -1 names no preview screen. A width in size sets the name's width.
    CPreviewPanel(wxWindow* parent, const CTheme* theme, int previewIndex,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    // Shows the cached picture, rendered afresh first when render is true. Any thread.
    void UpdateBitmap(bool render);
    // Renders and shows the picture again when the screen shows a picture that can move.
    void UpdateAnimation();
    void SetPadding(const VK::Rect& padding);
    // The panel's size becomes that of the picture and the name, with the padding around them.
    void Fit() override;
    // A parent composing this panel off screen gets a fresh rendering.
    void DoPaint(wxMemoryDC& dc, wxPoint at) override;

    int GetPreviewIndex() const { return m_previewIndex; }
    // The picture shown now.
    const wxBitmap& GetBitmap() const;
    CStaticBitmap* GetBitmapCtrl() const { return m_bitmapCtrl; }
    CStaticText* GetLabelCtrl() const { return m_label; }

private:
    void DoLayout();
    void ShowBitmap(const wxBitmap& bitmap);
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent&) {}
    void OnPreviewCreated(CPreviewCreatedEvent& event);

    const CTheme* m_theme;
    CStaticBitmap* m_bitmapCtrl = nullptr;
    CStaticText* m_label = nullptr;
    wxSize m_previewSize;
    int m_previewIndex;
    long m_style;
    VK::Rect m_padding{0, 0, 0, 0};
    wxFont m_labelFont;

    wxDECLARE_EVENT_TABLE();
};
