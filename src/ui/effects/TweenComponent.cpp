/*
 * Reads the shared settings and applies them to each new tween, which is then stored so that Stop
 * can kill it.
 */
#include "ui/effects/TweenComponent.h"

#include "engine/core/FieldVisitor.h"

namespace DrelkGame {

void TweenComponent::ReflectCommon(Engine::FieldVisitor& v) {
    v.Field("duration", duration);
    v.Enum("ease", ease);
    v.Enum("loopType", loopType);
    v.Field("loops", loops);
}

void TweenComponent::Keep(Engine::Tween tween) {
    tween.SetLoops(loops, loopType).SetEase(ease);
    m_Tween = tween;
}

}  // namespace DrelkGame
