/*
 * Creates the flying pictures at the start object and gives each its own move tween, whose
 * completion reports the arrival and removes the picture. The tweens share one counter, so the
 * last arrival, whichever piece makes it, triggers the final callback.
 */
#include "events/EventFlights.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"

namespace DrelkGame::EventFlights {

bool Fly(Engine::GameObject* from, Engine::GameObject* to, const std::string& sprite, int pieces,
         float duration, std::function<void(int)> onArrive, std::function<void()> done) {
    if (!from || !to || pieces < 1) return false;
    // Pieces become siblings of the start object; a start object without a parent holds them
    // itself.
    Engine::Transform* layer = from->transform()->parent();
    if (!layer) layer = from->transform();
    auto arrived = std::make_shared<int>(0);
    const Engine::Vector3 start = from->transform()->position();
    Engine::Ref<Engine::GameObject> target(to);
    for (int i = 0; i < pieces; ++i) {
        Engine::GameObject* piece = Engine::GameObject::CreateUI("Flying", layer);
        piece->rectTransform()->SetSizeDelta({56, 56});
        auto* image = piece->AddComponent<Engine::Image>();
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(sprite));
        image->SetRaycastTarget(false);
        piece->transform()->SetPosition(start);
        Engine::Ref<Engine::GameObject> self(piece);
        // The end position is read here once, so a target that moves later is not followed. With 5
        // pieces and duration 0.5, the last starts at 0.32 and lands at 0.82.
        Engine::Tweens::Move(piece->transform(), to->transform()->position(), duration)
            .SetDelay(0.08f * static_cast<float>(i))
            .SetEase(Engine::Ease::InOutQuad)
            .OnComplete([self, arrived, pieces, onArrive, done] {
                // Counted before the callbacks run: with 3 pieces onArrive gets 0, 1, 2.
                const int before = (*arrived)++;
                if (onArrive) onArrive(before);
                if (self) Engine::Object::Destroy(self.get());
                if (*arrived == pieces && done) done();
            });
    }
    return true;
}

}  // namespace DrelkGame::EventFlights
