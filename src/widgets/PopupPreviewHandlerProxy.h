#pragma once

#include <memory>

// What a control tells the hover preview: the mouse entered or left it. The hover preview implements
// it; the controls only hold one and call it.
class CPopupPreviewHandlerBase
{
public:
    virtual ~CPopupPreviewHandlerBase() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

// Mix-in base of the hover-aware controls: a slot for one hover handler, empty until the code that
// creates the control assigns one.
class CPopupPreviewHandlerProxy
{
public:
    // The assigned handler, or null when none was assigned.
    CPopupPreviewHandlerBase* GetPopupPreviewHandler() const { return m_pHandler.get(); }
    void SetPopupPreviewHandler(std::unique_ptr<CPopupPreviewHandlerBase> handler)
    {
        m_pHandler = std::move(handler);
    }

protected:
    // Calls the handler's OnEnter or OnExit, when there is a handler.
    void NotifyPopupPreviewHandler(bool entered) const
    {
        if (!m_pHandler)
            return;
        if (entered)
            m_pHandler->OnEnter();
        else
            m_pHandler->OnExit();
    }

private:
    std::unique_ptr<CPopupPreviewHandlerBase> m_pHandler;
};
