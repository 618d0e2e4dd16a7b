/*
 * Places one wheel cell by its index and fills it with a prize's amount, icon and outline colour.
 * The colours come from the template through Reflect.
 */
#include "events/luckyspin/LuckySpinCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "ui/effects/Outline8.h"

namespace DrelkGame {

void LuckySpinCell::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("colors", colors);
}

void LuckySpinCell::Refresh(int index, const RewardItem* prize) {
    Index = index;
    // Cells sit 45 degrees apart, so index 2 turns to -90 and eight cells fill the circle.
    transform()->SetLocalEulerAngles({0, 0, -45.0f * static_cast<float>(index)});
    gameObject()->SetName(Engine::Str("Cell_", index));
    // Without a prize the cell is still turned and named, but keeps its earlier reward, text and
    // icon.
    if (!prize) return;
    reward = *prize;
    Engine::Transform* amount = transform()->Find("Num");
    if (auto* text = amount ? amount->gameObject()->GetComponent<Engine::Text>() : nullptr)
        text->SetText(reward.RewardString());
    Engine::Transform* icon = transform()->Find("Icon");
    if (auto* image = icon ? icon->gameObject()->GetComponent<Engine::Image>() : nullptr)
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(reward.RewardImg()));
    // An index beyond the colour list leaves the outline as it was.
    if (index >= 0 && index < static_cast<int>(colors.size()) && amount)
        if (auto* outline = amount->gameObject()->GetComponent<Outline8>())
            outline->SetEffectColor(colors[static_cast<size_t>(index)]);
}

}  // namespace DrelkGame
