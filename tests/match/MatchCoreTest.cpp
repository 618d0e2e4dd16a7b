/*
 * Tests the sound player, the object pool and the popup scene by driving them through their public
 * calls and reading back their state. A substitute clip loader records each path and makes short
 * clips, so the sound test needs no sound files. Time passes only as the tests advance it, and
 * object set-up is checked after frames have run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "match/MatchComponents.h"
#include "match/core/BaseScene.h"
#include "match/core/ObjectPool.h"
#include "match/core/PooledObject.h"
#include "match/core/Popup.h"
#include "match/core/SoundManager.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame::MatchGame::Core;

namespace {

class MatchCoreTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        DrelkGame::RegisterMatchComponents();
        // The loader is shared static state and captures this fixture, so TearDown has to clear it
        // before the fixture is destroyed. Returning null for one path stands for a clip that
        // cannot be loaded.
        SoundManager::ClipLoader = [this](const std::string& path) -> std::shared_ptr<Engine::AudioClip> {
            requested.push_back(path);
            return path == "DozevSounds/missing" ? nullptr : Engine::AudioClip::Create(path, 0.2f);
        };
    }
    void TearDown() override {
        SoundManager::ClipLoader = nullptr;
        PlayerTest::TearDown();
    }
    // Dividing by 1000.0 keeps the fraction; integer division would turn 29 ms into 0 seconds.
    void Ms(int ms) { clock->Advance(ms / 1000.0); }

    std::vector<std::string> requested;
};

TEST_F(MatchCoreTest, SoundByNameDropsQuickRepeatsAndPlaysOnAFreshInstall) {
    SoundManager* sound = SoundManager::EnsureInstance();
    Frames(1);
    // A fresh install has no mute setting: sounds play.
    ASSERT_FALSE(Settings().HasSetting("Setting.SoundMuted"));
    EXPECT_TRUE(SoundManager::Play("Button"));
    Ms(29);
    // The static Play and the instance's PlaySound share the repeat check: the same name 29 ms
    // later is refused.
    EXPECT_FALSE(sound->PlaySound("Button"));
    Ms(30);
    EXPECT_TRUE(sound->PlaySound("Button"));
    // Only a repeat of the latest name is held back. A different name plays with no time passed,
    // and after it Button may play at once too.
    EXPECT_TRUE(sound->PlaySound("congratulations"));
    EXPECT_TRUE(sound->PlaySound("Button"));
    // A missing clip still counts as the last sound.
    Ms(100);
    EXPECT_FALSE(sound->PlaySound("missing"));
    EXPECT_EQ(sound->dirSoundstr, "missing");
    EXPECT_EQ(requested.front(), "DozevSounds/Button");

    Settings().SetBool("Setting.SoundMuted", true);
    Ms(100);
    // A muted request must not count as the last sound. If it did, the Button after unmuting, with
    // no time between, would be refused as a repeat.
    EXPECT_FALSE(sound->PlaySound("Button"));
    Settings().SetBool("Setting.SoundMuted", false);
    EXPECT_TRUE(sound->PlaySound("Button"));
    // Players go back to the pool after their clip.
    Seconds(1.0);
    EXPECT_GE(sound->soundPool->Count(), 1u);

    // A stored choice outlives the run.
    Settings().SetBool("Setting.SoundMuted", true);
    Settings().Save();
    Restart();
    // The manager is fetched again because the pointer from before Restart belongs to the earlier
    // run.
    sound = SoundManager::EnsureInstance();
    Frames(1);
    EXPECT_FALSE(sound->PlaySound("Button"));
}

TEST_F(MatchCoreTest, PoolHalvesItsSizeAndKeepsReturnsOnce) {
    Engine::GameObject* tpl = Engine::GameObject::Create("Tile");
    tpl->SetActive(false);
    Engine::GameObject* host = Engine::GameObject::Create("Pool");
    // The host stays inactive until prefab and initialSize are set, and the pool's counts are read
    // only after it is activated and a frame has run.
    host->SetActive(false);
    auto* pool = host->AddComponent<ObjectPool>();
    pool->prefab = tpl;
    pool->initialSize = 9;
    host->SetActive(true);
    Frames(1);
    // The halving is whole-number division and is written back to the field: 9 becomes 4.
    EXPECT_EQ(pool->initialSize, 4);
    EXPECT_EQ(pool->Count(), 4u);
    EXPECT_FALSE(pool->IsPoolFull());

    std::vector<Engine::GameObject*> taken;
    // Five are taken from a stock of four, so the last one shows that an empty pool still hands
    // out an active object.
    for (int i = 0; i < 5; ++i) taken.push_back(pool->GetObject());
    EXPECT_EQ(pool->Count(), 0u);
    ASSERT_NE(taken.back(), nullptr);
    EXPECT_TRUE(taken.back()->activeSelf());
    EXPECT_EQ(taken.back()->GetComponent<PooledObject>()->pool.get(), pool);
    EXPECT_FALSE(taken.back()->GetComponent<PooledObject>()->isInpool);

    // The result is false even for the return that is accepted, so the count and isInpool show
    // what happened. The second return of the same object leaves the count at 1.
    EXPECT_FALSE(pool->ReturnObject(taken[0]));
    EXPECT_FALSE(pool->ReturnObject(taken[0]));
    EXPECT_EQ(pool->Count(), 1u);
    EXPECT_FALSE(taken[0]->activeSelf());
    EXPECT_TRUE(taken[0]->GetComponent<PooledObject>()->isInpool);
    EXPECT_EQ(pool->GetObject(), taken[0]);
    for (auto* t : taken) pool->ReturnObject(t);
    // Four waiting objects did not make the pool full, but handing back all five does.
    EXPECT_TRUE(pool->IsPoolFull());
}

TEST_F(MatchCoreTest, PopupsOpenOverAPanelAndCloseThroughTheScene) {
    const auto dataDir = dir / "data";
    std::filesystem::create_directories(dataDir / "popups");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any popup asks for it.
    std::ofstream(dataDir / "popups" / "Tip.json")
        << R"({"name": "Tip", "transform": {"type": "RectTransform"}, "components": [{"type": "Popup"}]})";
    const std::string oldData = Engine::Application::dataPath();
    Engine::Application::SetDataPath(dataDir.string());

    Engine::GameObject* root = Engine::GameObject::CreateUI("Scene");
    auto* scene = root->AddComponent<BaseScene>();
    scene->CloseAllPopup(true);  // nothing open: nothing happens
    EXPECT_FALSE(scene->HasPopShowing());

    Popup* opened = nullptr;
    int openEvents = 0;
    scene->OpenPopup<Popup>("popups/Tip", [&](Popup* p) {
        opened = p;
        // The callback runs before the open event is raised, which is why a listener added here
        // still counts one opening.
        p->onOpen.Add([&] { ++openEvents; });
    });
    scene->OpenPopup<Popup>("popups/None");
    Frames(2);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->parentScene.get(), scene);
    EXPECT_TRUE(scene->HasPopShowing());
    EXPECT_EQ(scene->currentPanels.size(), 1u);
    EXPECT_EQ(openEvents, 1);
    // The missing template left no panel behind.
    Frames(1);
    int panels = 0;
    // Each comparison adds 1 or 0, so this counts the children named Panel.
    for (size_t i = 0; i < root->childCount(); ++i) panels += root->child(i)->name() == "Panel";
    EXPECT_EQ(panels, 1);

    scene->CloseAllPopup(false);
    // The scene stops reporting a popup at once, while its objects are only expected to be gone
    // after the half second below.
    EXPECT_FALSE(scene->HasPopShowing());
    Seconds(0.5);
    EXPECT_EQ(root->childCount(), 0u);
    Engine::Application::SetDataPath(oldData);
}

}  // namespace
