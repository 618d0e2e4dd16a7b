// Pointer events of the input manager, click counting, and vibration trains on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiHelpersFixture.h"
#include "engine/events/EventSystem.h"
#include "ui/input/ClickController.h"
#include "ui/input/InputManager.h"
#include "ui/input/VibrateManager.h"

using DrelkGame::InputManager;

namespace {

// Feeds pointer and key input through the fixture and checks which events come out, then tests
// click series and vibration pulses. The handlers added in SetUp each append a word to events, so
// a test clears the list, plays taps or strokes and counts words. Pauses on the clock separate the
// cases, because timing decides what a press means. The last two tests use the plain fixture and
// collect their results in local lists.
class InputTest : public UiHelpersTest {
  protected:
    void SetUp() override {
        UiHelpersTest::SetUp();
        MakeEventSystem();
        input = InputManager::Instance();
        input->mouseDown.Add([this] { events.push_back("down"); });
        input->mouseUp.Add([this] { events.push_back("up"); });
        input->doubleClick.Add([this] { events.push_back("double"); });
        input->mouseDragStart.Add([this] { events.push_back("dragstart"); });
        input->mouseDrag.Add([this](Engine::Vector2) { events.push_back("drag"); });
        input->mouseSlide.Add([this](Engine::Vector2) { events.push_back("slide"); });
        input->escapeClick.Add([this] { events.push_back("escape"); });
        Frames(1);
    }
    // Presses at `from`, moves to `to` in `steps` frames, releases there.
    void Stroke(Engine::Vector2 from, Engine::Vector2 to, int steps) {
        // The pointer is brought to the start first, so the press itself does not carry a jump
        // from where the last stroke ended.
        Engine::Input::FeedMouseMove(from);
        Press(from);
        // The cast keeps the division in floats. With integers 1 / 5 would be 0, and the pointer
        // would stay at the start until the last step.
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release(to);
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
    InputManager* input = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputTest, DoubleClicksNeedTwoPressesCloseInTimeAndPlace) {
    struct Case {
        const char* what;
        float gapSeconds, dx;
        int doubles;
    } cases[] = {
        {"quick and close", 0.1f, 5, 1},
        {"too slow", 0.4f, 5, 0},
        {"too far", 0.1f, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        // A second of rest keeps the first tap from pairing with the last one of the case before.
        Seconds(1.0);
        Tap({500, 500});
        Seconds(c.gapSeconds);
        Tap({500 + c.dx, 500});
        EXPECT_EQ(Count("double"), c.doubles);
        EXPECT_EQ(Count("down"), 2 - c.doubles);  // the completing press is no ordinary press
    }
    // A third quick press is an ordinary one again.
    events.clear();
    Seconds(1.0);
    Tap({500, 500});
    Tap({500, 500});
    Tap({500, 500});
    // The double click uses up the first two presses, so the third has no partner: one double and
    // two ordinary presses.
    EXPECT_EQ(Count("double"), 1);
    EXPECT_EQ(Count("down"), 2);
}

TEST_F(InputTest, QuickFlicksDragAndSlideButSlowDragsDoNot) {
    Seconds(1.0);
    // The first step is already 60 px, past the 50 px circle. The slow stroke below makes 2 px a
    // frame and needs 25 frames to reach its edge.
    Stroke({300, 300}, {300, 600}, 5);  // 300 px in 5 frames: quick
    EXPECT_EQ(Count("dragstart"), 1);
    EXPECT_GT(Count("drag"), 0);
    EXPECT_EQ(Count("slide"), 1);
    EXPECT_EQ(Count("up"), 1);
    events.clear();
    Seconds(1.0);
    Stroke({300, 300}, {300, 360}, 30);  // leaves the 50 px circle only after 0.35 s
    EXPECT_EQ(Count("dragstart"), 0);
    EXPECT_EQ(Count("drag"), 0);
    EXPECT_EQ(Count("slide"), 0);
    EXPECT_EQ(Count("up"), 1);
}

TEST_F(InputTest, TheBackKeyCountsOnlyWithoutPointerActivityAndNothingWhileOff) {
    Engine::Input::FeedKey(Engine::KeyCode::Escape, true);
    Frames(1);
    Engine::Input::FeedKey(Engine::KeyCode::Escape, false);
    Frames(1);
    EXPECT_EQ(Count("escape"), 1);
    // The button is held while the key goes down, so the escape count must stay at 1.
    Engine::Input::FeedMouseButton(0, true, {100, 100});
    Engine::Input::FeedKey(Engine::KeyCode::Escape, true);
    Frames(1);
    EXPECT_EQ(Count("escape"), 1);
    Engine::Input::FeedKey(Engine::KeyCode::Escape, false);
    Release({100, 100});
    input->SetEnable(false);
    events.clear();
    Tap({100, 100});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(input->mousePosition(), Engine::Vector3());
    EXPECT_EQ(input->touchs(), nullptr);
    input->SetEnable(true);
}

TEST_F(UiHelpersTest, ClickControllerCountsOneTwoAndThreeClicks) {
    Engine::GameObject* target = Node("Target", 500, 500);
    auto* clicks = target->AddComponent<DrelkGame::ClickController>();
    std::vector<std::string> got;
    clicks->onAtLeastOneClick.Add([&] { got.push_back("one+"); });
    clicks->onSingleClick.Add([&] { got.push_back("single"); });
    clicks->onDoubleClick.Add([&] { got.push_back("double"); });
    clicks->onTripleClick.Add([&] { got.push_back("triple"); });
    Frames(1);
    Engine::PointerEventData left, right;
    right.button = Engine::InputButton::Right;
    struct Case {
        std::vector<float> gaps;  // seconds before each click
        std::vector<std::string> expect;
    } cases[] = {
        {{0}, {"one+", "single"}},
        {{0, 0.1f}, {"one+", "double"}},
        {{0, 0.1f, 0.1f}, {"one+", "triple"}},
        {{0, 0.4f}, {"one+", "single", "one+", "single"}},  // the second came after the first fired
    };
    // The first click of a series reports at once. Which of the other three events follows is
    // settled later, so a double does not report a single as well. Clicks 0.1 s apart join into
    // one series, while 0.4 s splits them into two.
    for (const Case& c : cases) {
        got.clear();
        for (float gap : c.gaps) {
            Seconds(gap);
            clicks->onClick(left);
        }
        // This comes before the wait, while a single or double is still open, so a counted right
        // click would change the result.
        clicks->onClick(right);  // another button counts nothing
        Seconds(1.0);
        EXPECT_EQ(got, c.expect);
        EXPECT_EQ(clicks->clickCount(), 0);
    }
}

TEST_F(UiHelpersTest, VibrationTrainsPulseEveryIntervalAndWeakOnesAreRateLimited) {
    using DrelkGame::VibrateManager;
    std::vector<std::pair<int64_t, int32_t>> pulses;
    VibrateManager::SetVibrator([&](int64_t ms, int32_t amp) { pulses.emplace_back(ms, amp); });
    VibrateManager* v = VibrateManager::Instance();
    struct Case {
        float duration;
        size_t pulses;
    } cases[] = {{0.3f, 1}, {1.3f, 2}, {2.0f, 3}};
    for (const Case& c : cases) {
        pulses.clear();
        v->PlayVibrate(c.duration);
        Seconds(4.0);
        EXPECT_EQ(pulses.size(), c.pulses) << c.duration;
        EXPECT_FALSE(v->isPlaying());
    }
    pulses.clear();
    v->PlayVibrateLoop();
    Seconds(2.0);
    v->PlayOnceIfNotPlaying();  // the endless train goes on
    EXPECT_TRUE(v->isPlaying());
    v->StopVibrate();
    // Taken after the stop, so a later pulse would show up as a difference.
    const size_t looped = pulses.size();
    EXPECT_GE(looped, 4u);
    Seconds(1.0);
    EXPECT_EQ(pulses.size(), looped);

    pulses.clear();
    v->ViberateWeaklyOnce();
    clock->Advance(0.2);
    v->ViberateWeaklyOnce();  // within 300 ms: dropped
    v->ViberateStronglyOnce();
    v->ViberateStronglyOnce();  // never rate-limited
    // One weak pulse and two strong ones are left. A strong pulse in second place shows that the
    // second weak one did not get through.
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(pulses[0].second, VibrateManager::WeakAmplitude);
    EXPECT_EQ(pulses[1].second, VibrateManager::StrongAmplitude);
    // The vibrator writes into this test's local list and is set through a static call, so it has
    // to be removed before the list goes away.
    VibrateManager::SetVibrator(nullptr);
}

}  // namespace
