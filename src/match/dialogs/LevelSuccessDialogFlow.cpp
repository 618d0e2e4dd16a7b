// The ways on: opening the form for a won level, its buttons out, and the steps after it closes
// (the next level, home, the lucky chest).
#include "match/dialogs/LevelSuccessDialog.h"

#include "ads/AdManager.h"
#include "ads/InterstitialAdPolicy.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/LevelGoalDialogData.h"
#include "match/dialogs/LevelSuccessDialogParts.h"
#include "match/dialogs/TileGameLink.h"
#include "match/levels/LevelConfigManager.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"
#include "ui/UIManager.h"

namespace DrelkGame {

using LevelSuccessParts::CurrentChapter;
using LevelSuccessParts::Localized;

// ---- opening ----

void LevelSuccessDialog::OpenLevelSuccessPopup(int levelId, int leftStep, int resultCoin, int resultDiamond,
                                               int extraRewardDiamond, bool bonusLevel, int resultMoney) {
    // Shared ownership matters: the button handlers keep their own copy, so the record and its
    // actions outlive the form that closes.
    auto record = std::make_shared<LevelSuccessDialogData>();
    record->levelNum = levelId;
    record->RewardCoinCount = resultCoin;
    // Kept apart because LandVipBonus later grows RewardCoinCount; this one stays at the amount
    // before the bonus.
    record->baseCoinCount = resultCoin;
    record->RewardDiamondCount = resultDiamond;
    record->RewardMoneyCount = resultMoney;
    record->extraRewardDiamondCount = extraRewardDiamond;
    record->LeftStep = leftStep;
    record->bonusLevel = bonusLevel;
    // Both actions capture only the level number, not the dialog, so they can run after it has
    // closed.
    record->NextCloseAction = [levelId] { DoNextAction(levelId); };
    record->BackCloseAction = [levelId] {
        // Read when the player leaves, not when the form opens. The current level is taken as
        // already moved past the win: with 41 current, the position of level 40 is looked up.
        const int won = PuzzleMatchManager::CurrentLevel() - 1;
        const int position = LevelConfigManager::GetLevelPosition(won);
        // A position below 1 leads home. From 1 on the lucky chest opens first and gets the
        // next-level step as its continuation.
        if (position < 1) {
            DoBackAction(levelId);
            return;
        }
        const auto& services = LevelDialogServices::Get();
        // Without the chest the player still reaches the next level.
        if (!services.openLuckyChest ||
            !services.openLuckyChest(position, [levelId] { DoNextAction(levelId); }))
            DoNextAction(levelId);
    };
    UIExtension::OpenUIForm(UIExtension::UI(), FormId, record, true, false);
    GameEventTracker::TrackLevelSuccess(2, levelId, "show");
}

// ---- the ways out ----

void LevelSuccessDialog::OnClickNextBtn() {
    // Only the Continue status accepts this button, and isClosing stops a second tap while the
    // icons still fly.
    if (m_Status != Status::Continue || isClosing || !m_Data) return;
    std::shared_ptr<LevelSuccessDialogData> opened = m_Data;
    Engine::Ref<LevelSuccessDialog> self(this);
    // Two ways out. If nothing is granted yet, StartFlights pays and animates, and closing waits
    // for its coin flight. If the reward was granted before, the form closes at once. In both
    // cases Close comes before the next action.
    if (!HasGotLevelReward) {
        isClosing = true;
        BeforeCoinAndDiamondAnim();
        StartFlights([self, opened] {
            if (self) self->Close(true);
            if (opened->NextCloseAction) opened->NextCloseAction();
        });
        return;
    }
    Close(true);
    if (opened->NextCloseAction) opened->NextCloseAction();
}

// One handler for two screens: it needs the continue area or the tap-to-get area to be visible. In
// the TapToGet status it hands over to TapToGetBtnClick; in Continue it takes the same two ways as
// OnClickNextBtn but ends in BackCloseAction.
void LevelSuccessDialog::BackToDressUp() {
    if (!IsActive(ContinueArea) && !IsActive(TapToGetArea)) return;
    if (m_Status == Status::TapToGet) {
        TapToGetBtnClick();
        return;
    }
    if (m_Status != Status::Continue || isClosing || !m_Data) return;
    std::shared_ptr<LevelSuccessDialogData> opened = m_Data;
    Engine::Ref<LevelSuccessDialog> self(this);
    SetActive(Finger, false);
    if (!HasGotLevelReward) {
        isClosing = true;
        BeforeCoinAndDiamondAnim();
        StartFlights([self, opened] {
            if (self) self->Close(true);
            if (opened->BackCloseAction) opened->BackCloseAction();
        });
        return;
    }
    Close(true);
    if (opened->BackCloseAction) opened->BackCloseAction();
}

// Does not ask whether the reward was granted, because GrantRewards returns early when it was; the
// flights then only lead to the close.
void LevelSuccessDialog::TapToGetBtnClick() {
    if (m_Status != Status::TapToGet || isClosing || !m_Data) return;
    isClosing = true;
    SetActive(Finger, false);
    BeforeCoinAndDiamondAnim();
    std::shared_ptr<LevelSuccessDialogData> opened = m_Data;
    Engine::Ref<LevelSuccessDialog> self(this);
    StartFlights([self, opened] {
        // The status is tested again at the landing: if it changed while the icons flew, neither
        // the close nor the way back runs.
        if (!self || self->m_Status != Status::TapToGet) return;
        self->Close(true);
        if (opened->BackCloseAction) opened->BackCloseAction();
    });
}

void LevelSuccessDialog::OnClickBecomeVip() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::GoldVIPGuideDialog, {}, false, false);
}

