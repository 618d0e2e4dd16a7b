/*
 * Finds, lists, ticks and tears down pools that sit in one owning vector in creation order. A pool
 * is identified by object type and name together, so lookup is a linear scan. Callers get raw
 * pointers, valid until the pool is destroyed.
 */
#include "framework/objectpool/ObjectPoolComponent.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Framework {

ObjectPoolBase* ObjectPoolComponent::GetObjectPool(std::type_index type, const std::string& name) const {
    for (auto& p : m_Pools)
        if (p->ObjectType() == type && p->Name() == name) return p.get();
    return nullptr;
}

void ObjectPoolComponent::LogDuplicate(const std::string& name) const {
    Engine::Log::Error(Engine::Str("object pool '", name, "' exists already for this object type"));
}

bool ObjectPoolComponent::DestroyObjectPool(ObjectPoolBase* pool) {
    for (auto it = m_Pools.begin(); it != m_Pools.end(); ++it) {
        if (it->get() != pool) continue;
        // Ownership leaves the list before Shutdown runs, so a lookup made during the shutdown no
        // longer finds this pool.
        std::unique_ptr<ObjectPoolBase> owned = std::move(*it);
        m_Pools.erase(it);
        owned->Shutdown();
        return true;
    }
    return false;
}

std::vector<ObjectPoolBase*> ObjectPoolComponent::GetAllObjectPools(bool sortByPriority) const {
    std::vector<ObjectPoolBase*> out;
    for (auto& p : m_Pools) out.push_back(p.get());
    if (sortByPriority)
        std::stable_sort(out.begin(), out.end(),
                         [](auto* a, auto* b) { return a->Priority() > b->Priority(); });
    return out;
}

void ObjectPoolComponent::Release() {
    for (ObjectPoolBase* p : GetAllObjectPools(true)) p->Release();
}

void ObjectPoolComponent::ReleaseAllUnused() {
    for (ObjectPoolBase* p : GetAllObjectPools(true)) p->ReleaseAllUnused();
}

void ObjectPoolComponent::Update() {
    float elapsed = Engine::Time::deltaTime(), real = Engine::Time::unscaledDeltaTime();
    for (auto& p : m_Pools) p->Update(elapsed, real);
}

void ObjectPoolComponent::OnDestroy() {
    // The member list is already empty while the pools shut down, in creation order.
    auto pools = std::move(m_Pools);
    m_Pools.clear();
    for (auto& p : pools) p->Shutdown();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
