#pragma once
// Base of the components that the template object pools hand out. The pools call the three hooks
// when a copy is made, handed out and taken back; they do nothing here.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class PrefabPoolManager;

class PoolPrefabBase : public Engine::MonoBehaviour {
  public:
    // The id the object is spawned and despawned under.
    int32_t AssetId = 0;  // design name
    // Read by nothing; kept because templates carry it.
    int32_t PoolCount = 1;  // design name

    virtual void OnInit(PrefabPoolManager* ppm) { (void)ppm; }
    virtual void OnSpawn(PrefabPoolManager* ppm) { (void)ppm; }
    virtual void OnDeSpawn(PrefabPoolManager* ppm) { (void)ppm; }

    void Reflect(Engine::FieldVisitor& visitor) override;

  protected:
    PoolPrefabBase() = default;
};

}  // namespace DrelkGame
