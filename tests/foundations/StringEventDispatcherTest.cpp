/*
 * Checks an event bus that maps string ids to handlers, where a handler pairs a target object with
 * one of its methods. Listeners append to one log held by the fixture, so a test dispatches and
 * then compares the whole log, which proves both who ran and in what order. Hooks let a listener
 * change the bus, dispatch again or throw while a dispatch is under way. The last test swaps plain
 * listeners for engine components, because their destruction affects which handlers the bus still
 * holds.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "foundations/event/StringEventDispatcher.h"
#include "support/EngineTest.h"

using namespace DrelkGame;

namespace {

using Dispatcher = StringEventDispatcher<>;
using Handler = BusEventHandler<>;
using Calls = std::vector<std::string>;

// Derived arguments travel as a base pointer; the test compares that pointer's identity and never
// reads the score.
struct ScoreArgs : BusEventArgs {
    int score = 0;
};

// Records "<name>.<method>" for every call; hooks let a test act from inside a handler.
class Listener {
  public:
    Listener(std::string n, Calls& calls) : name(std::move(n)), log(calls) {}
    void OnA(const std::any& sender, BusEventArgs* args) {
        log.push_back(name + ".A");
        lastSender = sender;
        lastArgs = args;
        // Runs after the call is logged, so a hook that throws still leaves its ".A" entry and a
        // nested dispatch logs behind it.
        if (hook) hook();
    }
    void OnB(const std::any&, BusEventArgs*) { log.push_back(name + ".B"); }
    void OnConst(const std::any&, BusEventArgs*) const { log.push_back(name + ".Const"); }

    std::string name;
    // Shared by reference between listeners, so calls to different targets land in one sequence.
    Calls& log;
    std::function<void()> hook;
    std::any lastSender;
    BusEventArgs* lastArgs = nullptr;
};

class StringEventDispatcherTest : public EngineTest {
  protected:
    // Declared ahead of the listeners, since members are built in this order and each listener
    // binds a reference to it.
    Calls calls;
    Listener a{"a", calls}, b{"b", calls}, c{"c", calls};
    Dispatcher bus;
};

class ListeningCell : public Engine::MonoBehaviour {
  public:
    void OnEvent(const std::any&, BusEventArgs*) { ++heard; }
    void OnDestroy() override {
        // Builds a fresh handler instead of keeping the added one; removal works because equality
        // looks at target and method.
        if (tidyOn) tidyOn->RemoveListener("E", Handler(this, &ListeningCell::OnEvent));
    }
    int heard = 0;
    // Null means the component leaves its handler on the bus when destroyed.
    Dispatcher* tidyOn = nullptr;
};

}  // namespace

TEST_F(StringEventDispatcherTest, HandlersEqualByTargetAndMethod) {
    struct Case {
        const char* what;
        Handler x, y;
        bool equal;
    } cases[] = {
        {"rebuilt for the same target and method", Handler(&a, &Listener::OnA), Handler(&a, &Listener::OnA),
         true},
        {"const method rebuilt", Handler(&a, &Listener::OnConst), Handler(&a, &Listener::OnConst), true},
        {"other target", Handler(&a, &Listener::OnA), Handler(&b, &Listener::OnA), false},
        {"other method", Handler(&a, &Listener::OnA), Handler(&a, &Listener::OnB), false},
        {"empty against bound", Handler(), Handler(&a, &Listener::OnA), false},
    };
    for (auto& k : cases) EXPECT_EQ(k.x == k.y, k.equal) << k.what;
}

TEST_F(StringEventDispatcherTest, DispatchCallsInOrderOfAdditionAndPassesSenderAndArgsUnchanged) {
    bus.AddListener("Score", Handler(&a, &Listener::OnA));
    bus.AddListener("Score", Handler(&b, &Listener::OnB));
    bus.AddListener("Other", Handler(&c, &Listener::OnB));
    ScoreArgs args;
    int sender = 7;
    bus.Dispatch("Score", std::any(&sender), &args);
    EXPECT_EQ(calls, (Calls{"a.A", "b.B"}));
    EXPECT_EQ(std::any_cast<int*>(a.lastSender), &sender);
    EXPECT_EQ(a.lastArgs, &args);

    calls.clear();
    bus.Dispatch("Score");  // no sender, no arguments
    // The first dispatch left a sender and a pointer in these fields, so finding them empty shows
    // that the handler ran again and received the defaults.
    EXPECT_FALSE(a.lastSender.has_value());
    EXPECT_EQ(a.lastArgs, nullptr);

    calls.clear();
    bus.Dispatch("score", {}, nullptr);  // ids are case-sensitive
    bus.Dispatch("Never", {}, nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(StringEventDispatcherTest, DuplicatesAndRemovals) {
    bus.AddListener("E", Handler(&a, &Listener::OnA));
    bus.AddListener("E", Handler(&b, &Listener::OnB));
    bus.AddListener("E", Handler(&a, &Listener::OnA));  // the same handler again runs twice
    bus.Dispatch("E");
    EXPECT_EQ(calls, (Calls{"a.A", "b.B", "a.A"}));

    // The most recently added equal handler goes; an unknown one changes nothing.
    bus.RemoveListener("E", Handler(&a, &Listener::OnA));
    // Same method as a listed handler but another target, so nothing matches.
    bus.RemoveListener("E", Handler(&c, &Listener::OnA));
    bus.RemoveListener("Missing", Handler(&a, &Listener::OnA));
    calls.clear();
    bus.Dispatch("E");
    // Taking the last a.A out of a.A, b.B, a.A leaves this order; taking the first would have left
    // b.B, a.A.
    EXPECT_EQ(calls, (Calls{"a.A", "b.B"}));

    bus.RemoveListener("E", Handler(&a, &Listener::OnA));
    EXPECT_EQ(bus.HandlerCount("E"), 1u);
    bus.RemoveListener("E", Handler(&b, &Listener::OnB));
    // Removing the last handler removes the event id as well.
    EXPECT_FALSE(bus.HasEvent("E"));
    calls.clear();
    bus.Dispatch("E");
    EXPECT_TRUE(calls.empty());

    // Empty handlers are never listed.
    bus.AddListener("E", Handler());
    EXPECT_FALSE(bus.HasEvent("E"));
}

TEST_F(StringEventDispatcherTest, ChangesDuringADispatchApplyFromTheNextOne) {
    bus.AddListener("E", Handler(&a, &Listener::OnA));
    bus.AddListener("E", Handler(&b, &Listener::OnB));
    bus.AddListener("E", Handler(&c, &Listener::OnB));
    // Removes the running handler and one still to come, and adds a new one, all while the bus is
    // going through its list.
    a.hook = [&] {
        bus.RemoveListener("E", Handler(&a, &Listener::OnA));
        bus.RemoveListener("E", Handler(&c, &Listener::OnB));
        bus.AddListener("E", Handler(&c, &Listener::OnConst));
    };
    bus.Dispatch("E");
    // The removed c.B still runs and the added c.Const does not, because the dispatch keeps to the
    // list as it stood when it began.
    EXPECT_EQ(calls, (Calls{"a.A", "b.B", "c.B"}));
    calls.clear();
    bus.Dispatch("E");
    // The hook does not fire a second time, since a's handler is gone by now.
    EXPECT_EQ(calls, (Calls{"b.B", "c.Const"}));
}

TEST_F(StringEventDispatcherTest, NestedDispatchRunsToItsEndInsideTheHandler) {
    bus.AddListener("Outer", Handler(&a, &Listener::OnA));
    bus.AddListener("Outer", Handler(&b, &Listener::OnB));
    bus.AddListener("Inner", Handler(&c, &Listener::OnB));
    a.hook = [&] { bus.Dispatch("Inner"); };
    bus.Dispatch("Outer");
    // The inner c.B falls between the two outer calls: nested dispatches are not queued until the
    // outer one ends.
    EXPECT_EQ(calls, (Calls{"a.A", "c.B", "b.B"}));
}

TEST_F(StringEventDispatcherTest, AFailingHandlerEndsThatDispatchOnly) {
    bus.AddListener("E", Handler(&a, &Listener::OnB));
    bus.AddListener("E", Handler(&b, &Listener::OnA));
    bus.AddListener("E", Handler(&c, &Listener::OnB));
    b.hook = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(bus.Dispatch("E"), std::runtime_error);
    // The exception reaches the caller, and c, listed behind the throwing b, is not called.
    EXPECT_EQ(calls, (Calls{"a.B", "b.A"}));

    b.hook = nullptr;
    calls.clear();
    bus.Dispatch("E");
    EXPECT_EQ(calls, (Calls{"a.B", "b.A", "c.B"}));
}

TEST_F(StringEventDispatcherTest, DisposeClearsAndTheDispatcherStaysUsable) {
    bus.AddListener("E", Handler(&a, &Listener::OnA));
    bus.AddListener("F", Handler(&b, &Listener::OnB));
    bus.Dispose();
    bus.Dispatch("E");
    bus.Dispatch("F");
    EXPECT_TRUE(calls.empty());
    bus.AddListener("E", Handler(&a, &Listener::OnA));
    bus.Dispatch("E");
    EXPECT_EQ(calls, (Calls{"a.A"}));
}

TEST_F(StringEventDispatcherTest, DestroyedComponentTargetsAreSkippedAndDropped) {
    auto* keep = Engine::GameObject::Create("Keep")->AddComponent<ListeningCell>();
    auto* gone = Engine::GameObject::Create("Gone")->AddComponent<ListeningCell>();
    bus.AddListener("E", Handler(gone, &ListeningCell::OnEvent));
    bus.AddListener("E", Handler(keep, &ListeningCell::OnEvent));
    // The component's tidyOn is still null, so its handler stays listed and the bus itself has to
    // notice that the target is dead.
    Engine::Object::DestroyImmediate(gone->gameObject());

    bus.Dispatch("E");
    EXPECT_EQ(keep->heard, 1);
    // The count falls from 2 to 1: the dispatch drops the dead entry as well as skipping it.
    EXPECT_EQ(bus.HandlerCount("E"), 1u);

    // A component that removes its handler while being destroyed still matches it.
    keep->tidyOn = &bus;
    // Destruction is complete after the frame, during which OnDestroy takes the last handler off
    // the bus.
    Engine::Object::Destroy(keep->gameObject());
    Engine::Runtime::Frame();
    EXPECT_FALSE(bus.HasEvent("E"));
}
