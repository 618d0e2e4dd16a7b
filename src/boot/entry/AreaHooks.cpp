/*
 * Fills the callback slots through which the board, the dialogs, the tracker and the home screen
 * reach managers of other areas. RegisterAreaHooks is the entry point: it runs the Connect
 * functions and sets the remaining slots itself. The stored lambdas look up managers, proxies and
 * forms when called, so they give the state of that moment and not of registration. TileBoardHooks
 * is filled in two places, the level events in ConnectLevelResults and the rest in
 * RegisterAreaHooks, with no slot set twice.
 */
#include "boot/entry/AreaHooks.h"

#include <functional>
#include <string>
#include <utility>

#include "ads/ATTManager.h"
#include "ads/AdManager.h"
#include "boot/entry/AdsHooksSetup.h"
#include "boot/entry/RemoteConfigHooks.h"
#include "boot/entry/SeasonPiggyBankHooks.h"
#include "boot/procedure/ProcedureBase.h"
#include "debug/DebugDialogHooks.h"
#include "engine/core/Instantiate.h"
#include "events/coinrush/CoinRushManager.h"
#include "events/collect/CollectProgressBar.h"
#include "events/collect/TileCollectManager.h"
#include "events/consecutive/ConsecutiveWinManager.h"
#include "events/season/VelmoraSeasonRewardDialog.h"
#include "events/streakwin/StreakWinManager.h"
#include "events/streakwin/StreakWinRetryFlag.h"
#include "events/streakwin/StreakWinSideDialogs.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/singleton/TypeNames.h"
#include "framework/core/Components.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SaveScope.h"
#include "home/CommonRewardsData.h"
#include "home/page/MainPageUI.h"
#include "home/rewards/CommonRewardDialog.h"
#include "makeover/MakeoverState.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/skin/MakeUpSteps.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "match/LevelFlow.h"
#include "match/LevelStrategyManager.h"
#include "match/PuzzleMatchManager.h"
#include "match/RetainContinuePanel.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/dialogs/TileGameLink.h"
#include "net/RealTimeManager.h"
#include "player/UserLTManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/LiveCurrentCell.h"
#include "player/proxy/InterAdProxy.h"
#include "player/proxy/UserProxy.h"
#include "settings/CloseAccountSuccessDialog.h"
#include "settings/EmailGatherDialog.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/BuyBoosterDialog.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPModels.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/PurchaseGuideCounters.h"
#include "shop/PurchaseSuccessDialog.h"
#include "shop/PurchaseSuccessParams.h"
#include "shop/ShopOpenParams.h"
#include "shop/ShopState.h"
#include "shop/gifts/StoryGiftManager.h"
#include "story/StoryLineManager.h"
#include "story/StoryProgressContext.h"
#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"
#include "tracking/TrackerGameState.h"
#include "tracking/reports/LevelSessionTracker.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

// The tile game's next level and the user proxy's chapter.
class GameLevelProgress final : public ILevelProgress {
  public:
    int CurrentLevel() const override { return PuzzleMatchManager::CurrentLevel(); }
    int32_t CurrentChapter() const override {
        auto user = ProxyManager::userProxy();
        // Chapter 0 stands for "no user proxy yet", so the tracker can ask at any time without a
        // null check of its own.
        return user ? user->Model().ChapterID : 0;
    }
};

