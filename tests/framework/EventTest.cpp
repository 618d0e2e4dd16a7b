/*
 * Checks when and in what order the event component calls its handlers. Fire puts a notice in a
 * queue that the next frame empties, while FireNow calls the handlers before it returns. The tests
 * record what the handlers see in one shared list, then step frames and compare the list after
 * each step. They also cover handlers that change the subscriptions, handlers that throw, and
 * notices fired from another thread.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/event/EventComponent.h"
#include "framework/event/LoadEventArgs.h"
#include "support/EngineTest.h"

using namespace Framework;

namespace {

class EventTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        events = Engine::GameObject::Create("Framework")->AddComponent<EventComponent>();
    }
    // A config-loaded notice carrying the request's user data.
    static LoadConfigSuccessEventArgs Loaded(const std::string& name, std::any userData = {}) {
        LoadConfigSuccessEventArgs e;
        e.Name = name;
        e.UserData = std::move(userData);
        return e;
    }
    EventComponent* events = nullptr;
    std::vector<std::string> heard;
};

TEST_F(EventTest, FireWaitsForTheNextFrameFireNowDoesNot) {
    events->Subscribe<LoadConfigSuccessEventArgs>([&](const void*, const LoadConfigSuccessEventArgs& e) {
        heard.push_back(e.Name);
        // Fired from a handler: goes out on the dispatch after this one.
        if (e.Name == "first") events->Fire(this, Loaded("chained"));
    });
    events->Fire(this, Loaded("first"));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(events->QueuedCount(), 1);
    // "first" has been waiting longer, yet "now" is heard before it: FireNow passes the queue by
    // and leaves it as it was.
    events->FireNow(this, Loaded("now"));
    EXPECT_EQ(heard, (std::vector<std::string>{"now"}));
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"now", "first"}));
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"now", "first", "chained"}));
    // An extra frame shows that a delivered notice is not sent a second time.
    Frames(1);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(EventTest, HandlersRunInOrderAndMayChangeTheSubscriptions) {
    const int id = LoadConfigSuccessEventArgs::EventId;
    // The handlers capture both tokens by reference, so the first one sees the value that second
    // gets further down, when the real subscription is made.
    EventComponent::Token second = 0, late = 0;
    events->Subscribe(id, [&](const void*, const GameEventArgs&) {
        heard.push_back("first");
        events->Unsubscribe(id, second);  // removed before its turn: not called
        // A handler added during a dispatch has to wait for the next one: "late" is missing from
        // the list below, although its token is already valid.
        late = events->Subscribe(id, [&](const void*, const GameEventArgs&) { heard.push_back("late"); });
    });
    second = events->Subscribe(id, [&](const void*, const GameEventArgs&) { heard.push_back("second"); });
    events->Subscribe(id, [&](const void*, const GameEventArgs&) { throw std::runtime_error("boom"); });
    events->Subscribe(id, [&](const void*, const GameEventArgs&) { heard.push_back("last"); });
    events->FireNow(nullptr, Loaded("x"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "last"}))
        << "a throwing handler does not stop the others";
    EXPECT_FALSE(events->Check(id, second));
    EXPECT_TRUE(events->Check(id, late));
    // Unsubscribing reports whether something was removed, so a second try with the same token
    // gives false.
    EXPECT_FALSE(events->Unsubscribe(id, second));
    EXPECT_EQ(events->Count(LoadConfigFailureEventArgs::EventId), 0) << "ids are per notice type";
}

TEST_F(EventTest, HandlersTellTheirOwnRequestsByUserData) {
    int mine = 0, theirs = 0;
    // Ownership is told by address: both ints hold 0, so comparing the values would mix up the two
    // requests.
    int* self = &mine;
    events->Subscribe<LoadConfigSuccessEventArgs>([&](const void*, const LoadConfigSuccessEventArgs& e) {
        if (!UserDataIs(e.UserData, self)) return;
        heard.push_back(e.Name);
    });
    events->Fire(this, Loaded("theirs", &theirs));
    // std::any tells int* and const int* apart, and a plain any_cast to one type would miss the
    // other. The helper has to match on the address in both forms.
    events->Fire(this, Loaded("mine", static_cast<const int*>(&mine)));
    events->Fire(this, Loaded("none"));
    // A null pointer, like the missing user data before it, belongs to nobody and must not match.
    events->Fire(this, Loaded("null", static_cast<int*>(nullptr)));
    LoadConfigSuccessEventArgs empty;
    events->Fire(this, std::move(empty));
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"mine"}));
}

TEST_F(EventTest, NoticesFiredOnAWorkerArriveOnTheMainThread) {
    std::thread::id handledOn;
    events->Subscribe<LoadConfigFailureEventArgs>([&](const void*, const LoadConfigFailureEventArgs& e) {
        handledOn = std::this_thread::get_id();
        heard.push_back(e.ErrorMessage);
    });
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            LoadConfigFailureEventArgs e;
            e.ErrorMessage = std::to_string(i);
            events->Fire(nullptr, std::move(e));
        }
    });
    // Joining before the frame means that the 100 notices are queued by then, so a single frame
    // has to deliver them in the order fired. It also keeps heard in the hands of one thread.
    worker.join();
    Frames(1);
    ASSERT_EQ(heard.size(), 100u);
    EXPECT_EQ(heard.front(), "0");
    EXPECT_EQ(heard.back(), "99");
    EXPECT_EQ(handledOn, std::this_thread::get_id());
}

}  // namespace
