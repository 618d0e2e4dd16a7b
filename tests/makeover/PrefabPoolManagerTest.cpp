/*
 * Checks the two ways in which PrefabPoolManager provides objects, and its preloading. SpawnObj
 * loads an object from a template file by asset id and keeps one character and one dry machine to
 * show again; CreatePool, Spawn and Despawn hand out copies of a source object and take them back.
 * A probe component that counts its callbacks is registered by name, so JSON templates written by
 * a test turn into objects whose treatment can be seen. Character rows are loaded before Init,
 * which maps asset ids to template paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundations/pool/ActivatablePoolPrefabBase.h"
#include "foundations/pool/PrefabPool.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/PrefabPoolManager.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRStoryTaskDB.h"
#include "support/AssetTestFixture.h"

using namespace DrelkGame;

namespace {

// The hooks forward to the base before counting, so activation works as in any other pooled prefab
// while the counters show how often the manager called them.
class PooledProbe : public ActivatablePoolPrefabBase {
  public:
    int inits = 0, spawns = 0, despawns = 0;
    void OnInit(PrefabPoolManager* m) override { ActivatablePoolPrefabBase::OnInit(m), ++inits; }
    void OnSpawn(PrefabPoolManager* m) override { ActivatablePoolPrefabBase::OnSpawn(m), ++spawns; }
    void OnDeSpawn(PrefabPoolManager* m) override { ActivatablePoolPrefabBase::OnDeSpawn(m), ++despawns; }
};

// The type name must match the one registered in SetUp, since a template refers to its component
// by text.
std::string TemplateOf(const std::string& name, int id) {
    return R"({"root": {"name": ")" + name + R"(", "components": [{"type": "PooledProbe", "AssetId": )" +
           std::to_string(id) + "}]}}";
}

std::string CharacterRow(int id, int prefabId, const std::string& path) {
    return "|" + std::to_string(id) + "|" + std::to_string(prefabId) + "|0|h|hl|" + path +
           "|s|s|bg|1|0|1|0|icon|name|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|0,0,0|0,0,0|-1.0\n";
}

class PoolTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        Engine::ComponentRegistry::Register<PooledProbe>("PooledProbe");
        // Made-up keys count up from this static, so it goes back to the lowest 32-bit value for
        // each test; otherwise the keys expected below would depend on which tests ran before.
        PrefabPoolManager::HashKeyIndex = std::numeric_limits<int32_t>::min();
        BuildFramework();
        tables = Framework::Components::Get<Framework::DataTableComponent>();
        world = Engine::GameObject::Create("World");
        // The manager sits one level below `world`, so a test can tell copies parented to the
        // manager from those made one level above it.
        manager = Engine::GameObject::Create("PrefabPoolManager", world->transform())
                      ->AddComponent<PrefabPoolManager>();
    }
    void TearDown() override {
        AssetTest::TearDown();
        // The registration is global and is undone only after the base has taken down the objects
        // that use it.
        Engine::ComponentRegistry::Unregister("PooledProbe");
    }
    void LoadCharacters(const std::string& rows) {
        ASSERT_TRUE(
            tables->Manager().LoadDataTable<DRCharacters>("", "Characters.txt", std::string_view(rows)));
    }
    void WriteTemplate(const std::string& shortPath, const std::string& name, int id) {
        Write(shortPath + ".json", TemplateOf(name, id));
    }
    static PooledProbe* Probe(PoolPrefabBase* p) { return dynamic_cast<PooledProbe*>(p); }
    // Makes a source directly in the scene, without a template file; `id` is the key that
    // CreatePool tries first.
    PooledProbe* MakeSource(const std::string& name, int id) {
        auto* obj = Engine::GameObject::Create(name);
        auto* probe = obj->AddComponent<PooledProbe>();
        probe->AssetId = id;
        return probe;
    }

    Framework::DataTableComponent* tables = nullptr;
    Engine::GameObject* world = nullptr;
    PrefabPoolManager* manager = nullptr;
};

}  // namespace

TEST_F(PoolTest, KeptObjectsAreShownAgainAndReplacedByAnotherId) {
    // Row 3 claims the dry machine's id 6010 with another path, to show that the machine's own
    // path wins.
    LoadCharacters(CharacterRow(1, 6001, "DressUp/Emma/Emma#6001") +
                   CharacterRow(2, 6002, "DressUp/Freddie/Freddie#6002") +
                   CharacterRow(3, 6010, "DressUp/Wrong/Machine"));
    WriteTemplate(PrefabPoolManager::kDryMachinePath, "DryMachine", 6010);
    WriteTemplate(PrefabPoolManager::kMaleDryMachinePath, "MaleDryMachine", 6011);
    WriteTemplate("DressUp/Emma/Emma#6001", "Emma", 6001);
    LogCapture log;
    manager->Init();
    // The second Init repeats nothing: the refused row is logged once, not twice.
    manager->Init();
    EXPECT_EQ(PrefabPoolManager::Instance(), manager);
    EXPECT_EQ(manager->characterPathDic.at(6010), PrefabPoolManager::kDryMachinePath)
        << "a row cannot take over a machine's template";
    EXPECT_EQ(log.Count("has a template already"), 1);

    auto* machine = Probe(manager->SpawnObj(6010));
    ASSERT_TRUE(machine);
    // The second call returns the kept machine and runs its spawn hook again, hence two spawns for
    // one object.
    EXPECT_EQ(Probe(manager->SpawnObj(6010)), machine);
    EXPECT_EQ(machine->spawns, 2);
    EXPECT_EQ(machine->transform()->parent(), manager->transform());

    auto* emma = Probe(manager->SpawnObj(6001));
    ASSERT_TRUE(emma);
    // Both machines share one slot and characters have another, so 6011 replaces 6010 and leaves
    // Emma alone. The Ref shows the destruction without touching the dead object.
    Engine::Ref<Engine::GameObject> machineObj(machine->gameObject());
    auto* male = Probe(manager->SpawnObj(6011));
    ASSERT_TRUE(male);
    EXPECT_FALSE(machineObj) << "the first machine is gone before the second is made";
    EXPECT_TRUE(emma->gameObject()->activeSelf()) << "the character slot is untouched";

    manager->Despawn(male);
    EXPECT_FALSE(male->gameObject()->activeSelf());
    EXPECT_TRUE(emma->gameObject()->activeSelf());
    manager->Despawn(emma);
    EXPECT_EQ(emma->despawns, 1);
    EXPECT_FALSE(emma->gameObject()->activeSelf());
    // With the template file gone a new load would fail, so getting Emma back proves that the
    // hidden object was reused.
    std::filesystem::remove(std::filesystem::path(dataDir) / "DressUp/Emma/Emma#6001.json");
    EXPECT_EQ(Probe(manager->SpawnObj(6001)), emma) << "the same object reappears without loading";
    EXPECT_TRUE(emma->gameObject()->activeSelf());

    Engine::Ref<Engine::GameObject> emmaObj(emma->gameObject());
    // The old character is given up even though the new template fails to load, which leaves the
    // slot empty with nowAssetObj null. The failure is not remembered: once the file exists, the
    // same call succeeds.
    EXPECT_FALSE(manager->SpawnObj(6002)) << "a template that does not load";
    EXPECT_FALSE(emmaObj);
    EXPECT_FALSE(manager->nowAssetObj);
    WriteTemplate("DressUp/Freddie/Freddie#6002", "Freddie", 6002);
    EXPECT_TRUE(manager->SpawnObj(6002)) << "the next call tries the load again";
    EXPECT_FALSE(manager->SpawnObj(7777)) << "an id without a path";
    manager->Despawn(nullptr);
}

TEST_F(PoolTest, PoolsHandOutTheLastFreeCopyAndTakeCopiesBack) {
    auto* source = MakeSource("Bubble", 50);
    // The result tells whether the source was given another key: false means that it kept its own,
    // here 50.
    EXPECT_FALSE(manager->CreatePool(source, 2, false)) << "a free id is kept";
    EXPECT_EQ(source->AssetId, 50);
    EXPECT_TRUE(manager->IsInPool(50));
    auto pool = manager->Pools.at(50);
    // The text gives total, in use and free: two copies made in advance, none handed out. After
    // three spawns it is T3-U3:F0.
    EXPECT_EQ(pool->ToString(), "Bubble T2-U0:F2");
    EXPECT_EQ(Probe(pool->Free[0].get())->inits, 1);
    EXPECT_FALSE(pool->Free[0]->gameObject()->activeSelf());

    // Copies leave from the back of the free list, so the one returned last is the next to go out,
    // as `c` shows further down.
    auto* last = pool->Free.back().get();
    auto* a = manager->Spawn(50);
    EXPECT_EQ(a, last);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    auto* b = manager->Spawn(50);
    auto* c = manager->Spawn(50);  // none free: a new copy one level above the manager
    ASSERT_TRUE(c);
    EXPECT_EQ(c->transform()->parent(), world->transform());
    EXPECT_EQ(pool->ToString(), "Bubble T3-U3:F0");

    LogCapture log;
    manager->Despawn(c);
    // A copy given back twice must count once, or the free list would hold it two times and hand
    // it to two callers.
    manager->Despawn(c);
    EXPECT_EQ(log.Count("is back in the pool already"), 1);
    EXPECT_EQ(pool->ToString(), "Bubble T3-U2:F1");
    EXPECT_EQ(c->transform()->parent(), manager->transform());
    EXPECT_EQ(manager->Spawn(50), c);
    manager->Despawn(b);
    EXPECT_EQ(manager->GetTotalCount(), 3);
    EXPECT_FALSE(manager->Spawn(51));

    // A free copy destroyed behind the pool's back gives a logged none, not a crash.
    Engine::Object::DestroyImmediate(pool->Free.back()->gameObject());
    EXPECT_FALSE(manager->Spawn(50));
    EXPECT_EQ(log.Count("Pool instance is null: Bubble"), 1);

    manager->Despawn(a);
    // Purge drops what is free and keeps what is in use: `b` is dead, `a` has just come back and
    // goes, `c` is still out, which leaves T1-U1:F0.
    manager->Purge();
    Frames(1);
    EXPECT_EQ(pool->ToString(), "Bubble T1-U1:F0");
    manager->Clear();
    EXPECT_FALSE(manager->IsInPool(50));
    EXPECT_EQ(manager->GetTotalCount(), 0);
}

TEST_F(PoolTest, TakenIdsGetMadeUpKeysAndConfiguredPoolsStartAtInit) {
    // Key 9 is free for A. B asks for 9 too and gets the first made-up key, the minimum
    // -2147483648 plus 1. C asks for exactly that key and moves on to the next, -2147483646. A
    // result of true tells the caller that AssetId was rewritten.
    EXPECT_FALSE(manager->CreatePool(MakeSource("A", 9), 0, false));
    auto* b = MakeSource("B", 9);
    EXPECT_TRUE(manager->CreatePool(b, 0, true));
    EXPECT_EQ(b->AssetId, -2147483647);
    EXPECT_EQ(b->transform()->parent(), manager->transform()) << "kept as the template under the manager";
    auto* c = MakeSource("C", -2147483647);
    EXPECT_TRUE(manager->CreatePool(c, 0, false));
    EXPECT_EQ(c->AssetId, -2147483646);
    EXPECT_EQ(manager->PoolInfo, (std::vector<std::string>{"A", "B", "C"}));

    // The character table is loaded without rows, so the pools checked below come from the
    // configured lists alone.
    LoadCharacters("");
    auto configured = std::make_shared<PrefabPool>();
    configured->PrefabSource = MakeSource("Configured", 70);
    configured->Count = 3;
    auto empty = std::make_shared<PrefabPool>();
    manager->Clear();
    // The three lists run in parallel. The third entry repeats key 70 and must not displace the
    // first, 71 has no source to copy, and the pool for 70 gets its 3 copies during Init.
    manager->PoolKeys = {70, 71, 70};
    manager->PoolValues = {configured, empty, std::make_shared<PrefabPool>()};
    manager->PoolInfo = {"configured", "no template", "repeat"};
    manager->Init();
    EXPECT_TRUE(manager->IsInPool(70));
    EXPECT_EQ(manager->Pools.at(70), configured);
    EXPECT_EQ(configured->FreeCount(), 3);
    EXPECT_FALSE(manager->IsInPool(71)) << "a pool without a template is left out";
    EXPECT_EQ(manager->PoolInfoDictionary.at(70), "configured");
    EXPECT_EQ(configured->Free[0]->transform()->parent(), manager->transform());
}

TEST_F(PoolTest, PreloadsLoadTheChaptersCharacterAndStoryAsset) {
    // Character 4 has prefab id 0 and a path for which no template is written, so preloading
    // chapter 5 has to fall back to 6001.
    LoadCharacters(CharacterRow(4, 0, "DressUp/Nobody/None") +
                   CharacterRow(5, 6001, "DressUp/Emma/Emma#6001"));
    // Row 5 is the good case, 6 points to a broken task file, and 7 has a story path that climbs
    // out with "..". Chapter 9, asked for below, has no row at all.
    ASSERT_TRUE(tables->Manager().LoadDataTable<DRStoryTaskDB>(
        "", "StoryTaskDB.txt",
        std::string_view("|5|Chapter/chapter5.json|Story/part5.json|1|2\n|6|Chapter/broken.json|-1.0|1|3\n"
                         "|7|Chapter/chapter5.json|../Story/part5.json|1|4\n")));
    Write("tables/Chapter/chapter5.json", R"({"characterID": 4, "sections": [{"list": [{"taskId": 1}]}]})");
    // The file is valid JSON with text where a number belongs, so the failure comes from reading
    // the id and not from parsing.
    Write("tables/Chapter/broken.json", R"({"characterID": "four"})");
    Write("Story/part5.json", R"({"root": {"name": "Part5"}})");
    WriteTemplate("DressUp/Emma/Emma#6001", "Emma", 6001);
    manager->Init();

    std::vector<std::string> loaded, failed;
    Framework::LoadAssetCallbacks callbacks;
    callbacks.success = [&](const std::string& name, const Framework::AssetHandle&, float, const std::any&) {
        loaded.push_back(name);
    };
    callbacks.failure = [&](const std::string& name, Framework::LoadResourceStatus, const std::string&,
                            const std::any&) { failed.push_back(name); };
    LogCapture log;
    manager->PreloadCharacData(5, &callbacks);  // character 4 has no model of its own: 6001
    manager->PreloadCharacData(6, &callbacks);
    manager->PreloadCharacData(9, &callbacks);
    manager->PreloadStoryPartAsset(5, callbacks);
    // A story that cannot be preloaded is logged and, unlike a chapter's character, does not reach
    // the failure callback: `failed` ends with the two chapter entries alone.
    manager->PreloadStoryPartAsset(9, callbacks);
    manager->PreloadStoryPartAsset(7, callbacks);
    Frames(3);

    EXPECT_EQ(loaded, (std::vector<std::string>{"Assets/GameMain/ArtResources/DressUp/Emma/Emma#6001.json",
                                                "Assets/GameMain/ArtResources/Story/part5.json"}));
    // The chapters that cannot preload answer too, so nobody waits for them.
    EXPECT_EQ(failed, (std::vector<std::string>{"chapter 6 character", "chapter 9 character"}));
    EXPECT_EQ(log.Count("Chapter/broken.json' does not read"), 1) << "a broken file logs its path";
    EXPECT_EQ(log.Count("LoadTaskData-part=null"), 1);
    EXPECT_EQ(log.Count("'../Story/part5.json' is refused"), 1) << "a story path may not climb out";
    EXPECT_FALSE(manager->nowAssetObj) << "a preload makes nothing";
}
