#pragma once
// The season pass: a repeating 20-day season in which won levels from level 27 on earn crowns,
// crowns raise the grade along the "PassReward" table, and each grade offers a free reward, a
// bonus reward behind a rewarded ad and pass rewards for a player who bought the pass (shop row
// 29). At a season's end the rewards reached but not claimed are granted and the next season
// starts at once; a cycle counter picks one of four looks.
//
// Every claim grants its goods and records itself in one write; the popups and flights only show
// it. A won level's crowns are booked with the win (BookLevelWin, in the win's write); the crown
// cell plays them from the progress before, kept in WinSnapshot.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/season/PassStateData.h"
#include "events/season/VelmoraSeasonGradeReward.h"
#include "foundations/singleton/MonoSingleton.h"

namespace Engine {
class Sprite;
}

namespace DrelkGame {

class DRShop;
class PersistentCountdown;

class VelmoraSeasonManager : public MonoSingleton<VelmoraSeasonManager> {
  public:
    static constexpr const char* kStateKey = "VelmoraBlastPassStateData";
    static constexpr const char* kCountdownKey = "fantasy_pass_cd_v2";
    static constexpr const char* kPauseTimeKey = "fantasy_pass_cd_pause_time_v2";
    static constexpr const char* LAST_OPEN_FANTASY_MAIN = "LAST_OPEN_FANTASY_MAIN_V2";  // design name
    static constexpr const char* kCycleKey = "Pass_CurrentCycleCount";
    static constexpr int COIN_BANK_NUM = 3000;  // design name
    static constexpr int PERIOD_DAY = 20;       // design name
    static constexpr int64_t kSeasonSeconds = 1728000;
    static constexpr int ENANBLE_LEVEL = 26;  // design name
    static constexpr int kPassShopId = 29;
    static constexpr float kSaveInterval = 0.5f;
    static constexpr float kRemindSeconds = 180.0f;
    static constexpr const char* kBonusPlacement = "KZ_pass_bonus_reward";

    VelmoraSeasonManager();
    ~VelmoraSeasonManager() override;

    void Update() override;

    void Init();
    bool IsEnable() const { return true; }
    bool ShowEntrance() const;
    bool MeetActivityStartCondition() const { return ShowEntrance(); }
    bool CouldGetCrownOnLevelSuccess();
    int GetCrownByLevel(int level, bool fromGoalPopup);
    int GetCrownByPosition(int position) const { return position + 1; }
    void AddCrownIfDataOutOfDate(int crown);
    void DirectSetCrownNum(int num);
    void ClaimFreeReward(int id);
    void ClaimBonusReward(int id);
    void ClaimPassReward(int id);
    void SetCoinBankClaimed();
    void SetRemindPopupShown();
    std::vector<RewardItem> GetUnclaimedRewards();
    std::vector<RewardItem> GetVipRewardsWhichCouldClaim();
    std::vector<RewardItem> GetPassPurchasedReward();
    void OnPurchasePassSuccess();
    static void MergeRewardListToMap(const std::vector<const RewardItem*>& rewards,
                                     std::map<int32_t, RewardItem>& map);
    bool IsRedPoint();
    int LocateGrade();
    void SetLastOpenFantasyPassUI();
    void CheckActivityEndAndStart();
    // `endAction` with true when the season was over (its rewards granted), else false.
    void CheckLastVersion(const std::function<void(bool)>& endAction);
    void CheckShowAlertDialog();
    void OnLevelSucceed() { Init(); }
    std::shared_ptr<Engine::Sprite> GetBoxSprite(const std::string& name);
    bool IsLastVersionEnd();

    // Claims that grant in the same write as their record; false when the claim does not apply.
    bool ClaimFreeAndGrant(VelmoraSeasonGradeReward& row, const std::string& source = "pass");
    bool ClaimBonusAndGrant(VelmoraSeasonGradeReward& row, const std::string& source = "pass");
    bool ClaimPassAndGrant(VelmoraSeasonGradeReward& row);
    bool ClaimCoinBankAndGrant();

    int CurrentCycleCount() const;
    void SetCurrentCycleCount(int value);
    // The season's look, 1 to 4.
    int CurrentLook() const;

    // Derived values.
    int MaxGrade() const;
    int MaxCrown() const;
    bool IsMaxGrade() const;
    int GetNeedCrown(int grade) const;
    int GetRemainCrown(int grade) const;
    int CurrentCrownInProgress() const;
    int TotalCrownInProgress() const;
    int CurrentCrown() const { return stateData ? stateData->crown_num : 0; }
    float GetCoinBankProgress() const;
    bool IsPassPurchased() const { return stateData && stateData->has_buy_pass; }
    const DRShop* PassShopItem() const;
    std::string PurchaseId() const;
    float CurrentCD() const;
    std::string CurrentCDFormat() const;
    // Local wall seconds left until end_time (0 once it has passed).
    int64_t GetRemainTime() const;

    const PassStateData* StateData() const { return stateData ? &*stateData : nullptr; }
    const std::vector<std::shared_ptr<VelmoraSeasonGradeReward>>& PassRewards() const { return passRewards; }
    std::shared_ptr<VelmoraSeasonGradeReward> RowOf(int grade) const;

    // The crown cell's progress as it was before a booked win.
    struct WinBooking {
        bool couldGetCrown = false;
        int crowns = 0;
        int crownsInProgress = 0;
        int segmentCrowns = 0;
        int grade = 0;
    };
    // A won level (the match level already raised): adds its crowns now, keeping the progress
    // before for the crown cell. Called before the win's write.
    void BookLevelWin(int level);
    const WinBooking* WinSnapshot() const { return booked ? &*booked : nullptr; }
    void ClearWinSnapshot() { booked.reset(); }

    // Forgets everything in memory (tests' restarts).
    void ResetForRestart();

  private:
    void ResetPassStateData(bool hasShowStartPopup);
    void ResetPassReward();
    int64_t SetFirstEndTime() const;
    void RaiseGrade();
    void Save() const;
    void FinishCheck(bool newSeason);
    void OpenStartDialog();

    std::optional<PassStateData> stateData;                                // design name
    std::vector<std::shared_ptr<VelmoraSeasonGradeReward>> passRewards;    // design name
    std::unique_ptr<PersistentCountdown> activityCDHelper;                 // design name
    std::map<std::string, std::shared_ptr<Engine::Sprite>> boxSpriteDics;  // design name
    std::optional<WinBooking> booked;
    bool hasInit = false;            // design name
    bool IsDataOutOfDate = false;    // design name
    bool isCheckingVersion = false;  // design name
};

}  // namespace DrelkGame
