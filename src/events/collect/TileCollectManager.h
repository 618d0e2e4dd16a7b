#pragma once
// The tile collect event: phases of five days in which every second match level (every level from
// 230 on) lays golden collect tiles; the tiles cleared in won levels climb through the 25 steps of
// the collect reward table, each step paying its row's rewards. A phase ends when the last step is
// full or its time is over; the next opens at the next start of the game.
//
// A win's tiles are booked, and the steps they pass are paid, in the win's own write (BookWin):
// the collect bar of the success screen only shows that booking, so a kill after the win finds the
// steps paid once and a kill before it loses nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

class DRCollectReward;

class TileCollectManager : public Singleton<TileCollectManager> {
  public:
    // The saved record, as compact JSON with its five keys in this order.
    class TileCollectData {
      public:
        int phase = 0;
        int collectNum = 0;
        int64_t openTime = 0;
        int stepNum = 0;
        int step = 1;

        std::string ToJson() const;
        // None for a text that is not such a record.
        static std::optional<TileCollectData> FromJson(const std::string& text);
        bool operator==(const TileCollectData&) const = default;
    };

    // The tiles of one booking and what the bar shows of it.
    struct Booking {
        int num = 0;
        int oldStep = 1;  // the step and its count before the booking
        int oldStepNum = 0;
        int passed = 0;                   // CanUpLevel's result
        int stepNum = 0;                  // its out value
        std::vector<RewardItem> rewards;  // of the steps passed, merged by item id
    };

    // design names
    static constexpr int day = 5;
    static constexpr int openLevel = 22;
    static constexpr int showCollectLevel = 230;
    static constexpr int64_t PhaseSeconds = day * 86400;
    static constexpr int StepCount = 25;
    static constexpr const char* Tile_Colloct_KEY = "TileColloctKEY";
    static constexpr const char* OpenLevelKey = "TileCollectOpenLevel";
    static constexpr const char* NewGuideKey = "TileCollectNewGuide";
    static constexpr const char* OverKey = "TileCollectOver";
    static constexpr const char* OverPhaseKey = "TileCollectOverPhase";
    static constexpr const char* OverStepKey = "TileCollectOverStep";
    static constexpr const char* ExpiredTextKey = "30249";
    static constexpr const char* Source = "collect";

    // design names
    bool NewPhase = false;
    std::vector<int> needUpNumList;
    TileCollectData tileCollectData;
    int maxCollect = 0;

    void Init();
    void SaveInfo();
    bool IsCollectEnable() const;
    bool HasCollect(bool curLevel) const;
    bool FirstOpen();
    void StartActivity();
    int CanUpLevel(int num, int& stepNum);
    bool ShowCollectProgressContinue(int num) const;
    int LevelNeedFish(int level) const;
    std::vector<RewardItem> GetRewardList(int level) const;
    std::string RewardIcon(int level, bool& isBox) const;
    int CurrentLevel() const { return tileCollectData.step; }
    int GetCurrentStep() const { return tileCollectData.step; }
    int LevelNum() const { return tileCollectData.stepNum; }
    bool IsFinish(int level) const { return level < tileCollectData.step; }
    int64_t HasLeftTime() const;
    bool HasCollectNum() const { return tileCollectData.collectNum <= maxCollect; }
    std::string GetLeftTime() const;
    void TileOverState(int diff);
    void ShowFinishDialog();
    void GmSetInfo(int level, int num);

    // The settings, read with their defaults; the setters leave saving to the store.
    int TileCollectOpenLevel() const;
    void SetTileCollectOpenLevel(int value);
    bool TileCollectNewGuide() const;
    void SetTileCollectNewGuide(bool value);
    bool TileCollectOver() const;
    void SetTileCollectOver(bool value);
    int TileCollectOverPhase() const;
    void SetTileCollectOverPhase(int value);
    int TileCollectOverStep() const;
    void SetTileCollectOverStep(int value);

    // Whether the reward table loaded whole (25 steps); without it the event stays off.
    bool TableReady() const { return m_TableReady; }

    // Books a won level's collect tiles when the level carried them (HasCollect of the level just
    // won), pays the steps they pass and keeps the booking for the bar, all in one write (the
    // caller's, when it holds one). False when nothing was booked.
    bool BookWin(int num);
    // Books `num` tiles and pays the steps passed in one write, whatever the level.
    Booking Book(int num);
    // The booking the bar has still to show, taken by it; none once taken or a level loads.
    const std::optional<Booking>& PendingBooking() const { return m_Pending; }
    std::optional<Booking> TakeBooking();
    void DropBooking() { m_Pending.reset(); }
    // The step and the count the bar starts from: before the booking it has still to show.
    int ShownStep() const { return m_Pending ? m_Pending->oldStep : tileCollectData.step; }
    int ShownStepNum() const { return m_Pending ? m_Pending->oldStepNum : tileCollectData.stepNum; }

    // Adds rewards into a list: an item already there adds its count.
    static void MergeRewards(std::vector<RewardItem>& into, const std::vector<RewardItem>& add);

  private:
    const DRCollectReward* Row(int level) const;
    void LoadRecord();
    bool CheckTable();

    bool m_TableReady = false;
    std::optional<Booking> m_Pending;
};

}  // namespace DrelkGame
