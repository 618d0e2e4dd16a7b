#include "home/RewardItemCellV1.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "player/tables/DRItem.h"

namespace DrelkGame {

void RewardItemCellV1::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("m_icon", m_icon);
    v.Field("m_num", m_num);
    v.Field("m_infinite", m_infinite);
    v.Enum("m_numStyle", m_numStyle);
}

void RewardItemCellV1::Refresh(const RewardItem* reward, bool hasGlow) {
    if (!reward) return;
    const RewardItem& itemData = *reward;
    m_Item = itemData;
    Engine::Transform* icon = transform()->Find(m_icon);
    if (auto* image = icon ? icon->GetComponent<Engine::Image>() : nullptr) {
        const std::string path = itemData.RewardImg();
        auto sprite = Engine::UIAssetResolver::ResolveSprite(path);
        if (sprite && !sprite->isPlaceholder())
            image->SetSprite(sprite);
        else
            Engine::Log::Warning("Cant find Icon ,Icon Path =" + path +
                                 " ,id= " + std::to_string(itemData.rewardID));
    }
    if (Engine::Transform* num = transform()->Find(m_num))
        if (auto* text = num->GetComponent<Engine::Text>()) text->SetText(itemData.RewardString());
    if (Engine::Transform* infinite = transform()->Find(m_infinite)) infinite->gameObject()->SetActive(false);
    (void)hasGlow;
}

}  // namespace DrelkGame
