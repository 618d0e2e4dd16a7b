#pragma once
// Object pools by object type and name. Every pool is updated (auto-release) each frame and shut
// down with the component. The auto-release interval of a new pool is its expire time.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/core/FrameworkComponent.h"
#include "framework/objectpool/ObjectPool.h"

namespace Framework {

class ObjectPoolComponent : public FrameworkComponent {
  public:
    template <class T>
    ObjectPool<T>* CreateSingleSpawnObjectPool(const std::string& name = {},
                                               int capacity = ObjectPoolBase::kDefaultCapacity,
                                               float expireTime = ObjectPoolBase::kDefaultExpireTime,
                                               int priority = 0) {
        return Create<T>(name, false, capacity, expireTime, priority);
    }
    template <class T>
    ObjectPool<T>* CreateMultiSpawnObjectPool(const std::string& name = {},
                                              int capacity = ObjectPoolBase::kDefaultCapacity,
                                              float expireTime = ObjectPoolBase::kDefaultExpireTime,
                                              int priority = 0) {
        return Create<T>(name, true, capacity, expireTime, priority);
    }
    template <class T>
    ObjectPool<T>* GetObjectPool(const std::string& name = {}) const {
        return static_cast<ObjectPool<T>*>(GetObjectPool(typeid(T), name));
    }
    ObjectPoolBase* GetObjectPool(std::type_index type, const std::string& name = {}) const;
    template <class T>
    bool HasObjectPool(const std::string& name = {}) const {
        return GetObjectPool(typeid(T), name) != nullptr;
    }
    template <class T>
    bool DestroyObjectPool(const std::string& name = {}) {
        return DestroyObjectPool(GetObjectPool(typeid(T), name));
    }
    // Shuts the pool down (every object released) and forgets it.
    bool DestroyObjectPool(ObjectPoolBase* pool);
    int Count() const { return static_cast<int>(m_Pools.size()); }
    // In creation order, or by pool priority (highest first) when asked.
    std::vector<ObjectPoolBase*> GetAllObjectPools(bool sortByPriority = false) const;

    // Release / ReleaseAllUnused on every pool, highest pool priority first.
    void Release();
    void ReleaseAllUnused();

    void Update() override;
    void OnDestroy() override;

  private:
    template <class T>
    ObjectPool<T>* Create(const std::string& name, bool multi, int capacity, float expireTime, int priority) {
        if (GetObjectPool(typeid(T), name)) {
            LogDuplicate(name);
            return nullptr;
        }
        auto pool = std::make_unique<ObjectPool<T>>(name, multi, expireTime, capacity, expireTime, priority);
        ObjectPool<T>* raw = pool.get();
        m_Pools.push_back(std::move(pool));
        return raw;
    }
    void LogDuplicate(const std::string& name) const;

    std::vector<std::unique_ptr<ObjectPoolBase>> m_Pools;
};

}  // namespace Framework
