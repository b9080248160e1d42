// The hub's three events: their payloads, copies and dynamic creation, and delivery while subscribers
// come and go.
#include "ThemeTestSupport.h"
#include "foundation/ImageFile.h"
#include "theme/ThemeEventHandler.h"

#include <memory>

namespace
{
// Records what it hears as text; may leave the hub, or bring another handler in, while it handles.
class Recorder : public wxEvtHandler
{
public:
    Recorder()
    {
        // The line is recorded before either flag is looked at, so the event during which a
        // handler leaves still counts as heard. Only property events act on the flags; the two
        // dithering events merely record.
        Bind(wxEVT_PROPERTY_CHANGED,
             [this](CPropertyChangedEvent& event)
             {
                 m_heard.push_back("property " + std::to_string(event.GetIndex()));
                 if (m_leaveOnNext)
                     CThemeEventHandler::Unsubscribe(this);
                 if (m_bringIn)
                     CThemeEventHandler::Subscribe(m_bringIn);
             });
        Bind(wxEVT_DITHER_STATE_CHANGED,
             [this](CDitherStateChangedEvent& event) {
                 // An event without an image is legal and is recorded as the bare word. With one,
                 // the name is read at once, so the image need only live through the notification.
                 m_heard.push_back(event.GetImage() ? "dither " + event.GetImage()->GetName().ToStdString()
                                                    : "dither");
             });
        Bind(wxEVT_ENABLE_DITHERING, [this](CEnableDitheringEvent& event)
             { m_heard.push_back(event.IsEnabled() ? "enable on" : "enable off"); });
    }
    ~Recorder() override { CThemeEventHandler::Unsubscribe(this); }

    std::vector<std::string> m_heard;
    bool m_leaveOnNext = false;
    wxEvtHandler* m_bringIn = nullptr;
};

using HeardLines = std::vector<std::string>;
} // namespace

TEST(ThemeEvents, DitherNotificationsSkipTheSenderAndRespectSuspension)
{
    Recorder panel, frame;
    CThemeEventHandler::Subscribe(&panel);
    CThemeEventHandler::Subscribe(&frame);
    // Null data and size 0 are enough here, since the recorder reads nothing but the name.
    const CImageFile image("logo.png", nullptr, 0);

    // Panel is the sender, so only frame gets the dither line.
    CThemeEventHandler::NotifyDitherStateChanged(&image, &panel);
    CThemeEventHandler::NotifyEnableDithering(true, nullptr);
    // Both notifications sent under the flag are lost. The "enable off" that panel hears comes
    // from the last call, which excludes frame; a replay would show up as an extra line in either
    // list.
    CThemeEventHandler::m_suspended = true;
    CThemeEventHandler::NotifyEnableDithering(false, nullptr);
    CThemeEventHandler::NotifyDitherStateChanged(&image, nullptr);
    CThemeEventHandler::m_suspended = false;
    CThemeEventHandler::NotifyEnableDithering(false, &frame);

    EXPECT_EQ(panel.m_heard, (HeardLines{"enable on", "enable off"}));
    EXPECT_EQ(frame.m_heard, (HeardLines{"dither logo.png", "enable on"}));
}

TEST(ThemeEvents, AHandlerMayLeaveOrBringAnotherInWhileItHandles)
{
    Recorder leaving, staying, newcomer;
    CThemeEventHandler::Subscribe(&leaving);
    CThemeEventHandler::Subscribe(&staying);
    // Leaving is subscribed ahead of staying and removes itself while the first delivery runs.
    // Staying must still hear "property 4", so a removal may not make the hub skip the next
    // handler.
    leaving.m_leaveOnNext = true;
    // The flag stays set, so newcomer is subscribed again during the second delivery. It still
    // hears "property 5" just once.
    staying.m_bringIn = &newcomer;

    CThemeEventHandler::NotifyPropertyChanged(4, nullptr);
    CThemeEventHandler::NotifyPropertyChanged(5, nullptr);
    EXPECT_EQ(leaving.m_heard, (HeardLines{"property 4"}));
    EXPECT_EQ(staying.m_heard, (HeardLines{"property 4", "property 5"}));
    EXPECT_EQ(newcomer.m_heard, (HeardLines{"property 5"})) << "joined after the first delivery had begun";

    // The destructors unsubscribe again afterwards, so the hub has to accept handlers it no longer
    // holds.
    CThemeEventHandler::RemoveAllClients();
    CThemeEventHandler::NotifyPropertyChanged(6, nullptr);
    EXPECT_EQ(staying.m_heard.size(), 2u);
}

