/*
 * Adds the two pool fields to those the engine base class reports to a visitor.
 */
#include "foundations/pool/PoolPrefabBase.h"

#include "engine/core/FieldVisitor.h"

namespace DrelkGame {

void PoolPrefabBase::Reflect(Engine::FieldVisitor& visitor) {
    Engine::MonoBehaviour::Reflect(visitor);
    visitor.Field("AssetId", AssetId);
    visitor.Field("PoolCount", PoolCount);
}

}  // namespace DrelkGame
