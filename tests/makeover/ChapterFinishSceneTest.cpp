// The chapter finish scene: the character's base look, the turn that puts on the chapter's look
// once, its timing to the scene change, and the replay's hand-over to the next chapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/effects/ChapterFinishSkinManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/skin/RoleSkinManager.h"
#include "player/model/DressUpChapterConfigModel.h"
#include "player/proxy/UserProxy.h"
#include "shell/transition/ISceneSwitcher.h"
#include "story/directory/StoryCharacterCatalog.h"

using namespace DrelkGame;

namespace {

// Runs the chapter finish scene on a tiny figure whose hair skin shows which look it wears. The
// fixture writes the skeleton, the prefab and the table rows, then makes the pool, the current
// chapter and a user character with pink hair. Open builds the scene and adds its manager, after
// which tests either step time or call the turn's callbacks themselves. ReplayChapterId is static
// and decides whether the stored look or the current one is worn, so it has to be set before Open
// and be back at -1 at the end.
const char* kFigure = R"({"name": "figure", "slots": [{"name": "body"}, {"name": "hair"}],
  "skins": [{"name": "default", "attachments": {}},
            {"name": "empty", "attachments": {"body": {"body": {"size": [10, 10]}}}},
            {"name": "hair/pink", "attachments": {"hair": {"hair": {"size": [4, 4]}}}},
            {"name": "hair/dry", "attachments": {"hair": {"hair": {"size": [3, 3]}}}}],
  "animations": [{"name": "wink", "duration": 2}]})";

// Stands in for the real scene change and records each call as one line of text. A flag adds its
// word only when it is true, so a missing " home" or " tasks" in the expected text checks that the
// flag was false.
class Switcher : public ISceneSwitcher {
  public:
    void SwitchScene(const std::string& sceneKey, bool fade, bool isHome, bool autoShow,
                     const std::string& from, int replay) override {
        calls.push_back(sceneKey + (fade ? " fade" : "") + (isHome ? " home" : "") +
                        (autoShow ? " tasks" : "") + " from " + from + " " + std::to_string(replay));
    }
    std::vector<std::string> calls;
};

class ChapterFinishSceneTest : public MakeoverTest {
  protected:
    void SetUp() override {
        // The story line runs from chapter 1 to chapter 2, which is what the replay test's
        // hand-over follows.
        Rows("StoryLine", "|1|1-2||0\n");
        Rows("Characters",
             "|1|6002|0|h|hl|Characters/"
             "A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,-5,0|1.3,1.3,1|0,0,0|0,0,0|1|1|"
             "0,0,0|0,0,0|0,0,0|-1.0\n");
        MakeoverTest::SetUp();
        // The prefab names its components by text, so both types must be registered before it is
        // loaded. The checks are needed because the registry is static and may hold them from an
        // earlier test.
        if (!Engine::ComponentRegistry::Has("SkeletonAnimation")) Engine::RegisterAnimComponents();
        if (!Engine::ComponentRegistry::Has("RoleSkinManager"))
            Engine::ComponentRegistry::Register<RoleSkinManager>("RoleSkinManager");
        Write("Characters/Skeletons/Fig.json", kFigure);
        Write("Characters/A.json",
              R"({"root": {"name": "A", "components": [{"type": "SkeletonAnimation", "skeletonData":
              "Characters/Skeletons/Fig", "initialSkinName": "empty", "animationName": "wink", "loop": true},
              {"type": "RoleSkinManager", "AssetId": 6002, "characterID": 1}]}})");
        pool = Engine::GameObject::Create("Pool")->AddComponent<PrefabPoolManager>();
        pool->Init();
        auto config = std::make_shared<DressUpChapterConfigModel>();
        config->characterID = 1;
        // The scene takes its character from this chapter, also for a replay that has no task
        // data.
        DressUpManager::Instance().CurrentConfigModel = config;
        User().SwitchCharacter(1);
        // This is the look the turn puts on. The name has to be one of the skins in kFigure.
        User().GetCharacter(1)->hairSkinPath = "hair/pink";
    }
    ChapterFinishSkinManager* Open() {
        Engine::GameObject* scene = Engine::GameObject::Create("ChapterFinishSkinManager");
        Engine::GameObject* fx = Engine::GameObject::Create("ParticleObj", scene->transform());
        confetti =
            Engine::GameObject::Create("Confetti", fx->transform())->AddComponent<Engine::ParticleSystem>();
        // Kept silent and emptied, so a playing confetti later can only have been started by the
        // scene.
        confetti->SetPlayOnAwake(false);
        confetti->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        // Added last, when the particle objects already hang under the scene: the test expects the
        // manager to have found the one system as soon as Open returns.
        return scene->AddComponent<ChapterFinishSkinManager>();
    }
    // Needs a manager that has loaded its character, so tests that open the scene normally assert
    // characterSkinManager first.
    Engine::GameObject* Figure(ChapterFinishSkinManager* m) { return m->characterSkinManager->gameObject(); }

    PrefabPoolManager* pool = nullptr;
    Engine::ParticleSystem* confetti = nullptr;
};

