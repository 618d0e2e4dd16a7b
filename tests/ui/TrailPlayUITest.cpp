// Reward flights on the manual clock: icon counts, landing times, sounds, target depth and pops,
// and the facade's handling of missing nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiHelpersFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "ui/effects/EffectMoveManager.h"
#include "ui/effects/UIDepth.h"

using DrelkGame::EffectMoveManager;
using DrelkGame::TrailPlayUI;
using DrelkGame::UIDepth;

namespace {
// A tween's first step is a zero step in the next frame, and every wait ends on a frame: the
// design's times hold to two frames.
constexpr float Frame = 1.0f / 45.0f;
}  // namespace

TEST_F(UiHelpersTest, MultiIconFlightsLandOnTheirTimetable) {
    struct Case {
        const char* what;
        bool consume;
        std::vector<float> landings;
        float done;
        bool trailShown;
    } cases[] = {
        {"gain", false, {0.70f, 0.85f, 1.00f, 1.15f, 1.30f, 1.45f}, 2.3f, true},
        {"payment", true, {0.7f, 0.8f, 0.9f, 1.0f}, 1.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sounds.clear();
        Engine::GameObject* from = Node("From", 540, 600);
        Engine::GameObject* to = Node("To", 200, 2000);
        const size_t before = TemplateNodeChildren();
        const float start = Engine::Time::time();
        std::vector<int> counters;
        std::vector<float> landed;
        float doneAt = -1;
        int effectsShown = 0, iconsSeen = 0;
        layer->ShowCoin(
            from, to, c.consume, [&] { doneAt = Engine::Time::time() - start; }, true, -2.0f,
            [&](int n) {
                counters.push_back(n);
                landed.push_back(Engine::Time::time() - start);
            });
        // Watch the icons in the air: with or without their trail.
        for (int f = 0; f < 60; ++f) {
            Frames(1);
            for (auto& child : layer->Template("Templates")->children())
                if (child->activeSelf() && child->name() == "Coin(Clone)") {
                    ++iconsSeen;
                    if (child->transform()->Find("Effect")->gameObject()->activeSelf()) ++effectsShown;
                }
        }
        Seconds(2.0);
        ASSERT_EQ(landed.size(), c.landings.size());
        for (size_t i = 0; i < landed.size(); ++i) {
            EXPECT_EQ(counters[i], static_cast<int>(i));
            EXPECT_NEAR(landed[i], c.landings[i], 2.1f * Frame) << i;
        }
        EXPECT_NEAR(doneAt, c.done, 2.1f * Frame);
        EXPECT_GT(iconsSeen, 0);
        EXPECT_EQ(effectsShown > 0, c.trailShown);
        EXPECT_EQ(sounds.size(), c.landings.size());
        for (auto& s : sounds) EXPECT_EQ(s.first, TrailPlayUI::ArrivalSound);
        // Every icon and burst copy is gone again.
        EXPECT_EQ(TemplateNodeChildren(), before);
    }
}

TEST_F(UiHelpersTest, GainIconsFollowAnArcAndPaymentsAStraightLine) {
    Engine::GameObject* from = Node("From", 900, 600);
    Engine::GameObject* to = Node("To", 100, 600);
    const float y = from->transform()->position().y;
    auto farthestOffTheLine = [&](bool consume) {
        layer->ShowCoin(from, to, consume, {}, false);
        float farthest = 0;
        for (int f = 0; f < 40; ++f) {
            Frames(1);
            for (auto& child : layer->Template("Templates")->children())
                if (child->activeSelf() && child->name() == "Coin(Clone)")
                    farthest = std::max(farthest, std::abs(child->transform()->position().y - y));
        }
        Seconds(2.5);
        return farthest;
    };
    EXPECT_LT(farthestOffTheLine(true), 1.0f);
    // An arc offset of 2 world units on a ten-unit-high screen: the curve's top is half of it off.
    EXPECT_NEAR(farthestOffTheLine(false), 216.0f, 12.0f);
}

TEST_F(UiHelpersTest, ArcsAlongTheScreensEdgesStayOnTheScreen) {
    // Up the left edge leaning out to the left, and up the right one leaning out to the right: the
    // arc bends outwards, and must stay on the screen.
    for (auto [x0, x1] : {std::pair{100.0f, 60.0f}, std::pair{980.0f, 1020.0f}}) {
        SCOPED_TRACE(x0);
        Engine::GameObject* from = Node("From", x0, 300);
        Engine::GameObject* to = Node("To", x1, 1900);
        layer->ShowCoin(from, to, false, {}, false);
        float left = 1e9f, right = -1e9f;
        for (int f = 0; f < 60; ++f) {
            Frames(1);
            for (auto& child : layer->Template("Templates")->children())
                if (child->activeSelf() && child->name() == "Coin(Clone)") {
                    left = std::min(left, child->transform()->position().x);
                    right = std::max(right, child->transform()->position().x);
                }
        }
        Seconds(2.5);
        EXPECT_LT(left, right);  // it flew, and bent
        EXPECT_GE(left, 0.0f);
        EXPECT_LE(right, 1080.0f);
    }
}

TEST_F(UiHelpersTest, ExtraRewardFliesThreeIconsWhateverConsumeSays) {
    Engine::GameObject* from = Node("From", 540, 600);
    Engine::GameObject* to = Node("To", 200, 2000);
    for (bool consume : {true, false}) {
        std::vector<float> landed;
        float doneAt = -1;
        const float start = Engine::Time::time();
        layer->ShowExtraCoinAni(
            from, to, consume, [&] { doneAt = Engine::Time::time() - start; }, false,
            [&](int) { landed.push_back(Engine::Time::time() - start); });
        Seconds(3.0);
        ASSERT_EQ(landed.size(), 3u);
        for (float t : landed) {
            EXPECT_GE(t, 1.2f - Frame);
            EXPECT_LE(t, 1.6f + 2.1f * Frame);
        }
        EXPECT_GT(doneAt, 0);
        EXPECT_LE(doneAt, 2.6f + 2.1f * Frame);
    }
}

TEST_F(UiHelpersTest, TargetDepthRisesWhileIconsLandAndComesBack) {
    Engine::GameObject* from = Node("From", 540, 600);
    Engine::GameObject* to = Node("To", 200, 2000);
    auto* depth = to->AddComponent<UIDepth>();
    depth->order = 3;
    std::vector<int> ordersSeen;
    layer->ShowDiamond(from, to, false, {}, false, -2.0f, [&](int) { ordersSeen.push_back(depth->order); });
    Seconds(3.0);
    // Raised when the first icon lands (after its counter call), so the second one sees it.
    ASSERT_EQ(ordersSeen.size(), 6u);
    EXPECT_EQ(ordersSeen[0], 3);
    EXPECT_EQ(ordersSeen[1], TrailPlayUI::LiftedOrder);
    EXPECT_EQ(depth->order, 3);
}

TEST_F(UiHelpersTest, SingleObjectFlightsPopTheirTargetAndNeverBeyondThePopScale) {
    Engine::GameObject* from = Node("From", 540, 600);
    Engine::GameObject* to = Node("To", 200, 2000);
    const size_t before = TemplateNodeChildren();
    int done = 0;
    float firstDone = -1;
    const float start = Engine::Time::time();
    layer->ShowLife(from, to, 0.6f, [&] {
        ++done;
        firstDone = Engine::Time::time() - start;
    });
    Seconds(0.65);
    layer->ShowLife(from, to, 0.6f, [&] { ++done; });
    float largest = 0;
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        largest = std::max(largest, to->transform()->localScale().x);
    }
    EXPECT_EQ(done, 2);
    EXPECT_GT(largest, 1.2f);
    EXPECT_LE(largest, TrailPlayUI::PopScale + 1e-4f);
    // The second pop completed the first one early.
    EXPECT_LT(firstDone, 1.6f);
    EXPECT_FLOAT_EQ(to->transform()->localScale().x, 1.0f);
    Frames(2);
    EXPECT_EQ(TemplateNodeChildren(), before);
    EXPECT_EQ(layer->transform()->childCount(), 2u);  // Templates and RewardImagePosition
}

