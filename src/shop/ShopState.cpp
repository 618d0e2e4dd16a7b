#include "shop/ShopState.h"

#include "engine/core/GameObject.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/GlobalVipDataManager.h"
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
    if (!cell.GetComponent<ShopItemCell>()) cell.AddComponent<ShopItemCell>();
}

void ShopState::RefreshOfferCell(Engine::GameObject& cell, const DRShop* row) {
    if (auto* item = cell.GetComponent<ShopItemCell>()) item->RefreshUI(row);
}

void ShopState::OpenShop(int source) {
    ShopOpenParams params;
    params.source = source;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
}

void ShopState::Register() {
    IShopState::Register([]() -> IShopState* {
        static ShopState state;
        return &state;
    });
}

}  // namespace DrelkGame
