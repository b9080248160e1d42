#pragma once

// A frame standing for the program's main window, with the service's pictures registered and the program's
// home (where the file cache and the temporary folder lie) the test program's own; selections the pop-ups
// post are kept.
#include "online/OnlineSession.h"
#include "online/gui/OnlineWindows.h"

#include "foundation/Events.h"
#include "support/DialogRunning.h"
#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/VornCannedResources.h"
#include "widgets/Button.h"
#include "widgets/PopupList.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>

#include <vector>

class PopUpTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        UsePrivateHome();
        RegisterOnlineResources();
        m_pFrame->SetClientSize(560, 500);
        // The main window's work area, under the pop-ups (a frame would stretch a lone child over itself).
        m_pWorkArea = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(560, 500));
        m_pWorkArea->SetBackgroundColour(wxColour(90, 98, 110));
        m_selections.Bind(wxEVT_SELECTION_CHANGED,
                          [this](CSelectionChangedEvent& event) {
                              m_selected.push_back({event.GetSelection(), event.GetEventObject()});
                          });
    }

    // Opens the pop-up as a thumbnail view does, above the foot of the frame.
    template <typename PopUp> void Open(PopUp* popUp, const CVornResource& resource, int buttons = 0)
    {
        popUp->SetSelectionChangedEventHandler(&m_selections);
        popUp->SetResource(resource);
        popUp->SetDialogButtons(buttons);
        // The opener's snapshot of what lies under the pop-up: the work area.
        popUp->_backgroundBitmap = wxBitmap(popUp->GetSize());
        {
            wxMemoryDC dc(popUp->_backgroundBitmap);
            dc.SetBackground(wxBrush(m_pWorkArea->GetBackgroundColour()));
            dc.Clear();
        }
        popUp->Move(20, 20);
        popUp->Show(true);
        popUp->Raise();
        popUp->SetFocusIgnoringChildren();
        OnScreen::Shown(popUp);
    }

    // The button of the pop-up's shown row with that command id.
    static CButton* CommandButton(wxWindow* popUp, int id)
    {
        for (wxWindow* row : popUp->GetChildren())
            if (row->IsShown())
                if (auto* button = dynamic_cast<CButton*>(row->FindWindow(id)))
                    if (button->GetParent() != popUp)
                        return button;
        return nullptr;
    }

    struct Selected
    {
        int selection;
        wxObject* object;
    };
    RealInput::PointerReturn m_pointer;
    wxPanel* m_pWorkArea = nullptr;
    wxEvtHandler m_selections;
    std::vector<Selected> m_selected;
};
