#pragma once
// The VIP club's state: three tiers, each running until an end time (UTC unix seconds in the
// setting store), their daily rewards, the club's daily counters and member count, and the bonuses
// the rest of the game reads. A tier's state is re-derived from its end time and the clock each
// second and whenever the app comes back, so a period that ends in the background ends there too.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "player/tables/DRShop.h"
#include "shop/vip/VipTypes.h"

namespace DrelkGame {

class GlobalVipDataManager : public Singleton<GlobalVipDataManager> {
  public:
    static constexpr int VIP_ENABLE_LEVEL = 24;
    static constexpr int AUTO_POPUP_LIMIT_LEVEL = 24;
    static constexpr int AUTO_POPUP_LIMIT_COUNT = 3;
    static constexpr int WEEK_VIP_SHOP_ID = 28;
    static constexpr int MONTH_VIP_SHOP_ID = 27;
    static constexpr int YEAR_VIP_SHOP_ID = 26;
    static constexpr int VIP_SHOP_ID = 37;
    static constexpr int SLIVER_VIP_DAY = 3;
    static constexpr int GOLD_VIP_DAY = 7;
    static constexpr int NEW_VIP_DAY = 7;
    static constexpr int ACTIVATE_GOLD_COST = 20;
    static constexpr int PURCHASE_REWARD_CRYSTAL = 1;
    static constexpr int FIRST_FREE_CRYSTAL = 1;
    static constexpr int ACTIVATE_SLIVER_COST = 100;
    static constexpr int FIRST_FREE_SLIVER_COIN = 40;
    static constexpr int CHAPTER_REWARD_SLIVER_COIN = 10;
    static constexpr int TASK_SLIVER_COIN = 0;
    static constexpr int AD_SLIVER_COIN = 2;
    static constexpr int SPIN_SLIVER_COIN = 10;
    static constexpr int64_t kDaySeconds = 86400;

    static constexpr const char* kPersistedKey = "vipPersistedData";
    static constexpr const char* kDailySignKey = "BenefitsDailySign";
    static constexpr const char* kSliverEndKey = "sliver_vip_end_time";
    static constexpr const char* kGoldEndKey = "gold_vip_end_time";
    static constexpr const char* kNewEndKey = "new_vip_end_time";
    static constexpr const char* kJoinDateKey = "vip_join_num_update_date";
    static constexpr const char* kCrystalGiftKey = "Has_Pop_Ctystal_Gift";
    static constexpr const char* kDataUpdateDayKey = "vip_data_update_date";
    static constexpr const char* kGoldGuideDayKey = "gold_vip_guide_show_day";

    // A random integer from lo to hi, both included (tests give their own).
    static inline std::function<int(int lo, int hi)> randomInclusive;
    // The position of the player's chapter in the story line (tests give their own).
    static inline std::function<int()> chapterPosition;
    // The current tile level (tests give their own).
    static inline std::function<int()> currentLevel;

    std::vector<VipRewardEntry> vipLevelDatas;
    const DRShop* VIpShopData = nullptr;  // design name
    bool hasSliverVip = false;            // design name
    int64_t sliverRemainTime = 0;         // design name
    int64_t sliverNextRewardTime = 0;     // design name
    bool hasDiamondVip = false;
    int64_t diamondRemainTime = 0;
    int64_t diamondNextRewardTime = 0;
    bool hasNewVip = false;
    int64_t newVipRemainTime = 0;
    int64_t newVipNextRewardTime = 0;
    // The older subscription of the club, which this version no longer sells.
    bool hasOldVip = false;

    // Once per run, at the end of the preload.
    void Init();
    bool IsInitialized() const { return initialized; }

    // End times: UTC unix seconds, -1 when none was stored.
    static int64_t sliver_vip_end_time();  // design names
    static void set_sliver_vip_end_time(int64_t value);
    static int64_t diamond_vip_end_time();
    static void set_diamond_vip_end_time(int64_t value);
    static int64_t new_vip_end_time();
    static void set_new_vip_end_time(int64_t value);
    static bool Has_Pop_Ctystal_Gift();
    static void Set_Has_Pop_Ctystal_Gift(bool value);

    void UpdateSliverGoldTimeState();
    int64_t GetSliverRemainTime() const;
    int64_t GetDiamondRemainTime() const;
    int64_t GetNewVipRemainTime() const;
    // One second of the countdown: re-derives the tiers and raises the end event of a tier that
    // has just run out.
    void Tick(float deltaTime);
    // The app is back: the tiers are re-derived, then FetchVIPDataDone.
    void OnAppResumed();

    // Start a tier that is not running. The crown tier, bought while it runs, runs 7 days longer.
    void StartSliverVip();
    void StartDiamondVip();
    void StartNewVip();
    void ResetDailyRewardGotDay(VipLevel level);

    bool CanGetGoldDailyReward(VipLevel level) const;
    void UpdateDailyRewardGotDay(VipLevel level);
    const VipRewardEntry* GetVipLevelData(VipLevel level) const;
    const VipRewardEntry* GetVipLevelDataByPurchaseId(const std::string& purchaseId) const;
    // The day index of a tier: whole days left of its period.
    static int DayIndex(int64_t endTime, int64_t now);
    static int LocalDate(int64_t unixSeconds);

    bool CanActiviteSliver() const;  // design name
    bool CanActiviteGold() const;
    bool HasVipRedDot() const;
    void EnterVipPage();
    int GetJoinNum() const { return persistedData.joinNum; }

    int GetTodayFreeSlotRemainCount(bool sliverVip);
    void AddTodayFreeSlotUseCount();
    int GetTodayAutoPopupTime();
    void AddTodayAutoPopupTime();
    void CheckUpdateVipPersistedData();

    bool Enable() const;
    bool ShowAdRewardSliverTip() const { return Enable(); }  // design name
    int GetMaxLive() const;
    int GetLevelMoves() const;
    float GetCoinBonusRate() const;
    float GetDiamondBonusRate() const;
    bool NoAdEnable() const { return hasNewVip; }
    bool HasGoldVip() const { return hasDiamondVip; }
    bool HasDiamondVip() const { return hasDiamondVip; }
    bool HasOldVip() const { return hasOldVip; }
    bool HasActiveGoldVip() const;

    void CheckShowCrystalGift(bool needCheckMain);
    void CheckShowGoldVipGuide(std::function<void()> continueShowAd);

    int GetConsecutiveSignInDay();
    bool HasTodayBenefitsDailyGet();
    void GetBenefitsDailyReward();
    int GetDailyCrystalCount();
    int GetDailySliverCount();

    const VipPersistedData& PersistedData() const { return persistedData; }
    const VipDailySignRecord& DailySignRecord() const { return dailySignRecord; }

  private:
    void BuildLevelDatas();
    void LoadRecords();
    void UpdateJoinNum();
    void SavePersistedData();
    void SaveDailySign();
    int Random(int lo, int hi) const;
    static int64_t Now();
    void NotifyIfMaxLiveChanged();

    bool initialized = false;
    int m_NotifiedMaxLive = 0;
    bool hasPersistedRecord = false;
    float secondAccumulator = 1.0f;
    std::vector<int> dailySliver{1, 2, 2};
    std::vector<int> dailyCrystal{5, 10, 15, 20, 20};
    VipPersistedData persistedData;
    VipDailySignRecord dailySignRecord;
};

}  // namespace DrelkGame
