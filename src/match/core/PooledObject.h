#pragma once
// Marks a copy made by an ObjectPool: the pool it goes back to, and whether it is in the pool now.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace DrelkGame::MatchGame::Core {

class ObjectPool;

class PooledObject : public Engine::MonoBehaviour {
  public:
    Engine::Ref<ObjectPool> pool;  // design name
    bool isInpool = false;         // design name

    bool WantsUpdates() const override { return false; }
};

}  // namespace DrelkGame::MatchGame::Core
