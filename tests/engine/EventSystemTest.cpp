// The event system: clicks, selection, hover, drags, scrolling, touches and "over UI".
#include "engine/events/EventTrigger.h"
#include "support/UiTestFixture.h"

using namespace Engine;
using uitest::Log;
using uitest::Recorder;
using uitest::UiTest;

namespace {

// Takes the selection when pressed, as controls do.
class SelectOnPress : public MonoBehaviour,
                      public IPointerDownHandler,
                      public ISelectHandler,
                      public IDeselectHandler {
  public:
    // Notes the selection before changing it, so the log shows what was selected when the handler
    // was entered. The select and deselect entries that the change causes come after it.
    void OnPointerDown(PointerEventData&) override {
        Note("down(selected=" + Selected() + ")");
        EventSystem::current()->SetSelectedGameObject(gameObject());
    }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnDeselect(BaseEventData&) override { Note("deselect"); }
    void Note(const std::string& s) { Log().push_back(name() + ":" + s); }
    // Gives "none" for an empty selection, so expected logs can spell out that case.
    static std::string Selected() {
        GameObject* g = EventSystem::current()->currentSelectedGameObject();
        return g ? g->name() : "none";
    }
};

// A down handler that only reports what is selected when it runs.
class DownSeesSelection : public MonoBehaviour, public IPointerDownHandler {
  public:
    void OnPointerDown(PointerEventData&) override {
        Log().push_back(name() + ":down(selected=" + SelectOnPress::Selected() + ")");
    }
};

// Takes drags and scrolling but no presses or clicks, so a child can own the click while this
// object owns the drag.
class Dragger : public MonoBehaviour,
                public IInitializePotentialDragHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler,
                public IScrollHandler {
  public:
    void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // Logs the movement of this one event, not the distance since the press, and the cast drops
    // any fraction.
    void OnDrag(PointerEventData& e) override { Note("drag " + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnScroll(PointerEventData& e) override {
        Note("scroll " + std::to_string(static_cast<int>(e.scrollDelta.y)));
    }
    void Note(const std::string& s) { Log().push_back(name() + ":" + s); }
};

class Dropper : public MonoBehaviour, public IDropHandler {
  public:
    void OnDrop(PointerEventData&) override { Log().push_back(name() + ":drop"); }
};

// Game code reading the selection in Update, as the board does before accepting a tap.
class SelectionReader : public MonoBehaviour {
  public:
    // Logs only on the frame in which the button goes down. Its place in the log shows whether the
    // event system had finished with the press before game code ran.
    void Update() override {
        if (Input::GetMouseButtonDown(0)) Log().push_back("update:selected=" + SelectOnPress::Selected());
    }
};

// Destroys a given object at once when the pointer leaves this one, as a closing popup does.
class DestroyOnExit : public MonoBehaviour, public IPointerExitHandler {
  public:
    // The victim may be a parent of this object, so the entry is written first and neither object
    // is read after the destroy.
    void OnPointerExit(PointerEventData&) override {
        Log().push_back(name() + ":exit destroys " + victim->name());
        Object::DestroyImmediate(victim);
    }
    GameObject* victim = nullptr;
};

// Matches a whole entry exactly and ignores order. Tests that care about order compare the full
// log instead.
bool Has(const std::string& entry) {
    auto& l = Log();
    return std::find(l.begin(), l.end(), entry) != l.end();
}

}  // namespace

// Builds a canvas and an event system for each test, after the base SetUp. Handlers write to one
// shared log, which tests clear just before the step they check.
class EventSystemTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        MakeEventSystem();
    }
    GameObject* canvas = nullptr;
};

// Press and release may hit different images, as long as both bubble up to the same handler. In
// the second case (20, 50) hits Left and (80, 50) hits Right, and both lead to Button.
TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameHandler) {
    struct Case {
        const char* what;
        Vector2 press, release;
        bool clickOnButton;
    };
    const Case cases[] = {
        {"press and release on the button", {50, 50}, {60, 60}, true},
        {"release on another child of the button", {20, 50}, {80, 50}, true},
        {"release outside", {50, 50}, {500, 500}, false},
        {"press outside, release on it", {500, 500}, {50, 50}, false},
    };
    for (const Case& c : cases) {
        // The canvas made in SetUp is not used past this point: each case makes its own canvas and
        // event system after the reset.
        Runtime::Reset();
        Log().clear();
        canvas = MakeCanvas();
        MakeEventSystem();
        // The handler sits on the parent; children are plain images that bubble to it.
        GameObject* button = MakeImage("Button", canvas, {0, 0, 100, 100}, true);
        MakeImage("Left", button, {0, 0, 50, 100});
        MakeImage("Right", button, {50, 0, 50, 100});
        MakeImage("Other", canvas, {400, 400, 200, 200}, true);
        // Lets one frame pass so that the new objects are in place before input arrives.
        Frames(1);
        Press(c.press);
        Release(c.release);
        EXPECT_EQ(Has("Button:click"), c.clickOnButton) << c.what;
        EXPECT_FALSE(Has("Other:click")) << c.what;
        // Holds both ways: a release outside still sends Button its up, and a release over Button
        // sends none if the press began elsewhere.
        EXPECT_EQ(Has("Button:up"), Has("Button:down")) << c.what;  // whoever took the down gets the up
    }
}

