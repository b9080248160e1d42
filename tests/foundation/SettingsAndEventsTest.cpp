/*
 * Covers three small foundations: settings stored as text, packed colour and rectangle values, and
 * the custom events. The event tests build an event, pass it through Clone or a handler's
 * ProcessEvent, and check that its data comes out unchanged.
 */
#include "foundation/Events.h"
#include "foundation/Settings.h"
#include "foundation/Values.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Settings, ReadBoolIsTrueOnlyForExactlyTRUE)
{
    Settings s;
    EXPECT_FALSE(s.IsAvailable("COLOR_REDUCTION"));
    EXPECT_FALSE(s.ReadBool("COLOR_REDUCTION"));
    s.WriteBool("COLOR_REDUCTION", true);
    EXPECT_EQ(s.Read("COLOR_REDUCTION"), "TRUE");
    EXPECT_TRUE(s.ReadBool("COLOR_REDUCTION"));
    s.WriteBool("COLOR_REDUCTION", false);
    EXPECT_EQ(s.Read("COLOR_REDUCTION"), "FALSE");
    for (const char* text : {"true", "True", "1", "TRUE ", ""})
    {
        // The same key is overwritten on each pass. The trailing blank in "TRUE " would pass if
        // the text were trimmed before the comparison.
        s.Write("k", text);
        EXPECT_FALSE(s.ReadBool("k")) << text;
    }
    EXPECT_FALSE(s.IsAvailable("color_reduction")); // keys are exact
}

TEST(Values, ColourWordsAndRectangles)
{
    // Red sits in the lowest byte: 0x11 + (0x22 << 8) + (0x33 << 16) is 0x332211. Alpha goes into
    // the top byte.
    EXPECT_EQ(VL::RGB(0x11, 0x22, 0x33), 0x332211u);
    EXPECT_EQ(VL::ARGB(0x80, 0x11, 0x22, 0x33), 0x80332211u);
    EXPECT_EQ(VL::NullRect.left, -1);
    EXPECT_EQ(VL::NullRect.bottom, -1);
    // The order is left, top, right, bottom, so the width is 12 - 2 and the height 8 - 3, with no
    // extra one for an inclusive edge.
    const VL::Rect r{2, 3, 12, 8};
    EXPECT_EQ(r.Width(), 10);
    EXPECT_EQ(r.Height(), 5);
}

TEST(Events, SelectionChangedCarriesIndexAndTextThroughClone)
{
    CSelectionChangedEvent event(wxEVT_SELECTION_CHANGED, 7, 3, "third");
    EXPECT_TRUE(event.IsAllowed());
    EXPECT_TRUE(event.ShouldPropagate());
    EXPECT_EQ(event.GetEventObject(), nullptr);
    std::unique_ptr<wxEvent> copy(event.Clone());
    // The cast fails if Clone falls back to a base class, which would lose the type when wxWidgets
    // queues the copy.
    auto* queued = dynamic_cast<CSelectionChangedEvent*>(copy.get());
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->GetId(), 7);
    EXPECT_EQ(queued->GetSelection(), 3);
    EXPECT_EQ(queued->GetString(), "third");
}

TEST(Events, SelectionChangedClimbsToAHandlerAboveTheSender)
{
    // A plain handler chain stands in for the window tree.
    wxEvtHandler parent;
    wxEvtHandler child;
    int seen = -1;
    parent.Bind(wxEVT_SELECTION_CHANGED, [&](CSelectionChangedEvent& e) { seen = e.GetSelection(); });
    child.SetNextHandler(&parent);
    CSelectionChangedEvent event(wxEVT_SELECTION_CHANGED, 0, 5, "");
    child.ProcessEvent(event);
    EXPECT_EQ(seen, 5);
    child.Unlink();
}

TEST(Events, DataNotifyCarriesItsPointer)
{
    int payload = 42;
    DataNotifyEvent event(wxEVT_MODIFIED, &payload);
    EXPECT_EQ(event.GetId(), 0);
    EXPECT_EQ(event.GetData(), &payload);
    wxEvtHandler handler;
    const void* got = nullptr;
    handler.Bind(wxEVT_MODIFIED, [&](DataNotifyEvent& e) { got = e.GetData(); });
    handler.ProcessEvent(event);
    EXPECT_EQ(got, &payload);
}
