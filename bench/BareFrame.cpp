// A bare toolkit frame, which bench/startup.sh times the program's start-up against: from launch to the first
// idle event of a shown frame of the main window's size, measured as the end-to-end driver measures the
// program's. "bare_frame WIDTHxHEIGHT" prints "first idle N ms" (from main), "first idle cpu N ms" and "first
// idle clock N us" (the wall clock then, for the time from the launch), then ends.
#include "support/ProcessorTime.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <chrono>
#include <cstdio>

namespace
{
std::chrono::steady_clock::time_point g_launch;

class CBareApp : public wxApp
{
public:
    bool OnInit() override
    {
        long width = 1039, height = 831;
        if (argc == 2)
        {
            const wxString size = argv[1];
            size.BeforeFirst('x').ToLong(&width);
            size.AfterFirst('x').ToLong(&height);
        }
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Bare frame"), wxDefaultPosition,
                              wxSize(static_cast<int>(width), static_cast<int>(height)));
        m_frame->Centre(wxBOTH);
        m_frame->Show(true);
        Bind(wxEVT_IDLE, &CBareApp::OnFirstIdle, this);
        return true;
    }

private:
    void OnFirstIdle(wxIdleEvent& event)
    {
        event.Skip();
        Unbind(wxEVT_IDLE, &CBareApp::OnFirstIdle, this);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_launch)
                .count();
        const auto epoch = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        std::printf("first idle %lld ms\nfirst idle cpu %lld ms\nfirst idle clock %lld us\n",
                    static_cast<long long>(ms), ProcessorMilliseconds(), static_cast<long long>(epoch));
        std::fflush(stdout);
        m_frame->Destroy();
    }

    wxFrame* m_frame = nullptr;
};
} // namespace

int main(int argc, char** argv)
{
    g_launch = std::chrono::steady_clock::now();
    wxApp::SetInstance(new CBareApp);
    return wxEntry(argc, argv);
}
