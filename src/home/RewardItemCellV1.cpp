/*
 * Fills a reward cell from either a RewardItem or a server item. Both Refresh versions copy the
 * item, hide the infinite mark, set the icon and the amount, and make the glow last, because it is
 * built from the icon's new sprite. Children that the template lacks are skipped.
 */
#include "home/RewardItemCellV1.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "player/tables/DRExcelExtend.h"
#include "player/tables/DRItem.h"
#include "ui/effects/GlowEffect.h"

namespace DrelkGame {

void RewardItemCellV1::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("m_icon", m_icon);
    v.Field("m_num", m_num);
    v.Field("m_infinite", m_infinite);
    v.Enum("m_numStyle", m_numStyle);
}

void RewardItemCellV1::SetIcon(const std::string& path, int32_t id) {
    Engine::Transform* icon = transform()->Find(m_icon);
    auto* image = icon ? icon->GetComponent<Engine::Image>() : nullptr;
    if (!image) return;
    auto sprite = Engine::UIAssetResolver::ResolveSprite(path);
    // A placeholder counts as a missing sprite, so the cell keeps its old icon and only the log
    // shows the bad path.
    if (sprite && !sprite->isPlaceholder())
        image->SetSprite(sprite);
    else
        Engine::Log::Warning("Cant find Icon ,Icon Path =" + path + " ,id= " + std::to_string(id));
}

// A null reward leaves the cell as it was. This version never shows the infinite mark; it only
// clears one left by an earlier server item.
void RewardItemCellV1::Refresh(const RewardItem* reward, bool hasGlow) {
    if (!reward) return;
    m_Item = *reward;
    if (Engine::Transform* infinite = transform()->Find(m_infinite)) infinite->gameObject()->SetActive(false);
    SetIcon(m_Item.RewardImg(), m_Item.rewardID);
    if (Engine::Transform* num = transform()->Find(m_num))
        if (auto* text = num->GetComponent<Engine::Text>()) text->SetText(m_Item.RewardString());
    if (hasGlow) RegenerateGlow();
}

void RewardItemCellV1::Refresh(const OldItemData* item, bool hasGlow) {
    if (!item) return;
    m_ServerItem = *item;
    Engine::Transform* infinite = transform()->Find(m_infinite);
    if (infinite) infinite->gameObject()->SetActive(false);
    const DRItem* row = item->DRItem();
    // An item without a table row gives an empty path here and keeps its infinite mark hidden
    // below; its amount text is still set.
    SetIcon(row ? row->IconM() : std::string(), item->id);
    if (Engine::Transform* num = transform()->Find(m_num))
        if (auto* text = num->GetComponent<Engine::Text>())
            text->SetText(m_numStyle == NumStyle::BannerStyle ? item->AmountText()
                                                              : item->AmountTextSigned());
    if (infinite) infinite->gameObject()->SetActive(row && DRExcelExtend::HasInfiniteTag(*row));
    if (hasGlow) RegenerateGlow();
}

void RewardItemCellV1::RegenerateGlow() {
    // The icon has its new sprite: the glow behind it is made from that one.
    if (Engine::Transform* icon = transform()->Find(m_icon))
        if (auto* glow = icon->GetComponent<GlowEffect>()) glow->ForceGenerate();
}

}  // namespace DrelkGame
