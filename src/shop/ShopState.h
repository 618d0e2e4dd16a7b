#pragma once
// The shop's answers to the player state (IShopState): the VIP manager, the shop's offer cell and
// the shop dialog.
#include "player/model/IShopState.h"

namespace DrelkGame {

class ShopState final : public IShopState {
  public:
    int GetMaxLive() const override;
    bool ShowAdRewardSliverTip() const override;
    void PrepareOfferCell(Engine::GameObject& cell) override;
    void RefreshOfferCell(Engine::GameObject& cell, const DRShop* row) override;
    void OpenShop(int source) override;

    // Makes it the player state's IShopState; the boot calls this at start-up.
    static void Register();
};

}  // namespace DrelkGame
