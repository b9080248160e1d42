#pragma once

#include "color/NewColorEvent.h"
#include "color/SavedColorsData.h"
#include "color/ui/ColorPreviewHandler.h"
#include "host/DocumentState.h"
#include "host/PreviewRefresh.h"
#include "support/GuiFixture.h"

#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

// Stands in for the program: its own saved colours and modified flag, and a log of what the colour windows
// asked of it. Installed as the program's palette and as the host of the document and the previews by
// ColorGuiTest.
class FakeHost : public IDocumentState, public IPreviewRefresh
{
public:
    explicit FakeHost(std::vector<std::string>* log) : m_log(log) {}
    wxString GetDocumentName() const override { return wxString(); }
    bool IsDocumentModified() const override { return modified; }
    void ModifyDocument(bool value) override
    {
        modified = value;
        m_log->push_back(value ? "modify" : "unmodify");
    }
    void UpdateAllPreviews() override { m_log->push_back("previews"); }

    SavedColorsData savedColors{SavedColorsData::PROGRAM_COLOR_COUNT};
    bool modified = false;

private:
    std::vector<std::string>* m_log;
};

// A hover preview that logs what it is told.
class FakePreviewHandler : public CColorPreviewHandler
{
public:
    explicit FakePreviewHandler(std::vector<std::string>* log) : m_log(log) {}
    void OnEnter() override { m_log->push_back("enter"); }
    void OnExit() override { m_log->push_back("exit"); }
    void SuspendAnimation() override { m_log->push_back("suspend"); }
    void ResumeAnimation() override { m_log->push_back("resume"); }

private:
    std::vector<std::string>* m_log;
};

// One colour event as the receiver saw it.
struct ReceivedColor
{
    ColorUtil::Hsb colour;
    int id;
    int kind;
    wxObject* object;
};

// A parent window that records the colour events, clicks and signals rising to it and stops them.
class Receiver : public wxPanel
{
public:
    Receiver(wxWindow* parent, std::vector<std::string>* log);

    std::vector<ReceivedColor> colours;
    std::vector<long> clicks; // extra long of each click
    std::vector<int> signals;
    std::vector<std::string>* log;
};

// A shown frame with a receiver panel filling it, and the fake application installed.
class ColorGuiTest : public GuiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> m_log;
    FakeHost m_host{&m_log};
    Receiver* m_pReceiver = nullptr;
};

// Whether two colours differ by at most tolerance in every channel: lines are drawn smoothed, so
// their pixels come close to the pen's colour without always matching it.
::testing::AssertionResult Near(const wxColour& actual, const wxColour& expected, int tolerance = 24);
// Lets the toolkit run for about that many milliseconds, timers and idle time included.
void RunFor(int milliseconds);
// Runs while the condition is false, for at most about two seconds; returns the condition.
bool RunUntil(const std::function<bool()>& condition);
// Runs action once the modal dialog the next statement opens is shown.
void WhenModal(std::function<void()> action);
// The first shown top-level window of that class, or null.
template <typename Window> Window* FindTopLevel();

#include <wx/toplevel.h>

template <typename Window> Window* FindTopLevel()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (auto* found = dynamic_cast<Window*>(window))
            return found;
    }
    return nullptr;
}
