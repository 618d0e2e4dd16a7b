/*
 * Fills the lives offer's slots from a reward list. RefreshUI works by index: the icon path, the
 * amount path and the reward at one position belong together. iconlist is empty until Reflect or a
 * caller fills it, and until then RefreshUI changes nothing.
 */
#include "shop/LiveReward.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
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
    // Stops at the shorter of iconlist and rewards. With 3 icon paths, 2 amount paths and 4
    // rewards it runs for 0, 1 and 2, and the third slot gets its icon but no amount.
    for (size_t i = 0; i < iconlist.size() && i < rewards.size(); ++i) {
        if (Engine::Transform* icon = transform()->Find(iconlist[i]))
            if (auto* image = icon->gameObject()->GetComponent<Engine::Image>()) {
                // A missing icon keeps the template's picture rather than a blank square.
                auto sprite = Engine::UIAssetResolver::ResolveSprite(rewards[i].RewardImg());
                if (sprite && !sprite->isPlaceholder())
                    image->SetSprite(sprite);
                else
                    Engine::Log::Warning(Engine::Str("LiveReward: no icon '", rewards[i].RewardImg(),
                                                     "' for item ", rewards[i].rewardID));
            }
        if (i >= numlist.size()) continue;
        if (Engine::Transform* num = transform()->Find(numlist[i]))
            if (auto* text = num->gameObject()->GetComponent<Engine::Text>())
                text->SetText(rewards[i].RewardString());
    }
}

}  // namespace DrelkGame
