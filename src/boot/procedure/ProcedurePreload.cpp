#include "boot/procedure/ProcedurePreload.h"

#include <optional>
#include <string_view>

#include "ads/ATTManager.h"
#include "ads/AdManager.h"
#include "boot/entry/GameEntry.h"
#include "boot/launch/SaveProblemNotice.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "events/collect/TileCollectManager.h"
#include "events/luckyspin/LuckySpinManager.h"
#include "events/piggybank/PiggyBankManager.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/native/AndroidNativeBridge.h"
#include "foundations/native/NativeAppBridge.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/TimeUtility.h"
#include "foundations/util/UiHelperExtensions.h"
#include "framework/base/BaseComponent.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SaveScope.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"
#include "match/dialogs/LevelSuccessDialog.h"
#include "net/HttpResponseCache.h"
#include "player/EnergyCDManager.h"
#include "player/proxy/UserProxy.h"
#include "services/ServiceLocator.h"
#include "services/consent/ConsentService.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/SceneTransition.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/gifts/NewPlayerGiftManager.h"
#include "shop/gifts/SpecialGiftManager.h"
#include "shop/gifts/StoryGiftManager.h"
#include "story/StoryLineManager.h"
#include "themes/TileThemeManager.h"
#include "themes/vibe/VibeThemeManager.h"
#include "tracking/FBRemoteConfigManager.h"
#include "tracking/GameEventTracker.h"
#include "tracking/reports/FailedReportStore.h"

namespace DrelkGame {

namespace {

constexpr const char* kLogDeviceActive = "log_device_active";
constexpr const char* kUserActiveDayDate = "user_active_day_date";
constexpr const char* kStoreStart = "IAPManager.Initialize";

float RealNow() {
    return Engine::Time::realtimeSinceStartup();
}

}  // namespace

// --- enter and leave ---------------------------------------------------------------------------

void ProcedurePreload::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    ++m_Visit;
    delaytime = RealNow();
    excelLoadedIndex += 1;
    FBRemoteConfigManager::Instance();
    Subscribe();

    Framework::SettingComponent* setting = GameEntry::Setting();
    if (setting && !setting->GetBool(kLogDeviceActive, false)) {
        GameEventTracker::TrackDeviceActive();
        setting->SetBool(kLogDeviceActive, true);
    }
    if (setting && setting->GetString(kUserActiveDayDate).empty())
        setting->SetString(kUserActiveDayDate, DateTimeText::ToJson(TimeUtility::GetTodayMidnight()));

    NativeAppBridge::Instance().Init();

    if (Framework::UIComponent* ui = GameEntry::UI())
        m_LaunchPageSerial = ui->OpenUIForm(AssetUtility::GetUIPrefab(kLaunchPageAsset), kLaunchPageGroup,
                                            Constant::AssetPriority::UIFormAsset, false,
                                            std::any(static_cast<ILaunchPreload*>(this)), kLaunchPageFormId);
    m_process = 0.0f;
    // After the progress is reset, so the loads' progress counts from 0 here too.
    if (m_LaunchPageSerial == 0) {
        Engine::Log::Error(
            "ProcedurePreload: the launch page could not open; loading and entering without it");
        EnterWithoutLaunchPage();
    }
    // Over the launch page: a player whose progress cannot be kept is told before playing.
    SaveProblemNotice::ShowIfNeeded(GameEntry::UI());
    // A save that fails later in the session (a disk that fills up) is told too.
    SaveProblemNotice::WatchSaves([] { return GameEntry::UI(); });

    int visit = m_Visit;
    Services::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    Services::ServiceLocator::Consent().RequestConsentInfoUpdate(
        parameters, [this, visit](const Services::ServiceError* e) {
            if (visit == m_Visit) OnConsentInfoUpdated(e != nullptr);
        });
    if (Services::ServiceLocator::Consent().CanRequestAds()) {
        InitAnalytics();
        InitAttribution();
        AdManager::Instance().Init();
    }
    FBRemoteConfigManager::Instance()->Init();
    NewPlayerGiftManager::Instance()->Init();
    if (Framework::BaseComponent* base = GameEntry::Base()) base->SetFrameRate(45);
    ATTManager::Instance().Init();
}