// The timed events' answers to the continue pages of the revive dialog.
void ConnectContinuePages() {
    RetainContinuePanel::Services& s = RetainContinuePanel::Seam();
    // The piggy bank and season cells are wired with their events (SeasonPiggyBankHooks).
    s.hasCollect = [] { return TileCollectManager::Instance().HasCollect(true); };
    s.showCollectProgressContinue = [](int collected) {
        return TileCollectManager::Instance().ShowCollectProgressContinue(collected);
    };
    // Uses a bar the page already has, and otherwise loads the template and places a copy under
    // the page. That copy is then a child of the page, so a later search there can find it instead
    // of adding a second. Returns false when no bar could be found or made, so the caller knows
    // that nothing is shown.
    s.showCollectMax = [](Engine::GameObject& page) {
        CollectProgressBar* bar = page.GetComponentInChildren<CollectProgressBar>(true);
        if (!bar)
            if (auto tpl = AssetUtility::LoadGameobjecSync(CollectProgressBar::TemplatePath))
                if (Engine::GameObject* copy = Engine::Instantiate(tpl, page.transform(), false)) {
                    copy->rectTransform()->SetAnchoredPosition({0.0f, -40.0f});
                    bar = copy->GetComponent<CollectProgressBar>();
                }
        if (!bar) return false;
        // A bar found on the page may be switched off, so it is activated before it is told to
        // show its maximum.
        bar->gameObject()->SetActive(true);
        bar->ShowMax();
        return true;
    };
    s.coinRushShowInMatchGame = [] { return CoinRushManager::Instance()->ShowInMatchGame(); };
    s.coinRushLevel = [] { return CoinRushManager::Instance()->CurrentLevel(); };
    s.coinRushCheckFailShowDialog = [] { return CoinRushManager::Instance()->CheckFailShowDialog(); };
    s.streakWinShowInMatchGame = [] { return StreakWinManager::Instance()->ShowInMatchGame(); };
    s.streakNextLevel = [] { return StreakWinManager::Instance()->GetNextLevel(); };
    s.streakNextBoxLevel = [] { return StreakWinManager::Instance()->GetNextBoxLevel(-1); };
    s.streakCheckShowRetryDialog = [] {
        return StreakWinManager::Instance()->CheckShowRetryDialog({}, true);
    };
    s.hideBanner = [] { AdManager::Instance().HideBanner(); };
    // Comes after the assignments above, so the panel is installed with these slots already
    // filled.
    RetainContinuePanel::InstallInReliveDialog();
}

// A level's end reaches the result record, the interstitial counter and the timed events.
void ConnectLevelResults() {
    TileBoardHooks& hooks = TileBoardHooks::Get();
    // The counterpart of onLevelLost: what is booked here for the season, the piggy bank, the
    // streak and the coin rush is cleared there. A new event that counts wins usually needs a line
    // in both.
    hooks.onLevelWon = [](int level) {
        LevelSessionTracker::RecordLevelResult(LevelSessionTracker::kWin);
        // Held for the win's own write, which follows at once.
        Framework::SaveScope withTheWin;
        // The scope object above is a named local, so it lives until the lambda returns and covers
        // all four bookings. As an unnamed temporary it would end on its own line and cover none
        // of them.
        BookSeasonAndPiggyBankWin(level);
        TileCollectManager::Instance().BookWin(TileGameLink::Get().CollectNum());
        StreakWinManager::Instance()->AddStreakWinCount(1);
        CoinRushManager::Instance()->AddLevel();
    };
    hooks.winPaysMoney = [] {
        // The wardrobe opens at chapter index 5 and level 46; money comes from the level after next.
        constexpr int kWardrobeUnlockLevel = 46;
        auto user = ProxyManager::userProxy();
        // Without a user the chapter lookup is skipped and the answer is false. Chapter index and
        // level must both be reached.
        const bool wardrobe = user && StoryLineManager::GetChapterIndex(user->Model().ChapterID) >= 5 &&
                              PuzzleMatchManager::CurrentLevel() >= kWardrobeUnlockLevel;
        // The first paying value of CurrentLevel is 48: at 46 and 47 the wardrobe test can pass,
        // but neither is greater than 47. From 48 on the level part holds anyway, and the chapter
        // index alone decides, so level 60 at chapter index 4 still pays nothing.
        return wardrobe && PuzzleMatchManager::CurrentLevel() > kWardrobeUnlockLevel + 1;
    };
    hooks.onLevelLost = [](int) {
        LevelSessionTracker::RecordLevelResult(LevelSessionTracker::kLoss);
        ClearSeasonAndPiggyBankWin();
        // The proxy can be null, in which case this loss is not counted towards the interstitial.
        // The call also stands before the save scope, unlike the event resets below.
        if (auto ads = ProxyManager::InterAdProxy()) ads->AddLevelPlayCount();
        // Held for the loss's own write, which follows at once.
        Framework::SaveScope withTheLoss;
        ConsecutiveWinManager::Instance().AddSuccessCount(-1);
        ConsecutiveWinManager::Instance().ResetSuccessCount();
        StreakWinManager::Instance()->ResetStreakWinCount();
        CoinRushManager::Instance()->ClearLevel();
    };
    hooks.onLevelLoaded = [](int) {
        // The flag is static and outlives a board, so it is cleared at each load; otherwise a
        // retry shown on one level would still count as shown on the next.
        StreakWinRetryFlag::HasShownRetry = false;
        // Whether this board lays collect tiles, asked once per load.
        TileCollectManager::Instance().DropBooking();
        // The answer is kept in a static flag of the scene, so it holds for this board until the
        // next load asks again.
        TileGameScene::CollectEventRunning = TileCollectManager::Instance().HasCollect(true);
    };
    StreakWinRetryDialog::openShop = [](int source) {
        ShopOpenParams params;
        params.source_type = source;
        // Set before the params are passed on, so the shop opened from the retry dialog gets this
        // choice along with the source.
        params.PurchaseSuccessDialogEnterMutexQueue = false;
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
    };
}

