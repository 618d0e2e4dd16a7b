/*
 * Restarts two tweens whenever the object is enabled. The image's alpha rises from 0 to 1 in half
 * a second, while the height settles from 1.1 to 1 with an elastic ease after a 0.2 second delay.
 * OnEnable first stops the earlier scale tween and coroutine, and Bounce the earlier fade, so runs
 * don't pile up.
 */
#include "ui/effects/VineBounce.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

void VineBounce::OnEnable() {
    Engine::Tween::KillTarget(transform());
    StopAllCoroutines();
    StartCoroutine(Bounce());
}

Engine::Coroutine VineBounce::Bounce() {
    if (auto* image = GetComponent<Engine::Image>()) {
        image->SetColor({1, 1, 1, 0});
        Engine::Tween::KillTarget(image);
        // The tween calls these lambdas on later frames, when the image may be gone, so they hold
        // a Ref and test it before use.
        Engine::Ref<Engine::Image> img(image);
        Engine::Tween::To([img] { return img ? img->color().a : 0.0f; },
                          [img](float a) {
                              if (!img) return;
                              Engine::Color c = img->color();
                              c.a = a;
                              img->SetColor(c);
                          },
                          1.0f, 0.5f)
            .SetTarget(image);
    }
    transform()->SetLocalScale({1, 1.1f, 1});
    Engine::Tweens::Scale(transform(), Engine::Vector3(1, 1, 1), 1.2f)
        .SetDelay(0.2f)
        .SetEase(Engine::Ease::OutElastic);
    co_await Engine::NextFrame();
}

}  // namespace DrelkGame
