// The small components of the tile game's screen layer: a button that tells clicks, double clicks
// and long presses apart on the fixed time step, the star bar's fill and star places, and the
// level map's button places.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "match/ui/ButtonExtension.h"
#include "match/ui/LevelButtonPoint.h"
#include "match/ui/MapConfig.h"
#include "match/ui/ProgressBar.h"
#include "support/UiTestFixture.h"

using DrelkGame::MatchGame::UI::ButtonExtension;
using DrelkGame::MatchGame::UI::LevelButtonPoint;
using DrelkGame::MatchGame::UI::MapConfig;
using DrelkGame::MatchGame::UI::ProgressBar;

namespace {

class ButtonExtensionTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        previousStep = Engine::Time::fixedDeltaTime();
        // One frame counts 1/32 s, exact in binary: the press time of 1 s is passed in the 33rd
        // frame held, the double-click wait of 0.5 s is over in the 16th frame from the click.
        Engine::Time::SetFixedDeltaTime(1.0f / 32);
        MakeEventSystem();
        Engine::GameObject* canvas = MakeCanvas();
        button = MakeImage("Button", canvas, {0, 0, 1000, 1000})->AddComponent<ButtonExtension>();
        button->onClick.Add([this] { ++clicks; });
        button->onDoubleClick.Add([this] { ++doubles; });
        button->onPress.Add([this] { ++presses; });
        Engine::Input::FeedMouseMove(kOn);
        Frames(1);
    }
    void TearDown() override {
        Engine::Time::SetFixedDeltaTime(previousStep);
        UiTest::TearDown();
    }
    void Hold(int frames) {
        Press(kOn);
        Frames(frames - 1);
    }
    static constexpr Engine::Vector2 kOn{500, 500};
    ButtonExtension* button = nullptr;
    int clicks = 0, doubles = 0, presses = 0;
    float previousStep = 0;
};

TEST_F(ButtonExtensionTest, AClickWaitsOutTheDoubleClickTimeASecondClickMakesItDouble) {
    Tap(kOn);
    Frames(14);
    EXPECT_EQ(clicks, 0);  // still waiting for a second click
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 0);

    Tap(kOn);
    Frames(5);
    Tap(kOn);
    Frames(20);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(button->clickCount(), 0);
}

TEST_F(ButtonExtensionTest, ALongPressReportsEveryFrameOrOnceAndItsReleaseIsNoClick) {
    for (bool once : {false, true}) {
        SCOPED_TRACE(once);
        button->responseOnceByPress = once;
        clicks = doubles = presses = 0;
        Hold(32);
        EXPECT_EQ(presses, 0);  // exactly 1 s held
        Frames(8);
        EXPECT_EQ(presses, once ? 1 : 8);
        EXPECT_TRUE(button->longPressTriggered());
        Release(kOn);
        Frames(20);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(doubles, 0);
        EXPECT_FALSE(button->longPressTriggered());
        // The next tap is an ordinary click again.
        Tap(kOn);
        Frames(20);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ButtonExtensionTest, LeavingTheButtonEndsThePress) {
    Hold(40);
    EXPECT_EQ(presses, 8);
    MoveTo({500, 1500});
    const int before = presses;
    Frames(10);
    EXPECT_EQ(presses, before);
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(button->longPressTriggered());
    Release({500, 1500});
    Frames(20);
    EXPECT_EQ(clicks, 0);
}

class ProgressBarTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::GameObject* canvas = MakeCanvas();
        Engine::GameObject* root = MakeRect("Bar", canvas, {0, 0, 600, 100});
        fill = MakeImage("Fill", root, {50, 0, 400, 40})->GetComponent<Engine::Image>();
        fill->SetType(Engine::Image::Type::Filled);
        for (const char* name : {"Star1", "Star2", "Star3"}) {
            Engine::GameObject* star = MakeRect(name, root, {0, 60, 40, 40});
            MakeImage("On", star, {0, 0, 40, 40});
        }
        bar = root->AddComponent<ProgressBar>();
    }
    Engine::GameObject* Star(int i) const {
        return bar->transform()->Find("Star" + std::to_string(i))->gameObject();
    }
    bool Lit(int i) const { return Star(i)->transform()->Find("On")->gameObject()->activeSelf(); }
    float StarX(int i) const { return Star(i)->transform()->localPosition().x; }
    ProgressBar* bar = nullptr;
    Engine::Image* fill = nullptr;
};

