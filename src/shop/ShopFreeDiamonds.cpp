/*
 * Decides whether a free claim can be paid now and books it in the shop data and on the player.
 * Claim goes through Refresh, so the day rollover comes before the count and the pause are read;
 * the ad rule and the user are checked next, and only then is anything paid. NeedsAd and
 * SecondsLeft read the stored values without a rollover, so they are current only after Refresh.
 */
#include "shop/ShopFreeDiamonds.h"

#include "engine/log/Log.h"
#include "framework/setting/SaveScope.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/IAPShopListDataManager.h"

namespace DrelkGame {

ShopFreeDiamonds::State ShopFreeDiamonds::Refresh(int64_t now) {
    IAPShopListDataManager& shop = IAPShopListDataManager::Instance();
    shop.ApplyFreeAdRollover();
    // The limit outranks the pause: right after the tenth claim both apply, and the answer is
    // DoneForToday, not Waiting.
    if (shop.shopAdInfo.count >= DailyAdCount) return State::DoneForToday;
    return now < shop.nextFreeAdTime ? State::Waiting : State::Ready;
}

bool ShopFreeDiamonds::NeedsAd() {
    return IAPShopListDataManager::Instance().shopAdInfo.count != 0;
}

int64_t ShopFreeDiamonds::SecondsLeft(int64_t now) {
    const int64_t left = IAPShopListDataManager::Instance().nextFreeAdTime - now;
    return left > 0 ? left : 0;
}

bool ShopFreeDiamonds::Claim(int64_t now, bool fromAd) {
    const State state = Refresh(now);
    if (state != State::Ready) {
        Engine::Log::Warning(state == State::Waiting ? "shop: a free claim during the pause; refused"
                                                     : "shop: the free claims of today are used up; refused");
        return false;
    }
    if (NeedsAd() && !fromAd) {
        Engine::Log::Warning("shop: a free claim that needs an ad came without one; refused");
        return false;
    }
    auto user = ProxyManager::userProxy();
    if (!user) return false;
    IAPShopListDataManager& shop = IAPShopListDataManager::Instance();
    Framework::SaveScope scope;
    // A claim at 1000 sets the pause end to 1600; at exactly 1600 Refresh answers Ready again.
    shop.nextFreeAdTime = now + FreeAdCooldown;
    shop.RecordFreeAdClaim(shop.nextFreeAdTime);
    user->AddDiamond(kDiamonds, true);
    if (!scope.Commit())
        Engine::Log::Error("shop: the free claim could not be saved; the next save writes it");
    return true;
}

}  // namespace DrelkGame
