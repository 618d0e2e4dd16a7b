/*
 * Checks the event manager, which keeps a list of handlers for each event id, each either plain or
 * bound to a form, and calls them from newest to oldest. The tests cover which handlers count as
 * equal, since duplicate checks and removals depend on it, then changes made to a list while it is
 * being walked, and owners or forms that have been destroyed. The manager is a single shared
 * instance, so the fixture discards it before and after each test. Handlers mostly report into one
 * list of names, and refused operations are recognised by their log messages.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"

using namespace DrelkGame;

namespace {

// The expected log messages below show this id as 400.
constexpr int kId = Constant::Event::UserDataCoinChangeNotify;

// A plain handler owner that records which handlers ran, in order.
struct Listener {
    std::string name;
    std::vector<std::string>* calls;
    void On(const EventArgs&) { calls->push_back(name); }
    // Builds a new delegate on each call. They compare equal because object and method are the
    // same, so a fresh one can remove an earlier one. The delegate is tied to this object's
    // address, so the listener must stay in place while it is registered.
    EventDelegate Handler() { return EventDelegate(this, &Listener::On); }
};

// Two functions without an owner and with the same signature, so only the function itself can tell
// their delegates apart.
void FreeHandler(const EventArgs&) {}
void OtherFreeHandler(const EventArgs&) {}

// Two const methods of one signature, to show that a const object can be a target and that the
// method counts in the comparison.
struct ConstListener {
    void On(const EventArgs&) const {}
    void Off(const EventArgs&) const {}
};

// A handler that lives on a scene object, so it can be destroyed.
class ListenerComponent : public Engine::MonoBehaviour {
  public:
    int heard = 0;
    void On(const EventArgs&) { ++heard; }
};

class EventManagerTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Drops whatever manager an earlier test left behind; the next call to Events makes a new
        // one.
        EventManager::DestroyInstance();
    }
    void TearDown() override {
        EventManager::DestroyInstance();
        ShellTest::TearDown();
    }
    // Asks for the instance each time instead of keeping a reference, which would go stale when a
    // test destroys the manager halfway.
    EventManager& Events() { return EventManager::Instance(); }
    Listener Make(const std::string& name) { return Listener{name, &calls}; }

    std::vector<std::string> calls;
};

TEST_F(EventManagerTest, NotifyCallsNewestFirstAndIgnoresUnknownOrEmptyIds) {
    Listener a = Make("A"), b = Make("B"), c = Make("C");
    Events().AddEventListener(kId, a.Handler());
    Events().AddEventListener(kId, b.Handler());
    Events().AddEventListener(kId, c.Handler());
    Events().NotifyEvent(kId, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));

    calls.clear();
    // Nothing was ever registered for this id, so it has no list at all, whereas the second notify
    // below finds a list that has been emptied.
    Events().NotifyEvent(Constant::Event::AllStoryReachEnd, {});
    for (Listener* l : {&a, &b, &c}) Events().RemoveEventListener(kId, l->Handler());
    Events().NotifyEvent(kId, {});
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(Events().GetEventList(kId), nullptr);  // the emptied list stays
    EXPECT_TRUE(logs.empty());
}

TEST_F(EventManagerTest, EveryHandlerGetsTheSameArgumentArray) {
    // Holds addresses, not values: comparing them with &args shows that the array is handed on
    // without a copy.
    std::vector<const EventArgs*> seen;
    int x = 0, y = 0;
    Events().AddEventListener(kId, EventDelegate(&x, "a", [&](const EventArgs& a) { seen.push_back(&a); }));
    // The key is the same as above but the owner differs, so this isn't taken for a duplicate.
    Events().AddEventListener(kId, EventDelegate(&y, "a", [&](const EventArgs& a) { seen.push_back(&a); }));
    const EventArgs args{3.5f};
    Events().NotifyEvent(kId, args);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &args);
    EXPECT_EQ(seen[1], &args);
}

TEST_F(EventManagerTest, HandlersAreEqualBySameTargetAndMethodOrKey) {
    Listener a = Make("A"), b = Make("B");
    int owner = 0;
    // The owner and the key identify such a delegate; the body plays no part. Later tests rely on
    // this when they remove a handler by means of an empty lambda.
    auto keyed = [&](const std::string& key) { return EventDelegate(&owner, key, [](const EventArgs&) {}); };
    EXPECT_TRUE(a.Handler() == a.Handler());
    EXPECT_FALSE(a.Handler() == b.Handler());
    EXPECT_TRUE(keyed("OnCoin") == keyed("OnCoin"));
    EXPECT_FALSE(keyed("OnCoin") == keyed("OnLive"));
    EXPECT_FALSE(keyed("OnCoin") == EventDelegate(&a, "OnCoin", [](const EventArgs&) {}));
    EXPECT_TRUE(EventDelegate(&FreeHandler) == EventDelegate(&FreeHandler));
    EXPECT_FALSE(EventDelegate(&FreeHandler) == EventDelegate(&OtherFreeHandler));
    const ConstListener c;
    EXPECT_TRUE(EventDelegate(&c, &ConstListener::On) == EventDelegate(&c, &ConstListener::On));
    EXPECT_FALSE(EventDelegate(&c, &ConstListener::On) == EventDelegate(&c, &ConstListener::Off));
    // An empty delegate equals another empty one but no real handler.
    EXPECT_FALSE(EventDelegate() == a.Handler());
    EXPECT_TRUE(EventDelegate() == EventDelegate());
}

TEST_F(EventManagerTest, DuplicateAddIsRefusedWithOneErrorLog) {
    Listener a = Make("A");
    Events().AddEventListener(kId, a.Handler());
    Events().AddEventListener(kId, a.Handler());
    EXPECT_EQ(Events().ListenerCount(kId), 1);
    EXPECT_EQ(CountLogs("重复添加事件监听,eventId=400"), 1);
    // The refused second add must not lead to a second call either.
    Events().NotifyEvent(kId, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

// Who may add the same handler after whom: a plain request matches it under any form, a form's
// request only under that same form.
TEST_F(EventManagerTest, DuplicateTestBetweenFormsAndPlainRegistrations) {
    Engine::GameObject* f = Engine::GameObject::Create("FormF");
    Engine::GameObject* g = Engine::GameObject::Create("FormG");
    struct Case {
        const char* name;
        Engine::Object* first;
        Engine::Object* second;
        // How many registrations remain. One means that the second request was refused, which must
        // also leave exactly one error in the log; two means that none was logged.
        int registrations;
    };
    const Case cases[] = {
        {"form then plain: refused", f, nullptr, 1},
        {"plain then form: both stay", nullptr, f, 2},
        {"form then other form: both stay", f, g, 2},
        {"same form twice: refused", f, f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager and an empty log for each case, or earlier registrations and errors would
        // be counted again.
        EventManager::DestroyInstance();
        logs.clear();
        Listener a = Make("A");
        Events().AddEventListenerImpl(kId, a.Handler(), c.first);
        // The form of the new request decides. With no form it matches A under f and is refused;
        // with form f it doesn't match a plain A, so both stay.
        Events().AddEventListenerImpl(kId, a.Handler(), c.second);
        EXPECT_EQ(Events().ListenerCount(kId), c.registrations);
        EXPECT_EQ(CountLogs("重复添加事件监听"), c.registrations == 1 ? 1 : 0);
    }
}

TEST_F(EventManagerTest, PlainRemovalTakesTheNewestMatchWhateverItsForm) {
    Engine::GameObject* f = Engine::GameObject::Create("FormF");
    Engine::GameObject* g = Engine::GameObject::Create("FormG");
    Listener a = Make("A");
    Events().AddUIEventListener(f, kId, a.Handler());
    Events().AddUIEventListener(g, kId, a.Handler());
    // The handler is registered under f and then under g. A removal without a form takes the
    // newest match, the one under g, so the entry under f must be left.
    Events().RemoveEventListener(kId, a.Handler());
    const EventEntityList* list = Events().GetEventList(kId);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->uiGui, f);

    // A form's removal only finds its own registration.
    Events().RemoveUIEventListener(g, kId, a.Handler());
    // The entry under f survives even though its handler is the same, and the failed removal is
    // logged once.
    EXPECT_EQ(Events().ListenerCount(kId), 1);
    EXPECT_EQ(CountLogs("要删除的事件监听不存在eventId= 400"), 1);
}

TEST_F(EventManagerTest, RemovingWhatIsNotThere) {
    Listener a = Make("A"), b = Make("B");
    Events().RemoveEventListener(kId, a.Handler());  // no list yet: silent
    EXPECT_TRUE(logs.empty());
    // A null list gives false. The single message counted further down belongs to the removal from
    // a real list, so this call logs no such error.
    EXPECT_FALSE(Events().RemoveEventDelegate(kId, nullptr, a.Handler(), nullptr));

    Events().AddEventListener(kId, b.Handler());
    // GetEventList hands out a const list, while RemoveEventDelegate wants one that it can change.
    EventEntityList* list = const_cast<EventEntityList*>(Events().GetEventList(kId));
    EXPECT_FALSE(Events().RemoveEventDelegate(kId, list, a.Handler(), nullptr));
    EXPECT_EQ(CountLogs("要删除的事件监听不存在"), 1);
    EXPECT_TRUE(Events().IsHasEventDelegate(list, b.Handler(), nullptr));
    EXPECT_FALSE(Events().IsHasEventDelegate(nullptr, b.Handler(), nullptr));
}

TEST_F(EventManagerTest, HandlerAddedDuringNotifyRunsFromTheNextNotify) {
    Listener late = Make("late");
    int owner = 0;
    Events().AddEventListener(
        kId, EventDelegate(&owner, "adder", [&](const EventArgs&) {
            calls.push_back("adder");
            // The adder runs again in the second notify. Without this test it would add late
            // twice, and the manager would log an error.
            if (!Events().IsHasEventDelegate(Events().GetEventList(kId), late.Handler(), nullptr))
                Events().AddEventListener(kId, late.Handler());
        }));
    Events().NotifyEvent(kId, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    Events().NotifyEvent(kId, {});
    // Now late is the newest entry, so it comes before the handler that added it.
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "adder"}));
}

// Handlers removing registrations of the same id while the walk is under way: the walk neither
// repeats a handler, nor runs past the list, nor calls one after its removal.
TEST_F(EventManagerTest, RemovalsDuringNotifyAreSafe) {
    Listener a = Make("A"), b = Make("B"), d = Make("D");
    int owner = 0;
    // The walk begins here, since this handler was added last. It takes out itself, A and B,
    // leaving D as the only entry: D must still run once, and A and B, not yet reached, must not
    // run at all.
    const EventDelegate remover(&owner, "remover", [&](const EventArgs&) {
        calls.push_back("remover");
        // The empty body doesn't matter, because owner and key are enough to find the running
        // handler.
        Events().RemoveEventListener(kId, EventDelegate(&owner, "remover", [](const EventArgs&) {}));
        Events().RemoveEventListener(kId, a.Handler());
        Events().RemoveEventListener(kId, b.Handler());
    });
    Events().AddEventListener(kId, a.Handler());
    Events().AddEventListener(kId, b.Handler());
    Events().AddEventListener(kId, d.Handler());
    Events().AddEventListener(kId, remover);
    Events().NotifyEvent(kId, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "D"}));
    calls.clear();
    Events().NotifyEvent(kId, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"D"}));
}

TEST_F(EventManagerTest, HandlerRemovingItselfLetsTheOthersRun) {
    Listener a = Make("A"), b = Make("B");
    int owner = 0;
    Events().AddEventListener(kId, a.Handler());
    Events().AddEventListener(kId, b.Handler());
    Events().AddEventListener(kId, EventDelegate(&owner, "once", [&](const EventArgs&) {
                                  calls.push_back("once");
                                  Events().RemoveEventListener(
                                      kId, EventDelegate(&owner, "once", [](const EventArgs&) {}));
                              }));
    Events().NotifyEvent(kId, {});
    // The list shrinks while its newest entry is running, and the walk must still go on to B
    // without skipping it.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "B", "A"}));
    EXPECT_EQ(Events().ListenerCount(kId), 2);
}

TEST_F(EventManagerTest, AFailingHandlerEndsTheNotifyAndReachesTheCaller) {
    Listener a = Make("A");
    int owner = 0;
    bool fail = true;
    Events().AddEventListener(kId, a.Handler());
    Events().AddEventListener(kId, EventDelegate(&owner, "thrower", [&](const EventArgs&) {
                                  if (fail) throw std::runtime_error("handler failed");
                              }));
    EXPECT_THROW(Events().NotifyEvent(kId, {}), std::runtime_error);
    // A is older than the thrower, so its turn would have come next; the exception ends the walk
    // before that.
    EXPECT_TRUE(calls.empty());
    fail = false;
    // The manager must still work after the exception: with the failure switched off, the walk
    // passes the thrower and reaches A.
    Events().NotifyEvent(kId, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventManagerTest, DestroyedTargetsAndFormsAreNeverCalled) {
    Engine::GameObject* go = Engine::GameObject::Create("Listener");
    auto* target = go->AddComponent<ListenerComponent>();
    Engine::GameObject* form = Engine::GameObject::Create("Form");
    int formHeard = 0, owner = 0;
    // Here the target itself is a scene object. The second handler has a plain int as its owner,
    // so only its form can tell that it is dead.
    Events().AddEventListener(kId, EventDelegate(target, &ListenerComponent::On));
    Events().AddUIEventListener(form, kId,
                                EventDelegate(&owner, "formHandler", [&](const EventArgs&) { ++formHeard; }));
    Events().NotifyEvent(kId, {});
    EXPECT_EQ(target->heard, 1);
    EXPECT_EQ(formHeard, 1);

    // The component goes with its object, so target must not be read after this; its count was
    // checked above.
    Engine::Object::DestroyImmediate(go);
    Engine::Object::DestroyImmediate(form);
    Events().NotifyEvent(kId, {});
    EXPECT_EQ(formHeard, 1);
    // Both dead registrations are gone once the notify is over, while the list itself remains,
    // empty.
    EXPECT_EQ(Events().ListenerCount(kId), 0);
    EXPECT_TRUE(Events().GetEventList(kId)->empty());
}

TEST_F(EventManagerTest, AFormsHandlersGoTogether) {
    Engine::GameObject* form = Engine::GameObject::Create("Form");
    Listener a = Make("A"), b = Make("B");
    Events().AddUIEventListener(form, kId, a.Handler());
    Events().AddUIEventListener(form, Constant::Event::UGUIFormOpen, b.Handler());
    Events().AddEventListener(kId, b.Handler());
    // The form has one handler under each of two ids, hence 2. B's plain registration under kId
    // doesn't belong to the form and stays, so the two notifies below call B just once.
    EXPECT_EQ(Events().RemoveAllUIEventListeners(form), 2);
    Events().NotifyEvent(kId, {});
    Events().NotifyEvent(Constant::Event::UGUIFormOpen, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
    EXPECT_TRUE(logs.empty());
}

}  // namespace
