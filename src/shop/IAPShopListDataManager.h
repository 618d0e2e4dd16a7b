#pragma once
// The shop's rows and the player's purchase records: how often each shop row was bought, in total
// and today, the free diamonds of the shop and the last purchase of the daily lives offer. The
// records live in the preferences ("SHOP_INFO", "SHOP_Ad_INFO", "SHOP_LIVES_INFO") and are written
// before each change returns.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "player/item/RewardItem.h"
#include "player/tables/DRShop.h"

namespace DrelkGame {

// One shop row's purchase record.
struct ShopInfo {
    int32_t id = 0;
    int32_t purchaseCount = 0;
    int32_t todayPurchaseCount = 0;
};

// The shop's free diamonds: claims today and the next free time (decimal unix seconds).
struct ShopAdInfo {
    int32_t count = 0;
    std::optional<std::string> countdown;
};

enum class IAPPurchaseHandleCode : int;

class IAPShopListDataManager : public Singleton<IAPShopListDataManager> {
  public:
    static constexpr int kLivesOfferId = 30;
    static constexpr int kPairedPackId = 2;
    static constexpr int kRemoveAdsId = 32;

    std::map<int32_t, ShopInfo> shopInfos;
    std::vector<const DRShop*> iapShopList;
    ShopAdInfo shopAdInfo;
    int64_t livesPurchaseTime = 0;
    int64_t nextFreeAdTime = 0;

    // Reads the records and the shop table; once, at the end of the preload.
    void LoadShopInfo();

    void RecordPurchase(int id);
    int GetPurchaseCount(int id) const;
    int GetTodayPurchaseCount(int id);
    bool IsRewardDoubled(int id);
    bool HasBoughtLivesOfferToday() const;

    // Item and amount pairs ("2:100,3:500"); none for an empty string. Malformed pieces are
    // skipped with a log line.
    static std::optional<std::vector<RewardItem>> ParseRewardString(const std::string& rewardStr);
    static bool HasUnlimitedLivesReward(const std::string& rewardStr);

    const DRShop* GetShopRowById(int id) const;
    const DRShop* GetShopRowByPurchaseId(const std::string& purchaseId) const;
    std::vector<const DRShop*> GetAvailableLimitedCoinRows() const;
    std::vector<const DRShop*> GetFirstLimitedCoinRows() const;
    const DRShop* GetUnlimitedCoinRow() const;
    std::vector<const DRShop*> GetDailyOfferRows() const;
    std::vector<const DRShop*> GetGemPackRows() const;
    std::vector<const DRShop*> GetHotPackRows() const;
    const DRShop* GetVibeThemeShopRow() const;
    const DRShop* GetNewPlayerGiftRow() const;
    const DRShop* GetRemoveAdsRow() const;
    // The remove-ads product counts as bought: the purchase record of shop id 32, or a granted
    // order of the remove-ads row's product in the order ledger (saves from builds that kept the
    // row under another id; its product id never changed, and no booster pack shares it).
    bool HasBoughtRemoveAds() const;
    static IAPPurchaseHandleCode GetHandleCodeForShopType(int type);

    bool IsLimitedPackWithVibeTheme() const;
    bool IsLimitedPackWithLivesOffer() const;
    bool IsVibeThemeOnly() const;
    bool IsLivesOfferOnly() const;

    // The free diamonds' day: the claim count starts again once today is past the day of the last
    // claim (the next free time minus the pause). In memory only; saved with the next claim.
    void ApplyFreeAdRollover();
    void RecordFreeAdClaim(int64_t time);

  private:
    void DailyResetCheck();
    void SaveShopInfos() const;
    std::vector<const DRShop*> TableRows() const;
};

}  // namespace DrelkGame
