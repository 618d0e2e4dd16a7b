/*
 * Decides which popups an arrival on the home page brings up. OnArrival settles a pending oops
 * reward first and then goes down a fixed list, asking the services for each condition and opening
 * forms through them. The order matters: it is the order in which forms are requested, and several
 * questions use up a flag when asked. Tests can run the same list with services of their own.
 */
#include "home/page/HomeArrivalPopups.h"

#include <string>

#include "engine/log/Log.h"

namespace DrelkGame {

// The levels must be distinct, because the level also forms the settings key that marks an
// introduction as shown.
const std::vector<std::pair<BoosterType, int32_t>> HomeArrivalPopups::kBoosterIntroduceLevels = {
    {BoosterType::Gloves, 4}, {BoosterType::Rollback, 8}, {BoosterType::Fan, 9}, {BoosterType::Magnet, 10}};

void HomeArrivalServices::OpenTileCollectOver(bool thenGathering) {
    Open(HomeArrivalPopups::kLuckyGatheringOverDialog,
         thenGathering ? std::any(HomeArrivalPopups::kLuckyGatheringDialog) : std::any());
}

HomeArrivalPopups::HomeArrivalPopups(std::unique_ptr<HomeArrivalServices> services)
    : m_Services(std::move(services)) {}

// Does nothing without services. The oops key is reset before anything opens, so the pass started
// by the closing dialog does not find it again.
void HomeArrivalPopups::OnArrival() {
    if (!m_Services) return;
    HomeArrivalServices& s = *m_Services;
    if (s.OopsPending()) {
        s.ResetOopsKey();
        if (s.OopsDialogGroup()) {
            // The rest of the list shows again once the oops dialog is gone.
            std::shared_ptr<HomeArrivalServices> keep = m_Services;
            s.OpenOopsReward([keep] { HomeArrivalPopups(nullptr).RunWith(keep); });
        }
        if (const int32_t coins = s.TakeOopsRewardCount(); coins != 0) s.AddCoins(coins);
    }
    HandleDialogShow();
}

void HomeArrivalPopups::RunWith(std::shared_ptr<HomeArrivalServices> services) {
    m_Services = std::move(services);
    HandleDialogShow();
}

void HomeArrivalPopups::HandleDialogShow() {
    if (!m_Services) return;
    HomeArrivalServices& s = *m_Services;
    if (s.TileCollectGuideDue()) s.ShowTileCollectGuide();
    s.ShowHomeGuides();
    s.ShowInterAdGuide();
    s.UnlockCharactersOfPassedChapters();
    // A trial that shows ends the pass, so it does not compete with the popups below.
    if (s.TryShowWardrobeTrial()) return;
    // The dialog takes the id less 2000: character 2003 is passed as 3.
    if (int32_t id = 0; s.TakeNewUnlockedCharacter(id))
        s.Open(kWardrobeCharacterUnlockDialog, std::any(id - 2000));

    const int32_t level = s.CurrentLevel();
    for (const auto& [booster, at] : kBoosterIntroduceLevels) {
        // At level 8, for example, the key is "Introduce8" and the Rollback booster is introduced.
        const std::string key = "Introduce" + std::to_string(at);
        if (at != level || s.GetSetting(key)) continue;
        // Spent only when it shows: a form that does not ship yet introduces it later.
        if (s.Open(kIntroduceDialog, std::any(booster))) s.SetSetting(key);
    }

    if (s.VipEnabled() && s.FromTileGame() && s.CanActivateSilverVip())
        s.Open(kGlobalVIPClubDialog, std::any(std::string("can_activite_sliver")));

    if (s.PiggyBankEnabled() && !s.FromWardrobe()) {
        // At most one branch runs. The scene is tested before the flag is taken, so an arrival
        // from elsewhere leaves a full bank's flag for later.
        if (!s.PiggyPopupShown() && level == 15) {
            if (s.Open(kPiggyBankDialog, {})) s.SetPiggyPopupShown();
        } else if (s.FromTileGame() && s.TakePiggyAfterFull()) {
            s.Open(kPiggyBankDialog, {});
        } else if ((s.FromHomeScene() || s.FromTileGame()) && s.PiggyLastBuyTips()) {
            s.Open(kPiggyBankDialog, std::any(std::string("lastBuyTips")));
        } else if (s.FromHomeScene() && s.PiggyCanAutoPopup()) {
            s.Open(kPiggyBankDialog, {});
        }
    }

    // From level 19 on, the first offer may follow any scene; once shown, it returns only on
    // arrivals from the home scene that do not come from the wardrobe.
    if (level > 18 && (!s.DiscountStoreShown() || (s.FromHomeScene() && !s.FromWardrobe()))) {
        const bool shown = s.VibeThemeRunning() ? s.Open(kVibeThemePackDialog, s.VibeThemePackData())
                                                : s.Open(kDiscountStoreDialog, std::any(5));
        if (shown) s.SetDiscountStoreShown();
    }

    // From level 7 on, the first arrival starts the countdown and later ones show the gift only
    // while time remains.
    if (level > 6) {
        if (!s.NewPlayerGiftEntranceShown())
            s.ShowNewPlayerGiftAndStartCountDown();
        else if (s.FromHomeScene() && s.NewPlayerGiftCd() > 0 && !s.FromWardrobe())
            s.ShowNewPlayerGiftPopup(2);
    }

    // Counts of 0, 1 and 2 pass, so the third popup of a day is the last.
    if (s.VipEnabled() && !s.HasNewVip() && level > 24 && !s.HasOldVip() && s.FromHomeScene() &&
        s.TodayAutoVipPopups() <= 2 && !s.FromWardrobe()) {
        s.Open(kGoldVIPGuideDialog, {});
        s.AddTodayAutoVipPopup();
    }
    s.CheckShowCrystalGift();
    s.CheckSeasonAlert();

    if (s.EndlessTreasureDayFirstOpen()) {
        s.Open(kEndlessTreasureDialog, {});
        s.StopNewPlayerGiftCountDown();
    }
    // The scene is tested first, because the second question can spend the day's check.
    if (s.FromTileGame() && s.EndlessTreasureFreeRewardAfterLevel()) s.Open(kEndlessTreasureDialog, {});

    if (!s.HasOldVip() && !s.RemoveAdsBought()) s.ResumeTileTheme();
    s.CheckShowRemoveAdsOffer();

    if (s.TakeTileCollectNewPhase()) {
        if (s.TileCollectOver()) {
            s.TileOverState(1);
            s.OpenTileCollectOver(true);
        } else {
            s.Open(kLuckyGatheringDialog, {});
        }
    }
    if (s.TileCollectOver()) {
        s.TileOverState(0);
        s.OpenTileCollectOver(false);
    }

    s.StreakWinCheckShowPreview();
    // A waiting reward comes before a retry, and the plain check runs only when neither applies.
    if (s.StreakWinHasReward())
        s.Open(kStreakWinDialog, s.StreakWinDialogData());
    else if (s.StreakWinAfterFail())
        s.StreakWinRetry();
    else
        s.StreakWinCheckEndAndStart();

    if (!s.FromWardrobe()) s.CoinRushCheckShowStart();
    // Cleared last, because the conditions above still read it.
    s.ClearFromWardrobe();
}

}  // namespace DrelkGame
