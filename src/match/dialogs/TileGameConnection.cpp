/*
 * Fills three sets of callbacks that let the tile board and the dialogs reach each other at run
 * time. TileGameLink carries calls towards the running scene, TileBoardHooks carries the board's
 * requests out to dialogs, sound, toasts and the banner, and LevelRewardFlights gets its drawing
 * function. The lambdas installed here hold no scene, UI or layer; they look it up on each call,
 * so connecting may come before a level is running. When the object is absent they fall back to a
 * neutral answer or report failure to the caller.
 */
#include "match/dialogs/TileGameConnection.h"

#include <memory>

#include "ads/AdManager.h"
#include "ads/LocalAdScreen.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/board/BoosterBtn.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/core/SoundManager.h"
#include "match/dialogs/ExitGameDialog.h"
#include "match/dialogs/FirstHardLevelTipDialog.h"
#include "match/dialogs/LevelRewardFlights.h"
#include "match/dialogs/LevelSuccessDialog.h"
#include "match/dialogs/MatchGameAddStepDialog.h"
#include "match/dialogs/ReliveDialogData.h"
#include "match/dialogs/TileGameLink.h"
#include "match/levels/LevelConfigManager.h"
#include "match/ui/TileGameUi.h"
#include "shell/ui/UIExtension.h"
#include "ui/UIManager.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

namespace {

// Ask again on each use instead of keeping the pointer: it is null when no scene is running, and
// another scene may take its place.
TileGameScene* Scene() {
    return TileGameScene::Instance();
}

void ConnectLink() {
    TileGameLink& link = TileGameLink::Get();
    link.isRunning = [] { return Scene() != nullptr; };
    // Without a scene the counters read 0 and the setters below drop their value, so a count set
    // then does not read back.
    link.useDiamondReliveCount = [] { return Scene() ? Scene()->UseDiamondReliveCount : 0; };
    link.setUseDiamondReliveCount = [](int v) {
        if (Scene()) Scene()->UseDiamondReliveCount = v;
    };
    link.useAdReliveCount = [] { return Scene() ? Scene()->UseAdReliveCount : 0; };
    link.setUseAdReliveCount = [](int v) {
        if (Scene()) Scene()->UseAdReliveCount = v;
    };
    link.relive = [] {
        if (Scene()) Scene()->Relive();
    };
    link.handleBoosterClick = [](BoosterType type, bool direct) {
        if (Scene()) Scene()->HandleBoosterClick(type, direct);
    };
    link.reloadScene = [] {
        if (Scene()) Scene()->ReloadScene();
    };
    link.quitGameNow = [] {
        if (Scene()) Scene()->QuitGameNow();
    };
    link.collectNum = [] { return Scene() ? Scene()->collectNum : 0; };
    // A scene without levelInfo also answers 0, so 0 does not prove that a level is loaded.
    link.levelPosition = [] { return Scene() && Scene()->levelInfo ? Scene()->levelInfo->position : 0; };
    link.updateBottomBooster = [] {
        if (Scene() && Scene()->ui) Scene()->ui->UpdateBottomBooster();
    };
    link.showAddSliverAnim = [] {
        if (Scene() && Scene()->ui) Scene()->ui->ShowAddSliverAnim();
    };
    // The action must run even with no scene to play the animation, or whatever the caller chained
    // to it would never happen.
    link.playAddBoosterAnimation = [](const std::vector<BoosterType>& types, std::function<void()> action,
                                      float customBeginScale) {
        if (Scene())
            Scene()->PlayAddBoosterAnimation(types, std::move(action), customBeginScale);
        else if (action)
            action();
    };
}

void ConnectBoard() {
    TileBoardHooks& hooks = TileBoardHooks::Get();
    // This hook and playSound are set only when empty, so one installed earlier stays. The hooks
    // below are replaced on every run.
    if (!hooks.mapLevel) hooks.mapLevel = [](int level) { return LevelConfigManager::GetMapLevel(level); };
    if (!hooks.playSound)
        hooks.playSound = [](const std::string& name) {
            MatchGame::Core::SoundManager::EnsureInstance()->PlaySound(name);
        };
    hooks.openSuccessPopup = [](int levelId, int coins, int extraDiamonds, int money) {
        // False tells the board that no popup was requested.
        if (!UIExtension::UI()) return false;
        LevelSuccessDialog::OpenLevelSuccessPopup(levelId, 100, coins, 0, extraDiamonds, false, money);
        return true;
    };
    // The board's messages name localization keys; a text that is not a key (a refused level's
    // message) shows as it is.
    hooks.toast = [](const std::string& key) {
        auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
        UIManager::Toast(localization && localization->HasRawString(key) ? localization->GetString(key)
                                                                         : key);
    };
    hooks.oweWinReward = [](int levelId, int coins, int money) {
        LevelSuccessDialog::OweWinReward(levelId, coins, money);
    };
    // The && stops before the move when there is no UI: the result is false and confirm is not
    // called.
    hooks.openExitDialog = [](int level, std::function<void()> confirm) {
        return UIExtension::UI() && ExitGameDialog::Open(level, std::move(confirm));
    };
    hooks.hideBanner = [] { AdManager::Instance().HideBanner(); };
    hooks.showBanner = [] { AdManager::Instance().ShowBanner(); };
    hooks.bannerTop = [] {
        LocalAdScreen* screen = LocalAdScreen::Instance();
        return screen ? screen->BannerTop() : 0.0f;
    };
    hooks.openHardLevelTip = [](int position) {
        auto data = std::make_shared<FirstHardLevelTipDialog::Data>();
        data->levelPosition = position;
        // An empty lambda, not an unset std::function, which would throw if called.
        data->closeCallBack = [] {};
        return UIExtension::OpenUIForm(UIExtension::UI(), FirstHardLevelTipDialog::FormId, data).has_value();
    };
    hooks.openReliveDialog = [](std::function<void()> onDeclined) {
        auto data = std::make_shared<ReliveDialogData>();
        // The data object now owns the callback. If the form does not open, the hook returns false
        // without running it, so the caller has to act on that result.
        data->callback = std::move(onDeclined);
        return UIExtension::OpenUIForm(UIExtension::UI(), MatchGameAddStepDialog::FormId, data, true, false)
            .has_value();
    };
    hooks.openCollectTip = [] {
        return UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::LuckyGatheringTipsDialog).has_value();
    };
}

