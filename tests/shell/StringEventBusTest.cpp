/*
 * Checks the bus that passes named events to its listeners, mostly through a component that
 * listens from its Start until its OnDestroy. The bus is one shared object, so the fixture empties
 * it before and after each test. Listeners count their calls and can add their object's name to a
 * shared list, which shows who heard an event and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/bus/BusEventNames.h"
#include "shell/bus/StringEventBus.h"

using namespace DrelkGame;

namespace {

// A layer toggle of the level editor: hears "ShowLayerEvent" from its first frame until destroyed.
class LayerToggle : public Engine::MonoBehaviour {
  public:
    // Optional; when null, calls are only counted.
    std::vector<std::string>* order = nullptr;
    int heard = 0;
    void Start() override {
        StringEventBus::Instance().AddListener(BusEventNames::ShowLayerEvent, Handler());
    }
    void OnDestroy() override {
        // Removal works by equality: Handler() builds a new value, which matches the added one
        // because object and method are the same.
        StringEventBus::Instance().RemoveListener(BusEventNames::ShowLayerEvent, Handler());
    }
    void OnShowLayer(const BusEventSender& sender, BusEventArgs* args) {
        // Dispatching with a name alone delivers an empty sender and null arguments.
        EXPECT_FALSE(sender.has_value());
        EXPECT_EQ(args, nullptr);
        ++heard;
        if (order) order->push_back(gameObject()->name());
    }
    StringEventBus::Handler Handler() { return StringEventBus::Handler(this, &LayerToggle::OnShowLayer); }
};

class StringEventBusTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        StringEventBus::Instance().Dispose();
    }
    void TearDown() override {
        StringEventBus::Instance().Dispose();
        ShellTest::TearDown();
    }
};

TEST_F(StringEventBusTest, ListenersStartedInOrderHearInThatOrderUntilDestroyed) {
    std::vector<std::string> order;
    auto make = [&](const char* name) {
        auto* t = Engine::GameObject::Create(name)->AddComponent<LayerToggle>();
        t->order = &order;
        return t;
    };
    LayerToggle* first = make("Layer1");
    LayerToggle* second = make("Layer2");
    Engine::Runtime::RunFrames(1);  // both start

    StringEventBus::Instance().Dispatch(BusEventNames::ShowLayerEvent);
    EXPECT_EQ(order, (std::vector<std::string>{"Layer1", "Layer2"}));

    // OnDestroy runs inside this call, so the next dispatch already skips Layer1.
    Engine::Object::DestroyImmediate(first->gameObject());
    StringEventBus::Instance().Dispatch(BusEventNames::ShowLayerEvent);
    EXPECT_EQ(order, (std::vector<std::string>{"Layer1", "Layer2", "Layer2"}));
    EXPECT_EQ(StringEventBus::Instance().HandlerCount(BusEventNames::ShowLayerEvent), 1u);
    EXPECT_EQ(second->heard, 2);
}

TEST_F(StringEventBusTest, RaiseWithoutListenersDoesNothingAndDisposeKeepsTheBus) {
    StringEventBus* bus = &StringEventBus::Instance();
    bus->Dispatch(BusEventNames::OfflineTimesNoticeEvent);  // nobody hears it

    auto* t = Engine::GameObject::Create("Layer")->AddComponent<LayerToggle>();
    // No frame has run, so Start has not added a listener; the handler is added by hand for
    // another event.
    bus->AddListener(BusEventNames::SelectIconEvent, t->Handler());
    bus->Dispose();
    bus->Dispatch(BusEventNames::SelectIconEvent);
    // Dispose dropped the handler, though its component is still alive.
    EXPECT_EQ(t->heard, 0);

    StringEventBus::Instance().AddListener(BusEventNames::SelectIconEvent, t->Handler());
    StringEventBus::Instance().Dispatch(BusEventNames::SelectIconEvent);
    EXPECT_EQ(t->heard, 1);
    // Dispose empties the bus but does not replace it, so a kept pointer stays valid.
    EXPECT_EQ(&StringEventBus::Instance(), bus);
}

}  // namespace
