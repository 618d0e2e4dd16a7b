#pragma once
// A typed object pool (see ObjectPoolBase). The pool owns the registered objects.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "framework/objectpool/ObjectPoolBase.h"

namespace Framework {

template <class T>
class ObjectPool final : public ObjectPoolBase {
    static_assert(std::is_base_of_v<ObjectBase, T>);

  public:
    ObjectPool(std::string name, bool allowMultiSpawn, float autoReleaseInterval, int capacity,
               float expireTime, int priority)
        : ObjectPoolBase(typeid(T), std::move(name), allowMultiSpawn, autoReleaseInterval, capacity,
                         expireTime, priority) {}

    // Takes the object; `spawned` registers it as already in use.
    void Register(std::unique_ptr<T> obj, bool spawned) { RegisterObject(std::move(obj), spawned); }
    bool CanSpawn(std::string_view name = {}) const { return CanSpawnObject(name); }
    // An available object of that name, or nullptr.
    T* Spawn(std::string_view name = {}) { return static_cast<T*>(SpawnObject(name)); }
    bool Unspawn(T* obj) { return obj && UnspawnObject(obj->Target()); }
    bool Unspawn(const void* target) { return UnspawnObject(target); }
};

}  // namespace Framework