TEST_F(EventSystemTest, PressClearsTheSelectionBeforeDownHandlersUnlessOnTheSelectedObject) {
    GameObject* a = MakeImage("A", canvas, {0, 0, 100, 100});
    a->AddComponent<SelectOnPress>();
    // Has no handler of its own, so a press on it bubbles to A and counts as inside the selected
    // object.
    MakeImage("AChild", a, {10, 10, 20, 20});
    GameObject* b = MakeImage("B", canvas, {200, 0, 100, 100});
    b->AddComponent<SelectOnPress>();
    MakeImage("Plain", canvas, {400, 0, 100, 100})->AddComponent<DownSeesSelection>();
    GameObject::Create("Reader")->AddComponent<SelectionReader>();
    Frames(1);
    EventSystem* es = EventSystem::current();

    Tap({50, 50});
    EXPECT_EQ(es->currentSelectedGameObject(), a);
    Log().clear();
    Tap({15, 15});  // inside the selected control: kept, no deselect
    // There is no "A:select" entry: selecting the object that is already selected sends no event.
    EXPECT_EQ(Log(), (std::vector<std::string>{"A:down(selected=A)", "update:selected=A"}));

    Log().clear();
    Tap({250, 50});  // another control: A loses it before B's down handler runs
    // The old selection is cleared before the press is delivered, so B's handler sees "none". B
    // then selects itself, and Update sees the result in the same frame.
    EXPECT_EQ(Log(), (std::vector<std::string>{"A:deselect", "B:down(selected=none)", "B:select",
                                               "update:selected=B"}));

    Log().clear();
    Tap({450, 50});  // a plain image
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"B:deselect", "Plain:down(selected=none)", "update:selected=none"}));

    // Selects from code, with no press, and the log is cleared afterwards to drop the select
    // entry.
    es->SetSelectedGameObject(a);
    Log().clear();
    Tap({900, 1900});  // empty space: cleared, and game code sees it in the same frame
    EXPECT_EQ(Log(), (std::vector<std::string>{"A:deselect", "update:selected=none"}));
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

// Enter and exit go to the object under the pointer and to its parents, child first.
TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy) {
    GameObject* panel = MakeImage("Panel", canvas, {0, 0, 400, 400}, true);
    MakeImage("A", panel, {0, 0, 100, 100}, true);
    MakeImage("B", panel, {200, 0, 100, 100}, true);
    Frames(1);
    MoveTo({50, 50});
    EXPECT_EQ(Log(), (std::vector<std::string>{"A:enter", "Panel:enter"}));
    Log().clear();
    MoveTo({250, 50});  // the shared parent stays entered
    // Exits come before enters. Only the part of the hierarchy that differs is told, so Panel gets
    // neither event.
    EXPECT_EQ(Log(), (std::vector<std::string>{"A:exit", "B:enter"}));
    Log().clear();
    MoveTo({900, 900});
    EXPECT_EQ(Log(), (std::vector<std::string>{"B:exit", "Panel:exit"}));
    Log().clear();
    MoveTo({900, 901});  // nothing new
    EXPECT_TRUE(Log().empty());
}

TEST_F(EventSystemTest, ExitHandlersMayDestroyObjectsStillToBeVisited) {
    // Leaving everything, and moving within the hierarchy onto an object the exit destroys: the
    // objects destroyed by a handler are skipped, never touched (the sanitizer build would see it).
    for (bool leaveAll : {true, false}) {
        SCOPED_TRACE(leaveAll ? "leave all" : "move to a sibling");
        GameObject* panel = MakeImage("Panel", canvas, {0, 0, 400, 400}, true);
        GameObject* a = MakeImage("A", panel, {0, 0, 100, 100}, true);
        GameObject* b = MakeImage("B", panel, {200, 0, 100, 100}, true);
        // In the first round the victim is A's own parent, which is next in line for an exit. In
        // the second it is B, the object about to be entered.
        a->AddComponent<DestroyOnExit>()->victim = leaveAll ? panel : b;
        Frames(1);
        MoveTo({50, 50});
        Log().clear();
        MoveTo(leaveAll ? Vector2{900, 900} : Vector2{250, 50});
        // What is missing matters here: no "Panel:exit" in the first round and no "B:enter" in the
        // second. A itself has two exit handlers, and both run.
        EXPECT_EQ(Log(), (std::vector<std::string>{
                             "A:exit", leaveAll ? "A:exit destroys Panel" : "A:exit destroys B"}));
        Log().clear();
        Frames(1);
        // Moves the pointer off everything, so the next round starts with nothing hovered.
        MoveTo({900, 950});
        // In the first round the exit handler has already destroyed the panel, so only the other
        // round may do it here.
        if (!leaveAll) Object::DestroyImmediate(panel);
    }
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndCancelsTheClick) {
    GameObject* list = MakeImage("List", canvas, {0, 0, 500, 500});
    list->AddComponent<Dragger>();
    MakeImage("Item", list, {0, 0, 100, 100}, true);
    MakeImage("Target", canvas, {600, 0, 100, 100})->AddComponent<Dropper>();
    Frames(1);

    // Hovering first gets the enter events out of the way, so the log after the press holds only
    // what the press causes.
    MoveTo({50, 50});
    Log().clear();
    Press({50, 50});
    // One press finds two receivers: Item takes the down, and List, the nearest parent that
    // handles drags, is told that a drag may follow.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Item:down", "List:init"}));
    Log().clear();
    MoveTo({55, 50});  // under the 10 px threshold
    EXPECT_TRUE(Log().empty());
    MoveTo({70, 50});
    // The pointer is now 20 px from the press, past the threshold. Item gets its up as the drag
    // begins, because the drag belongs to another object. The delta is 70 - 55 = 15, counted from
    // the last move and not from the press.
    EXPECT_EQ(Log(), (std::vector<std::string>{"List:begin", "Item:up", "List:drag 15"}));
    Log().clear();
    MoveTo({650, 50});
    Release({650, 50});
    // The drop reaches the target before the dragged object hears of the end, so List can still
    // rely on its drag state during the drop. Item gets no second up on release.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Item:exit", "List:drag 580", "Target:drop", "List:end"}));
    EXPECT_FALSE(Has("Item:click"));

    // A small wobble is still a click.
    Log().clear();
    Press({50, 50});
    // Moves 4 px across and 3 px down, a distance of 5 px, which stays under the threshold.
    MoveTo({54, 53});
    Release({54, 53});
    EXPECT_TRUE(Has("Item:click"));
    EXPECT_FALSE(Has("List:begin"));
}

