#pragma once
// The lucky spin's rules: a wheel of eight prizes spun for 300 diamonds, drawn at the tap by a floor
// table on the player's spin count or else by fixed weights, and its one automatic opening a day.
// The paid tap takes the diamonds, counts the spin and keeps the drawn prize as owed in one save;
// collecting pays what is owed once, so a close or a kill between the tap and the collect loses
// neither the diamonds nor the prize.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

class LuckySpinManager : public Singleton<LuckySpinManager> {
  public:
    struct LuckySpinInfoModel {
        bool enable = false;
        int32_t start_level = 0;
        std::vector<RewardItem> prizes;
    };

    static constexpr int ENABLE_LEVEL = 12;
    static constexpr const char* AUTO_OPEN_TIME_STAMP = "AUTO_OPEN_TIME_STAMP";
    static constexpr const char* PlaySpinCountKey = "PlaySpinCount";
    static constexpr const char* AutoShowKey = "AutoShowSpinDialogWhenToHome";
    // The prize drawn and paid for but not collected yet.
    static constexpr const char* OwedPrizeKey = "LuckySpinOwedPrize";
    static constexpr const char* Source = "lucky_wheel";
    static constexpr int TileItemId = 2001;
    static constexpr int TilesPerPrize = 3;

    // design names
    int SPIN_COST_DIAMOND_COUNT = 300;
    static constexpr std::array<int, 18> themeFloorsReward{1, 2,  2, 6,  6, 6,  10, 6,  15,
                                                           6, 20, 6, 25, 6, 30, 6,  40, 6};
    static constexpr std::array<int, 16> coinFloorsReward{1,  2, 5,  2, 10, 2, 20,  6,
                                                          30, 2, 50, 6, 70, 6, 100, 0};
    LuckySpinInfoModel ChristSpinInfo;
    RewardItem Reward;

    // Builds the wheel; then pays a prize left owed by an earlier run.
    void Init();
    bool IsSpinEnable() const;
    bool NeedAutoOpen() const;
    // Only false does anything: it stores the server's now as the last automatic opening.
    void SetNeedAutoOpen(bool value);
    bool AutoShowSpinDialogWhenToHome() const;
    void SetAutoShowSpinDialogWhenToHome(bool value);
    int PlaySpinCount() const;
    void SetPlaySpinCount(int value);
    bool HasCount() const { return true; }

    // Draws a prize: stores it in Reward, calls `end` with its index and raises 420.
    void DoSpin(const std::function<void(int)>& end);
    std::optional<int> GetFloorReward() const;
    // Index 6 becomes 500 coins once the lucky-spin tile theme is full.
    void ChangeSpinInfo();

    // The paid tap: false (nothing taken) with fewer than 300 diamonds. Otherwise the diamonds,
    // the count and the owed prize go in one save, then `end` hears the index.
    bool PaySpin(const std::function<void(int)>& end);
    const std::optional<RewardItem>& OwedPrize() const { return m_Owed; }
    // Pays the owed prize once (twice the amount when `doubled`, except theme tiles) and clears it,
    // in one save. False when nothing is owed.
    bool CollectOwed(bool doubled);

  private:
    void LoadOwed();
    void StoreOwed();
    static RewardItem Prize(int id, const char* name, int count) { return RewardItem(id, name, count); }

    std::optional<RewardItem> m_Owed;
};

}  // namespace DrelkGame
