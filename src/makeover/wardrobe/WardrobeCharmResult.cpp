/*
 * Shows the banner by setting its label, switching the object on, growing it from 0.6 to full
 * scale in 0.2 seconds and switching it off after ShowTime.
 */
#include "makeover/wardrobe/WardrobeCharmResult.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

void WardrobeCharmResult::ShowText(const std::string& text) {
    shown = text;
    if (Engine::Transform* t = transform()->Find(TextPath))
        if (auto* label = t->gameObject()->GetComponent<Engine::Text>()) label->SetText(text);
    gameObject()->SetActive(true);
    Engine::Ref<Engine::GameObject> self(gameObject());
    transform()->SetLocalScale({0.6f, 0.6f, 1});
    // Stops the sequence of an earlier text, whose callback would otherwise hide this one too
    // soon. SetTarget below is what lets this call find it.
    Engine::Tween::KillTarget(transform());
    Engine::Sequence::Create()
        .Append(Engine::Tweens::Scale(transform(), 1.0f, 0.2f))
        .AppendInterval(ShowTime)
        .AppendCallback([self] {
            if (self) self->SetActive(false);
        })
        .SetTarget(Engine::Ref<Engine::Object>(transform()));
}

}  // namespace DrelkGame
