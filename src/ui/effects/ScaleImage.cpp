/*
 * Resets the scale to zero on enable, waits a second, then runs BubbleTipAnim, which pops the tip
 * in and hands over to an endless pulse.
 */
#include "ui/effects/ScaleImage.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void ScaleImage::OnEnable() {
    // A pulse still running from an earlier showing would overwrite the zero scale.
    Engine::Tween::KillTarget(transform());
    transform()->SetLocalScale({0, 0, 0});
    Engine::Ref<ScaleImage> self(this);
    Invoke(
        [self] {
            if (self) self->BubbleTipAnim();
        },
        1.0f);
}

void ScaleImage::BubbleTipAnim() {
    Engine::Sequence seq = Engine::Sequence::Create();
    seq.Append(Engine::Tweens::Scale(transform(), 1.0f, 0.2f));
    // The pulse starts from a callback so that it begins at the full scale the pop has reached.
    // Yoyo takes 0.6 seconds each way, 1.2 for a whole pulse.
    seq.AppendCallback([t = Engine::Ref<Engine::Transform>(transform())] {
        if (t) Engine::Tweens::Scale(t.get(), 0.93f, 0.6f).SetLoops(-1, Engine::LoopType::Yoyo);
    });
}

}  // namespace DrelkGame
