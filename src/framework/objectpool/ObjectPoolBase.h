#pragma once
// The type-free part of an object pool. A single-spawn pool hands each object to one user at a
// time; a multi-spawn pool shares it. Unused objects are released (their targets freed) when the
// pool holds more than its capacity, when they have been unused for the expire time (checked
// every auto-release interval of real time), or on request. Locked objects, objects of higher
// priority and objects that refuse (CustomCanReleaseFlag) are kept; among the rest the lowest
// priority and the longest unused go first.
#include <cfloat>
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/objectpool/ObjectBase.h"

namespace Framework {

struct ObjectInfo {
    std::string name;
    bool locked = false;
    bool customCanRelease = true;
    int priority = 0;
    double lastUseTime = 0.0;
    int spawnCount = 0;
};

class ObjectPoolBase {
  public:
    static constexpr int kDefaultCapacity = INT_MAX;
    static constexpr float kDefaultExpireTime = FLT_MAX;  // never expires

    ObjectPoolBase(std::type_index objectType, std::string name, bool allowMultiSpawn,
                   float autoReleaseInterval, int capacity, float expireTime, int priority);
    virtual ~ObjectPoolBase();
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

    const std::string& Name() const { return m_Name; }
    std::type_index ObjectType() const { return m_ObjectType; }
    bool AllowMultiSpawn() const { return m_AllowMultiSpawn; }
    int Count() const { return static_cast<int>(m_Objects.size()); }
    // Unused, unlocked objects that do not refuse.
    int CanReleaseCount() const;
    float AutoReleaseInterval() const { return m_AutoReleaseInterval; }
    void SetAutoReleaseInterval(float seconds) { m_AutoReleaseInterval = seconds; }
    int Capacity() const { return m_Capacity; }
    // Shrinking releases at once.
    void SetCapacity(int capacity);
    float ExpireTime() const { return m_ExpireTime; }
    void SetExpireTime(float seconds);
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    // Releases down to the capacity, and every expired unused object.
    void Release();
    // Releases up to `toReleaseCount` unused objects, plus every expired one.
    void Release(int toReleaseCount);
    void ReleaseAllUnused();
    // Releases one unused object by its target; false when it is in use, locked or unknown.
    bool ReleaseObject(const void* target);
    bool SetLocked(const void* target, bool locked);
    bool SetPriority(const void* target, int priority);
    bool IsInUse(const void* target) const;
    std::vector<ObjectInfo> GetAllObjectInfos() const;

    void Update(float elapsed, float realElapsed);
    // Releases every object, in use or not (isShutdown true).
    void Shutdown();

  protected:
    void RegisterObject(std::unique_ptr<ObjectBase> obj, bool spawned);
    bool CanSpawnObject(std::string_view name) const;
    ObjectBase* SpawnObject(std::string_view name);
    bool UnspawnObject(const void* target);

  private:
    struct Slot {
        std::unique_ptr<ObjectBase> obj;
        int spawnCount = 0;
    };
    bool Releasable(const Slot& s) const;
    bool Expired(const Slot& s, double now) const;
    Slot* FindByTarget(const void* target);
    const Slot* FindByTarget(const void* target) const;
    void Free(size_t index, bool isShutdown);

    std::type_index m_ObjectType;
    std::string m_Name;
    bool m_AllowMultiSpawn;
    float m_AutoReleaseInterval;
    int m_Capacity;
    float m_ExpireTime;
    int m_Priority;
    float m_AutoReleaseTime = 0.0f;
    std::vector<Slot> m_Objects;
};

}  // namespace Framework
