#pragma once

#include "theme/RgbQuad.h"
#include "widgets/PopupPreviewBase.h"

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/image.h>

#include <memory>
#include <vector>

class CImageFile;
class CPopup;
class CPropertyChangedEvent;
class CTheme;
class PreviewFactory;
class wxTimer;
class wxTimerEvent;
class wxWindow;

// The one hover preview of the program. For the property under the mouse it renders the phone preview
// screen that uses the property and shows it in a pop-up beside the control, with an arrow pointing at
// it. After two seconds it highlights the property: a colour or text colour fades to dark, to light and
// back; an image darkens, brightens and fades back; an animated image plays. Then it waits three
// seconds and starts again.
//
// The highlighted values reach the theme only while the hover preview renders its own screen: they are
// written with raw stores (no contrast check, no enabling, no announcement) just before and put back
// exactly right after, so the theme is never written, measured, colourised or published with them. A
// highlighted image is drawn by the preview's own renderer from its own copy of the frame; an image
// property without an image shows a grey placeholder that the preview owns.
class CPopupPreview : public wxEvtHandler, public CPopupPreviewBase
{
public:
    // What the highlight changes.
    enum Mode
    {
        MODE_NONE = 0,
        MODE_COLOR = 1,
        MODE_IMAGE = 2,
        MODE_ANIMATION = 3,
        MODE_TEXT_COLOR = 4,
    };
    // The highlight's phases.
    enum Phase
    {
        PHASE_DARKEN = 0,
        PHASE_BRIGHTEN = 1,
        PHASE_RETURN = 2,
        PHASE_WAIT = 3,
    };

    // The pop-up becomes a child window of topWindow.
    explicit CPopupPreview(wxWindow* topWindow);
    ~CPopupPreview() override;
    CPopupPreview(const CPopupPreview&) = delete;
    CPopupPreview& operator=(const CPopupPreview&) = delete;

    wxSize GetSize(int property) override;
    void SetTheme(CTheme* theme) override;
    // Asks for the pop-up of the property: it opens 100 ms later unless another request or a hide comes
    // first. A request for the property already asked for changes nothing.
    void ShowPopupPreview(int property, const wxPoint& position, int arrowY, bool arrowOnRight,
                          int selector) override;
    void HidePopupPreview(bool force) override;
    void HidePopupPreview(int property) override;
    void SuspendAnimation() override;
    void ResumeAnimation() override;
    bool HasPopupRequest() const override { return m_bShowPending || m_bShown; }

    // The pending show, the highlight's steps and the animation clock's ticks.
    void OnTimer(wxTimerEvent& event);
    // A change of the shown property captures its new value and shows it.
    void OnPropertyChanged(CPropertyChangedEvent& event);
    // The mouse on the pop-up hides it, so the pop-up never sits under the mouse.
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    bool IsShown() const { return m_bShown; }
    bool IsShowPending() const { return m_bShowPending; }
    int GetMode() const { return m_nMode; }
    int GetPhase() const { return m_nPhase; }
    int GetScreen() const { return m_nScreen; }
    int GetProperty() const { return m_nProperty; }
    CPopup* GetPopup() const { return m_pPopup.get(); }
    // The preview screen as the pop-up last showed it.
    const wxImage& GetPreviewImage() const { return m_previewImage; }

private:
    // Requests and hiding.
    void StartShowTimer();
    void Hide(bool hideWindow);

    // The pop-up picture (PopupPreviewFrame.cpp).
    bool BuildPopupPreview();
    void ComposeFrame();
    void ApplyTransparency();
    // Renders the screen with the highlight and shows it in the frame; whole: repaint the whole window.
    void Redraw(bool whole);

    // The highlight (PopupPreviewHighlight.cpp).
    // Captures the property's current value; false when it has nothing to highlight.
    bool SetProperty();
    bool CaptureImage();
    bool CaptureColor();
    // Ends the highlight: the theme keeps its own values and the placeholder goes.
    void RestoreOriginalData();
    void ReleasePlaceholder();
    // One step of the current phase.
    void Step();
    // Darken, brighten, return: whether the step changed anything.
    bool Darken();
    bool Brighten();
    bool Return();
    void NextPhase(bool changed, int limit, Phase next);
    // Renders the screen with the highlighted values in place and puts the theme's values back.
    wxImage RenderScreen();
    // Whether the property still holds the value the highlight started from; else it starts anew.
    bool StillCaptured() const;
    void ApplyHighlight();
    void RemoveHighlight();
    // The colour word of the shown property that the highlight changes; null when it has none.
    tagwxRGBQUAD* ColorWord() const;
    // The image slot of the shown property; null when it has none.
    const CImageFile** ImageSlot() const;

    std::unique_ptr<CPopup> m_pPopup;
    std::unique_ptr<PreviewFactory> m_pFactory;
    wxImage m_previewImage;
    wxImage m_frameImage; // background, corners, arrow, preview; transparent around
    wxImage m_corners[4]; // upper left, upper right, lower left, lower right
    wxImage m_arrowLeft;
    wxImage m_arrowRight;
    int m_nArrowY = 0;
    bool m_bArrowOnRight = false;

    int m_nMode = MODE_NONE;
    int m_nPhase = PHASE_WAIT;
    int m_nScreen = -1;
    int m_nProperty = -1;
    int m_nSelector = -1;
    CTheme* m_pTheme = nullptr;
    bool m_bShown = false;
    bool m_bShowPending = false;
    bool m_bSuspended = false;
    int m_nStepCount = 0;
    std::unique_ptr<wxTimer> m_pTimer;

    // Colour highlight: the word it changes, the value it started from and the value it shows now.
    tagwxRGBQUAD m_startColor{};
    unsigned char m_working[3] = {};
    // Image highlight: the file shown, the preview's own copy of its frame, which the highlight changes,
    // and the frame's bytes as they were.
    const CImageFile* m_pImageFile = nullptr;
    bool m_bOwnImage = true;
    wxImage m_highlightFrame;
    std::vector<unsigned char> m_savedBytes;
    std::unique_ptr<CImageFile> m_pPlaceholder;
    // Whether the placeholder stands in the property while the screen renders (not during the pause).
    bool m_bPlaceholderIn = false;

    wxDECLARE_EVENT_TABLE();
};
