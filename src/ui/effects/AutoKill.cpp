/*
 * Adds up frame time and destroys the whole object, not just this component, at the limit.
 */
#include "ui/effects/AutoKill.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void AutoKill::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("accTime", accTime);
    v.Field("time", time);
}

void AutoKill::Update() {
    accTime += Engine::Time::deltaTime();
    // Equality counts, so a limit of 0 destroys the object on its first update.
    if (time <= accTime) {
        accTime = 0;
        Engine::Object::Destroy(gameObject());
    }
}

}  // namespace DrelkGame
