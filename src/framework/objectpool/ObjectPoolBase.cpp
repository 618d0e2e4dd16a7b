/*
 * Keeps the registered objects in a vector of slots, each with a spawn count, and finds them by
 * linear search: by name to spawn, by target for the rest. Spawn and unspawn move the count and
 * stamp the last use time, which the release pass reads to pick what goes. Registering or
 * unspawning over capacity, changing a limit, and the timer in Update lead to that pass. Objects
 * leave the pool through Free, which runs their Release hook.
 */
#include "framework/objectpool/ObjectPoolBase.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Framework {

namespace {
double Now() {
    return Engine::Time::realtimeSinceStartupAsDouble();
}
}  // namespace

ObjectPoolBase::ObjectPoolBase(std::type_index objectType, std::string name, bool allowMultiSpawn,
                               float autoReleaseInterval, int capacity, float expireTime, int priority)
    : m_ObjectType(objectType),
      m_Name(std::move(name)),
      m_AllowMultiSpawn(allowMultiSpawn),
      m_AutoReleaseInterval(autoReleaseInterval),
      m_Capacity(capacity < 0 ? 0 : capacity),
      m_ExpireTime(expireTime < 0 ? 0 : expireTime),
      m_Priority(priority) {}

// Does nothing more if Shutdown was called before, as the pool is then empty.
ObjectPoolBase::~ObjectPoolBase() {
    Shutdown();
}

// Growing runs the pass too: with room to spare the count asked for is negative, so only expired
// objects go.
void ObjectPoolBase::SetCapacity(int capacity) {
    if (capacity < 0) capacity = 0;
    if (capacity == m_Capacity) return;
    m_Capacity = capacity;
    Release();
}

void ObjectPoolBase::SetExpireTime(float seconds) {
    if (seconds < 0) seconds = 0;
    if (seconds == m_ExpireTime) return;
    m_ExpireTime = seconds;
    Release();
}

bool ObjectPoolBase::Releasable(const Slot& s) const {
    return s.spawnCount == 0 && !s.obj->Locked() && s.obj->CustomCanReleaseFlag();
}

// FLT_MAX turns expiry off. The small tolerance absorbs rounding in the sum of times. With an
// expire time of 0 an unused object counts as expired at once.
bool ObjectPoolBase::Expired(const Slot& s, double now) const {
    return m_ExpireTime < FLT_MAX && s.obj->LastUseTime() + m_ExpireTime <= now + 1e-9;
}

int ObjectPoolBase::CanReleaseCount() const {
    int n = 0;
    for (auto& s : m_Objects) n += Releasable(s) ? 1 : 0;
    return n;
}

ObjectPoolBase::Slot* ObjectPoolBase::FindByTarget(const void* target) {
    for (auto& s : m_Objects)
        if (s.obj->Target() == target) return &s;
    return nullptr;
}

const ObjectPoolBase::Slot* ObjectPoolBase::FindByTarget(const void* target) const {
    for (auto& s : m_Objects)
        if (s.obj->Target() == target) return &s;
    return nullptr;
}

void ObjectPoolBase::RegisterObject(std::unique_ptr<ObjectBase> obj, bool spawned) {
    if (!obj) {
        Engine::Log::Error(Engine::Str("object pool ", m_Name, ": cannot register nothing"));
        return;
    }
    // A target may be held once only, because it is the key for unspawn, lock and release. A
    // refused object is destroyed without its Release hook, as the target still belongs to the one
    // registered.
    if (FindByTarget(obj->Target())) {
        Engine::Log::Error(
            Engine::Str("object pool ", m_Name, ": target of '", obj->Name(), "' is registered already"));
        return;
    }
    obj->m_LastUseTime = Now();
    m_Objects.push_back({std::move(obj), 0});
    if (spawned) {
        m_Objects.back().spawnCount = 1;
        m_Objects.back().obj->OnSpawn();
    }
    // The newcomer is a candidate as well: with capacity 2 and both objects in use, a third
    // registered as unspawned, unlocked and willing is freed right here.
    if (Count() > m_Capacity) Release();
}

bool ObjectPoolBase::CanSpawnObject(std::string_view name) const {
    for (auto& s : m_Objects)
        if (s.obj->Name() == name && (m_AllowMultiSpawn || s.spawnCount == 0)) return true;
    return false;
}

// The first match in registration order wins, so a multi-spawn pool keeps raising the count of the
// same object. An empty name matches only objects registered with an empty name.
ObjectBase* ObjectPoolBase::SpawnObject(std::string_view name) {
    for (auto& s : m_Objects) {
        if (s.obj->Name() != name || (!m_AllowMultiSpawn && s.spawnCount > 0)) continue;
        ++s.spawnCount;
        s.obj->m_LastUseTime = Now();
        s.obj->OnSpawn();
        return s.obj.get();
    }
    return nullptr;
}

