#pragma once

#include "color/ColorRule.h"
#include "widgets/ScrolledBackgroundPanel.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/timer.h>

#include <cstdint>
#include <memory>

class CColorMood;
class CColorRule;
class CControlButton;
class CPropertyChangedEvent;
class CPushButton;
class CSchemePictureChoices;
class CSelectionChangedEvent;
class CTheme;
class CsColorSwatch;
class ColorWheelControl2;
class NewColorEvent;
class PreviewHolder;
class ThemeColorizer;

// The "Colour Scheme" tab of the basic editor. It derives six scheme colours (four base colours and two
// text colours) from the colour wheel tied by a harmony rule, from four points that a colour mood places
// on one of the theme's pictures, or from a swatch-exchange file; every change recolours the whole theme
// through the theme colorizer and shows the result on a strip of two phone-screen previews.
class CColorSchemePanel2 : public CScrolledBackgroundPanel
{
public:
    class ColorButton;
    class ImagePanel;
    class Selector;

    static const wxPoint COLOR_SELECTOR_POS;
    static const wxPoint COLOR_WHEEL_OFFSET;
    static const wxSize COLOR_WHEEL_SIZE;
    static const wxPoint COLOR_BUTTONS_OFFSET;
    static const wxSize COLOR_BUTTONS_SIZE;
    static const wxPoint PREVIEW_HOLDER_POS;
    static const wxSize PREVIEW_HOLDER_SIZE;
    static const wxPoint PREVIEW_HOLDER_BORDER_POS;
    static const int PREVIEW_HOLDER_BORDER_WIDTH;
    static const wxSize SCROLL_BUTTON_SIZE;
    static const int MILLIS_BEFORE_NEXT_UPDATE;
    static constexpr int N_KEY_COLORS = 6;
    static const int BETWEEN_PREVIEW_OFFSET;
    static const wxString SELECTOR_LABEL_TEXT_FONT_NAME;
    static const int SELECTOR_LABEL_TEXT_SIZE;
    static const wxColour SELECTOR_LABEL_TEXT_COLOR;
    // Where a swatch list opens, below its selector.
    static const int SWATCH_OFFSET_Y;

    // Window ids of the tab's own buttons; the scheme colour buttons are FIRST_COLOR_BUTTON_ID + 0..5.
    enum
    {
        ID_LEFT = 100,
        ID_RIGHT = 101,
        ID_USE_WHEEL = 102,
        ID_USE_IMAGE = 103,
        FIRST_COLOR_BUTTON_ID = 113,
    };
    // The two modes: colours from the wheel and a harmony rule, or from a picture and a mood.
    enum
    {
        MODE_WHEEL = 0,
        MODE_IMAGE = 1,
    };

    // What the tab does to the theme (its colorizer, the scheme read back or started, a new theme's
    // colours) happens at once; with buildWhenShown its windows wait until it is first shown, or until
    // EnsureBuilt. Until then the window getters below answer null.
    CColorSchemePanel2(wxWindow* parent, int id, CTheme* theme, wxPoint pos, wxSize size,
                       bool buildWhenShown = false);
    ~CColorSchemePanel2() override;

    void EnsureBuilt() override;

    // The panel's width, and as height the preview strip's bottom plus 20.
    wxSize GetMinimumSize() const;
    // Takes the height of the preview strip's bottom or of the parent when the tab was made, whichever is
    // larger.
    void Fit() override;
    void DoLayout();
    bool Show(bool show = true) override;
    void DecorateBackground(wxMemoryDC& dc) override;

    void UpdatePreviews(bool render);
    void RefreshPreviews() {}

    // Recomputes the scheme for the current mode and brings every colour holder up to date; force treats
    // every colour as changed. Repaints happen at most every MILLIS_BEFORE_NEXT_UPDATE ms.
    void UpdateColorRects(bool force);
    // Hands the six colours to the theme colorizer.
    void UpdateTheme();
    // Re-analyses the picture shown and re-applies the scheme.
    void LoadImage();
    // Brings the picture choices in line with the theme's background images.
    void UpdateImage();

    // Takes up to four base colours from a swatch-exchange file; the text colours follow the first.
    void ImportAse(const wxString& path);

