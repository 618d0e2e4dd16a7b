// The arrival popups' questions answered by the running game. Features whose code is not written
// yet answer "off" through the defaults of HomeArrivalServices; a popup whose form does not ship
// yet is skipped with a log line rather than queued for ever.
#include "ads/AdsGameState.h"
#include "ads/InterstitialAdPolicy.h"
#include "engine/log/Log.h"
#include "events/coinrush/CoinRushManager.h"
#include "events/collect/LuckyGatheringOverDialogData.h"
#include "events/collect/TileCollectManager.h"
#include "events/oops/OopsManage.h"
#include "events/oops/OopsRewardDialog.h"
#include "events/piggybank/PiggyBankManager.h"
#include "events/season/VelmoraSeasonManager.h"
#include "events/streakwin/StreakWinDialogData.h"
#include "events/streakwin/StreakWinManager.h"
#include "events/treasure/EndlessTreasureManager.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Components.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "guides/NewPlayerGuideUI.h"
#include "home/page/HomeArrivalPopups.h"
#include "home/page/HomeStreakEntrance.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/gifts/DiscountStoreDialog.h"
#include "shop/gifts/NewPlayerGiftManager.h"
#include "story/StoryLineManager.h"
#include "themes/vibe/VibeThemeManager.h"
#include "themes/vibe/VibeThemePackDialogData.h"

namespace DrelkGame {

namespace {

// The configured id wins; the fallback serves when the config component or the key is absent.
int32_t SceneId(const char* key, int32_t fallback) {
    auto* config = Framework::Components::Get<Framework::ConfigComponent>();
    return config && config->HasConfig(key) ? config->GetInt(key) : fallback;
}

// The scene ids the scene table gives the tile game and the home scene.
constexpr int32_t kTileGameScene = 2;
constexpr int32_t kHomeScene = 3;
constexpr int32_t kStoryScene = 5;

// Answers each question from the managers at the moment it is asked and keeps nothing but the
// scene the player came from. Some questions are not plain reads: the flag takers clear what they
// report, so a second call in the same arrival gives false. Call them only where the answer is
// used at once.
class GameArrivalServices : public HomeArrivalServices {
  public:
    explicit GameArrivalServices(int32_t lastSceneId) : m_LastSceneId(lastSceneId) {}

    int32_t CurrentLevel() override { return PuzzleMatchManager::CurrentLevel(); }
    // The first-interstitial guide that waited for the home page, then the remove-ads offer.
    void ShowInterAdGuide() override {
        if (InterstitialAdPolicy::hasPendingInterAdGuide) InterstitialAdPolicy::ShowInterAdGuide("");
    }
    bool RemoveAdsBought() override { return AdsGameState::RemoveAdsBought(); }
    void CheckShowRemoveAdsOffer() override { InterstitialAdPolicy::CheckShowRemoveAdsOffer(); }
    bool FromTileGame() override {
        // Compared with the configured id, so a changed scene table needs no change here as long
        // as the config follows it.
        return m_LastSceneId == SceneId(Constant::Config::DozevScene, kTileGameScene);
    }
    bool FromHomeScene() override {
        return m_LastSceneId == SceneId(Constant::Config::DressUpScene, kHomeScene);
    }
    bool FromStoryScene() override {
        return m_LastSceneId == SceneId(Constant::Config::StoryScene, kStoryScene);
    }
    // A key that was never set reads as false, as does a missing settings component.
    bool GetSetting(const std::string& key) override {
        auto* settings = Framework::Components::Get<Framework::SettingComponent>();
        return settings && settings->GetBool(key, false);
    }
    // Can only switch a flag on. It is saved at once, so a popup marked as shown stays marked
    // after a restart.
    void SetSetting(const std::string& key) override {
        if (auto* settings = Framework::Components::Get<Framework::SettingComponent>()) {
            settings->SetBool(key, true);
            settings->Save();
        }
    }
    // True means that the request was passed on, not that the form is visible yet. Callers mark
    // one-time popups as shown only on true, so a skipped form gets another chance at a later
    // arrival.
    bool Open(int32_t formId, std::any data) override {
        auto path = UIExtension::GetAssetPath(formId);
        auto* resource = Framework::Components::Get<Framework::ResourceComponent>();
        // The path is tested first because it is dereferenced in the last test. Only NotExist
        // counts as missing; every other answer of HasAsset lets the form open.
        if (!path || !resource || resource->HasAsset(*path) == Framework::HasAssetResult::NotExist) {
            Engine::Log::Info(Engine::Str("HomeArrivalPopups: form ", formId, " is not open yet; skipped"));
            return false;
        }
        UIExtension::OpenUIForm(UIExtension::UI(), formId, std::move(data), true, false);
        return true;
    }

