/*
 * Start builds two endless sequences: one scales the object up and back, the other fades the light
 * image to 0 and then to 0.1. Both have two half-second steps, so they keep the same one-second
 * period. Without a "Light" child that has an Image, only the scale pulse runs.
 */
#include "ui/input/BreathingButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

void BreathingButton::Start() {
    // Ends whatever these handles already run, so a repeated call doesn't leave two sequences
    // driving one scale.
    scaleSequence.Kill();
    lightSequence.Kill();
    scaleSequence = Engine::Sequence::Create();
    scaleSequence.Append(Engine::Tweens::Scale(transform(), 1.15f, 0.5f).SetEase(Engine::Ease::OutCubic));
    scaleSequence.Append(Engine::Tweens::Scale(transform(), 1.0f, 0.5f).SetEase(Engine::Ease::OutCubic));
    // Restart goes straight back to the beginning. The second step ends at 1, so a button resting
    // at scale 1 shows no jump.
    scaleSequence.SetLoops(-1, Engine::LoopType::Restart);
    scaleSequence.SetTarget(transform());
    Engine::Transform* light = transform()->Find("Light");
    auto* image = light ? light->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (!image) return;
    Engine::Ref<Engine::Image> img(image);
    // Makes one alpha step to the given value. The callbacks test the Ref because the endless loop
    // can outlast the image.
    auto fade = [img](float to) {
        return Engine::Tween::To([img] { return img ? img->color().a : 0.0f; },
                                 [img](float a) {
                                     if (!img) return;
                                     Engine::Color c = img->color();
                                     c.a = a;
                                     img->SetColor(c);
                                 },
                                 to, 0.5f)
            .SetEase(Engine::Ease::OutCubic)
            .SetTarget(img.get());
    };
    lightSequence = Engine::Sequence::Create();
    lightSequence.Append(fade(0.0f));
    lightSequence.Append(fade(0.1f));
    lightSequence.SetLoops(-1, Engine::LoopType::Restart);
    lightSequence.SetTarget(image);
}

}  // namespace DrelkGame
