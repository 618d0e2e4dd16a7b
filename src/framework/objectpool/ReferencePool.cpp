/*
 * Keeps one collection per concrete type in a process-wide map, with a single mutex guarding all
 * of it. Acquire takes the most recently returned object or has the factory make one, and Release
 * files the object under its dynamic type. The vector owns the kept objects, while the set mirrors
 * their addresses for a quick duplicate check, so the two must change together.
 */
#include "framework/objectpool/ReferencePool.h"

#include <map>
#include <memory>
#include <mutex>
#include <unordered_set>

#include "engine/log/Log.h"
#include "framework/core/TypeName.h"

namespace Framework {

namespace {

struct Collection {
    std::string typeName;
    std::vector<std::unique_ptr<IReference>> unused;
    std::unordered_set<const IReference*> unusedSet;  // catches double release
    ReferencePoolInfo counts;
};

struct Pools {
    std::mutex mutex;
    std::map<std::type_index, Collection> byType;
};

Pools& P() {
    // Built on first use, so static initialisers elsewhere can already use the pool.
    static Pools p;
    return p;
}

// Creates the collection on first sight of a type; the caller must hold the mutex.
Collection& Get(const std::type_info& type) {
    auto [it, added] = P().byType.try_emplace(std::type_index(type));
    if (added) it->second.typeName = ShortTypeName(type);
    return it->second;
}

ReferencePoolInfo Snapshot(const Collection& c) {
    ReferencePoolInfo info = c.counts;
    info.typeName = c.typeName;
    info.unusedCount = static_cast<int>(c.unused.size());
    return info;
}

}  // namespace

IReference* ReferencePool::Acquire(const std::type_info& type, Factory factory) {
    std::lock_guard lock(P().mutex);
    Collection& c = Get(type);
    ++c.counts.acquireCount;
    ++c.counts.usingCount;
    if (!c.unused.empty()) {
        IReference* r = c.unused.back().release();
        c.unused.pop_back();
        c.unusedSet.erase(r);
        return r;
    }
    ++c.counts.addCount;
    // Runs with the mutex held, so a constructor of T must not call back into the pool. The same
    // holds for Add.
    return factory();
}

void ReferencePool::Release(IReference* reference) {
    if (!reference) {
        Engine::Log::Error("reference pool: cannot release nothing");
        return;
    }
    // Done before locking: Clear may itself release nested references, and the mutex is not
    // recursive.
    reference->Clear();
    std::lock_guard lock(P().mutex);
    Collection& c = Get(typeid(*reference));
    if (c.unusedSet.count(reference)) {
        Engine::Log::Error(Engine::Str("reference pool: ", c.typeName, " released twice; ignored"));
        return;
    }
    ++c.counts.releaseCount;
    // After ClearAll an object still in use returns to a fresh collection whose count is 0; the
    // test keeps it from going to -1.
    if (c.counts.usingCount > 0) --c.counts.usingCount;
    c.unused.emplace_back(reference);
    c.unusedSet.insert(reference);
}

void ReferencePool::Add(const std::type_info& type, Factory factory, int count) {
    std::lock_guard lock(P().mutex);
    Collection& c = Get(type);
    for (int i = 0; i < count; ++i) {
        IReference* r = factory();
        c.unused.emplace_back(r);
        c.unusedSet.insert(r);
        ++c.counts.addCount;
    }
}

void ReferencePool::Remove(const std::type_info& type, int count) {
    std::lock_guard lock(P().mutex);
    Collection& c = Get(type);
    while (!c.unused.empty() && count != 0) {
        // The address must leave the set before the object is deleted, or a new object at the same
        // address would be taken for a double release.
        c.unusedSet.erase(c.unused.back().get());
        c.unused.pop_back();
        ++c.counts.removeCount;
        // Only positive counts run down. With 5 kept, 3 leaves 2, while -1 never reaches 0 and so
        // empties the list.
        if (count > 0) --count;
    }
}

ReferencePoolInfo ReferencePool::Info(const std::type_info& type) {
    std::lock_guard lock(P().mutex);
    // Uses find rather than Get, so asking about an unknown type does not add an entry and
    // TypeCount stays the same.
    auto it = P().byType.find(std::type_index(type));
    if (it == P().byType.end()) return {ShortTypeName(type)};
    return Snapshot(it->second);
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllInfos() {
    std::lock_guard lock(P().mutex);
    std::vector<ReferencePoolInfo> out;
    for (auto& [type, c] : P().byType) out.push_back(Snapshot(c));
    return out;
}

void ReferencePool::ClearAll() {
    std::lock_guard lock(P().mutex);
    P().byType.clear();
}

int ReferencePool::TypeCount() {
    std::lock_guard lock(P().mutex);
    return static_cast<int>(P().byType.size());
}

}  // namespace Framework
