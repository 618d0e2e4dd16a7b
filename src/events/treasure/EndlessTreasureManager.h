#pragma once
// The endless treasure: cycles open for 96 hours and rest for 36, a looping chain of nine packs
// (six free, three bought) collected one at a time, and three milestone gift packs at 6, 12 and
// 21 packs a cycle. Each claim is one save with what it pays: a free pack's items with the chain's
// step, a milestone's items with its flag; a bought pack's step is taken by the purchase's grant.
// The reward popups only show what is already the player's.
#include <cstdint>
#include <functional>
#include <string>

#include "events/treasure/EndlessTreasureCofigData.h"
#include "events/treasure/EndlessTreasureData.h"
#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class EndlessTreasureManager : public MonoSingleton<EndlessTreasureManager> {
  public:
    static constexpr const char* DataKey = "EndlessTreasureData";
    static constexpr const char* DayOpenFirstKey = "EndlessTreasure_DayOpenFirst";
    static constexpr const char* DayFinishLevelFirstKey = "EndlessTreasure_DayFinshLevelFirsh";
    static constexpr const char* DayRedDotFirstKey = "EndlessTreasure_DayRedDotFirst";
    static constexpr const char* Source = "Endless Treasure";
    static constexpr int64_t OpenHours = 96;
    static constexpr int64_t CycleHours = 132;
    static constexpr float FirstWaitSeconds = 345600;
    static constexpr int GateLevel = 33;
    static constexpr int GateActiveDays = 3;
    static constexpr int PurchaseSource = 100;

    // design names
    EndlessTreasureCofigData Config = EndlessTreasureCofigData::BuiltIn();
    EndlessTreasureData Data;
    float time = 0;

    // The clock of the cycle, then Save.
    void Init();
    void Save();
    bool IsActive() const { return m_IsActive; }
    int GetLeftTime() const;
    // The chain entry `index` places after the current one; `Round` is its chain index. A bought
    // entry carries its shop row's rewards.
    EndlessTreasureItemData GetTreasureData(int index, int& Round) const;
    // Collects chain entry `chainIndex` (the current one): a free pack pays and steps at once and
    // shows its popup, `successAction` when it closes; a bought pack starts the store purchase.
    void Purchase(int chainIndex, std::function<void()> successAction);
    void RoundNext();
    // The grant of a bought pack's shop row: the chain steps when that row is the current entry.
    void OnPackPurchased(int shopId);
    // Claims milestone pack `index`: its items and flag in one save, then its popup.
    void TrickGiftPack(int index, std::function<void()> RefreshGiftPack);
    bool HasFreeReward() const;
    bool HasUnPickUpPack() const;
    bool IsDayFirstRedDot();
    bool HasRedDot();
    bool CheckDayFirstOpen();
    bool CheckDayFinshLevelFirst();
    void ResetTreasureData();

    bool WantsUpdates() const override { return true; }
    void Update() override;

    // Now on the local clock, in ticks; tests and the driver move it through the engine's clock.
    static int64_t NowTicks();

  private:
    void Load();
    void StartCycle(int64_t now);
    bool DailyCheck(const char* key);

    bool m_IsActive = false;
};

}  // namespace DrelkGame
