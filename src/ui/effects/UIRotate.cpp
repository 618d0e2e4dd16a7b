/*
 * Adds speed times the frame time to the local z angle in every Update, so the rate does not
 * depend on frame rate: 360 degrees a second over 0.02 seconds adds 7.2.
 */
#include "ui/effects/UIRotate.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void UIRotate::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("speed", speed);
}

void UIRotate::Update() {
    Engine::Vector3 e = transform()->localEulerAngles();
    e.z += speed * Engine::Time::deltaTime();
    transform()->SetLocalEulerAngles(e);
}

}  // namespace DrelkGame
