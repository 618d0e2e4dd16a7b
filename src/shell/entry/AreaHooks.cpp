/*
 * Connects the game's areas by filling in the hooks they expose, so an area can call into another
 * through a callback. RegisterAreaHooks installs everything in one call. The lambdas look up their
 * managers when they run, not while they are being registered, so those managers need not be ready
 * yet.
 */
#include "shell/entry/AreaHooks.h"

#include <functional>
#include <string>
#include <utility>

#include "events/VelmoraSeasonRewardDialog.h"
#include "home/CommonRewardsData.h"
#include "makeover/MakeoverState.h"
#include "makeover/PrefabPoolManager.h"
#include "match/LevelFlow.h"
#include "match/LevelStrategyManager.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/TileBoardHooks.h"
#include "net/RealTimeManager.h"
#include "player/lives/LiveCurrentCell.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UGuiForm.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/PurchaseGuideCounters.h"
#include "shop/PurchaseSuccessParams.h"
#include "shop/ShopState.h"
#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

// The tile game's next level and the user proxy's chapter.
class GameLevelProgress final : public ILevelProgress {
  public:
    int CurrentLevel() const override { return PuzzleMatchManager::CurrentLevel(); }
    int32_t CurrentChapter() const override {
        auto user = ProxyManager::userProxy();
        // Without a user proxy the chapter is reported as 0.
        return user ? user->Model().ChapterID : 0;
    }
};

}  // namespace

void RegisterAreaHooks() {
    // Static, because Register receives its address and the object has to outlive this call.
    static const GameLevelProgress progress;
    ILevelProgress::Register(&progress);
    RealTimeManager::RegisterAsRealTimeSource();
    MakeoverState::Register();
    ShopState::Register();
    LiveCurrentCell::SetLevelStarter(
        [](int level, const std::string& source, std::function<void()> play, std::function<void()> close) {
            LevelGoalDialogData request;
            // The level travels twice, inside the request and as the first argument of
            // StartLevelWithGoalData, so both must stay the same number.
            request.levelNum = level;
            request.source = source;
            // play and close are the lambda's own by-value parameters, so moving them takes
            // nothing from the caller.
            request.playAction = std::move(play);
            request.closeAction = std::move(close);
            LevelFlow::StartLevelWithGoalData(level, request);
        });
    LevelFlow::SetBackFromFailedLevelRecorder(
        [] { PurchaseGuideCounters::Instance().RecordBackFromTileGame(); });
    // Every road out of a level goes home through the level flow.
    TileBoardHooks::Get().backToMain = [] { LevelFlow::BackToMain(false); };
    // Held by reference so that the assignments below reach the shared Services object; a copy
    // would lose them.
    LevelStrategyManager::Services& strategy = LevelStrategyManager::Seam();
    strategy.hasOldVip = [] { return GlobalVipDataManager::Instance().HasOldVip(); };
    strategy.hasActiveGoldVip = [] { return GlobalVipDataManager::Instance().HasActiveGoldVip(); };
    // The three openers are matched by position, so their order matters.
    UIManager::SetRewardDialogs(
        {&CommonRewardsData::Open, &PurchaseSuccessParams::Open, &VelmoraSeasonRewardDialog::Open});
    UGuiForm::SetCloseTracker(&GameEventTracker::TrackFormClose);
    SceneTransition::SetStoryAssetLoader([](int chapterId, const Framework::LoadAssetCallbacks& callbacks) {
        PrefabPoolManager* pool = PrefabPoolManager::Instance();
        // With no pool nothing is loaded and no callback is called from here; false is the only
        // sign. True means just that the request was handed over, with callbacks passed along for
        // its outcome.
        if (!pool) return false;
        pool->PreloadStoryPartAsset(chapterId, callbacks);
        return true;
    });
}

}  // namespace DrelkGame