TEST_F(UiHelpersTest, SingleFlightTakesItsDurationPlusOneSecondAndSurvivesItsTarget) {
    Engine::GameObject* from = Node("From", 540, 600);
    Engine::GameObject* to = Node("To", 200, 2000);
    float doneAt = -1;
    const float start = Engine::Time::time();
    layer->ShowMagic(from, to, 0.8f, [&] { doneAt = Engine::Time::time() - start; });
    Seconds(2.0);
    EXPECT_NEAR(doneAt, 1.8f, 2 * Frame);

    // A target that goes away mid-flight still lets the caller grant its reward.
    Engine::GameObject* doomed = Node("Doomed", 200, 2000);
    bool granted = false;
    layer->ShowBooster(from, doomed, layer->Template("MagicImage"), 0.8f, [&] { granted = true; });
    Seconds(0.3);
    Engine::Object::Destroy(doomed);
    Seconds(2.0);
    EXPECT_TRUE(granted);
}

TEST_F(UiHelpersTest, TheFacadeReportsWhetherAFlightStarted) {
    Engine::GameObject* from = Node("From", 540, 600);
    Engine::GameObject* to = Node("To", 200, 2000);
    int calls = 0;
    auto count = [&] { ++calls; };
    // No target: the completion runs before the answer.
    EXPECT_FALSE(EffectMoveManager::ShowCoinAnimation(from, nullptr, false, count));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(EffectMoveManager::ShowDiamondAnimation(from, nullptr, false, count));
    EXPECT_FALSE(EffectMoveManager::ShowLiveAnimation(from, nullptr, 0.6f, count));
    EXPECT_EQ(calls, 3);
    // No source of a booster or item: false and never a completion. Outside the home page a
    // booster without a target has nowhere to go, and so has the timed event's gift.
    EXPECT_FALSE(EffectMoveManager::ShowBoosterAnim(nullptr, 0.6f, nullptr, true, count, to));
    EXPECT_FALSE(EffectMoveManager::ShowBoosterAnim(from, 0.6f, nullptr, true, count));
    EXPECT_FALSE(EffectMoveManager::ShowBoosterAnimInGame(from, nullptr, 0.6f, nullptr, count));
    EXPECT_FALSE(EffectMoveManager::ShowItemAnim(from, to, 0.6f, count));
    EXPECT_FALSE(EffectMoveManager::ShowBlitzmaraCrushAnim(from, 0.6f, nullptr, true, count));
    Seconds(3.0);
    EXPECT_EQ(calls, 3);

    EXPECT_TRUE(EffectMoveManager::ShowCoinAnimation(from, to, true, count, true));
    EXPECT_TRUE(
        EffectMoveManager::ShowBoosterAnimInGame(from, to, 0.6f, layer->Template("MagicImage"), count));
    Seconds(3.0);
    EXPECT_EQ(calls, 5);
}

TEST_F(UiHelpersTest, StepTrailsGoBackToTheirPool) {
    int done = 0;
    layer->ShowStepTrail({100, 100, 0}, {500, 900, 0}, 0.5f, [&] { ++done; });
    Seconds(0.6);
    EXPECT_EQ(done, 1);
    const size_t afterFirst = TemplateNodeChildren();
    Seconds(0.6);
    layer->ShowStepTrail({100, 100, 0}, {500, 900, 0}, 0.5f, [&] { ++done; });
    Seconds(1.2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(TemplateNodeChildren(), afterFirst);  // the same trail again
}

TEST_F(UiHelpersTest, ASecondLayerGivesWayToTheFirst) {
    auto tpl = Engine::Template::LoadFile(std::string(DRELK_DATA) + "/" + TrailPlayUI::TemplatePath);
    Engine::Ref<Engine::GameObject> second = Engine::Instantiate(tpl, canvas->transform());
    Frames(1);
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(TrailPlayUI::Instance(), layer);
}