    void UnlockCharactersOfPassedChapters() override {
        WardrobeNewPlayerManager::Instance().UnlockCharactersOfPassedChapters();
    }
    bool TryShowWardrobeTrial() override {
        // Never over the wardrobe itself: the trial offers a first visit.
        auto* ui = UIExtension::UI();
        if (UIExtension::GetUIForm(ui, UIFormType::WardrobeDialog) ||
            UIExtension::GetUIForm(ui, UIFormType::WardrobeOneForm))
            return false;
        return WardrobeNewPlayerManager::Instance().TryShowWardrobeTrial();
    }
    // Reports a new character only when the chapter index is not even. In every case that gives
    // false, id is left untouched and the flag stays set, so the unlock waits for a later arrival.
    bool TakeNewUnlockedCharacter(int32_t& id) override {
        auto user = ProxyManager::userProxy();
        WardrobeNewPlayerManager& wardrobe = WardrobeNewPlayerManager::Instance();
        if (!user || StoryLineManager::GetChapterIndex(user->Model().ChapterID) % 2 == 0 ||
            !wardrobe.HasNewUnlockedCharacter)
            return false;
        // Cleared before the dialog is opened, so one unlock is reported once.
        wardrobe.HasNewUnlockedCharacter = false;
        id = wardrobe.NewUnlockedCharacterId;
        return true;
    }
    bool FromWardrobe() override { return WardrobeManager::Instance().fromWardrobe; }
    void ClearFromWardrobe() override { WardrobeManager::Instance().fromWardrobe = false; }

    bool DiscountStoreShown() override { return DiscountStoreDialog::HasShown(); }
    void SetDiscountStoreShown() override { DiscountStoreDialog::SetHasShown(true); }
    // The offer is open while its home entry shows.
    bool VibeThemeRunning() override { return VibeThemeManager::Instance().ShowIconId() >= 0; }
    // The any holds a shared pointer to the dialog data, not the data itself, so the reader has to
    // cast to exactly that pointer type.
    std::any VibeThemePackData() override {
        auto data = std::make_shared<VibeThemePackDialogData>();
        data->shopId = VibeThemeManager::Instance().GetId();
        data->sourceType = 5;
        data->themePos = VibeThemeManager::Instance().GetPos();
        return data;
    }

    bool NewPlayerGiftEntranceShown() override {
        return NewPlayerGiftManager::HasShownNewPlayerGiftEntrance();
    }
    // The gift manager may be absent, so each gift call here tests its instance first and does
    // nothing without it.
    void ShowNewPlayerGiftAndStartCountDown() override {
        if (NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance()) gift->ShowPopupAndStartCountDown();
    }
    double NewPlayerGiftCd() override {
        NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance();
        // With no manager the remaining time is 0, which fails the caller's test for a running
        // countdown.
        return gift ? gift->CurrentCd() : 0;
    }
    void ShowNewPlayerGiftPopup(int32_t source) override {
        if (NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance()) gift->ShowPopup(source);
    }
    void StopNewPlayerGiftCountDown() override {
        if (NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance()) gift->Kill();
    }

