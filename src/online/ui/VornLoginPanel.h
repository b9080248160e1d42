#pragma once

#include "widgets/BackgroundPanel.h"
#include "widgets/ToolBar.h"

// The skinned strip across the top of the sign-in panel; it carries no items.
class CVornLoginToolBar : public CToolBar
{
public:
    using CToolBar::CToolBar;
};

// The content panel of the side panel while the user is signed out: the offer to sign in or to sign up.
// Its two buttons' clicks rise to the side panel (204 "Log in", 203 "Sign Up!").
class CVornLoginPanel : public CBackgroundPanel
{
public:
    enum
    {
        ID_SIGN_UP = 203,
        ID_LOG_IN = 204,
    };
    static constexpr int TOOL_BAR_HEIGHT = 35;
    static constexpr int LABEL_FONT_SIZE = 13;
    static const wxString LABEL_FONT_NAME;
    static const wxPoint LOGIN_BUTTON_POS;
    static const wxSize LOGIN_BUTTON_SIZE;
    static const wxPoint SIGNUP_BUTTON_POS;
    static const wxSize SIGNUP_BUTTON_SIZE;

    CVornLoginPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size);

protected:
    void OnPaint(wxPaintEvent& event);
    void OnEraseEvent(wxEraseEvent&) {}

private:
    wxDECLARE_EVENT_TABLE();
};
