/*
 * Puts a recording host and a receiver panel around each colour window test. Events reaching the
 * panel are stored in its vectors, and colour events also go into the log shared with the fake
 * host, so a test can check their order against the host calls. The remaining helpers compare
 * colours and drive the event loop.
 */
#include "support/ColorGuiFixture.h"

#include "host/Host.h"

#include "support/RealInput.h"

#include "color/SignalEvent.h"

#include <cstdlib>

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

Receiver::Receiver(wxWindow* parent, std::vector<std::string>* eventLog)
    : wxPanel(parent, wxID_ANY, wxPoint(0, 0), parent->GetClientSize()), log(eventLog)
{
    // None of these handlers calls Skip, so the events go no further up.
    Bind(EVT_COMMAND_NEW_COLOR,
         [this](NewColorEvent& event)
         {
             colours.push_back({event.GetColor(), event.GetId(), event.GetType(), event.GetEventObject()});
             log->push_back("colour");
         });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { clicks.push_back(event.GetExtraLong()); });
    Bind(wxEVT_SIGNAL, [this](wxCommandEvent& event) { signals.push_back(event.GetId()); });
}

void ColorGuiTest::SetUp()
{
    GuiTest::SetUp();
    SavedColorsData::InstallProgramPalette(&m_host.savedColors);
    Host::Install<IDocumentState>(&m_host);
    Host::Install<IPreviewRefresh>(&m_host);
    m_pReceiver = new Receiver(m_pFrame, &m_log);
}

void ColorGuiTest::TearDown()
{
    // The palette and both interfaces point into this fixture, so they are switched away before it
    // is destroyed.
    SavedColorsData::InstallProgramPalette(nullptr);
    // Back to the scripted host under the fixture.
    Host::Install<IDocumentState>(&this->GuiTest::m_host);
    Host::Install<IPreviewRefresh>(&this->GuiTest::m_host);
    GuiTest::TearDown();
}

::testing::AssertionResult Near(const wxColour& actual, const wxColour& expected, int tolerance)
{
    // Alpha is ignored; with tolerance 24, a channel of 100 matches 124 but not 125.
    if (std::abs(actual.Red() - expected.Red()) <= tolerance &&
        std::abs(actual.Green() - expected.Green()) <= tolerance &&
        std::abs(actual.Blue() - expected.Blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.GetAsString(wxC2S_CSS_SYNTAX) << " is not near "
                                         << expected.GetAsString(wxC2S_CSS_SYNTAX);
}

void RunFor(int milliseconds)
{
    RealInput::Run(milliseconds);
}

bool RunUntil(const std::function<bool()>& condition)
{
    return RealInput::RunUntil(condition);
}

// Only queues the action, so call it before ShowModal blocks; the dialog's own event loop then
// runs it.
void WhenModal(std::function<void()> action)
{
    wxTheApp->CallAfter(std::move(action));
}