    bool PiggyBankEnabled() override { return PiggyBankManager::Instance()->Enable(); }
    bool PiggyPopupShown() override { return PiggyBankManager::Instance()->hasShowPiggyBankPopup(); }
    void SetPiggyPopupShown() override { PiggyBankManager::Instance()->SetHasShowPiggyBankPopup(true); }
    // Reads and clears the flag in one step, so a full bank brings up its dialog for one arrival
    // only.
    bool TakePiggyAfterFull() override {
        PiggyBankManager* bank = PiggyBankManager::Instance();
        if (!bank->afterFull) return false;
        bank->afterFull = false;
        return true;
    }
    bool PiggyLastBuyTips() override { return PiggyBankManager::Instance()->CheckAndShowPopupLastBuyTips(); }
    bool PiggyCanAutoPopup() override { return PiggyBankManager::Instance()->CanAutoPopup(); }
    void CheckSeasonAlert() override { VelmoraSeasonManager::Instance()->CheckShowAlertDialog(); }

    bool OopsPending() override {
        OopsManage& oops = *OopsManage::Instance();
        // Both are needed: the feature has to allow opening, and a key has to be waiting.
        // ResetOopsKey runs right after a true answer.
        return oops.CanOpenOops() && !oops.GetOopsKey().empty();
    }
    void ResetOopsKey() override {
        // Only the tag: the coins are taken below, once, in their own save.
        Framework::SettingComponent* s = Framework::Components::Get<Framework::SettingComponent>();
        if (s) s->SetString(OopsManage::ShowAdTag, "");
    }
    bool OopsDialogGroup() override { return OopsManage::Group() == 2; }
    // The callback travels inside the dialog data and may run long after this call, so it must own
    // whatever it uses. If Open skips the form, the callback is dropped without being called.
    void OpenOopsReward(std::function<void()> onClose) override {
        auto data = std::make_shared<OopsRewardDialogData>();
        data->OnCloseAction = std::move(onClose);
        Open(OopsRewardDialog::FormId, data);
    }
    // Clearing the count is left to AddCoins, which does it together with the payment.
    int32_t TakeOopsRewardCount() override { return OopsManage::Instance()->GetOopsRewardCount(); }
    void AddCoins(int32_t coins) override {
        // Without a user nothing is paid and the count is not reset, so the reward is still there
        // for a later arrival.
        if (auto user = ProxyManager::userProxy()) {
            // The coins and the cleared count in one save: paid once, whatever comes next.
            ProgressSave::Batch batch;
            // Resetting before paying loses nothing, because the amount was already passed in by
            // value. Both calls must stay within the life of the batch above.
            OopsManage::Instance()->ResetOopsRewardCount();
            user->AddCoin(coins, true);
        }
    }

    bool EndlessTreasureDayFirstOpen() override {
        return EndlessTreasureManager::Instance()->CheckDayFirstOpen();
    }
    // In this order: the finish-level day is spent only when a free pack waits.
    bool EndlessTreasureFreeRewardAfterLevel() override {
        EndlessTreasureManager& treasure = *EndlessTreasureManager::Instance();
        return treasure.HasFreeReward() && treasure.CheckDayFinshLevelFirst();
    }

    bool VipEnabled() override { return GlobalVipDataManager::Instance().Enable(); }
    bool CanActivateSilverVip() override { return GlobalVipDataManager::Instance().CanActiviteSliver(); }
    bool HasNewVip() override { return GlobalVipDataManager::Instance().hasNewVip; }
    bool HasOldVip() override { return GlobalVipDataManager::Instance().HasOldVip(); }
    int32_t TodayAutoVipPopups() override { return GlobalVipDataManager::Instance().GetTodayAutoPopupTime(); }
    void AddTodayAutoVipPopup() override { GlobalVipDataManager::Instance().AddTodayAutoPopupTime(); }
    void CheckShowCrystalGift() override { GlobalVipDataManager::Instance().CheckShowCrystalGift(true); }

