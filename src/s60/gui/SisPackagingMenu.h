#pragma once

#include "widgets/MenuItem.h"
#include "widgets/ToolMenu.h"

#include <wx/timer.h>

#include <cstdint>

// One row of the packaging button's list: the command it posts, its text id and its first check mark.
using CSisPackMenuItem = CMenuItem;

// A tool-bar split button for the packaging commands: a short click posts the current command; a press held
// for 550 ms opens the list of all the commands under the button, and the one chosen there is posted and
// becomes the current one (183, express signing, at first). Commands are posted as menu commands to the
// button's parent. The list is the tool menu's drop-down, which a press outside it closes: a press on the
// button while the list is open closes it, and when held it leaves it closed.
class CSisPackagingMenu : public CToolMenu
{
public:
    static constexpr int HOLD_MS = 550;
    static constexpr int FIRST_COMMAND = 183;

    CSisPackagingMenu(wxWindow* parent, int id, const CSisPackMenuItem* items, const wxString& normalImage,
                      const wxString& zoomedImage, const wxString& disabledImage,
                      const wxPoint& pos = wxDefaultPosition);
    ~CSisPackagingMenu() override;

    void OnMouse(wxMouseEvent& event) override;

    // The command a short click posts.
    int GetCurrentId() const { return m_nCurrentId; }
    bool IsListOpen() const;

protected:
    void OnSelectionChanged(CSelectionChangedEvent& event) override;

private:
    void OnTimer(wxTimerEvent& event);

    int m_nCurrentId = FIRST_COMMAND;
    wxTimer m_holdTimer;
    int64_t m_pressTime = 0; // when the press came, on the widgets' clock
    // Whether the list was open when the press came (the press closed it on its way to the button).
    bool m_bListOpenAtPress = false;
};
