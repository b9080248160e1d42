#pragma once

#include "color/ui/ColorPreviewHandler.h"
#include "widgets/PopupPreviewHandler.h"

// The hover preview of one property as the colour swatches drive it: entering and leaving go to the
// property's handler, and the animation pauses and resumes on the shared preview while a picker is open.
class CPropertyColorPreviewHandler : public CColorPreviewHandler
{
public:
    CPropertyColorPreviewHandler(wxWindow* window, int property, int selector)
        : m_handler(window, property, selector)
    {
    }

    void OnEnter() override { m_handler.OnEnter(); }
    void OnExit() override { m_handler.OnExit(); }
    void SuspendAnimation() override { CPopupPreviewHandler::SuspendAnimation(); }
    void ResumeAnimation() override { CPopupPreviewHandler::ResumeAnimation(); }

    int GetProperty() const { return m_handler.GetProperty(); }
    int GetSelector() const { return m_handler.GetSelector(); }

private:
    CPopupPreviewHandler m_handler;
};
