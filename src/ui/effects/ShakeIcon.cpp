/*
 * Brings the icon to scale 1 in 0.2 s, then leaves the endless pulse to a separate tween.
 */
#include "ui/effects/ShakeIcon.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void ShakeIcon::Start() {
    Engine::Sequence seq = Engine::Sequence::Create();
    seq.Append(Engine::Tweens::Scale(transform(), 1.0f, 0.2f));
    seq.AppendCallback([t = Engine::Ref<Engine::Transform>(transform())] {
        // Runs 0.2 s after Start, when the transform may be gone, hence the Ref.
        if (t) Engine::Tweens::Scale(t.get(), 0.93f, 0.6f).SetLoops(-1, Engine::LoopType::Yoyo);
    });
}

}  // namespace DrelkGame