TEST_F(EventSystemTest, ScrollBubblesToTheFirstHandler) {
    GameObject* list = MakeImage("List", canvas, {0, 0, 500, 500});
    list->AddComponent<Dragger>();
    MakeImage("Item", list, {0, 0, 100, 100});
    Frames(1);
    // The pointer has to be over Item for the scroll to start there. Item has no scroll handler,
    // so it goes up to List.
    Input::FeedMouseMove({50, 50});
    Input::FeedScroll({0, -3});
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"List:scroll -3"}));
}

TEST_F(EventSystemTest, OverUiAnswersPerPointer) {
    MakeImage("Button", canvas, {0, 0, 100, 100}, true);
    Frames(1);
    EventSystem* es = EventSystem::current();
    MoveTo({50, 50});
    EXPECT_TRUE(es->IsPointerOverGameObject());
    MoveTo({500, 500});
    EXPECT_FALSE(es->IsPointerOverGameObject());

    // Touches take over once the window feeds one; each finger answers for itself, also on the
    // frame it lifts.
    Input::FeedTouch(0, TouchPhase::Began, {50, 50});
    // The second finger lands on empty space, so the two answers must differ.
    Input::FeedTouch(1, TouchPhase::Began, {500, 500});
    Frames(1);
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    EXPECT_FALSE(es->IsPointerOverGameObject(1));
    EXPECT_TRUE(es->IsPointerOverGameObject(-1));  // the mouse id asks for any touch
    Input::FeedTouch(0, TouchPhase::Ended, {50, 50});
    Frames(1);
    // The lifted finger still counts during this frame, so code that handles the release can ask
    // whether it was over the UI. The answer turns false one frame later.
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    EXPECT_TRUE(Has("Button:click"));
    Frames(1);
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, TwoFingersClickTwoButtons) {
    MakeImage("One", canvas, {0, 0, 100, 100}, true);
    MakeImage("Two", canvas, {200, 0, 100, 100}, true);
    Frames(1);
    // The ids are neither consecutive nor start at 0, so they must work as keys and not as
    // positions in a list.
    Input::FeedTouch(3, TouchPhase::Began, {50, 50});
    Input::FeedTouch(7, TouchPhase::Began, {250, 50});
    Frames(1);
    Input::FeedTouch(7, TouchPhase::Ended, {250, 50});
    Frames(1);
    EXPECT_TRUE(Has("Two:click"));
    EXPECT_FALSE(Has("One:click"));
    // This finger pressed One and lifts over Two, so neither gets a click. The count below shows
    // that Two keeps only the click from its own finger.
    Input::FeedTouch(3, TouchPhase::Ended, {250, 50});  // lifted over the other button
    Frames(1);
    EXPECT_FALSE(Has("One:click"));
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "Two:click"), 1);
}

TEST_F(EventSystemTest, EventTriggerCallsItsEntries) {
    GameObject* mask = MakeImage("Mask", canvas, {0, 0, 100, 100});
    auto* trigger = mask->AddComponent<EventTrigger>();
    int clicks = 0, downs = 0;
    trigger->AddListener(EventTriggerType::PointerClick, [&](BaseEventData&) { ++clicks; });
    trigger->AddListener(EventTriggerType::PointerDown, [&](BaseEventData&) { ++downs; });
    Frames(1);
    Press({50, 50});
    // Released away from the mask, so the down entry has run but the click entry has not. The tap
    // that follows gives the one click.
    Release({500, 500});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}
