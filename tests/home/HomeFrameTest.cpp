// The home frame's pieces: the gain animation's counter (its label, its landing, a restart mid-way)
// and the background (which picture the chapter and the experiment choose, a picture that does not
// load, the cat and the collect bubble's events, the bubble's turns).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "home/frame/AddSliverCoinAnimHome.h"
#include "home/frame/HomeBg.h"
#include "makeover/tasks/DressUpManager.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "support/PlayerTestFixture.h"
#include "tracking/ABExperimentManager.h"

using namespace DrelkGame;

namespace {

// Builds small object trees by hand, with the child names the two components are tested on, and
// drives the components directly or through events. Both fixtures add the component under test
// last, once its children exist, and run one frame before a test starts. The counter's tree is
// made of UI objects placed by anchored position, the background's of plain scene objects with a
// sprite renderer. A null parent makes a root.
Engine::GameObject* Ui(const char* name, Engine::GameObject* parent, Engine::Vector2 pos = {}) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent ? parent->transform() : nullptr);
    go->rectTransform()->SetAnchoredPosition(pos);
    return go;
}

class AddSliverCoinAnimHomeTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Ui("Gain", nullptr);
        // Both counters begin at (5, 5), which is neither the start (-100, 0) nor the end (200,
        // 300), so the position checks can only pass if the animation moved them.
        for (const char* name : {"Coin", "Crystal"})
            Ui("Count", Ui(name, root, {5, 5}))->AddComponent<Engine::Text>();
        Ui("From", root, {-100, 0});
        Ui("To", root, {200, 300});
        // The inner call runs first: Target goes under the root, then Effect under Target, giving
        // the path Target/Effect.
        Ui("Effect", Ui("Target", root));
        anim = root->AddComponent<AddSliverCoinAnimHome>();
        Frames(1);
    }
    Engine::GameObject* Child(const char* path) { return root->transform()->Find(path)->gameObject(); }
    std::string Label(const char* path) { return Child(path)->GetComponent<Engine::Text>()->text(); }

    Engine::GameObject* root = nullptr;
    AddSliverCoinAnimHome* anim = nullptr;
};

TEST_F(AddSliverCoinAnimHomeTest, TheCounterPopsJumpsAndLandsOnce) {
    EXPECT_FALSE(Child("Coin")->activeSelf());
    EXPECT_FALSE(Child("Crystal")->activeSelf());
    EXPECT_FALSE(Child("Target/Effect")->activeSelf());
    int landed = 0;
    // A gain of 0 is played like any other: it gets its sign in the label and its callback runs.
    anim->ShowAnim(0, [&] { ++landed; });
    EXPECT_EQ(Label("Coin/Count"), "+0");
    EXPECT_TRUE(Child("Coin")->activeSelf());
    // Checked before a frame runs, so ShowAnim itself must set the label, show the counter and put
    // it at the start.
    EXPECT_EQ(Child("Coin")->rectTransform()->anchoredPosition(), Engine::Vector2(-100, 0));
    Frames(20);  // under half of the 1.2 s
    EXPECT_EQ(landed, 0);
    // With the 20 frames before, 80 in all, enough to outlast the 1.2 s. The count of exactly 1
    // also rules out a second landing.
    Frames(60);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(Child("Coin")->activeSelf());
    EXPECT_FALSE(Child("Target/Effect")->activeSelf());
    // The target must be back at its normal size, or repeated gains would leave it stretched. The
    // tolerance allows for float rounding at the end of the animation.
    EXPECT_NEAR(Child("Target")->transform()->localScale().y, 1.0f, 1e-4);
    const Engine::Vector2 end = Child("Coin")->rectTransform()->anchoredPosition();
    EXPECT_NEAR(end.x, 200, 1e-3);
    EXPECT_NEAR(end.y, 300, 1e-3);

    // The crystal's counter without a callback plays through as well.
    anim->ShowCrystalAnim(12, nullptr);
    EXPECT_EQ(Label("Crystal/Count"), "+12");
    Frames(80);
    EXPECT_FALSE(Child("Crystal")->activeSelf());
}

TEST_F(AddSliverCoinAnimHomeTest, ANewGainStartsTheCounterOver) {
    int first = 0, second = 0;
    anim->ShowAnim(5, [&] { ++first; });
    // Stops the first gain part of the way, before its callback is due.
    Frames(30);
    anim->ShowAnim(7, [&] { ++second; });
    EXPECT_EQ(Child("Coin")->rectTransform()->anchoredPosition(), Engine::Vector2(-100, 0));
    EXPECT_EQ(Label("Coin/Count"), "+7");
    // Long enough for the second gain to finish and also for what was left of the first, so a
    // first gain still running would have landed by now.
    Frames(80);
    EXPECT_EQ(first, 0) << "the stopped gain does not land";
    EXPECT_EQ(second, 1);
}

