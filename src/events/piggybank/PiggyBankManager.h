#pragma once
// The piggy bank: from match level 15 every won level adds coins and diamonds until either reaches
// its cap (the rewards of shop row 24); a full bank can be bought for 48 hours through rows 24 and
// 25; the cycle ends when both were bought or the time ran out, and a start more than a day after
// the end begins the next one. The record is written back after every change.
//
// A won level is booked with the win itself (BookLevelWin, in the win's one write); the level
// success cell plays it from the record as it was before, which WinSnapshot keeps.
#include <cstdint>
#include <functional>
#include <optional>

#include "events/piggybank/PiggyBankData.h"
#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class PiggyBankManager : public MonoSingleton<PiggyBankManager> {
  public:
    static constexpr const char* kDataKey = "VelmoraBlastPiggyBankData";
    static constexpr const char* kShownPopupKey = "hasShowPiggyBankPopup";
    static constexpr int startLevel = 15;  // design name
    static constexpr int kCommonShopId = 24;
    static constexpr int kHighLevelShopId = 25;
    static constexpr int kDiamondPerWin = 400;
    static constexpr int kCoinPerWin = 80;
    static constexpr int64_t kBuySeconds = 172800;
    static constexpr int64_t kRestSeconds = 86399;
    // The success screen and the continue pages show the bank from this level on.
    static constexpr int kCellLevel = 16;

    bool WantsUpdates() const override { return false; }

    void Init();
    bool Enable() const;
    bool HasPiggyBank() const;
    int64_t GetRemainTime() const;
    bool CanAutoPopup() const;
    bool CanStartNextCycle() const;
    bool CheckAndShowPopupLastBuyTips();
    void LevelSuccessAddProgress();
    void BuyCommonShop(const std::function<void()>& cycleEndCallBack);
    void BuyHighLevelShop(const std::function<void()>& cycleEndCallBack);
    bool CheckEndCurrentCycle();
    bool hasShowPiggyBankPopup() const;  // design name
    void SetHasShowPiggyBankPopup(bool value);

    // The record; none before Init.
    const PiggyBankData* Data() const { return data ? &*data : nullptr; }
    // The bank became full in this run and the home page has not opened the dialog for it.
    bool afterFull = false;  // design name

    // A won level (the match level already raised): fills the bank as the success screen would
    // after its cell, keeping the record as it was for the cell. Called before the win's write.
    void BookLevelWin();
    // The record before the booked win, for the success cell; none when no win was booked.
    const PiggyBankData* WinSnapshot() const { return beforeWin ? &*beforeWin : nullptr; }
    // The success screen is done with the booked win.
    void ClearWinSnapshot() { beforeWin.reset(); }
    // A purchase of row 24 or 25 was granted: recorded in the grant's save. Other rows: nothing.
    void OnShopRowGranted(int shopId);

    // Forgets everything in memory (tests' restarts).
    void ResetForRestart();

  private:
    static int64_t Now();
    void ApplyShopConfig();
    void StartFullCountdown();
    // Amounts at a cap or past it make the bank full (afterFull only when a win did it).
    void MakeFullWhenAtCap(bool byWin);
    void Save() const;

    std::optional<PiggyBankData> data;  // design name
    std::optional<PiggyBankData> beforeWin;
    bool initialised = false;  // design name
};

}  // namespace DrelkGame
