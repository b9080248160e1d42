/*
 * Checks the ways a colour travels between the colour tools: as a wxWidgets command event, as an
 * observer notification and as a drag-and-drop block of three doubles. The helper classes record
 * what reaches them, and the tests compare those records with what was sent. On the drop path
 * OnData goes through the overridden GetData, which feeds a block to the data object; a readable
 * colour ends in DropWindow::SetColor, an unreadable one in an error caught by ErrorLog.
 */
#include "color/ColorDataObject.h"
#include "color/ColorDropTarget.h"
#include "color/NewColorEvent.h"
#include "color/Observable.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using ColorUtil::Hsb;

namespace
{
// Routes colour events with any id through a static event table, as the colour tools' windows do.
class ColourReceiver : public wxEvtHandler
{
public:
    // The three vectors grow together, so the same index in each belongs to the same event.
    std::vector<Hsb> colours;
    std::vector<int> kinds;
    std::vector<wxObject*> senders;
    // When true, the handler calls Skip, which tells ProcessEvent to carry on to the next handler
    // in the chain.
    bool pass = false;

private:
    void OnNewColor(NewColorEvent& event)
    {
        colours.push_back(event.GetColor());
        kinds.push_back(event.GetType());
        senders.push_back(event.GetEventObject());
        if (pass)
            event.Skip();
    }

    wxDECLARE_EVENT_TABLE();
};

// Several observers can share one log, so the order of names in it is the order in which they were
// notified. The log is not owned and has to outlive the observer.
class CountingObserver : public Observer
{
public:
    explicit CountingObserver(std::vector<std::string>* log, std::string name) : m_log(log), m_name(name) {}
    void Notify(const Observable* source) override
    {
        m_log->push_back(m_name);
        lastSource = source;
    }
    const Observable* lastSource = nullptr;

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

// Adds another observer from inside its notification.
class GrowingObserver : public Observer
{
public:
    GrowingObserver(Observable* model, Observer* late) : m_model(model), m_late(late) {}
    void Notify(const Observable*) override
    {
        if (m_late)
            m_model->AddObserver(m_late);
        // Cleared after the first notification, so later passes do not register the same observer
        // again.
        m_late = nullptr;
    }

private:
    Observable* m_model;
    Observer* m_late;
};

class DropWindow : public ColorDropTargetInterface
{
public:
    void SetColor(int x, int y, Hsb colour) override { drops.push_back({x, y, colour}); }
    struct Drop
    {
        int x, y;
        Hsb colour;
    };
    std::vector<Drop> drops;
};

// Stands in for the toolkit's transfer: feeds a block to the data object the way the toolkit does,
// which reports success whatever the data object made of it.
class FakeTransferTarget : public ColorDropTarget
{
public:
    FakeTransferTarget(ColorDropTargetInterface* window, bool available, std::string block)
        : ColorDropTarget(window), m_available(available), m_block(std::move(block))
    {
    }
    bool GetData() override
    {
        if (!m_available)
            return false;
        // The result of SetData is dropped: a five-byte block such as "short" is refused by the
        // data object, yet GetData still returns true. OnData therefore cannot rely on this return
        // value alone.
        GetDataObject()->SetData(wxDataFormat("Color"), m_block.size(), m_block.data());
        return true;
    }

private:
    bool m_available;
    std::string m_block;
};

// Builds the raw transfer block: hue, saturation and brightness as doubles in the machine's own
// byte order, 24 bytes in total.
std::string Block(double hue, double saturation, double brightness)
{
    const double values[3] = {hue, saturation, brightness};
    // The length is passed explicitly because doubles contain zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(values), sizeof(values));
}

// Collects the error messages the toolkit log receives while it lives.
class ErrorLog : public wxLog
{
public:
    // SetActiveTarget returns the target it replaces. The destructor puts that one back; otherwise
    // wxLog would keep a pointer to a destroyed stack object.
    ErrorLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~ErrorLog() override { wxLog::SetActiveTarget(m_previous); }
    std::vector<wxString> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error)
            errors.push_back(msg);
    }

private:
    wxLog* m_previous;
};

