#pragma once

// A shown frame of a given client size that holds one plain panel, the owner of the window under test (the
// side panel's stand-in, where the window's commands arrive), with the service's pictures registered.

#include "online/gui/OnlineWindows.h"

#include "support/GuiFixture.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"

#include <wx/panel.h>

class HeldWindowTest : public GuiTest
{
protected:
    explicit HeldWindowTest(const wxSize& size) : m_size(size) {}

    void SetUp() override
    {
        GuiTest::SetUp();
        RegisterOnlineResources();
        m_pFrame->SetClientSize(m_size);
        m_pHolder = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), m_size);
        OnScreen::Shown(m_pHolder);
    }

    RealInput::PointerReturn m_pointer;
    wxSize m_size;
    wxPanel* m_pHolder = nullptr;
};