// What the tracker reads of the player, the story, the shop and the procedures.
void ConnectTracker() {
    TrackerGameState& t = TrackerGameState::Get();
    // nullopt and 0 mean different things here: there is no user to ask, or there is a user whose
    // history is empty.
    t.storyLineHistoryCount = []() -> std::optional<int32_t> {
        auto user = ProxyManager::userProxy();
        if (!user) return std::nullopt;
        return static_cast<int32_t>(user->Model().StroyLineHistroy.size());
    };
    t.storyPosition = [] {
        // The five values are matched by position, so their order has to follow the fields of
        // TrackedStoryPosition.
        return TrackedStoryPosition{StoryProgressContext::Chapter, StoryProgressContext::ChapterId,
                                    StoryProgressContext::Scene, StoryProgressContext::Talk,
                                    StoryProgressContext::Order};
    };
    t.shopRowByPurchaseId = [](const std::string& purchaseId) -> std::optional<TrackedShopRow> {
        const DRShop* row = IAPShopListDataManager::Instance().GetShopRowByPurchaseId(purchaseId);
        if (!row) return std::nullopt;
        // Copies the three values out of the row, so the tracker doesn't keep a pointer into the
        // shop's list. An unknown purchase id has already left with nullopt.
        return TrackedShopRow{row->Id(), row->Price(), row->Type()};
    };
    t.lifetimeDay = [] { return static_cast<int32_t>(UserLTManager::LT()); };
    t.currentProcedureName = []() -> std::string {
        ProcedureBase* current = ProcedureBase::Current();
        if (!current) return {};
        // typeid is applied to the object and not to the pointer, which yields the class of the
        // running procedure instead of ProcedureBase.
        std::string name = DemangledName(typeid(*current));
        auto cut = name.rfind("::");
        // Cuts after the last "::", and the 2 skips both colons: "DrelkGame::Foo" becomes "Foo". A
        // name without a namespace is returned whole, and with no current procedure the result is
        // the empty string from above.
        return cut == std::string::npos ? name : name.substr(cut + 2);
    };
    t.levelFailTimes = [](int32_t level) {
        return static_cast<int32_t>(LevelFlow::GetLevelFailTimes(level));
    };
}

}  // namespace