// clang-format off
wxBEGIN_EVENT_TABLE(ColourReceiver, wxEvtHandler)
    EVT_NEW_COLOR(-1, ColourReceiver::OnNewColor)
wxEND_EVENT_TABLE()
} // namespace
// clang-format on

TEST(NewColorEvent, ClimbsToTheFirstHandlerThatTakesIt)
{
    ColourReceiver parent;
    ColourReceiver child;
    // Links the handlers: ProcessEvent searches the child's table first and moves to the parent if
    // nothing there takes the event.
    child.SetNextHandler(&parent);
    wxObject sender;

    NewColorEvent event(EVT_COMMAND_NEW_COLOR, 42, Hsb(120, 50, 25));
    event.SetEventObject(&sender);
    event.SetType(NewColorEvent::DRAG_START);
    child.ProcessEvent(event);

    ASSERT_EQ(child.colours.size(), 1u);
    EXPECT_EQ(child.colours[0], Hsb(120, 50, 25));
    EXPECT_EQ(child.kinds[0], 1);
    EXPECT_EQ(child.senders[0], &sender);
    EXPECT_TRUE(parent.colours.empty()) << "a handled event stops";

    // The same event is sent a second time. The child now holds two records, but the parent gets
    // one, because the first pass stopped at the child.
    child.pass = true;
    child.ProcessEvent(event);
    EXPECT_EQ(parent.colours.size(), 1u) << "a skipped event goes on";
}

TEST(NewColorEvent, CloneKeepsColourKindAndCommandFields)
{
    NewColorEvent event(EVT_COMMAND_NEW_COLOR, 7, Hsb(300, 12.5, 99.75));
    event.SetType(NewColorEvent::DRAG_END);
    // Clone hands over a heap object that the caller must delete. wxWidgets clones events posted
    // with wxPostEvent, so a field missing from the copy would be lost on that route.
    std::unique_ptr<wxEvent> clone(event.Clone());
    // The cast fails if Clone is merely inherited, since the copy would then be a plain
    // wxCommandEvent without a colour.
    auto* copy = dynamic_cast<NewColorEvent*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetType(), 2);
    EXPECT_EQ(copy->GetColor(), Hsb(300, 12.5, 99.75));
    EXPECT_EQ(copy->GetId(), 7);
    EXPECT_EQ(copy->GetEventType(), EVT_COMMAND_NEW_COLOR);
}

TEST(NewColorEvent, CanBeCreatedByClassName)
{
    // wxNewEventType numbers its types from 10000 up. The exact value depends on how many were
    // made before, so a lower bound is checked.
    EXPECT_GE(static_cast<int>(EVT_COMMAND_NEW_COLOR), 10000);
    // Looks the class up by name in the wxWidgets class table and default-constructs it. An
    // unregistered name yields null, which the assertion below catches.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("NewColorEvent"));
    auto* event = dynamic_cast<NewColorEvent*>(made.get());
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->IsKindOf(wxCLASSINFO(wxCommandEvent)));
    EXPECT_EQ(event->GetEventType(), wxEVT_NULL);
    EXPECT_EQ(event->GetId(), 0);
    EXPECT_EQ(event->GetColor(), Hsb(0, 0, 0));
    EXPECT_EQ(event->GetType(), 0);
}

TEST(Observable, NotifiesInOrderOncePerRegistration)
{
    std::vector<std::string> log;
    Observable model;
    CountingObserver a(&log, "a"), b(&log, "b");
    model.AddObserver(&a);
    model.AddObserver(&b);
    // Registering the same observer twice is allowed and makes one pass call it twice.
    model.AddObserver(&a);
    model.NotifyObservers();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(a.lastSource, &model);

    log.clear();
    model.RemoveObserver(&a); // the first registration goes
    model.NotifyObservers();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));

    log.clear();
    CountingObserver stranger(&log, "stranger");
    // Removing an observer that was never added leaves the list as it was.
    model.RemoveObserver(&stranger);
    model.NotifyObservers();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