class HomeBgTest : public PlayerTest {
  protected:
    void AfterStart() override {
        root = Engine::GameObject::Create("HomeBgCanvas");
        auto* image = Engine::GameObject::Create("BgImage", root->transform());
        renderer = image->AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject::Create("Cat", root->transform());
        Engine::GameObject::Create("CollectBtn", root->transform());
        auto* bubble = Engine::GameObject::Create("CollectImg", root->transform());
        Engine::GameObject::Create("Fish", bubble->transform());
        Engine::GameObject::Create("Prize", bubble->transform());
        bg = root->AddComponent<HomeBg>();
        Frames(1);
    }
    // The experiment manager and the dress-up manager are shared by the whole process, so rows or
    // a config left here would choose the picture in later tests. They are cleared before the base
    // class tears down.
    void TearDown() override {
        ABExperimentManager::DestroyInstance();
        DressUpManager::Instance().CurrentConfigModel = nullptr;
        PlayerTest::TearDown();
    }
    // Reads the object's own flag and not its parents', so Fish and Prize can be checked even
    // while the CollectImg around them is hidden.
    bool Active(const char* path) { return root->transform()->Find(path)->gameObject()->activeSelf(); }

    Engine::GameObject* root = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
    HomeBg* bg = nullptr;
};

TEST_F(HomeBgTest, TheChapterOrTheStoryLinesExperimentChoosesThePicture) {
    auto config = std::make_shared<DressUpChapterConfigModel>();
    config->homePageBg = "DressUp/HomeBg/home_bg_mia";
    DressUpManager::Instance().CurrentConfigModel = config;
    Model().ChapterID = 30001;  // a chapter of story line 1
    EXPECT_EQ(HomeBg::HomeBgPath(), "DressUp/HomeBg/home_bg_mia");
    // The experiment fixed to its first group on this platform.
    ABExperimentManager::Instance().UseRows(
        {{.div = "div_story_line_1108", .expGroup = 1, .offLineAndroid = 1}});
    EXPECT_EQ(HomeBg::HomeBgPath(), HomeBg::kStoryLine1Bg);
    Model().ChapterID = 1;
    EXPECT_EQ(HomeBg::HomeBgPath(), "DressUp/HomeBg/home_bg_mia");
}

TEST_F(HomeBgTest, APictureThatDoesNotLoadKeepsTheOldOne) {
    auto old = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4));
    renderer->SetSprite(old);
    EXPECT_FALSE(bg->ShowPicture("DressUp/HomeBg/no_such_picture"));
    // A path that climbs out of the resource folders is refused in the same way as a missing
    // picture.
    EXPECT_FALSE(bg->ShowPicture("../../etc/passwd"));
    EventManager::Instance().NotifyEvent(Constant::Event::ChangeWardrobeBg,
                                         {std::any(std::string("nowhere"))});
    // An event without arguments must be ignored, so the handler has to look at the argument count
    // before reading the first one.
    EventManager::Instance().NotifyEvent(Constant::Event::ChangeWardrobeBg, {});
    // Compares the sprite itself after all four attempts, so one that cleared or replaced it would
    // show up here.
    EXPECT_EQ(renderer->sprite(), old);
}

TEST_F(HomeBgTest, TheCatAndTheBubbleFollowTheirEvents) {
    EventManager& events = EventManager::Instance();
    events.NotifyEvent(Constant::Event::UpdateCatState, {std::any(false)});
    EXPECT_FALSE(Active("Cat"));
    events.NotifyEvent(Constant::Event::UpdateCatState, {});
    EXPECT_FALSE(Active("Cat")) << "no argument changes nothing";
    events.NotifyEvent(Constant::Event::UpdateCatState, {std::any(true)});
    EXPECT_TRUE(Active("Cat"));
    // The collect activity does not run: its button stays away and the bubble stays hidden.
    EXPECT_FALSE(Active("CollectBtn"));
    // Asking for the bubble with true is not enough, because the activity's state decides first.
    events.NotifyEvent(Constant::Event::RefreshTileCollectBubble, {std::any(true)});
    EXPECT_FALSE(Active("CollectImg"));
}

TEST_F(HomeBgTest, TheBubblesPicturesTakeTurns) {
    EXPECT_TRUE(bg->ShowFish());
    bg->RefreshImg(2.9f);
    EXPECT_TRUE(bg->ShowFish()) << "nothing before a whole period";
    // The period is 3 seconds and its end counts: 2.9 keeps the fish, 3.0 changes the turn.
    bg->RefreshImg(3.0f);
    EXPECT_FALSE(bg->ShowFish());
    // ShowFish changes within the call, but the pictures swap through an animation, so the objects
    // are checked only after 0.6 s, when the prize has reached full size.
    Seconds(0.6);
    EXPECT_FALSE(Active("CollectImg/Fish"));
    EXPECT_TRUE(Active("CollectImg/Prize"));
    EXPECT_NEAR(root->transform()->Find("CollectImg/Prize")->localScale().x, 1.0f, 1e-3);
}

}  // namespace
