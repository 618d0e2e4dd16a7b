/*
 * Checks how ObjectPool and ListPool hand out, take back and count objects. Released objects go on
 * a stack, so the newest comes back first, and an object is created only when that stack is empty.
 * The active count is derived as created minus idle rather than tracked per object. ListPool adds
 * emptying of the list and one shared pool per element type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundations/pool/ListPool.h"
#include "foundations/pool/ObjectPool.h"
#include "support/LogCapture.h"

using namespace DrelkGame;

namespace {

struct Thing {
    int uses = 0;
};

using TestSupport::ErrorLog;

// Compared with the logged text, so a change of wording in the pool must be repeated here.
const char* kRepeat = "Internal error. Trying to destroy object that is already released to pool.";

}  // namespace

TEST(FoundationObjectPoolTest, ReusesReleasedObjectsLastInFirstOut) {
    ObjectPool<Thing> pool;
    auto a = pool.Get();
    EXPECT_EQ(pool.CreatedCount(), 1);
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_EQ(pool.ActiveCount(), 1);

    auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.IdleCount(), 2);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.CreatedCount(), 2);
}

TEST(FoundationObjectPoolTest, CallbacksRunOncePerCallAndReleaseRunsBeforeStoring) {
    // The release callback needs the pool before its constructor has finished, so it goes through
    // this pointer, which must be set before the first Release.
    ObjectPool<Thing>* self = nullptr;
    int gets = 0;
    std::vector<int> idleSeenOnRelease;
    ObjectPool<Thing> pool(
        [&](Thing& t) {
            ++gets;
            ++t.uses;
        },
        [&](Thing&) { idleSeenOnRelease.push_back(self->IdleCount()); });
    self = &pool;

    auto fresh = pool.Get();
    pool.Release(fresh);
    auto reused = pool.Get();
    EXPECT_EQ(reused, fresh);
    EXPECT_EQ(gets, 2);
    EXPECT_EQ(reused->uses, 2);
    // Zero idle objects during the callback proves that the object was not yet on the stack.
    EXPECT_EQ(idleSeenOnRelease, std::vector<int>{0});
}

TEST(FoundationObjectPoolTest, RepeatedReleaseIsReportedAndNeverStoredTwice) {
    ErrorLog log;
    int released = 0;
    ObjectPool<Thing> pool(nullptr, [&](Thing&) { ++released; });
    auto a = pool.Get();
    auto b = pool.Get();

    pool.Release(a);
    pool.Release(a);  // on top of the stack
    EXPECT_EQ(log.Count(kRepeat), 1);
    pool.Release(b);
    // Now b lies on top, so comparing with the top alone would miss this one; the pool has to look
    // through the whole stack.
    pool.Release(a);  // below the top
    EXPECT_EQ(log.Count(kRepeat), 2);
    // Four calls but two callbacks: a refused release does not run the callback.
    EXPECT_EQ(released, 2);
    EXPECT_EQ(pool.IdleCount(), 2);

    // Two callers get two different objects.
    auto first = pool.Get();
    auto second = pool.Get();
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.CreatedCount(), 2);
}

TEST(FoundationObjectPoolTest, ForeignObjectsAreTakenAndEmptyOnesRefused) {
    ErrorLog log;
    ObjectPool<Thing> pool;
    auto foreign = std::make_shared<Thing>();
    pool.Release(foreign);
    // Created 0 minus idle 1 gives -1.
    EXPECT_EQ(pool.ActiveCount(), -1);  // the pool never created it
    EXPECT_EQ(pool.Get(), foreign);
    EXPECT_EQ(pool.CreatedCount(), 0);

    pool.Release(nullptr);
    EXPECT_EQ(pool.IdleCount(), 0);
    // The one line comes from the null release; taking the foreign object logged nothing.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_NE(pool.Get(), nullptr);
}

TEST(ListPoolTest, ReleasedListComesBackEmptyWithItsStorage) {
    auto list = ListPool<int>::Get();
    EXPECT_TRUE(list->empty());
    list->assign({1, 2, 3, 4, 5});
    size_t capacity = list->capacity();
    // Kept for comparison only, because the moved shared pointer no longer holds the list.
    std::vector<int>* raw = list.get();
    ListPool<int>::Release(std::move(list));

    auto again = ListPool<int>::Get();
    EXPECT_EQ(again.get(), raw);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity);
    // Element types have separate pools.
    auto strings = ListPool<std::string>::Get();
    EXPECT_TRUE(strings->empty());
    ListPool<std::string>::Release(strings);
    ListPool<int>::Release(again);
}
