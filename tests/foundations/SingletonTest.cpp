/*
 * Checks the lifetimes of three kinds of singleton. Singleton holds a plain object that can be
 * destroyed and made again, MonoSingleton holds a component on a host object in the persistent
 * scene, and LazySingleton constructs one object on first use, even when threads race for it. The
 * small classes at the top count constructions or record what they saw, because addresses alone
 * could not prove these rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "foundations/singleton/LazySingleton.h"
#include "foundations/singleton/MonoSingleton.h"
#include "foundations/singleton/Singleton.h"
#include "support/EngineTest.h"

using namespace DrelkGame;

namespace DrelkGame {
class Counter : public Singleton<Counter> {
  public:
    int value = 0;
};

class CoroutineHelperProbe : public MonoSingleton<CoroutineHelperProbe> {
  public:
    void Awake() override { seenDuringAwake = Instance(); }
    // Starts as an address that is neither null nor a real object and is never dereferenced.
    // Finding null here later proves that Awake ran and that Instance() gave null at that moment.
    CoroutineHelperProbe* seenDuringAwake = reinterpret_cast<CoroutineHelperProbe*>(1);
    // Which instance this is: an address may be reused once the old one is freed, a serial not.
    const int serial = ++made;
    static inline int made = 0;
};

class Clocky : public LazySingleton<Clocky> {
    DRELK_LAZY_SINGLETON(Clocky)
    Clocky() { ++constructed; }

  public:
    static inline int constructed = 0;
};

// Its public constructor lets anyone make a second object, which is what the trait must reject.
class Open : public LazySingleton<Open> {
  public:
    Open() = default;
};
}  // namespace DrelkGame

class SingletonTest : public EngineTest {
  protected:
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceUntilDestroyed) {
    // The stored instance is static and may be left over from elsewhere in the process, so the
    // test starts by removing it.
    Counter::DestroyInstance();
    EXPECT_FALSE(Counter::HasInstance());
    Counter::Instance().value = 5;
    // With an instance already stored this must not replace it, or the 5 would be lost.
    Counter::CreateInstance();
    EXPECT_EQ(Counter::Instance().value, 5);
    Counter own;  // constructed by hand: independent of the stored one
    own.value = 9;
    EXPECT_EQ(Counter::Instance().value, 5);
    Counter::DestroyInstance();
    EXPECT_FALSE(Counter::HasInstance());
    // Asking again after the destruction makes a new object, so the value is back at 0.
    EXPECT_EQ(Counter::Instance().value, 0);
}

TEST_F(SingletonTest, MonoSingletonHostIsNamedAfterTheClassAndSurvivesSceneLoads) {
    auto* a = CoroutineHelperProbe::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "CoroutineHelperProbe");
    EXPECT_EQ(a->seenDuringAwake, nullptr);  // stored only after it was added
    Engine::SceneManager::LoadScene("Other");
    EXPECT_EQ(CoroutineHelperProbe::Instance(), a);
    EXPECT_EQ(Engine::SceneManager::PersistentScene()->rootCount(), 1u);
}

TEST_F(SingletonTest, MonoSingletonAfterDestroyIsEmptyUntilTheFrameEndsThenNew) {
    const int first = CoroutineHelperProbe::Instance()->serial;
    CoroutineHelperProbe::DestoryInstance();
    // During the rest of this frame Instance() gives null instead of making a second host, so
    // callers must be ready for null.
    EXPECT_EQ(CoroutineHelperProbe::Instance(), nullptr);
    Engine::Runtime::Frame();
    auto* b = CoroutineHelperProbe::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->serial, first);
}

TEST_F(SingletonTest, MonoSingletonHostDestroyedElsewhereIsRemade) {
    auto* a = CoroutineHelperProbe::Instance();
    // Bypasses the singleton's own destroy call, so Instance() has to notice for itself that the
    // stored component is dead.
    Engine::Object::DestroyImmediate(a->gameObject());
    auto* b = CoroutineHelperProbe::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsAlive());
}

TEST_F(SingletonTest, LazySingletonConstructsOnceAcrossThreads) {
    std::vector<std::thread> threads;
    // Sized before the threads start: each writes only its own element, so no lock is needed, and
    // the joins come before the reads.
    std::vector<Clocky*> seen(8);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Clocky::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Clocky::constructed, 1);
    for (auto* s : seen) EXPECT_EQ(s, seen[0]);
}

// The default constructor stays private here, so only the public copy constructor can make the
// trait fail.
class CopyOpen : public LazySingleton<CopyOpen> {
    DRELK_LAZY_SINGLETON(CopyOpen)
    CopyOpen() = default;

  public:
    CopyOpen(const CopyOpen&) : LazySingleton() {}
};

// Instance() of these does not compile; the trait it asserts tells why.
TEST(LazySingletonTraitTest, AnAccessibleConstructorCannotBeASingleton) {
    // These are checked while compiling; at run time the test has nothing left to do.
    static_assert(!LazySingletonEnforceable<Open>, "a public default constructor");
    static_assert(!LazySingletonEnforceable<CopyOpen>, "a public copy constructor");
    static_assert(LazySingletonEnforceable<Clocky>, "private constructor, no copies");
    SUCCEED();
}
