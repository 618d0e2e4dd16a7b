/*
 * Shows one reward as a cell. The dialog turns an item id into a kind with GetRewardItemType, puts
 * it into the cell's data and calls RefreshUI, which writes icon, text and glow and then sizes the
 * cell through SizeFor. The cell keeps its own copy of the data, because the dialog later searches
 * the cells by kind through Data().
 */
#include "shop/PurchaseSuccessCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

// The ids do not run parallel to the enum: 1002 gives Booster_Rollback (4) but 1003 gives
// Booster_Fan (3), so a kind cannot be computed from its id.
PurchaseRewardItemType GetRewardItemType(int32_t itemId) {
    switch (itemId) {
        case 1:
        case 101:
            return PurchaseRewardItemType::LifeNoConsume;
        case 2:
            return PurchaseRewardItemType::Diamond;
        case 13:
        case 14:
            return PurchaseRewardItemType::Step;
        case 16:
            return PurchaseRewardItemType::Crystal;
        case 106:
            return PurchaseRewardItemType::LimitStep5;
        case 1001:
            return PurchaseRewardItemType::Booster_Glover;
        case 1002:
            return PurchaseRewardItemType::Booster_Rollback;
        case 1003:
            return PurchaseRewardItemType::Booster_Fan;
        case 1004:
            return PurchaseRewardItemType::Booster_Magnet;
        case 1005:
            return PurchaseRewardItemType::Booster_AddSlot;
        case 1006:
            return PurchaseRewardItemType::Limit_Booster_AddSLot;
        default:
            return PurchaseRewardItemType::Coin;
    }
}

// Modes are not in order of size: 2 is the largest at 140, and 3 is 120. The sides of modes 0 to 2
// equal the grid sizes DirectShowReward sets, so the two have to change together.
bool PurchaseSuccessCell::SizeFor(int32_t cellSize, float& side, int& fontSize) {
    switch (cellSize) {
        case 0:
            side = 64, fontSize = 18;
            return true;
        case 1:
            side = 100, fontSize = 20;
            return true;
        case 2:
            side = 140, fontSize = 23;
            return true;
        case 3:
            side = 120, fontSize = 24;
            return true;
        default:
            return false;
    }
}

void PurchaseSuccessCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("Iv", Iv);
    v.Field("Txt", Txt);
    v.Field("CellRTOut", CellRTOut);
    v.Field("CellRTImg", CellRTImg);
    v.Field("Glow", Glow);
}

void PurchaseSuccessCell::RefreshUI(const PurchaseRewardItemData& d) {
    data = d;
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        if (path.empty()) return gameObject();
        Engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    Engine::GameObject* icon = find(Iv);
    if (auto* image = icon ? icon->GetComponent<Engine::Image>() : nullptr) image->SetSprite(data.sprite);
    Engine::GameObject* textObject = find(Txt);
    auto* text = textObject ? textObject->GetComponent<Engine::Text>() : nullptr;
    if (text) text->SetText(data.content);
    // Looked up without find, where an empty path means the cell itself: a template without a glow
    // would otherwise hide its whole cell.
    if (Engine::Transform* glow = Glow.empty() ? nullptr : transform()->Find(Glow))
        glow->gameObject()->SetActive(data.showEffect);
    float side = 0;
    int fontSize = 0;
    // Icon, text and glow are already written here, so an unknown mode keeps just the old sizes.
    if (!SizeFor(data.cellSize, side, fontSize)) return;
    for (const std::string& path : {CellRTOut, CellRTImg})
        if (Engine::GameObject* go = find(path))
            if (auto* rect = go->rectTransform()) rect->SetSizeDelta({side, side});
    if (text) text->SetFontSize(fontSize);
}

}  // namespace DrelkGame