    // Clears the flag as it reports it, so a new phase is announced once.
    bool TakeTileCollectNewPhase() override {
        TileCollectManager& collect = TileCollectManager::Instance();
        if (!collect.NewPhase) return false;
        collect.NewPhase = false;
        return true;
    }
    bool TileCollectOver() override { return TileCollectManager::Instance().TileCollectOver(); }
    // The arrival list passes 1 when a new phase has begun and 0 otherwise. The change is saved
    // before the dialog opens, so leaving the game at that point does not lose it.
    void TileOverState(int32_t diff) override {
        TileCollectManager::Instance().TileOverState(diff);
        ProgressSave::Now();
    }
    // Replaces the default, which passes the follow-up form's id as data, by a close action that
    // opens that form itself. Without a follow-up the action stays unset.
    void OpenTileCollectOver(bool thenGathering) override {
        auto data = std::make_shared<LuckyGatheringOverDialogData>();
        if (thenGathering)
            data->closeAction = [] {
                UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::LuckyGatheringDialog, {}, true, false);
            };
        Open(HomeArrivalPopups::kLuckyGatheringOverDialog, data);
    }
    bool TileCollectGuideDue() override {
        TileCollectManager& collect = TileCollectManager::Instance();
        return collect.IsCollectEnable() && !collect.TileCollectNewGuide();
    }
    // The flag is set and saved before the guide appears, so a player who leaves during the guide
    // does not get it again.
    void ShowTileCollectGuide() override {
        TileCollectManager::Instance().SetTileCollectNewGuide(true);
        ProgressSave::Now();
        NewPlayerGuideUI::ShowCollectGuide();
    }

    void StreakWinCheckShowPreview() override { StreakWinManager::Instance()->CheckShowPreviewDlg(); }
    bool StreakWinHasReward() override { return StreakWinManager::Instance()->CheckHasRewardCanGet(); }
    // This data is stored in the any by value, unlike the shared pointers of the other dialogs,
    // and has to be read back as such.
    std::any StreakWinDialogData() override {
        // The namespace is needed: inside this class the plain name means the method, not the data
        // type.
        DrelkGame::StreakWinDialogData data;
        data.closeAction = [] {
            // Closing the dialog runs the end-and-start check with the call that hides the home
            // entrance. The arrival list runs the same check itself, with an empty callback, only
            // when there is neither a reward nor a failed streak.
            StreakWinManager::Instance()->CheckEndAndStart(&HomeStreakEntrance::HideEntrance);
        };
        return data;
    }
    bool StreakWinAfterFail() override { return StreakWinManager::Instance()->IsAfterFail(); }
    void StreakWinCheckEndAndStart() override { StreakWinManager::Instance()->CheckEndAndStart({}); }
    // The callback opens the streak dialog and captures nothing, so it does not depend on the life
    // of these services.
    void StreakWinRetry() override {
        StreakWinManager::Instance()->CheckShowRetryDialog(
            [] { UIExtension::OpenUIForm(UIExtension::UI(), StreakWinManager::FormDialog, {}, true, false); },
            false);
    }
    void CoinRushCheckShowStart() override {
        // The raw scene id is passed on, so the manager decides by itself which arrivals count.
        CoinRushManager::Instance()->CheckShowStartDialog(m_LastSceneId);
    }

  private:
    // Set once at construction; the three From questions compare against it. A new arrival
    // therefore needs new services.
    int32_t m_LastSceneId;
};

}  // namespace

// The caller owns the result. HomeArrivalPopups takes it over and shares it with the close
// callback of the oops dialog.
std::unique_ptr<HomeArrivalServices> HomeArrivalServices::Game(int32_t lastSceneId) {
    return std::make_unique<GameArrivalServices>(lastSceneId);
}

}  // namespace DrelkGame
