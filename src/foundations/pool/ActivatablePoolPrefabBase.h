#pragma once
// A pooled object that is hidden while in the pool: made inactive, shown when handed out, hidden
// again when taken back.
#include "engine/core/Object.h"
#include "foundations/pool/PoolPrefabBase.h"

namespace Engine {
class Transform;
}

namespace DrelkGame {

class ActivatablePoolPrefabBase : public PoolPrefabBase {
  public:
    Engine::Transform* CachedTransform() const { return m_CachedTransform.get(); }

    void OnInit(PrefabPoolManager* ppm) override;
    void OnSpawn(PrefabPoolManager* ppm) override;
    void OnDeSpawn(PrefabPoolManager* ppm) override;

  protected:
    ActivatablePoolPrefabBase() { PoolCount = 1; }

  private:
    Engine::Ref<Engine::Transform> m_CachedTransform;
};

}  // namespace DrelkGame