TEST_F(ProgressBarTest, FillsByTargetOrByWholePercentsOfTheLastStar) {
    struct Case {
        int s3, score, target;
        float fill;
        int value;  // GetProgressValue(score)
    } cases[] = {
        {300, 150, 600, 0.25f, 50},  // a target: plain fraction
        {300, 100, 0, 0.33f, 33},    // no target: 33 whole percent
        {300, 0, 0, 0.0f, 0},       {300, 299, 0, 0.99f, 99},
        {0, 100, 0, 0.0f, 0},  // no last star: nothing to divide by
        {0, 100, 400, 0.25f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s3 << " " << c.score << " " << c.target);
        bar->Fill(c.s3 / 3, c.s3 * 2 / 3, c.s3);
        EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
        bar->UpdateProgressBar(c.score, c.target);
        EXPECT_NEAR(fill->fillAmount(), c.fill, 1e-6f);
        EXPECT_EQ(bar->GetProgressValue(c.score), c.value);
    }
}

TEST_F(ProgressBarTest, StarsLightAtTheirThresholdsAndSitWhereTheyFallOnTheBar) {
    bar->Fill(100, 200, 300);
    EXPECT_FALSE(Lit(1));
    bar->UpdateProgressBar(200);
    EXPECT_TRUE(Lit(1));
    EXPECT_TRUE(Lit(2));
    EXPECT_FALSE(Lit(3));
    // The bar starts at x 50 and is 400 wide: 33 and 66 whole percent along, less 10.
    const float x0 = bar->transform()->Find("Fill")->localPosition().x;
    EXPECT_NEAR(StarX(1), x0 + 400 * 0.33f - 10, 1e-3f);
    EXPECT_NEAR(StarX(2), x0 + 400 * 0.66f - 10, 1e-3f);
    EXPECT_NEAR(StarX(3), x0 + 400 - 10, 1e-3f);
    bar->UpdateProgressBar(300);
    EXPECT_TRUE(Lit(3));
    // Without a last star the stars stay at the bar's start.
    bar->Fill(0, 0, 0);
    EXPECT_NEAR(StarX(1), x0 - 10, 1e-3f);
    EXPECT_TRUE(Lit(1));  // a threshold of 0 is reached at once
}

class LevelButtonPointTest : public EngineTest {};

TEST_F(LevelButtonPointTest, PlacesComeFromTheTemplateOrFromTheMarkersOnce) {
    Engine::GameObject* map = Engine::GameObject::Create("Map");
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* p = Engine::GameObject::Create("P" + std::to_string(i), map->transform());
        p->transform()->SetLocalPosition({10.0f * (i + 1), 5, 0});
    }
    auto* points = map->AddComponent<LevelButtonPoint>();
    points->points = {"P0", "P1"};
    auto* config = map->AddComponent<MapConfig>();
    const std::vector<Engine::Vector3> read = {{10, 5, 0}, {20, 5, 0}};
    EXPECT_EQ(config->GetPoses(), read);
    // Read once: a marker moved later does not move its button.
    map->transform()->Find("P0")->SetLocalPosition({99, 99, 0});
    EXPECT_EQ(points->GetPoses(), read);
    // Places given in the template win over the markers.
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    auto* given = other->AddComponent<LevelButtonPoint>();
    given->points = {"Missing"};
    given->poses = {{1, 2, 3}};
    EXPECT_EQ(given->GetPoses(), (std::vector<Engine::Vector3>{{1, 2, 3}}));
    // A map without its places has none.
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    EXPECT_TRUE(bare->AddComponent<MapConfig>()->GetPoses().empty());
}

}  // namespace
