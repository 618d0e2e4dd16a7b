#pragma once
// The streak win: a five-day cycle in which every won level past match level 36 raises a streak
// count; a loss drops it to the highest safe zone at or below it. Boxes of the reward table stand
// at fixed counts and pay once a cycle when claimed; a lost streak may be bought back with
// diamonds. Holds the saved record ("StreakWinData" in the preferences), the table's boxes and the
// cycle's countdown.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "events/streakwin/StreakWinState.h"
#include "foundations/singleton/MonoSingleton.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

// One box of the reward table whose rewards read.
struct StreakWinBox {
    int32_t Id = 0;
    int32_t WinCount = 0;
    std::string RewardIcon;
    std::string Rewards;
    int32_t SafeZone = 0;
};

class StreakWinManager : public MonoSingleton<StreakWinManager> {
  public:
    static constexpr int kCycleSeconds = 432000;
    static constexpr int kOpenLevel = 37;
    static constexpr int kPreviewLevel = 24;
    static constexpr int kRetryMinShown = 8;
    static constexpr int kRetryAboveZone = 6;
    static constexpr int kNoRecord = -999;
    static constexpr const char* kRecordKey = "StreakWinData";
    static constexpr const char* kShownEndDialogSetting = "Win_Streak_ShowEndDialog";
    static constexpr const char* kShownPreviewSetting = "has_shown_win_streak_preview";
    static constexpr const char* kRewardSource = "win_streak";
    static constexpr int FormPreview = 10183;
    static constexpr int FormDialog = 10184;
    static constexpr int FormOver = 10187;
    static constexpr int FormRetry = 10194;

    void Awake() override { Init(); }
    void Update() override;

    void Init();
    bool Enable() const;
    bool ShowEntrance() const;
    bool ShowInMatchGame() const;
    bool ShownEndDialog() const;
    void SetShownEndDialog(bool shown);
    int RetryDiamondCost() const;
    Engine::Action<float> OnCountDown;  // design name

    void AddStreakWinCount(int count);
    void ResetStreakWinCount();
    void DORety();  // design name
    void UpdateHasGetRewardLevel();
    void UpdateLastShowStreakWinCount();
    int GetCurWinCount() const { return state ? state->curWinCount : 0; }
    int GetLastShowStreakWinCount() const { return state ? state->lastShownWinCount : 1; }
    int GetHasGotRewardLevel() const { return state ? state->rewardedWinCount : 0; }
    int GetMaxState() const { return state ? state->maxWinCount : 0; }
    int GetStreakWinMaxCount() const;
    int GetCurrentSafeZoneLevel(int level) const;
    int GetNextBoxLevel(int curWinCount) const;
    int GetNextLevel() const;
    std::vector<RewardItem> GetAllRewards() const;
    std::vector<RewardItem> CanGetRewardsList() const;
    bool CheckHasRewardCanGet() const;
    int GetLeftTime();
    bool IsAfterFail() const;
    void CheckShowPreviewDlg();
    void CheckEndAndStart(std::function<void()> hideEntrance);
    bool CheckShowRetryDialog(std::function<void()> checkDone, bool inMatchScene);

    // The claim: every reached box not yet claimed is recorded claimed and its rewards granted
    // (source "win_streak") in one write, so a kill finds the claim whole or the boxes claimable.
    // The claimed rewards, merged; empty when there was nothing to claim.
    std::vector<RewardItem> ClaimRewards();
    // The retry bought: the diamonds and the restored streak in one write. False (nothing paid)
    // when the diamonds are short.
    bool BuyRetry(int diamondCost);

    const std::vector<StreakWinBox>& RewardList() const { return rewardList; }
    const StreakWinState* State() const { return state ? &*state : nullptr; }
    int LeftSeconds() const { return leftSeconds; }
    bool HasStartNewCycle = false;  // design name
    int LastCycleMaxLevel() const { return lastCycleMaxLevel; }

    // Merges rewards of one item id into one, in the order the ids first occur.
    static std::vector<RewardItem> Merge(const std::vector<RewardItem>& items);

  private:
    void StartNewCycle();
    void Save();
    void LoadRows();
    std::vector<RewardItem> RewardsOf(const std::vector<const StreakWinBox*>& boxes) const;

    float secondTimer = 0.0f;  // design name
    int leftSeconds = 0;       // design name
    std::optional<StreakWinState> state;
    std::vector<StreakWinBox> rewardList;                                       // design name
    static constexpr int retryDiamondCosts[5] = {300, 1000, 1500, 2500, 3000};  // design name
    std::vector<int> safeZoneLevels;                                            // design name
    int lastCycleMaxLevel = 0;                                                  // design name
    bool initialised = false;
};

}  // namespace DrelkGame
