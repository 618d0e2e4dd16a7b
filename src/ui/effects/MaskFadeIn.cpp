/*
 * Clears the image's alpha on enable, then tweens it up, leaving the red, green and blue set on
 * the image as they are.
 */
#include "ui/effects/MaskFadeIn.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

void MaskFadeIn::OnEnable() {
    auto* image = GetComponent<Engine::Image>();
    if (!image) return;
    Engine::Color c = image->color();
    // The tween starts from the alpha its getter reads, so this zero is the start of the fade.
    c.a = 0;
    image->SetColor(c);
    Engine::Ref<Engine::Image> img(image);
    Engine::Tween::To([img] { return img ? img->color().a : 0.0f; },
                      [img](float a) {
                          // The image may be destroyed while the tween is still running.
                          if (!img) return;
                          Engine::Color k = img->color();
                          k.a = a;
                          img->SetColor(k);
                      },
                      0.39f, 0.4f)
        .SetEase(Engine::Ease::InSine)
        .SetTarget(image);
}

}  // namespace DrelkGame