void LevelSuccessDialog::ClickDiamondAdFreeTips() {
    UIManager::Toast(Localized("30583"));
}

// ---- flow steps ----

void LevelSuccessDialog::DoNextAction(int level) {
    // A player without a record counts as having no life, unless the no-consume status is on.
    auto user = ProxyManager::userProxy();
    const bool hasLife =
        (user && user->Model().LiveCount > 0) || EnergyCDManager::Instance().IsInNoConsumeStatus();
    if (hasLife) {
        ToNextLevel(level);
    } else {
        // Without a life the next level waits behind the lives dialog: its play action continues
        // the way on, closing it leads home.
        GetLifeDialog::Data lives;
        lives.source_type = 3;
        lives.playAfterWatchAd = true;
        lives.PlayAction = [level] { ToNextLevel(level); };
        lives.CloseAction = [] { LevelFlow::BackToMain(false); };
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog,
                                std::make_shared<GetLifeDialog::Data>(lives), true, false);
    }
    // Reached on both branches, so the ad checks and the click event also run when the lives
    // dialog was just opened. The level passed to the ad policy is the won one, one below the
    // current.
    const int won = PuzzleMatchManager::CurrentLevel() - 1;
    InterstitialAdPolicy::CheckShowInterAd(won, CurrentChapter(), "KZ_inter_victory_next");
    InterstitialAdPolicy::TryPreloadInterAd(won, CurrentChapter());
    AdManager::Instance().CheckLoadBanner();
    GameEventTracker::TrackLevelSuccess(2, level, "click", "next");
}

void LevelSuccessDialog::DoBackAction(int level) {
    const auto& services = LevelDialogServices::Get();
    // Two separate hooks: the first tells whether the lucky spin wants to open by itself, the
    // second arranges it, and either can be unset.
    if (LevelDialogServices::Ask(services.luckySpinNeedsAutoOpen) && services.luckySpinShowWhenHome)
        services.luckySpinShowWhenHome();
    LevelFlow::BackToMain(false);
    const int won = PuzzleMatchManager::CurrentLevel() - 1;
    InterstitialAdPolicy::CheckShowInterAd(won, CurrentChapter(), "KZ_inter_victory_return");
    InterstitialAdPolicy::TryPreloadInterAd(won, CurrentChapter());
    AdManager::Instance().CheckLoadBanner();
    GameEventTracker::TrackLevelSuccess(2, level, "click", "tap to return");
}

void LevelSuccessDialog::ToNextLevel(int level) {
    // The level to play is read from PuzzleMatchManager, not from the argument, which is the level
    // just won. After winning 40 with 41 current, the goal dialog is asked for 41. Closing that
    // dialog instead of playing leads home.
    LevelGoalDialogData request;
    request.source = "next";
    request.levelNum = PuzzleMatchManager::CurrentLevel();
    request.playAction = [level] { ToNextLevelInternal(level); };
    request.closeAction = [] { LevelFlow::BackToMain(true); };
    LevelFlow::StartLevelWithGoalData(request.levelNum, request);
}

void LevelSuccessDialog::ToNextLevelInternal(int /*level*/) {
    // The callback holds no dialog, so it works after the form has closed. A set reloadTileGame
    // takes precedence over the board link's reload; with neither set, the transition reloads
    // nothing.
    SceneTransition::Instance()->PerformTransition("", 0.0f, [](const std::string&) {
        if (reloadTileGame)
            reloadTileGame();
        else if (TileGameLink::Get().reloadScene)
            TileGameLink::Get().reloadScene();
    });
}

}  // namespace DrelkGame
