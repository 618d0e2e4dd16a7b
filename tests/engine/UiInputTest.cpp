// Input state: what a frame sees of the events fed before it.
#include "support/UiTestFixture.h"

using namespace Engine;
using uitest::UiTest;

namespace {
// Counts the updates in which button 0 reads as newly pressed, so a press shown to two frames
// would give 2 and a lost one 0.
class DownCounter : public MonoBehaviour {
  public:
    void Update() override {
        if (Input::GetMouseButtonDown(0)) ++downs;
    }
    int downs = 0;
};
}  // namespace

using UiInputTest = UiTest;

// Lookup ignores case ("escape" and "Back" both give Escape, "a" and "Z" their letters), and a
// name it doesn't know, the empty one included, gives None.
TEST(UiInputKeyNamesTest, NamesMapToKeys) {
    const std::pair<const char*, KeyCode> cases[] = {
        {"escape", KeyCode::Escape}, {"Back", KeyCode::Escape}, {"return", KeyCode::Return},
        {"a", KeyCode::A},           {"Z", KeyCode::Z},         {"7", KeyCode::Alpha7},
        {"f12", KeyCode::F12},       {"space", KeyCode::Space}, {"", KeyCode::None},
        {"f13", KeyCode::None},      {"nope", KeyCode::None},
    };
    for (auto& [name, key] : cases) EXPECT_EQ(KeyCodeFromName(name), key) << name;
}

// Feeding only queues events, and a frame takes them in order until one would hide a change it
// already shows. Here frame 1 takes the press and stops at the release; frame 2 takes the release
// and the key behind it.
TEST_F(UiInputTest, PressAndReleaseFedTogetherAreSeenOnSuccessiveFrames) {
    Input::FeedMouseButton(0, true, {10, 20});
    Input::FeedMouseButton(0, false, {10, 20});
    Input::FeedKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));
    // The key came after the release in the queue, so it waits with it.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Up and held exclude each other: the frame that reports the release already reads the button
    // as not held.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));  // held until released
}

// What is fed between two frames adds up: scroll 2 + 1 gives 3, and "ab" then "c" gives "abc". A
// frame with nothing fed starts again from zero and empty text.
TEST_F(UiInputTest, PerFrameValuesReset) {
    Input::FeedScroll({0, 2});
    Input::FeedScroll({0, 1});
    Input::FeedText("ab");
    Input::FeedText("c");
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
    EXPECT_EQ(Input::inputString(), "abc");
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{}));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(UiInputTest, TouchPhasesFrameByFrame) {
    EXPECT_FALSE(Input::touchSupported());
    Input::FeedTouch(4, TouchPhase::Began, {100, 100});
    Input::FeedTouch(4, TouchPhase::Moved, {105, 100});  // same frame: still a beginning
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::touchSupported());
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The phase stays Began, yet the position is the newest one fed, 105 and not 100.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{105, 100}));
    Frames(1);
    // A finger with no event in a frame stays in the list as Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedTouch(4, TouchPhase::Moved, {115, 90});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta runs from the position of the frame before: 115 - 105 = 10 and 90 - 100 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, -10}));
    Input::FeedTouch(4, TouchPhase::Ended, {115, 90});
    Input::FeedTouch(4, TouchPhase::Began, {300, 300});  // a new tap of the same finger waits
    Frames(1);
    // An ended touch is still listed for one frame, so its end can be read before the new tap
    // replaces it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{300, 300}));

    Input::FeedTouch(5, TouchPhase::Began, {1, 1});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    // The limit applies to the current frame at once, with no further frame needed.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
}

// Button 0 acts as finger 0 and goes through the same phases as a touch. touchSupported stays
// false throughout, since no real touch was fed.
TEST_F(UiInputTest, MouseStandsInForATouchUntilRealTouchesArrive) {
    Input::FeedMouseButton(0, true, {10, 10});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::FeedMouseMove({20, 15});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 5}));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedMouseButton(0, false, {20, 15});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::touchSupported());
}

TEST_F(UiInputTest, TheFrameSeesEachPressOnceHoweverOftenItsStepRuns) {
    MakeCanvas();
    MakeEventSystem();  // its input step promotes input too
    auto* counter = GameObject::Create("Counter")->AddComponent<DownCounter>();
    Frames(1);
    Input::FeedMouseButton(0, true, {1, 1});
    Frames(1);
    Input::BeginFrame();  // outside a frame it always promotes: the press is over
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // Promotion ran more than once in the frame of the press, yet Update still saw it exactly
    // once.
    EXPECT_EQ(counter->downs, 1);
}
