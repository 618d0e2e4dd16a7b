#include "shop/LiveReward.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

void LiveReward::Reflect(Engine::FieldVisitor& v) {
    v.Field("iconlist", iconlist);
    v.Field("numlist", numlist);
}

void LiveReward::RefreshUI(const std::vector<RewardItem>& rewards) {
    for (size_t i = 0; i < iconlist.size() && i < rewards.size(); ++i) {
        if (Engine::Transform* icon = transform()->Find(iconlist[i]))
            if (auto* image = icon->gameObject()->GetComponent<Engine::Image>())
                image->SetSprite(Engine::UIAssetResolver::ResolveSprite(rewards[i].RewardImg()));
        if (i >= numlist.size()) continue;
        if (Engine::Transform* num = transform()->Find(numlist[i]))
            if (auto* text = num->gameObject()->GetComponent<Engine::Text>())
                text->SetText(rewards[i].RewardString());
    }
}

}  // namespace DrelkGame