TEST(ThemeEvents, CopiesKeepThePayloadAndDynamicCreationGivesTheDefaults)
{
    const CImageFile image("logo.png", nullptr, 0);
    const CPropertyChangedEvent changed(wxEVT_PROPERTY_CHANGED, -1, 7);
    // wxWidgets clones an event to queue it for later, and the caller owns the clone. A payload
    // member left out of the copy would be lost on that way.
    const std::unique_ptr<wxEvent> changedCopy(changed.Clone());
    const auto* property = dynamic_cast<CPropertyChangedEvent*>(changedCopy.get());
    // A null here would mean that Clone built a base event instead of the derived class.
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->GetIndex(), 7);
    EXPECT_FALSE(property->IsAllProperties());
    EXPECT_TRUE(property->IsAllowed());
    EXPECT_EQ(property->GetEventType(), wxEVT_PROPERTY_CHANGED);

    // The original is a temporary that ends with this statement, so what is checked below lives in
    // the clone alone.
    const std::unique_ptr<wxEvent> ditherCopy(
        CDitherStateChangedEvent(wxEVT_DITHER_STATE_CHANGED, -1, &image).Clone());
    // The same address is expected: the clone carries the pointer and not a second image, so the
    // image has to outlive every copy of the event.
    EXPECT_EQ(dynamic_cast<CDitherStateChangedEvent&>(*ditherCopy).GetImage(), &image);
    const std::unique_ptr<wxEvent> enableCopy(
        CEnableDitheringEvent(wxEVT_ENABLE_DITHERING, -1, true).Clone());
    EXPECT_TRUE(dynamic_cast<CEnableDitheringEvent&>(*enableCopy).IsEnabled());

    // wxWidgets finds the class by its registered name and runs its default constructor; an
    // unregistered name gives null.
    const std::unique_ptr<wxObject> created(wxCreateDynamicObject("CPropertyChangedEvent"));
    const auto* fresh = dynamic_cast<CPropertyChangedEvent*>(created.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetIndex(), -1);
    // The flag is separate from the index. A notification for -1 arrives with it set, while a
    // default event has -1 and the flag clear.
    EXPECT_FALSE(fresh->IsAllProperties()) << "a created event carries the defaults: index -1, flag clear";
    const std::unique_ptr<wxObject> dither(wxCreateDynamicObject("CDitherStateChangedEvent"));
    ASSERT_NE(dynamic_cast<CDitherStateChangedEvent*>(dither.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CDitherStateChangedEvent*>(dither.get())->GetImage(), nullptr);
    const std::unique_ptr<wxObject> enable(wxCreateDynamicObject("CEnableDitheringEvent"));
    ASSERT_NE(dynamic_cast<CEnableDitheringEvent*>(enable.get()), nullptr);
    EXPECT_FALSE(dynamic_cast<CEnableDitheringEvent*>(enable.get())->IsEnabled());
    // IsKindOf follows the class information and not the C++ inheritance, so this checks the base
    // named at registration.
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(wxNotifyEvent)));
}

TEST(ThemeEvents, TheEventTypesAreDistinct)
{
    // Bind selects handlers by type. If two types were equal, a handler would receive an event of
    // another class through the wrong reference.
    EXPECT_NE(wxEVT_PROPERTY_CHANGED, wxEVT_DITHER_STATE_CHANGED);
    EXPECT_NE(wxEVT_DITHER_STATE_CHANGED, wxEVT_ENABLE_DITHERING);
    EXPECT_NE(wxEVT_PROPERTY_CHANGED, wxEVT_ENABLE_DITHERING);
}