void ConnectFlights() {
    LevelRewardFlights::flyer = [](LevelRewardFlights::Kind kind, Engine::GameObject* from,
                                   Engine::GameObject* to, bool consume, bool sound,
                                   std::function<void()> landed, LevelRewardFlights::Arrived arrived) {
        TrailPlayUI* layer = TrailPlayUI::Instance();
        if (!layer) {
            // With no layer to draw on, the flight counts as one icon, index 0 of 1, that lands at
            // once. Arrival is reported before landing.
            if (arrived) arrived(0, 1);
            if (landed) landed();
            return;
        }
        TrailPlayUI::ReachTarget reach;
        // The layer passes only an index, so the icon total is fixed here. With a total of 8,
        // reach(3) becomes arrived(3, 8). Without arrived, reach stays empty.
        if (arrived)
            reach = [arrived, n = TrailPlayUI::IconsOfFlight(consume)](int before) { arrived(before, n); };
        // Each case hands landed and reach to the layer, so a new Kind needs its own case or its
        // callbacks never run.
        switch (kind) {
            case LevelRewardFlights::Kind::Coin:
                layer->ShowCoin(from, to, consume, std::move(landed), sound, -2.0f, std::move(reach));
                break;
            case LevelRewardFlights::Kind::Diamond:
                layer->ShowDiamond(from, to, consume, std::move(landed), sound, -2.0f, std::move(reach));
                break;
            case LevelRewardFlights::Kind::Money:
                layer->ShowMoney(from, to, consume, std::move(landed), sound, -2.0f, std::move(reach));
                break;
        }
    };
}

}  // namespace

// The three steps fill separate objects and read nothing from each other, so their order is free.
void ConnectTileGameDialogs() {
    ConnectLink();
    ConnectBoard();
    ConnectFlights();
}

}  // namespace DrelkGame