bool ObjectPoolBase::UnspawnObject(const void* target) {
    Slot* s = FindByTarget(target);
    if (!s) {
        Engine::Log::Error(
            Engine::Str("object pool ", m_Name, ": cannot unspawn an object it does not hold"));
        return false;
    }
    if (s->spawnCount == 0) {
        Engine::Log::Error(Engine::Str("object pool ", m_Name, ": '", s->obj->Name(), "' is not spawned"));
        return false;
    }
    --s->spawnCount;
    s->obj->m_LastUseTime = Now();
    s->obj->OnUnspawn();
    // This may free the very object just returned, so the slot pointer must not be used
    // afterwards.
    if (Count() > m_Capacity && s->spawnCount == 0) Release();
    return true;
}

bool ObjectPoolBase::SetLocked(const void* target, bool locked) {
    Slot* s = FindByTarget(target);
    if (s) s->obj->SetLocked(locked);
    return s != nullptr;
}

bool ObjectPoolBase::SetPriority(const void* target, int priority) {
    Slot* s = FindByTarget(target);
    if (s) s->obj->SetPriority(priority);
    return s != nullptr;
}

bool ObjectPoolBase::IsInUse(const void* target) const {
    const Slot* s = FindByTarget(target);
    return s && s->spawnCount > 0;
}

// The object leaves the vector before its hook runs, so the hook finds the pool without it. If the
// hook throws a std::exception, the object is still destroyed on return.
void ObjectPoolBase::Free(size_t index, bool isShutdown) {
    std::unique_ptr<ObjectBase> obj = std::move(m_Objects[index].obj);
    m_Objects.erase(m_Objects.begin() + static_cast<std::ptrdiff_t>(index));
    try {
        obj->Release(isShutdown);
    } catch (const std::exception& e) {
        Engine::Log::Error(
            Engine::Str("object pool ", m_Name, ": releasing '", obj->Name(), "' failed: ", e.what()));
    }
}

bool ObjectPoolBase::ReleaseObject(const void* target) {
    for (size_t i = 0; i < m_Objects.size(); ++i) {
        if (m_Objects[i].obj->Target() != target) continue;
        if (!Releasable(m_Objects[i])) return false;
        Free(i, false);
        return true;
    }
    return false;
}

void ObjectPoolBase::Release() {
    // Neither number is negative, so the difference cannot overflow, even with the default
    // capacity of INT_MAX.
    Release(Count() - m_Capacity);
}

void ObjectPoolBase::Release(int toReleaseCount) {
    double now = Now();
    // Targets are collected first and freed last, because erasing a slot shifts the others and
    // would spoil both the loop and the pointers in rest.
    std::vector<const void*> chosen;
    std::vector<const Slot*> rest;
    for (auto& s : m_Objects) {
        if (!Releasable(s)) continue;
        if (Expired(s, now))
            chosen.push_back(s.obj->Target());
        else
            rest.push_back(&s);
    }
    // Expired objects count towards the request: with 10 objects, capacity 7 and 2 expired, 3 are
    // asked for and 1 more is taken from rest.
    int more = toReleaseCount - static_cast<int>(chosen.size());
    if (more > 0) {
        std::stable_sort(rest.begin(), rest.end(), [](const Slot* a, const Slot* b) {
            if (a->obj->Priority() != b->obj->Priority()) return a->obj->Priority() < b->obj->Priority();
            return a->obj->LastUseTime() < b->obj->LastUseTime();
        });
        for (int i = 0; i < more && i < static_cast<int>(rest.size()); ++i)
            chosen.push_back(rest[i]->obj->Target());
    }
    // ReleaseObject looks each target up again and repeats the check, so one that an earlier
    // Release hook put to use or locked is kept.
    for (const void* target : chosen) ReleaseObject(target);
}

void ObjectPoolBase::ReleaseAllUnused() {
    std::vector<const void*> chosen;
    for (auto& s : m_Objects)
        if (Releasable(s)) chosen.push_back(s.obj->Target());
    for (const void* target : chosen) ReleaseObject(target);
}

std::vector<ObjectInfo> ObjectPoolBase::GetAllObjectInfos() const {
    std::vector<ObjectInfo> out;
    for (auto& s : m_Objects)
        out.push_back({s.obj->Name(), s.obj->Locked(), s.obj->CustomCanReleaseFlag(), s.obj->Priority(),
                       s.obj->LastUseTime(), s.spawnCount});
    return out;
}

// The timer restarts from zero and drops the overshoot, so passes are at least one interval apart.
// An interval of 0 gives a pass on each update.
void ObjectPoolBase::Update(float /*elapsed*/, float realElapsed) {
    m_AutoReleaseTime += realElapsed;
    if (m_AutoReleaseTime < m_AutoReleaseInterval) return;
    m_AutoReleaseTime = 0.0f;
    Release();
}

// Locks, spawn counts and refusals are not consulted. Freeing from the back spares the vector from
// shifting its slots.
void ObjectPoolBase::Shutdown() {
    while (!m_Objects.empty()) Free(m_Objects.size() - 1, true);
}

}  // namespace Framework
