/*
 * Words an offer reward's duration for display and looks up fixed price rows by product id, with
 * the price table built on the first lookup.
 */
#include "shop/IAPModels.h"

#include <map>

#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/item/ItemAmountFormat.h"

namespace DrelkGame {

std::string IAPRewardsItem::DurationTxt() const {
    return ItemAmountFormat::FormatDuration(duration);
}

std::string IAPRewardsItem::DurationMinText() const {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    std::string text = localization ? localization->GetString("30031") : std::string("{num}");
    // Integer division drops the rest: 150 s gives 2, and 59 s gives 0.
    const std::string minutes = std::to_string(duration / 60);
    // The search goes on behind the inserted digits, so each placeholder is replaced once and the
    // loop ends.
    for (size_t at = text.find("{num}"); at != std::string::npos;
         at = text.find("{num}", at + minutes.size()))
        text.replace(at, 5, minutes);
    return text + " ";
}

const IapProductDefinition* IapProductTable::FindByProductId(const std::string& productId) {
    static const std::map<std::string, IapProductDefinition> table = {
        {"velmoire.new.players.gift1_1", {"velmoire.new.players.gift1_1", IapProductType::Goods, 0.99}},
        {"velmoire.new.players.gift2_v1_99",
         {"velmoire.new.players.gift2_v1_99", IapProductType::Goods, 1.99}},
    };
    // A found row lies in the static table, so the pointer stays valid while the game runs.
    if (productId.empty()) return nullptr;
    auto it = table.find(productId);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace DrelkGame