// Registration stores functions and addresses, and most of the work happens later, when an area
// calls its slot. Anything captured or registered here therefore has to outlive this function,
// which is why the lambdas stored directly in the slots capture no locals.
void RegisterAreaHooks() {
    ConnectTracker();
    ConnectAds();
    ConnectRemoteConfig();
    // The e-mail reward shows in the rewards dialog: one unlimited-lives cell for its minutes.
    EmailGatherDialog::SetRewardDialog([](float seconds, std::function<void()> onClose) {
        IAPDataItemModel offer;
        IAPRewardsItem lives;
        lives.type = "energy";
        lives.way = "time";
        // The fraction is dropped, not rounded: 90.7 seconds become 90.
        lives.duration = static_cast<int>(seconds);
        offer.rewards.push_back(lives);
        PurchaseSuccessParams params;
        params.ItemModel = offer;
        params.CloseAction = std::move(onClose);
        params.Mode = PurchaseSuccessMode::EmailReward;
        // std::any remembers the exact type, so the form has to ask for PurchaseSuccessParams by
        // that very type; a change of type here needs the same change there.
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::PurchaseSuccessDialogExp, std::any(params),
                                true, false);
    });
    // A deleted account starts the story again from its first chapter.
    CloseAccountSuccessDialog::SetStoryReset([] {
        StoryLineManager::Instance().CreateLineConfig();
        StoryLineManager::Instance().InitCurrentChapter();
    });
    ConnectContinuePages();
    DebugDialogHooks::setCollectInfo = [](int level, int num) {
        TileCollectManager::Instance().GmSetInfo(level, num);
    };
    // Static because Register is given its address: an ordinary local would be destroyed at the
    // end of this function and leave that pointer dangling.
    static const GameLevelProgress progress;
    ILevelProgress::Register(&progress);
    RealTimeManager::RegisterAsRealTimeSource();
    MakeoverState::Register();
    ShopState::Register();
    // Turns the four loose arguments of the lives cell into the request that the level flow takes.
    // The level number goes in twice, inside the request and as an argument, and the two must
    // agree.
    LiveCurrentCell::SetLevelStarter(
        [](int level, const std::string& source, std::function<void()> play, std::function<void()> close) {
            LevelGoalDialogData request;
            request.levelNum = level;
            request.source = source;
            request.playAction = std::move(play);
            request.closeAction = std::move(close);
            LevelFlow::StartLevelWithGoalData(level, request);
        });
    LevelFlow::SetBackFromFailedLevelRecorder(
        [] { PurchaseGuideCounters::Instance().RecordBackFromTileGame(); });
    // Every road out of a level goes home through the level flow.
    TileBoardHooks::Get().backToMain = [] {
        // The return home is counted before the level flow starts leaving the board.
        ATTManager::Instance().AddCanydGameToHomeCount();
        LevelFlow::BackToMain(false);
    };
    // The tracking reward is granted and saved at the answer; the dialog only shows it.
    ATTManager::ShowGrantedReward = [](int32_t coins) {
        CommonRewardDialog::ShowGranted(0, coins, "att", {}, false);
    };
    ConnectLevelResults();
    GetLifeDialog::toast = [](const std::string& text) { UIManager::Toast(text); };
    // A booster bought on the board flies to its button; the button counts it when it lands.
    TileBoardHooks::Get().openBuyBooster = [](int type) {
        const auto booster = static_cast<BoosterType>(type);
        // The callback captures booster by value because it can run after this lambda has
        // returned, when the local no longer exists.
        return BuyBoosterDialog::OpenFromBoard(
            booster, PuzzleMatchManager::CurrentLevel(), [booster](const std::string& source) {
                const TileGameLink& game = TileGameLink::Get();
                // Keeps just the yes or no of "paid by an ad" instead of the source string, which
                // is a reference that may be gone by the time the animation ends.
                auto landed = [fromAd = source == "ad"] {
                    // The link is fetched again on landing rather than captured, and its slots are
                    // tested at that moment, since the board may have changed during the flight.
                    const TileGameLink& g = TileGameLink::Get();
                    // Three things must hold for the extra animation: the booster came from an ad,
                    // the VIP manager wants the tip, and the board offers the animation. The
                    // button below is refreshed whether or not they do.
                    if (fromAd && GlobalVipDataManager::Instance().ShowAdRewardSliverTip() &&
                        g.showAddSliverAnim)
                        g.showAddSliverAnim();
                    if (g.updateBottomBooster) g.updateBottomBooster();
                };
                // Without a flight animation landed runs at once, so the new booster still reaches
                // its button.
                if (game.playAddBoosterAnimation)
                    game.playAddBoosterAnimation({booster}, landed, 1.9f);
                else
                    landed();
            });
    };
    LevelStrategyManager::Services& strategy = LevelStrategyManager::Seam();
    // Both references are bound to shared objects, so the assignments below change what the board
    // and the level strategy see. A copy by value would lose them at the end of this function.
    TileBoardHooks& board = TileBoardHooks::Get();
    board.vipEnabled = [] { return GlobalVipDataManager::Instance().Enable(); };
    // Reads a field, where its neighbours call methods. It is read inside the lambda at each call,
    // so a membership that changes later is noticed.
    board.hasSliverVip = [] { return GlobalVipDataManager::Instance().hasSliverVip; };
    board.vipFreeSlotsLeft = [](bool sliver) {
        return GlobalVipDataManager::Instance().GetTodayFreeSlotRemainCount(sliver);
    };
    board.useVipFreeSlot = [] { GlobalVipDataManager::Instance().AddTodayFreeSlotUseCount(); };
    strategy.hasOldVip = [] { return GlobalVipDataManager::Instance().HasOldVip(); };
    strategy.hasActiveGoldVip = [] { return GlobalVipDataManager::Instance().HasActiveGoldVip(); };
    MixAndMatchSkinBaseManager::SetMakeUpSteps(&MakeUpSteps::Get());
    MakeUpSteps::Get().backToHomeTasks = [] {
        if (auto* main =
                dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI)))
            main->ShowTaskDialog();
    };
    StoryGiftManager::SetStoryPositionSource([] {
        StoryGiftManager::StoryPosition at;
        const auto& chapter = DressUpManager::Instance().LastConfigModel;
        // The model pointer is tested before it is read; with no chapter configuration loaded the
        // answer is false.
        at.chapterHasFinishScene = chapter && chapter->hasChapterFinishScene;
        // With no current part, hasPart, lineId and lineSequence keep the defaults of
        // StoryPosition, so hasPart has to be looked at before the other two.
        if (const DRStoryTaskDB* part = StoryLineManager::Instance().CurrentPart()) {
            at.hasPart = true;
            at.lineId = part->LineID();
            at.lineSequence = part->LineSequence();
        }
        return at;
    });
    // The same question as strategy.hasActiveGoldVip above, asked by another area through its own
    // slot. Both go to HasActiveGoldVip, so a change to the rule made there reaches both.
    DressUpManager::SetGoldVipCheck([] { return GlobalVipDataManager::Instance().HasActiveGoldVip(); });
    UIManager::SetRewardDialogs(
        {&CommonRewardsData::Open, &PurchaseSuccessParams::Open, &VelmoraSeasonRewardDialog::Open});
    UGuiForm::SetCloseTracker(&GameEventTracker::TrackFormClose);
    PurchaseSuccessDialog::SetHomeCrystalGain([](int num) {
        if (auto* main =
                dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI)))
            main->ShowAddCrystalAnim(num);
    });
    // False means there was no pool and the callbacks were not passed on, so the caller must not
    // wait for them. True means the request was handed to the pool and says nothing about whether
    // the assets loaded.
    SceneTransition::SetStoryAssetLoader([](int chapterId, const Framework::LoadAssetCallbacks& callbacks) {
        PrefabPoolManager* pool = PrefabPoolManager::Instance();
        if (!pool) return false;
        pool->PreloadStoryPartAsset(chapterId, callbacks);
        return true;
    });
}

}  // namespace DrelkGame
