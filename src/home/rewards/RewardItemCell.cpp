/*
 * Fills one cell with a reward's icon and amount, skipping a child or component that the layout
 * lacks.
 */
#include "home/rewards/RewardItemCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

void RewardItemCell::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("image", image);
    v.Field("text1", text1);
}

void RewardItemCell::RefreshUI(const RewardItem& model) {
    // A cell that was hidden before shows again as soon as it is filled.
    gameObject()->SetActive(true);
    if (Engine::Transform* icon = transform()->Find(image))
        if (auto* img = icon->GetComponent<Engine::Image>()) {
            auto sprite = Engine::UIAssetResolver::ResolveSprite(model.RewardImg());
            // A placeholder counts as no sprite. Setting null also removes the icon of the reward
            // shown before, which would otherwise stay beside the new amount.
            img->SetSprite(sprite && !sprite->isPlaceholder() ? sprite : nullptr);
        }
    if (Engine::Transform* num = transform()->Find(text1))
        if (auto* text = num->GetComponent<Engine::Text>()) text->SetText(model.RewardString());
}

}  // namespace DrelkGame
