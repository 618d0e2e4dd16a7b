/*
 * Answers the player state's shop questions by passing them on to the VIP manager, the offer cell
 * and the dialog. PrepareOfferCell has to run on a cell before RefreshOfferCell, which does
 * nothing while the cell has no ShopItemCell.
 */
#include "shop/ShopState.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/LiveReward.h"
#include "shop/ShopItemCell.h"
#include "shop/ShopOpenParams.h"

namespace DrelkGame {

int ShopState::GetMaxLive() const {
    return GlobalVipDataManager::Instance().GetMaxLive();
}

bool ShopState::ShowAdRewardSliverTip() const {
    return GlobalVipDataManager::Instance().ShowAdRewardSliverTip();
}

void ShopState::PrepareOfferCell(Engine::GameObject& cell) {
    // The lives dialog's template stays free of shop code (the dialog sits below the shop), so the
    // cell and its lives view are added and pointed at the template's parts here.
    if (cell.GetComponent<ShopItemCell>()) return;
    auto* item = cell.AddComponent<ShopItemCell>();
    // An empty path means the cell itself, so the background sprite goes on the cell's own image.
    item->bg.clear();
    item->reward2 = "Reward1/Reward2";
    item->reward3 = "Reward1/Reward3";
    item->liveReward = "Reward1/LiveReward";
    item->CoinPackObj = "Reward1/CoinPack";
    item->DiamondPackObj = "Reward1/DiamondPack";
    item->diamondOrCoinTxt = "Reward1/Amount";
    // Four entries match the indexes 0 to 3 that BackgroundIndex returns. The early return above
    // keeps a second call from appending them again.
    for (int k = 0; k < 4; ++k) {
        item->bgSprite.push_back("atlas/ShopCell:bg_" + std::to_string(k));
        item->rewardbgSprite.push_back("atlas/ShopCell:frame_" + std::to_string(k));
    }
    // Uses the path set just above, so it has to follow that assignment; a LiveReward already
    // there is reused.
    if (Engine::Transform* lives = cell.transform()->Find(item->liveReward)) {
        auto* view = lives->gameObject()->GetComponent<LiveReward>();
        if (!view) view = lives->gameObject()->AddComponent<LiveReward>();
        view->iconlist = {"Icon0", "Icon1"};
        view->numlist = {"Num0", "Num1"};
    }
}

void ShopState::RefreshOfferCell(Engine::GameObject& cell, const DRShop* row) {
    if (auto* item = cell.GetComponent<ShopItemCell>()) item->RefreshUI(row);
}

void ShopState::OpenShop(int source) {
    ShopOpenParams params;
    params.source_type = source;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
}

// The state is created when the callback first runs and lives until the program ends, so callers
// share one object and must not delete it.
void ShopState::Register() {
    IShopState::Register([]() -> IShopState* {
        static ShopState state;
        return &state;
    });
}

}  // namespace DrelkGame