void ProcedurePreload::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    Unsubscribe();
    m_Agree = false;
    if (Framework::UIComponent* ui = GameEntry::UI()) {
        if (m_loadingForm && ui->IsValidUIForm(m_loadingForm.get()))
            ui->CloseUIForm(m_loadingForm.get());
        else if (m_LaunchPageSerial && ui->IsLoadingUIForm(m_LaunchPageSerial))
            ui->CloseUIForm(m_LaunchPageSerial);
    }
    m_loadingForm = nullptr;
    ++m_Visit;
    ProcedureBase::OnLeave(owner, isShutdown);
    if (!isShutdown) StartFeatureManagers();
}

const std::vector<std::pair<const char*, void (*)()>>& ProcedurePreload::FeatureManagerStarts() {
    static const std::vector<std::pair<const char*, void (*)()>> starts = {
        {"GlobalVipDataManager.Init", [] { GlobalVipDataManager::Instance().Init(); }},
        {"DressUpDataLoader.LoadTaskListConfig", [] { DressUpDataLoader::LoadTaskListConfig(); }},
        // The story line, once made, settles whether the player counts as new to the wardrobe.
        {"StoryLineManager.OnPreloadDone",
         [] {
             StoryLineManager::Instance().OnPreloadDone();
             WardrobeNewPlayerManager::Instance().CheckIsNewPlayer();
         }},
        {"DressUpManager.Init", [] { DressUpManager::Instance().Init(); }},
        {"IAPShopListDataManager.LoadShopInfo", [] { IAPShopListDataManager::Instance().LoadShopInfo(); }},
        {kStoreStart, [] { IAPManager::Instance().Initialize(); }},
        {"EnergyCDManager.CheckCountDownData", [] { EnergyCDManager::Instance().CheckCountDownData(); }},
        {"EnergyCDManager.CheckThreeMatchGameFail",
         [] { EnergyCDManager::Instance().CheckThreeMatchGameFail(); }},
        // A level success dialog that a kill cut short still pays.
        {"LevelSuccessDialog.GrantPendingReward", [] { LevelSuccessDialog::GrantPendingReward(); }},
        {"PiggyBankManager.Init", [] { PiggyBankManager::Instance()->Init(); }},
        {"TileThemeManager.Init", [] { TileThemeManager::Instance().Init(); }},
        {"LuckySpinManager.Init", [] { LuckySpinManager::Instance().Init(); }},
        {"StoryGiftManager.Init", [] { StoryGiftManager::Instance()->Init(); }},
        // Its saved offer is on sale from the start, as the story gift's is.
        {"SpecialGiftManager", [] { SpecialGiftManager::Instance(); }},
        {"FailedReportStore.Load", [] { FailedReportStore::Load(); }},
        {"TileCollectManager.Init", [] { TileCollectManager::Instance().Init(); }},
        {"VibeThemeManager.Init", [] { VibeThemeManager::Instance().Init(); }},
    };
    return starts;
}

// Each start stores its own first state; the local ones share one transaction, which keeps the
// disk's sync waits out of the first scene's frame. The store's start is not among them: a
// purchase it delivers is confirmed to the store only once its grant is on the disk.
void ProcedurePreload::StartFeatureManagers() {
    std::optional<Framework::SaveScope> together;
    for (const auto& [name, start] : FeatureManagerStarts()) {
        const bool alone = std::string_view(name) == kStoreStart;
        if (alone && together) {
            together->Commit();
            together.reset();
        } else if (!alone && !together) {
            together.emplace();
        }
        if (s_FeatureStartHook) s_FeatureStartHook(name);
        start();
    }
    if (together) together->Commit();
}

// Without the launch page nobody can ask the player; the game goes on as the page's own
// automatic entry does, so the agreement is stored before the first scene like on every path.
void ProcedurePreload::EnterWithoutLaunchPage() {
    if (m_LoadedFlag.empty()) BeginGame();
    if (Framework::SettingComponent* setting = GameEntry::Setting()) {
        setting->SetBool(Constant::Setting::EULA, true);
        setting->Save();
    }
    LaunchFinish();
    EventManager::Instance().NotifyEvent(Constant::Event::ApplicationStart, {});
}

