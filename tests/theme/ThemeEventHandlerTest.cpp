// The hub through which changes of the theme reach the windows that show it.
#include "theme/ThemeEventHandler.h"
#include "ThemeTestSupport.h"

namespace
{
// Records the notifications it hears; may unsubscribe another handler while handling one.
class Listener : public wxEvtHandler
{
public:
    Listener()
    {
        // The event arrives by reference and is valid only during the call, so its index and flag
        // are copied into the list. Recording comes before the unsubscribing.
        Bind(wxEVT_PROPERTY_CHANGED,
             [this](CPropertyChangedEvent& event)
             {
                 m_heard.emplace_back(event.GetIndex(), event.IsAllProperties());
                 if (m_leaving)
                     CThemeEventHandler::Unsubscribe(m_leaving);
             });
    }
    // The hub is static and outlives these stack objects, so each one leaves it before it dies. A
    // listener that never subscribed, such as the stranger below, takes the same path.
    ~Listener() override { CThemeEventHandler::Unsubscribe(this); }

    std::vector<std::pair<int, bool>> m_heard;
    wxEvtHandler* m_leaving = nullptr;
};

using Heard = std::vector<std::pair<int, bool>>;
} // namespace

TEST(ThemeEventHandler, DeliversToEverySubscriberButTheSender)
{
    Listener panel, frame;
    CThemeEventHandler::Subscribe(&panel);
    CThemeEventHandler::Subscribe(&panel);
    CThemeEventHandler::Subscribe(&frame);

    CThemeEventHandler::NotifyPropertyChanged(-1, nullptr);
    // Naming panel as the sender leaves it out, so only frame records 5.
    CThemeEventHandler::NotifyPropertyChanged(5, &panel);
    Listener stranger;
    // The stranger is not subscribed, so excluding it removes nobody and both others hear 7.
    CThemeEventHandler::NotifyPropertyChanged(7, &stranger);
    EXPECT_EQ(panel.m_heard, (Heard{{-1, true}, {7, false}})) << "subscribed twice, heard once";
    EXPECT_EQ(frame.m_heard, (Heard{{-1, true}, {5, false}, {7, false}}));

    CThemeEventHandler::m_suspended = true;
    CThemeEventHandler::NotifyPropertyChanged(1, nullptr);
    // The flag is static; left set, it would silence later tests too.
    CThemeEventHandler::m_suspended = false;
    EXPECT_EQ(frame.m_heard.size(), 3u) << "dropped while suspended, not held back";

    // Panel subscribed first, so frame is dropped while the delivery that would reach it is under
    // way.
    panel.m_leaving = &frame;
    CThemeEventHandler::NotifyPropertyChanged(2, nullptr);
    EXPECT_EQ(frame.m_heard.size(), 3u) << "a handler that left during the delivery hears nothing";
    CThemeEventHandler::NotifyPropertyChanged(3, nullptr);
    EXPECT_EQ(panel.m_heard.back(), std::make_pair(3, false));
}

TEST(ThemeEventHandler, ResumingRedrawsThePreviews)
{
    EventLog log;
    SetThemeServices(std::make_unique<CTestServices>(log));
    CThemeEventHandler::SuspendPreviewUpdate(true);
    EXPECT_TRUE(log.empty());
    CThemeEventHandler::SuspendPreviewUpdate(false);
    // Resuming without a preceding suspension still redraws, hence two entries.
    CThemeEventHandler::SuspendPreviewUpdate(false);
    EXPECT_EQ(log, (EventLog{"previews", "previews"}));
    // The services were built on the local log, so they go before it does.
    SetThemeServices(nullptr);
}
