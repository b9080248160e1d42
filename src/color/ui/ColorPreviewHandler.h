#pragma once

#include "widgets/PopupPreviewHandlerProxy.h"

#include <memory>

// The hover preview of the phone screen as the colour windows drive it: besides the pointer entering
// and leaving, its animation pauses while a colour picker is open or the previews re-render. The
// application implements it; one handler is shared by every control of a colour panel.
class CColorPreviewHandler : public CPopupPreviewHandlerBase
{
public:
    virtual void SuspendAnimation() = 0;
    // Restarts the animation when it was suspended.
    virtual void ResumeAnimation() = 0;
};

// One control's hold on a shared handler: passes entering and leaving on to it.
class CSharedPreviewHandler : public CPopupPreviewHandlerBase
{
public:
    explicit CSharedPreviewHandler(std::shared_ptr<CColorPreviewHandler> handler)
        : m_pHandler(std::move(handler))
    {
    }
    void OnEnter() override { m_pHandler->OnEnter(); }
    void OnExit() override { m_pHandler->OnExit(); }

private:
    std::shared_ptr<CColorPreviewHandler> m_pHandler;
};
