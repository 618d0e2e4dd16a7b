/*
 * Switches the object's active state in the pool hooks; OnInit also stores the transform, so
 * CachedTransform is unset until then.
 */
#include "foundations/pool/ActivatablePoolPrefabBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace DrelkGame {

void ActivatablePoolPrefabBase::OnInit(PrefabPoolManager*) {
    gameObject()->SetActive(false);
    m_CachedTransform = transform();
}

void ActivatablePoolPrefabBase::OnSpawn(PrefabPoolManager*) {
    gameObject()->SetActive(true);
}

void ActivatablePoolPrefabBase::OnDeSpawn(PrefabPoolManager*) {
    gameObject()->SetActive(false);
}

}  // namespace DrelkGame
