#pragma once
// What the level dialogs ask of the VIP club, the shop and the timed events, which sit beside the
// tile game and so cannot be called from it directly. The start-up fills these from those areas;
// each one left empty answers as a player without VIP, purchases or running events would.
#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class DRShop;

class LevelDialogServices {
  public:
    // VIP club and purchases.
    std::function<bool()> vipEnabled;
    std::function<bool()> hasDiamondVip;
    std::function<bool()> hasOldVip;
    // A membership of the old or the new club.
    std::function<bool()> hasVipMembership;
    std::function<bool()> showAdRewardSliverTip;
    std::function<float()> coinBonusRate;
    std::function<float()> diamondBonusRate;
    std::function<double()> purchasedCost;
    std::function<int()> daysSinceLastPurchase;
    // Shop.
    std::function<const DRShop*(int shopId)> shopRow;
    std::function<int(int shopId)> todayPurchaseCount;
    std::function<void(int shopId)> recordPurchase;
    std::function<std::string(const DRShop& row)> localPrice;
    // Buys a row's product: `granted` once the pack is granted, `successClosed` when its success
    // dialog closes.
    std::function<void(const DRShop& row, int source, std::function<void()> granted,
                       std::function<void()> successClosed)>
        buyProduct;
    // Opens the shop (form 10154); `closed` runs when it closes.
    std::function<void(int source, bool successDialogEnQueue, std::function<void()> closed)> openShop;
    // Timed events of a won level.
    std::function<bool()> hasPiggyBank;
    std::function<void()> piggyBankAddWin;
    std::function<bool()> seasonCouldGetCrown;
    std::function<void()> seasonOnLevelSucceed;
    std::function<bool()> tileCollectRunning;
    std::function<bool()> streakWinShows;
    // Opens the coin rush dialog for this win when it applies; whether it opened.
    std::function<bool()> coinRushCheckShow;
    std::function<bool()> luckySpinNeedsAutoOpen;
    std::function<void()> luckySpinShowWhenHome;
    std::function<void(int coins)> setOopsRewardCount;
    // Opens the lucky chest (form 10153) for a won level of `levelPosition`; `closed` runs when it
    // closes. False when it could not open.
    std::function<bool(int levelPosition, std::function<void()> closed)> openLuckyChest;
    // The event cells of the success dialog's activity bar: each plays its part, then `done`.
    // The collect cell is made ready (its bar shown as it stands) when it shows.
    std::function<void(Engine::GameObject& cell)> prepareCollectBar;
    std::function<void(int collected, std::function<void()> done)> playCollectBar;
    std::function<void(std::function<void()> done)> playPiggyBank;
    std::function<void(std::function<void()> done)> playWinStreak;
    std::function<void(int level, std::function<void()> done)> addSeasonCrowns;
    // The season and win-streak cells redraw their state before the bar plays (the timed events
    // fill these once they exist).
    std::function<void()> refreshSeasonCell;
    std::function<void()> refreshWinStreakCell;

    static LevelDialogServices& Get() {
        static LevelDialogServices services;
        return services;
    }
    void Clear() { *this = LevelDialogServices(); }

    static bool Ask(const std::function<bool()>& f) { return f && f(); }
    static float Rate(const std::function<float()>& f) { return f ? f() : 0.0f; }
    // Runs a cell, or reports its end at once without one.
    static void Play(const std::function<void(std::function<void()>)>& f, std::function<void()> done) {
        if (f)
            f(std::move(done));
        else if (done)
            done();
    }
};

}  // namespace DrelkGame