// The list grows while NotifyObservers walks it. A walk that fixed its end beforehand would miss
// the late observer, and the log would stay empty.
TEST(Observable, ObserverAddedDuringNotificationIsNotifiedInTheSamePass)
{
    std::vector<std::string> log;
    Observable model;
    CountingObserver late(&log, "late");
    GrowingObserver grower(&model, &late);
    model.AddObserver(&grower);
    model.NotifyObservers();
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST(ColorDataObject, CarriesTheThreeDoublesBitForBit)
{
    // Values that expose any loss: the hue is the largest double below 360, and the other two have
    // no exact binary form. A detour through float or short text would change their bits.
    const Hsb colour(359.99999999999994, 0.1, 100.0 / 3);
    ColorDataObject source(colour);
    EXPECT_EQ(source.GetFormat().GetId(), "Color");
    // Three doubles of eight bytes. This must hold before GetDataHere writes into the fixed
    // 24-byte buffer.
    ASSERT_EQ(source.GetDataSize(), 24u);
    char buffer[24];
    ASSERT_TRUE(source.GetDataHere(buffer));
    EXPECT_EQ(std::string(buffer, 24), Block(colour.hue, colour.saturation, colour.brightness));

    ColorDataObject target;
    ASSERT_TRUE(target.SetData(sizeof(buffer), buffer));
    EXPECT_TRUE(target.HasColor());
    EXPECT_EQ(target.GetColor(), colour);
}

TEST(ColorDataObject, RefusesShortOrNonNumericBlocks)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One byte short, empty, not a number in the hue, and infinity in the saturation.
    const std::string blocks[] = {Block(1, 2, 3).substr(0, 23), std::string(), Block(nan, 50, 50),
                                  Block(10, std::numeric_limits<double>::infinity(), 50)};
    for (const auto& block : blocks)
    {
        // Starts with a colour, so the checks also show that a refused block leaves no earlier
        // colour to be taken for the new one.
        ColorDataObject target(Hsb(1, 2, 3));
        EXPECT_FALSE(target.SetData(block.size(), block.data()));
        EXPECT_FALSE(target.HasColor());
    }
}

TEST(ColorDropTarget, HandsTheDroppedColourAndPointToTheWindow)
{
    DropWindow window;
    FakeTransferTarget target(&window, true, Block(200, 40, 60));
    // An accepted drop returns the proposed result unchanged, here wxDragMove.
    EXPECT_EQ(target.OnData(12, 34, wxDragMove), wxDragMove);
    ASSERT_EQ(window.drops.size(), 1u);
    EXPECT_EQ(window.drops[0].x, 12);
    EXPECT_EQ(window.drops[0].y, 34);
    EXPECT_EQ(window.drops[0].colour, Hsb(200, 40, 60));
}

TEST(ColorDropTarget, UnreadableDataIsLoggedAndRefused)
{
    struct Case
    {
        bool available;
        std::string block;
    };
    // Two ways to fail: the transfer itself reports false, or it reports true after delivering
    // five bytes instead of 24. Both must end in one error, wxDragNone and no call to the window.
    const Case cases[] = {{false, Block(1, 2, 3)}, {true, "short"}};
    for (const auto& c : cases)
    {
        ErrorLog log;
        DropWindow window;
        FakeTransferTarget target(&window, c.available, c.block);
        EXPECT_EQ(target.OnData(1, 1, wxDragCopy), wxDragNone);
        EXPECT_TRUE(window.drops.empty());
        // Lets the active target deal with anything still buffered before the messages are
        // counted.
        wxLog::FlushActive();
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(log.errors[0], "Failed to get drag and drop data.");
    }
}
