#pragma once

#include "color/scheme/ui/ColorSchemePanel2.h"
#include "widgets/TransparentPanel.h"

#include <wx/arrstr.h>
#include <wx/font.h>

class CButton;
class CSelectButton;

// The rounded box above the preview strip that names the current harmony rule ("Colour Rules") or
// colour mood ("Moods") and shows the scheme's four base colours as sample squares. Its open and close
// buttons drop the swatch list down and fold it away (signals SIGNAL_SELECTOR_OPEN and
// SIGNAL_SELECTOR_CLOSE); the rule selector also has the button that imports a swatch-exchange file
// (SIGNAL_IMPORT_ASE), the mood selector the list of pictures the moods read. It only shows and reports.
class CColorSchemePanel2::Selector : public CTransparentPanel
{
public:
    static const wxSize PANEL_SIZE;
    static const wxPoint SAMPLE_COLOR_POS;
    static const wxSize SAMPLE_COLOR_SIZE;
    static const int SAMPLE_COLOR_SPACE;

    // The title decides the kind: text 862 gives the import button, text 904 the picture list made of
    // pictureChoices (then not null); any other title neither.
    Selector(wxWindow* parent, wxString title, wxPoint pos, wxArrayString* pictureChoices);

    // Rebuilds the decor (box, label, name, shadows) after the name changed, and repaints.
    void RefreshSelectorDecor();
    void DrawSelectorBitmap(wxBitmap& bitmap);
    // Repaints sample square i alone.
    void RefreshColorRect(int i);
    // Enables or disables an entry of the picture list; nothing without one.
    void SetEnabled(int index, bool enable);
    // Shows an entry of the picture list as chosen, without an event; nothing without one.
    void SetSelection(int index);
    // Back to the closed state without a signal.
    void Close();
    void OnSelect() { Close(); }
    void DoPaint(wxMemoryDC& dc, wxPoint at) override;

    // Sample square i in the selector's coordinates.
    static wxRect SampleRect(int i);

    wxColour m_colors[4];
    wxString m_itemName;
    const wxString m_title;
    CButton* m_pOpenButton = nullptr;
    CButton* m_pCloseButton = nullptr;
    bool m_isOpen = false;
    CSelectButton* m_pSelectButton = nullptr;

private:
    bool IsRuleSelector() const;
    bool IsMoodSelector() const;
    void FillSquares(wxDC& dc, const wxRegion& region) const;
    void ShowOpenButton(bool open);

    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);
    void OnShowItems(wxCommandEvent& event);
    void OnHideItems(wxCommandEvent& event);
    void OnASE(wxCommandEvent& event);

    wxFont m_font;

    wxDECLARE_EVENT_TABLE();
};

// The picture with an alpha channel in which every pure black pixel is transparent and every other
// pixel opaque.
wxImage MakeBlackTransparent(const wxBitmap& bitmap);
