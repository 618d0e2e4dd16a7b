#pragma once
// The dialogs the home page opens by itself on every arrival, in a fixed order: the oops reward,
// the home guides, the wardrobe trial (which stops the rest) and the newly unlocked character, the
// booster introductions of levels 4, 8, 9 and 10, the VIP club, the piggy bank, the offer of the
// day, the new player gift, the gold VIP guide, the crystal gift, the season alert, the endless
// treasure, the tile collection, the streak win and the coin rush. Whether a popup repeats lives in
// its feature's own flags, never here.
//
// The features are asked through HomeArrivalServices, so the order can be checked with fakes; the
// game's services answer from the managers, and a feature that is not written yet answers "off".
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "player/item/BoosterType.h"

namespace DrelkGame {

class HomeArrivalServices {
  public:
    virtual ~HomeArrivalServices() = default;

    // Where the player is and came from.
    virtual int32_t CurrentLevel() = 0;
    virtual bool FromTileGame() = 0;
    virtual bool FromHomeScene() = 0;
    virtual bool FromStoryScene() { return false; }
    // Saved yes/no settings ("Introduce4", ...).
    virtual bool GetSetting(const std::string& key) = 0;
    virtual void SetSetting(const std::string& key) = 0;
    // Opens a form by id, queued behind a showing mutex dialog; false when the form does not ship.
    virtual bool Open(int32_t formId, std::any data) = 0;
    // Runs an action when the oops reward dialog closes.
    virtual void OpenOopsReward(std::function<void()> onClose) { (void)onClose; }

    // Oops reward: pending (its key set), whether the dialog shows, coins to add (then reset).
    virtual bool OopsPending() { return false; }
    virtual void ResetOopsKey() {}
    virtual bool OopsDialogGroup() { return false; }
    virtual int32_t TakeOopsRewardCount() { return 0; }
    virtual void AddCoins(int32_t coins) { (void)coins; }

    virtual void ShowHomeGuides() {}
    virtual void ShowInterAdGuide() {}

    // Wardrobe.
    virtual void UnlockCharactersOfPassedChapters() {}
    virtual bool TryShowWardrobeTrial() { return false; }
    // The character unlocked on arrival at an odd chapter of the story line, taken once.
    virtual bool TakeNewUnlockedCharacter(int32_t& id) {
        (void)id;
        return false;
    }
    virtual bool FromWardrobe() { return false; }
    virtual void ClearFromWardrobe() {}

    // VIP club.
    virtual bool VipEnabled() { return false; }
    virtual bool CanActivateSilverVip() { return false; }
    virtual bool HasNewVip() { return false; }
    virtual bool HasOldVip() { return false; }
    virtual int32_t TodayAutoVipPopups() { return 0; }
    virtual void AddTodayAutoVipPopup() {}
    virtual void CheckShowCrystalGift() {}

    // Piggy bank.
    virtual bool PiggyBankEnabled() { return false; }
    virtual bool PiggyPopupShown() { return false; }
    virtual void SetPiggyPopupShown() {}
    virtual bool TakePiggyAfterFull() { return false; }
    virtual bool PiggyLastBuyTips() { return false; }
    virtual bool PiggyCanAutoPopup() { return false; }

    // Offer of the day and the vibe theme pack.
    virtual bool DiscountStoreShown() { return false; }
    virtual void SetDiscountStoreShown() {}
    virtual bool VibeThemeRunning() { return false; }
    // The vibe pack dialog's open data for the current phase.
    virtual std::any VibeThemePackData() { return {}; }

    // New player gift.
    virtual bool NewPlayerGiftEntranceShown() { return false; }
    virtual void ShowNewPlayerGiftAndStartCountDown() {}
    virtual double NewPlayerGiftCd() { return 0; }
    virtual void ShowNewPlayerGiftPopup(int32_t source) { (void)source; }
    virtual void StopNewPlayerGiftCountDown() {}

    virtual void CheckSeasonAlert() {}

    // Endless treasure.
    virtual bool EndlessTreasureDayFirstOpen() { return false; }
    virtual bool EndlessTreasureFreeRewardAfterLevel() { return false; }

    // Remove-ads offer and tile themes.
    virtual bool RemoveAdsBought() { return false; }
    virtual void ResumeTileTheme() {}
    virtual void CheckShowRemoveAdsOffer() {}

    // Tile collection: its new phase flag (cleared), whether it is over.
    virtual bool TakeTileCollectNewPhase() { return false; }
    virtual bool TileCollectOver() { return false; }
    virtual void TileOverState(int32_t state) { (void)state; }
    // Its over dialog; with `thenGathering` the gathering dialog opens once it has closed.
    virtual void OpenTileCollectOver(bool thenGathering);
    // Its first-time guide: due while the event runs and the guide was never shown; shown once.
    virtual bool TileCollectGuideDue() { return false; }
    virtual void ShowTileCollectGuide() {}

    // Streak win and coin rush.
    virtual void StreakWinCheckShowPreview() {}
    virtual bool StreakWinHasReward() { return false; }
    // The streak dialog's open data when it opens for waiting rewards.
    virtual std::any StreakWinDialogData() { return {}; }
    virtual bool StreakWinAfterFail() { return false; }
    virtual void StreakWinCheckEndAndStart() {}
    virtual void StreakWinRetry() {}
    virtual void CoinRushCheckShowStart() {}

    // The services of the running game, for a page the player came to from `lastSceneId`.
    static std::unique_ptr<HomeArrivalServices> Game(int32_t lastSceneId);
};

class HomeArrivalPopups {
  public:
    // Form ids opened here.
    static constexpr int32_t kWardrobeCharacterUnlockDialog = 10188;
    static constexpr int32_t kIntroduceDialog = 10152;
    static constexpr int32_t kGlobalVIPClubDialog = 10155;
    static constexpr int32_t kPiggyBankDialog = 10161;
    static constexpr int32_t kDiscountStoreDialog = 10072;
    static constexpr int32_t kVibeThemePackDialog = 10182;
    static constexpr int32_t kGoldVIPGuideDialog = 10158;
    static constexpr int32_t kEndlessTreasureDialog = 10195;
    static constexpr int32_t kLuckyGatheringOverDialog = 10181;
    static constexpr int32_t kLuckyGatheringDialog = 10177;
    static constexpr int32_t kStreakWinDialog = 10184;
    // The booster a level's arrival introduces, in the order they are checked.
    static const std::vector<std::pair<BoosterType, int32_t>> kBoosterIntroduceLevels;

    explicit HomeArrivalPopups(std::unique_ptr<HomeArrivalServices> services);

    // The oops reward, then the rest; when the oops dialog shows, the rest runs again as it closes.
    void OnArrival();
    // The fixed list after the oops reward.
    void HandleDialogShow();

  private:
    void RunWith(std::shared_ptr<HomeArrivalServices> services);
    std::shared_ptr<HomeArrivalServices> m_Services;
};

}  // namespace DrelkGame