TEST_F(ChapterFinishSceneTest, TheBaseLookTurnsIntoTheChaptersLookAndTheSceneLeavesAtEightPointOneSeconds) {
    ChapterFinishSkinManager* m = Open();
    ASSERT_TRUE(m->characterSkinManager);
    ASSERT_EQ(m->finishParticles.size(), 1u);
    EXPECT_FALSE(Figure(m)->activeSelf()) << "hidden until the show starts";
    EXPECT_EQ(m->characterSkinManager->hairSkin, "") << "the base look";

    // The waits add up from the opening: the figure is shown by 1.6 s, still in its base look at
    // 2.1 s, with confetti at 2.3 s and turned by 2.8 s.
    Seconds(1.6);
    ASSERT_TRUE(Figure(m)->activeSelf());
    // Place and scale come from the character's row, "0,-5,0" and "1.3,1.3,1".
    EXPECT_EQ(Figure(m)->transform()->position(), Engine::Vector3(0, -5, 0));
    EXPECT_EQ(Figure(m)->transform()->localScale(), Engine::Vector3(1.3f, 1.3f, 1));
    Seconds(0.5);
    EXPECT_EQ(m->characterSkinManager->hairSkin, "") << "not turned yet";
    EXPECT_FALSE(confetti->isPlaying());
    Seconds(0.2);
    EXPECT_TRUE(confetti->isPlaying());
    Seconds(0.5);
    EXPECT_EQ(m->characterSkinManager->hairSkin, "hair/pink") << "past the half turn";
    EXPECT_EQ(Figure(m)->transform()->eulerAngles(), Engine::Vector3(0, 0, 0)) << "facing front again";

    // Brings the total to 8.05 s, just before the change at 8.1 s; the next 0.15 s ends at 8.2 s,
    // just after it.
    Seconds(8.05 - 2.8);
    EXPECT_TRUE(Figure(m)->activeSelf());
    Seconds(0.15);
    EXPECT_FALSE(Figure(m)->activeSelf()) << "back in the pool when the scene is left";
    EXPECT_EQ(StoryCharacterCatalog::ReplayChapterId, -1);
}

TEST_F(ChapterFinishSceneTest, TheOutfitSwitchesOnceATurnHoweverLongTheAngleStaysPastHalf) {
    ChapterFinishSkinManager* m = Open();
    // Shown by hand, so the callbacks can be tried at chosen angles without waiting for the show.
    Figure(m)->SetActive(true);
    bool ischange = false;
    Figure(m)->transform()->SetEulerAngles({0, 170, 0});
    // The flag belongs to the caller and is passed by reference. It stays false at 170 degrees,
    // turns true at 181 and then blocks any further switch in this turn.
    m->OnTurnUpdate(ischange);
    EXPECT_FALSE(ischange);
    Figure(m)->transform()->SetEulerAngles({0, 181, 0});
    m->OnTurnUpdate(ischange);
    EXPECT_TRUE(ischange);
    EXPECT_EQ(m->characterSkinManager->hairSkin, "hair/pink");
    // A marker that no skin uses: a second switch at 250 degrees would overwrite it with
    // "hair/pink".
    m->characterSkinManager->hairSkin = "kept";
    Figure(m)->transform()->SetEulerAngles({0, 250, 0});
    m->OnTurnUpdate(ischange);
    EXPECT_EQ(m->characterSkinManager->hairSkin, "kept");
    m->OnTurnComplete();
    EXPECT_EQ(Figure(m)->transform()->eulerAngles(), Engine::Vector3(0, 0, 0));
}

TEST_F(ChapterFinishSceneTest, AReplayWearsTheStoredLookAndHandsOverToTheNextChapter) {
    // Chapter 2 is the story line's last: nothing follows it.
    for (auto [replayed, next] : {std::pair{1, 2}, std::pair{2, -1}}) {
        SCOPED_TRACE(replayed);
        // The stored look is a copy, so the user's character keeps "hair/pink" and seeing
        // "hair/dry" proves that the replay read the stored one.
        auto stored = std::make_shared<CharacterModel>(User().GetCharacter(1)->Clone());
        stored->hairSkinPath = "hair/dry";
        User().AddCharacterInChapter(replayed, stored);
        StoryCharacterCatalog::ReplayChapterId = replayed;
        ChapterFinishSkinManager* m = Open();
        ASSERT_TRUE(m->characterSkinManager)
            << "the current chapter's character when the replay has no task data";
        Seconds(3);
        EXPECT_EQ(m->characterSkinManager->hairSkin, "hair/dry");
        // 3 + 5.2 = 8.2 s, past the scene change. The id then goes from 1 to 2, and from 2 to -1
        // because no chapter follows.
        Seconds(5.2);
        EXPECT_EQ(StoryCharacterCatalog::ReplayChapterId, next) << "moved on at once";
        // Removed within the call, so the next round does not open its scene beside the old one.
        Engine::Object::DestroyImmediate(m->gameObject());
    }

    // The story callback goes to the scene it is given, also after the last chapter.
    Switcher switcher;
    // The -1 for "no next chapter" is passed on unchanged as the replay number, the last part of
    // the recorded text.
    ChapterFinishSkinManager::StoryChangeScene(&switcher, -1, "Scene.StoryScene");
    ASSERT_EQ(switcher.calls.size(), 1u);
    EXPECT_EQ(switcher.calls[0], "Scene.StoryScene fade from Scene.DressUpScene -1");
}

}  // namespace
