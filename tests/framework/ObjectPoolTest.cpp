/*
 * Checks object pools and the reference pool by what they hand out, count and release. Pooled
 * objects write their hook calls into one shared log, which a test compares with the exact
 * sequence it expects. The fixture makes a new pool component and empties that log before each
 * test, and time passes either by running the engine or by advancing the clock. The reference pool
 * is used through static calls, so its test clears it at the start and at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/objectpool/ObjectPoolComponent.h"
#include "framework/objectpool/ReferencePool.h"
#include "support/EngineTest.h"

using namespace Framework;

namespace {

std::vector<std::string> g_Log;

// Stands for a pooled thing; the target is any address unique to it.
class Thing final : public ObjectBase {
  public:
    Thing(const std::string& name, const void* target, int priority = 0)
        : ObjectBase(name, target, false, priority) {}

  protected:
    void OnSpawn() override { g_Log.push_back("spawn " + Name()); }
    void OnUnspawn() override { g_Log.push_back("unspawn " + Name()); }
    // The prefix tells an ordinary release from one caused by destroying the pool.
    void Release(bool shutdown) override { g_Log.push_back((shutdown ? "shutdown " : "release ") + Name()); }
};

class ObjectPoolTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Log.clear();
        pools = Engine::GameObject::Create("Framework")->AddComponent<ObjectPoolComponent>();
    }
    // Registers an unused Thing whose target is slot `i`.
    template <class Pool>
    void Add(Pool* pool, const std::string& name, int i, int priority = 0) {
        // The pool takes ownership of the Thing. Later calls such as Unspawn and SetLocked find it
        // by the address of its slot, so `i` must stay within 0 to 7 and differ between the
        // objects of one pool.
        pool->Register(std::make_unique<Thing>(name, &targets[i], priority), false);
    }
    ObjectPoolComponent* pools = nullptr;
    // Just the addresses matter; the numbers are not read.
    int targets[8] = {};
};

TEST_F(ObjectPoolTest, SingleSpawnLendsEachObjectToOneUserAtATime) {
    auto* pool = pools->CreateSingleSpawnObjectPool<Thing>("things");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pools->CreateSingleSpawnObjectPool<Thing>("things"), nullptr) << "one pool per type and name";
    Add(pool, "a", 0);
    EXPECT_TRUE(pool->CanSpawn("a"));
    EXPECT_FALSE(pool->CanSpawn("b"));
    Thing* a = pool->Spawn("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Target(), &targets[0]);
    EXPECT_FALSE(pool->CanSpawn("a"));
    // A refused spawn runs no hook, which is why the log below has just three entries.
    EXPECT_EQ(pool->Spawn("a"), nullptr);
    EXPECT_TRUE(pool->Unspawn(&targets[0]));
    EXPECT_FALSE(pool->Unspawn(&targets[0])) << "not spawned any more";
    EXPECT_EQ(pool->Spawn("a"), a);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"spawn a", "unspawn a", "spawn a"}));

    auto* shared = pools->CreateMultiSpawnObjectPool<Thing>("shared");
    Add(shared, "s", 1);
    EXPECT_EQ(shared->Spawn("s"), shared->Spawn("s"));
    EXPECT_TRUE(shared->Unspawn(&targets[1]));
    EXPECT_TRUE(shared->IsInUse(&targets[1])) << "spawned twice, given back once";
    EXPECT_EQ(pools->GetObjectPool<Thing>("shared"), shared);
}

TEST_F(ObjectPoolTest, UnusedObjectsExpireButSpawnedAndLockedOnesStay) {
    auto* pool = pools->CreateSingleSpawnObjectPool<Thing>("things", ObjectPoolBase::kDefaultCapacity, 2.0f);
    pool->SetAutoReleaseInterval(0.5f);
    Add(pool, "idle", 0);
    Add(pool, "busy", 1);
    Add(pool, "locked", 2);
    pool->Spawn("busy");
    pool->SetLocked(&targets[2], true);
    g_Log.clear();
    // Expiry is 2 seconds and the release interval 0.5. After 1.5 seconds nothing is old enough;
    // after 3 seconds "idle" has expired and a release pass has had time to run.
    Engine::Runtime::RunSeconds(1.5);
    EXPECT_EQ(pool->Count(), 3) << "not yet expired";
    Engine::Runtime::RunSeconds(1.5);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"release idle"}));
    EXPECT_EQ(pool->Count(), 2);

    // Given back, the busy one expires two seconds later.
    pool->Unspawn(&targets[1]);
    Engine::Runtime::RunSeconds(3.0);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_FALSE(pool->CanSpawn("busy"));
}

TEST_F(ObjectPoolTest, OverCapacityReleasesTheLowestPriorityThenTheOldest) {
    auto* pool = pools->CreateSingleSpawnObjectPool<Thing>("things", 2);
    Add(pool, "old", 0, 1);
    // Sets the two equal-priority objects one second apart, so that age can decide between them.
    clock->Advance(1.0);
    Add(pool, "young", 1, 1);
    clock->Advance(1.0);
    Add(pool, "low", 2, 0);  // third one: over capacity at once
    EXPECT_EQ(g_Log, (std::vector<std::string>{"release low"}));
    // The three candidates now share priority 1, so the oldest one goes.
    Add(pool, "newest", 3, 1);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"release low", "release old"}));

    pool->Spawn("young");
    pool->ReleaseAllUnused();
    EXPECT_EQ(g_Log.back(), "release newest");
    EXPECT_EQ(pool->Count(), 1);

    g_Log.clear();
    EXPECT_TRUE(pools->DestroyObjectPool<Thing>("things"));
    EXPECT_EQ(g_Log, (std::vector<std::string>{"shutdown young"}))
        << "destroying releases objects in use too";
    EXPECT_FALSE(pools->HasObjectPool<Thing>("things"));
}

struct Note final : IReference {
    std::string text;
    void Clear() override { text.clear(); }
};

TEST(ObjectPoolReferenceTest, ReleasedReferencesAreClearedAndReused) {
    ReferencePool::ClearAll();
    Note* a = ReferencePool::Acquire<Note>();
    a->text = "hello";
    ReferencePool::Release(a);
    EXPECT_TRUE(a->text.empty());
    Note* b = ReferencePool::Acquire<Note>();
    EXPECT_EQ(b, a) << "the kept object comes back";
    Note* c = ReferencePool::Acquire<Note>();
    EXPECT_NE(c, b);

    ReferencePoolInfo info = ReferencePool::Info<Note>();
    EXPECT_EQ(info.typeName, "Note");
    EXPECT_EQ(info.usingCount, 2);
    // Three acquires needed two new objects, because the second acquire got back the one released
    // before it.
    EXPECT_EQ(info.unusedCount, 0);
    EXPECT_EQ(info.acquireCount, 3);
    EXPECT_EQ(info.addCount, 2);

    ReferencePool::Release(b);
    ReferencePool::Release(b);  // refused: already back
    ReferencePool::Release(c);
    info = ReferencePool::Info<Note>();
    EXPECT_EQ(info.unusedCount, 2);
    EXPECT_EQ(info.usingCount, 0);
    // Counts a, b and c once each; the refused second release of b adds nothing.
    EXPECT_EQ(info.releaseCount, 3);

    ReferencePool::Add<Note>(3);
    ReferencePool::Remove<Note>(4);
    info = ReferencePool::Info<Note>();
    // 2 unused + 3 added - 4 removed = 1.
    EXPECT_EQ(info.unusedCount, 1);
    EXPECT_EQ(info.removeCount, 4);
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::TypeCount(), 0);
}

}  // namespace