void ProcedurePreload::LaunchFinish() {
    m_Agree = true;
    AndroidNativeBridge::Instance().NotifyLaunchFinished();
}

void ProcedurePreload::InitProxys() {
    if (m_IsInitProxy) return;
    m_IsInitProxy = true;
    // A new player's proxies each store their first model: one transaction for them all.
    Framework::SaveScope together;
    ProxyManager::Instance().InitProxy();
    together.Commit();
    // A record that did not read (a damaged byte in an intact save) was kept aside: say so.
    SaveProblemNotice::ShowDamagedRecords(GameEntry::UI());
    HttpResponseCache::PreRequest();
}

// --- every frame -------------------------------------------------------------------------------

void ProcedurePreload::OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    if (m_LoadedFlag.empty()) return;
    StepLoads(realElapsed);
    if (!AllLoadsSettled()) return;
    UiHelperExtensions::SetPreloadFinished(true);
    if (RealNow() - delaytime > kRolePreloadDelaySeconds && !m_HasPreload) RequestRoleAndStory();
    if (!m_Agree) return;
    EnterFirstScene();
    m_Agree = false;
}

void ProcedurePreload::RequestRoleAndStory() {
    m_HasPreload = true;
    auto user = ProxyManager::userProxy();
    int32_t chapter = user ? user->Model().ChapterID : 0;
    if (chapter == 0) chapter = 1;
    int visit = m_Visit;
    if (PrefabPoolManager* pool = PrefabPoolManager::Instance()) {
        Framework::LoadAssetCallbacks role;
        role.success = [this, visit](const std::string&, const Framework::AssetHandle&, float,
                                     const std::any&) {
            if (visit == m_Visit) m_HasRoleload = true;
        };
        // A character that cannot preload is settled too: the launch page must not wait for it.
        role.failure = [this, visit](const std::string& name, Framework::LoadResourceStatus,
                                     const std::string& error, const std::any&) {
            if (visit != m_Visit) return;
            Engine::Log::Warning(Engine::Str("ProcedurePreload: the ", name, " did not preload: ", error));
            m_HasRoleload = true;
        };
        pool->PreloadCharacData(chapter, &role);
    } else {
        m_HasRoleload = true;
    }
    if (!user || user->Model().status != UserModel::Status::Story) {
        m_HasStoryload = true;
        return;
    }
    const DRStoryTaskDB* row = StoryLineManager::GetStoryPart(chapter);
    Framework::ResourceComponent* resource = GameEntry::Resource();
    if (!row || !resource) {
        Engine::Log::Warning(
            Engine::Str("ProcedurePreload: chapter ", chapter, " has no story asset to preload"));
        m_HasStoryload = true;
        return;
    }
    Framework::LoadAssetCallbacks story;
    story.success = [this, visit](const std::string&, const Framework::AssetHandle&, float, const std::any&) {
        if (visit == m_Visit) m_HasStoryload = true;
    };
    story.failure = [this, visit](const std::string& name, Framework::LoadResourceStatus,
                                  const std::string& error, const std::any&) {
        if (visit != m_Visit) return;
        Engine::Log::Warning(
            Engine::Str("ProcedurePreload: the story asset '", name, "' did not load: ", error));
        m_HasStoryload = true;
    };
    resource->LoadAsset(AssetUtility::GetAsset(row->StoryAssetsPath()), Framework::AssetKind::Text, 0, story);
}

void ProcedurePreload::EnterFirstScene() {
    InitProxys();  // the global config may have been given up; the player state must exist
    auto user = ProxyManager::userProxy();
    bool story = user && user->Model().status == UserModel::Status::Story;
    if (!story) {
        SwitchScene(Constant::Config::DressUpScene, false, false, false, Constant::Config::DressUpScene, -1);
        return;
    }
    SceneTransition::Instance()->PerformBlackTransition(
        Constant::Config::StoryScene, 0.0f, [](const std::string& key) {
            if (ISceneSwitcher* switcher = ISceneSwitcher::Current())
                switcher->SwitchScene(key, false, false, false, Constant::Config::DressUpScene, -1);
        });
}

}  // namespace DrelkGame
