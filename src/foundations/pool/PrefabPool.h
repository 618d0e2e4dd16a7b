#pragma once
// Pre-made copies of one template object. Free copies wait inactive under a root; New hands out
// the last free one (or makes another when none is free), Delete takes one back. A copy is in at
// most one of the two lists, once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundations/pool/PoolPrefabBase.h"

namespace Engine {
class Transform;
}

namespace DrelkGame {

class PrefabPoolManager;

class PrefabPool {
  public:
    // design names
    Engine::Ref<PoolPrefabBase> PrefabSource;
    int32_t Count = 10;
    std::vector<Engine::Ref<PoolPrefabBase>> Free;
    std::vector<Engine::Ref<PoolPrefabBase>> Used;

    int32_t FreeCount() const { return static_cast<int32_t>(Free.size()); }
    int32_t UsedCount() const { return static_cast<int32_t>(Used.size()); }
    int32_t TotalCount() const { return UsedCount() + FreeCount(); }
    // "{template name} T{total}-U{used}:F{free}"
    std::string ToString() const;

    // Makes `count` copies of `ppb` under `root`, each given OnInit; with `keepAsPrefabSource`
    // the template itself moves under `root` too. False without a template.
    bool Initialize(PoolPrefabBase* ppb, int32_t count, Engine::Transform* root, PrefabPoolManager* ppm,
                    bool keepAsPrefabSource);
    bool Initialize(Engine::Transform* root, PrefabPoolManager* ppm, bool keepAsPrefabSource);
    // Throws std::runtime_error "Pool PrefabSource is null" when it must make a copy without a
    // template, and "Pool instance is null: ..." when the free copy it took was destroyed. A copy
    // made on demand goes under `copyParent` (the manager's parent: one level above the manager).
    PoolPrefabBase* New(PrefabPoolManager* ppm, Engine::Transform* copyParent);
    // OnDeSpawn, then back to the free copies under `root`. A copy that is free already is left
    // alone (with a warning), so it can never be handed out twice.
    void Delete(PoolPrefabBase* inst, PrefabPoolManager* ppm, Engine::Transform* root);
    // Destroys the free copies; copies handed out are untouched.
    void Purge();

  private:
    PoolPrefabBase* MakeCopy(Engine::Transform* parent, PrefabPoolManager* ppm);
};

}  // namespace DrelkGame
