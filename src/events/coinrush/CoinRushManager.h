#pragma once
// The daily coin rush: a field of 100 racing over 7 rush levels, one per won match level; the
// finishers share 10000 coins, at most 3 pay-outs a local day. Holds the saved record
// ("CoinRushData" in the preferences), the day's countdown and the avatars, and raises
// CoinRushUpdate (1016) whenever the home entrance must show a change.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "events/coinrush/CoinRushStateRecord.h"
#include "foundations/singleton/MonoSingleton.h"

namespace Engine {
class Sprite;
}

namespace DrelkGame {

class CoinRushManager : public MonoSingleton<CoinRushManager> {
  public:
    // design names
    static constexpr int Reward_Total_Count = 10000;
    static constexpr int Max_Level = 7;
    static constexpr int Daily_Max_Reward_Count = 3;

    static constexpr int kFieldSize = 100;
    static constexpr int kOpenLevel = 37;
    static constexpr const char* kRecordKey = "CoinRushData";
    static constexpr const char* kDirectEnableSetting = "coin_rush_direct_enable";
    static constexpr const char* kGuideShownSetting = "shown_coin_rush_guide";
    static constexpr int FormDialog = 10190;
    static constexpr int FormMatch = 10189;
    static constexpr int FormTips = 10191;
    static constexpr int FormStart = 10192;
    static constexpr int FormWin = 10193;

    void Awake() override { Init(); }
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    void Init();
    bool Enable();
    bool HasStart() const { return record && record->hasStart; }
    int CurrentLevel() const { return record ? record->level : 0; }
    int TodayGetRewardCount() const { return record ? record->todayRewardCount : 0; }
    bool ShowInMatchGame() { return Enable() && HasStart(); }
    int GetTodayLeftTime() const { return todayLeftTime; }
    std::shared_ptr<Engine::Sprite> GetPlayerSprite(int id);

    void EnableCoinRushAct();
    void StartCoinRush();
    void AddLevel();
    void ClearLevel();
    bool CheckShowDialog(bool fromLevelSuccess);
    bool CheckFailShowDialog();
    bool CheckShowWinDialog();
    void GetReward(int rewardNum);
    void CheckShowStartDialog(int sceneId);
    void UpdateInfo();

    // The reward of the field as it stands: 10000 shared by the finishers.
    int RewardNow() const;
    const CoinRushStateRecord* Record() const { return record ? &*record : nullptr; }
    // The day's countdown as hh:mm:ss in whole hours: a full day left reads 24:00:00.
    static std::string DayCountdownText(int seconds);
    // The inclusive range of players left on reaching a rush level (1 to 7).
    static std::pair<int, int> FieldRange(int rushLevel);

  private:
    void Save();
    void NotifyUpdate();
    int SecondsLeftToday() const;

    bool initialised = false;
    std::optional<CoinRushStateRecord> record;
    int todayLeftTime = 0;  // design name
    float secondTimer = 0.0f;
    int64_t cachedNow = 0;  // design name
    std::map<int, std::shared_ptr<Engine::Sprite>> playerSprites;
    bool spritesLoaded = false;
    int checkStartTopCount = 0;  // design name
};

}  // namespace DrelkGame
