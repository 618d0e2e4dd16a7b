/*
 * Moves copies of one template between the Free and Used lists. Initialize fills Free, New takes
 * from its back or makes a copy, and Delete returns copies there, so the latest one returned is
 * reused first. The manager pointer is only handed on to the hooks.
 */
#include "foundations/pool/PrefabPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace DrelkGame {

std::string PrefabPool::ToString() const {
    std::string name = PrefabSource ? PrefabSource->gameObject()->name() : std::string();
    return name + " T" + std::to_string(TotalCount()) + "-U" + std::to_string(UsedCount()) + ":F" +
           std::to_string(FreeCount());
}

PoolPrefabBase* PrefabPool::MakeCopy(Engine::Transform* parent, PrefabPoolManager* ppm) {
    PoolPrefabBase* copy = Engine::Instantiate(PrefabSource.get());
    if (!copy) return nullptr;
    // Passing true keeps the copy's world placement under the new parent.
    copy->transform()->SetParent(parent, true);
    copy->OnInit(ppm);
    return copy;
}

bool PrefabPool::Initialize(PoolPrefabBase* ppb, int32_t count, Engine::Transform* root,
                            PrefabPoolManager* ppm, bool keepAsPrefabSource) {
    PrefabSource = ppb;
    if (!PrefabSource) return false;
    Free.clear();
    Used.clear();
    // A copy that could not be made is skipped, so Free can end up shorter than count; a count of
    // 0 or less makes none.
    for (int32_t i = 0; i < count; ++i)
        if (PoolPrefabBase* copy = MakeCopy(root, ppm)) Free.emplace_back(copy);
    if (keepAsPrefabSource) PrefabSource->transform()->SetParent(root, true);
    return true;
}

bool PrefabPool::Initialize(Engine::Transform* root, PrefabPoolManager* ppm, bool keepAsPrefabSource) {
    return Initialize(PrefabSource.get(), Count, root, ppm, keepAsPrefabSource);
}

PoolPrefabBase* PrefabPool::New(PrefabPoolManager* ppm, Engine::Transform* copyParent) {
    Engine::Ref<PoolPrefabBase> inst;
    if (Free.empty()) {
        if (!PrefabSource) throw std::runtime_error("Pool PrefabSource is null");
        inst = MakeCopy(copyParent, ppm);
    } else {
        inst = Free.back();
        Free.pop_back();
    }
    // A destroyed free copy has already left Free here, so the next New moves on to another entry.
    if (!inst) throw std::runtime_error("Pool instance is null: " + ToString());
    Used.push_back(inst);
    inst->OnSpawn(ppm);
    return inst.get();
}

void PrefabPool::Delete(PoolPrefabBase* inst, PrefabPoolManager* ppm, Engine::Transform* root) {
    if (!(inst && inst->IsAlive())) return;
    Engine::Ref<PoolPrefabBase> ref(inst);
    // Checked before OnDeSpawn, so a repeated Delete neither runs the hook again nor adds a second
    // entry.
    if (std::find(Free.begin(), Free.end(), ref) != Free.end()) {
        Engine::Log::Warning(Engine::Str("pool ", ToString(), ": '", inst->gameObject()->name(),
                                         "' is back in the pool already"));
        return;
    }
    inst->OnDeSpawn(ppm);
    Free.push_back(ref);
    // A copy missing from Used is still accepted into Free, which raises TotalCount by one.
    if (auto it = std::find(Used.begin(), Used.end(), ref); it != Used.end()) Used.erase(it);
    inst->transform()->SetParent(root, true);
}

// The template stays bound, so New can still make copies on demand afterwards.
void PrefabPool::Purge() {
    for (auto& inst : Free)
        if (inst) Engine::Object::Destroy(inst->gameObject());
    Free.clear();
}

}  // namespace DrelkGame