    int GetMode() const { return m_mode; }
    const ColorScheme& GetColors() const { return m_colors; }
    PreviewHolder* GetPreviewHolder() const { return m_pPreviewHolder; }
    ColorWheelControl2* GetColorWheel() const { return m_pColorWheel; }
    ImagePanel* GetImagePanel() const { return m_pImagePanel; }
    Selector* GetRuleSelector() const { return m_pRuleSelector; }
    Selector* GetMoodSelector() const { return m_pMoodSelector; }
    CsColorSwatch* GetRuleSwatch() const { return m_pRuleSwatch; }
    CsColorSwatch* GetMoodSwatch() const { return m_pMoodSwatch; }
    ColorButton* GetColorButton(int i) const { return m_pColorButtons[i]; }
    const CColorRule* GetRule() const { return m_pRule; }
    const CColorMood* GetMood() const { return m_pMood; }
    const CSchemePictureChoices& GetPictureChoices() const { return *m_pPictureChoices; }
    int GetCurrentImage() const { return m_currentImage; }
    bool IsPreviewsPending() const { return m_previewsPending; }

private:
    void CreateButtons();
    void CreateRuleSelector();
    void CreateImagePanel();
    void CreateMoodSelector();
    void CreateColorizer();
    void InitColors();
    // The picture of an image property, scaled to half on models with flag 0x8000; null without file.
    wxBitmap GetPicture(int property) const;
    // Whether the theme has an image of its own for the property (not one a style set brought).
    bool IsPictureUsable(int property) const;
    // Shows the picture of a property (-1: the default picture) and analyses it.
    void ShowPicture(int property);
    // The rows of the mood list and the mood selector's samples from the picture panel's picture.
    void FillMoodColors();
    // The mood places the picture panel's points; the colours under them go to colors.
    void PlaceMoodPoints(CColorMood* mood, wxColour* colors);
    // Closes a selector's open list without a signal.
    void CloseSelector(Selector* selector, CsColorSwatch* swatch);
    void EnableArrows();
    void DisableArrows();
    CsColorSwatch* CurrentSwatch() const;
    bool IsAnySelectorOpen() const;
    wxWindow* ModeControl() const;
    void SetControlHighlight(int index);
    // Recolours the theme and redraws the previews after a choice that changed the whole scheme.
    void ApplyScheme(bool render);
    void SetModeItemName(Selector* selector, const wxString& name);

    void OnSelect(wxCommandEvent& event);
    void OnNewColor(NewColorEvent& event);
    void OnColor(wxCommandEvent& event);
    void OnImportAse(wxCommandEvent& event);
    void OnImageSelectionChange(CSelectionChangedEvent& event);
    void OnUpdateColors(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeft(wxCommandEvent& event);
    void OnRight(wxCommandEvent& event);
    void OnUseWheel(wxCommandEvent& event);
    void OnUseImage(wxCommandEvent& event);
    void OnLoadImage(wxCommandEvent& event);
    void OnMouseOver(wxCommandEvent& event);
    void OnMouseOut(wxCommandEvent& event);
    void OnSelectorOpen(wxCommandEvent& event);
    void OnSelectorClose(wxCommandEvent& event);
    void OnPropertyChanged(CPropertyChangedEvent& event);
    // Repaints the colour holders whose repaint UpdateColorRects held back.
    void OnRefreshTimer(wxTimerEvent& event);

    PreviewHolder* m_pPreviewHolder = nullptr;
    CTheme* m_pTheme;
    // The colorizer this tab installed as the document's; it goes with the tab.
    std::unique_ptr<ThemeColorizer> m_pColorizer;
    int m_colorizeIndex = -1;
    ColorButton* m_pColorButtons[N_KEY_COLORS] = {};
    ColorScheme m_colors;
    int m_changedColor = 0;
    int64_t m_lastRefresh = 0; // monotonic milliseconds of the last visible refresh
    wxTimer m_refreshTimer;
    int m_mode = MODE_WHEEL;
    Selector* m_pRuleSelector = nullptr;
    const CColorRule* m_pRule = nullptr;
    ColorWheelControl2* m_pColorWheel = nullptr;
    Selector* m_pMoodSelector = nullptr;
    CColorMood* m_pMood = nullptr;
    std::unique_ptr<CSchemePictureChoices> m_pPictureChoices;
    ImagePanel* m_pImagePanel = nullptr;
    CsColorSwatch* m_pRuleSwatch = nullptr;
    CsColorSwatch* m_pMoodSwatch = nullptr;
    CControlButton* m_pUseWheelButton = nullptr;
    CControlButton* m_pUseImageButton = nullptr;
    CPushButton* m_pLeftButton = nullptr;
    CPushButton* m_pRightButton = nullptr;
    bool m_previewsPending = false;
    // The parent's height when the tab was made, which the tab's height follows (Fit) as it did then.
    int m_nParentHeight = 0;
    // A drag on the wheel is under way: change announcements are suspended until it ends.
    bool m_wheelDragging = false;
    bool m_imagesChanged = false;
    bool m_leftEnabled = false;
    bool m_rightEnabled = true;
    int m_currentImage = -1;
    // Picture choice k is stale (choice 0 also stands for a change of all properties).
    bool m_imageChanged[4] = {};
    wxBitmap m_labelBitmap;
    wxBitmap m_wheelBackground;

    wxDECLARE_EVENT_TABLE();
};
