/*
 * Checks how action events get from the thread that posts them to each subscriber, and what a
 * cloned event shares with its source. Posting only queues: the recorder's vectors stay empty
 * until the main thread runs the pending events through Deliver. The list of subscribers is static
 * and outlives a test, so it is cleared on the way out.
 */
#include "online/VornEvents.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
// A subscriber that records the actions it handles, with the item type and tags each carried.
class CRecorder : public wxEvtHandler
{
public:
    CRecorder() { Bind(wxEVT_ACTION, &CRecorder::OnAction, this); }

    void OnAction(CVornActionEvent& event)
    {
        actions.push_back(event.GetId());
        types.push_back(event._resource._type);
        // Changes the item on purpose: if two subscribers were handed the same one, the second
        // would record "sea seen seen".
        event._resource._tags += wxS(" seen");
        tags.push_back(event._resource._tags);
    }

    // Runs the queues as the main loop does.
    static void Deliver()
    {
        // A fatal assertion leaves only this function; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(wxTheApp);
        wxTheApp->ProcessPendingEvents();
    }

    std::vector<int> actions;
    std::vector<int> types;
    std::vector<wxString> tags;
};


struct CSubscriptions
{
    // Runs on an early exit too, so that no recorder of a finished test is still listed when a
    // later one posts.
    ~CSubscriptions() { CVornEventManager::RemoveAllClients(); }
};

TEST(VornEventManager, QueuesACopyToEachSubscriberOnceInPostingOrder)
{
    CSubscriptions cleanup;
    CRecorder first, second, stranger;
    CVornEventManager::Subscribe(&first);
    CVornEventManager::Subscribe(&first);
    CVornEventManager::Subscribe(&second);
    // Removing a handler that never subscribed must leave the others in place.
    CVornEventManager::Unsubscribe(&stranger);

    CVornResource item;
    item._type = CVornResource::TYPE_THEME;
    item._tags = wxS("sea");
    std::thread worker([&] {
        CVornEventManager::PostAction(CVornActionEvent::TRANSFER_STARTED);
        CVornEventManager::PostAction(CVornActionEvent::TRANSFER_ENDED, &item);
    });
    // Both posts are queued once the worker has ended, so the empty list below shows that they
    // wait, not that the worker was slow.
    worker.join();
    EXPECT_TRUE(first.actions.empty()) << "nothing runs before the main thread handles its queue";

    CRecorder::Deliver();
    EXPECT_EQ(first.actions, (std::vector<int>{245, 246}));
    EXPECT_EQ(first.types, (std::vector<int>{0, CVornResource::TYPE_THEME}));
    EXPECT_EQ(second.actions, (std::vector<int>{245, 246}));
    EXPECT_EQ(second.tags.back(), wxS("sea seen")) << "each subscriber gets a copy of its own";

    CVornEventManager::Unsubscribe(&first);
    CVornEventManager::PostAction(CVornActionEvent::RELOAD_LIST);
    CRecorder::Deliver();
    EXPECT_EQ(first.actions.size(), 2u);
}

TEST(VornEvents, ClonesShareThumbnailsAndAnswerBodies)
{
    CVornResource item;
    item.AddThumbnail(wxSize(10, 10), wxS("t.png"));
    const CVornActionEvent action(CVornActionEvent::UPDATE_DETAILS, &item);
    std::unique_ptr<wxEvent> actionCopy(action.Clone());
    // Compares addresses, not contents: a clone refers to the same thumbnail objects.
    EXPECT_EQ(static_cast<CVornActionEvent&>(*actionCopy)._resource._thumbnails.front().get(),
              item._thumbnails.front().get());
    EXPECT_EQ(actionCopy->GetEventType(), wxEVT_ACTION);
    EXPECT_EQ(actionCopy->GetId(), 233);

    const unsigned char bytes[] = {7, 8};
    std::unique_ptr<wxEvent> answerCopy;
    {
        // The source event ends with this block, so the clone must keep the answer's bytes alive
        // by itself.
        const CVornResourceReceivedEvent answer(CVornRawResource(1, 3, wxS("a.xml"), CMemoryFile(wxS("a.xml"), bytes, 2)));
        answerCopy.reset(answer.Clone());
    }
    const CVornRawResource& kept = static_cast<CVornResourceReceivedEvent&>(*answerCopy)._rawResource;
    ASSERT_EQ(kept._data.GetSize(), 2u);
    EXPECT_EQ(kept._data.GetData()[1], 8);
    EXPECT_EQ(kept._sessionId, 3);
    EXPECT_EQ(CVornResourceReceivedEvent().GetEventType(), wxEVT_RESOURCE_RECEIVED);
}
} // namespace
