#include "boot/procedure/ProcedurePreload.h"

#include "ads/ATTManager.h"
#include "ads/AdManager.h"
#include "boot/entry/GameEntry.h"
#include "boot/launch/SaveProblemNotice.h"
#include "boot/launch/SplashLaunchPage.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "events/LuckySpinManager.h"
#include "events/PiggyBankManager.h"
#include "events/TileCollectManager.h"
#include "foundations/asset/AssetTableXMLProvider.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/native/AndroidNativeBridge.h"
#include "foundations/native/NativeAppBridge.h"
#include "foundations/resource/ConfigExtension.h"
#include "foundations/resource/DataTableExtension.h"
#include "foundations/resource/ResourceExtension.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/TimeUtility.h"
#include "foundations/util/UiHelperExtensions.h"
#include "framework/base/BaseComponent.h"
#include "framework/config/ConfigComponent.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/event/LoadEventArgs.h"
#include "framework/event/UIFormEventArgs.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "makeover/DressUpDataLoader.h"
#include "makeover/DressUpManager.h"
#include "makeover/PrefabPoolManager.h"
#include "match/dialogs/LevelSuccessDialog.h"
#include "net/HttpResponseCache.h"
#include "player/EnergyCDManager.h"
#include "player/proxy/UserProxy.h"
#include "services/ServiceLocator.h"
#include "services/analytics/AnalyticsCollector.h"
#include "services/analytics/Attribution.h"
#include "services/consent/ConsentService.h"
#include "settings/LocalizationExtension.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/SceneTransition.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/NewPlayerGiftManager.h"
#include "shop/StoryGiftManager.h"
#include "story/StoryLineManager.h"
#include "themes/TileThemeManager.h"
#include "themes/VibeThemeManager.h"
#include "tracking/FBRemoteConfigManager.h"
#include "tracking/FailedReportStore.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

namespace {

constexpr const char* kGlobalConfig = "GlobalConfig";
constexpr const char* kAssetTable = "AssetTable";
constexpr const char* kLogDeviceActive = "log_device_active";
constexpr const char* kUserActiveDayDate = "user_active_day_date";

// Identifiers of the outside services this build reports to.
constexpr const char* kAnalyticsAppId = "5d0e8a3c9b7f41e6a2c4d8f0b1e3a5c7";
constexpr const char* kAnalyticsServerUrl = "https://collector.drelkgames.example";
constexpr const char* kAttributionAppToken = "k7q2m9x4w1ze";
constexpr const char* kAttributionAccountId = "4812097735160028";

const char* KindPrefix(int kind) {
    static const char* names[] = {"Config", "DataTable", "Dictionary", "AssetTable"};
    return names[kind];
}

std::string FlagKey(const char* prefix, const std::string& name) {
    return std::string(prefix) + "." + name;
}

float RealNow() {
    return Engine::Time::realtimeSinceStartup();
}

}  // namespace

const std::vector<std::string> ProcedurePreload::DataTableNames = {"Scene",
                                                                   "UIForm",
                                                                   "Sound",
                                                                   "Tasks",
                                                                   "Skins",
                                                                   "ABExp",
                                                                   "Characters",
                                                                   "DinnerSkin",
                                                                   "Notification",
                                                                   "PumkinSkin",
                                                                   "CharacterDirSys",
                                                                   "Item",
                                                                   "ItemCollection",
                                                                   "SpecialTaskSkin",
                                                                   "SpecialTaskSpine",
                                                                   "SpecialClickTaskSkin",
                                                                   "CollectItemTask",
                                                                   "CollectItemTaskReward",
                                                                   "StoryTaskDB",
                                                                   "StoryLine",
                                                                   "Wardrobe",
                                                                   "CharmReward",
                                                                   "CharactersBubble",
                                                                   "Shop",
                                                                   "PassReward",
                                                                   "CollectReward",
                                                                   "StreakWinReward",
                                                                   "WardrobeBackground",
                                                                   "Racing"};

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
    NewPlayerGiftManager::Instance().Init();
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
        {"StoryLineManager.OnPreloadDone", [] { StoryLineManager::Instance().OnPreloadDone(); }},
        {"DressUpManager.Init", [] { DressUpManager::Instance().Init(); }},
        {"IAPShopListDataManager.LoadShopInfo", [] { IAPShopListDataManager::Instance().LoadShopInfo(); }},
        {"IAPManager.Initialize", [] { IAPManager::Instance().Initialize(); }},
        {"EnergyCDManager.CheckCountDownData", [] { EnergyCDManager::Instance().CheckCountDownData(); }},
        {"EnergyCDManager.CheckThreeMatchGameFail",
         [] { EnergyCDManager::Instance().CheckThreeMatchGameFail(); }},
        // A level success dialog that a kill cut short still pays.
        {"LevelSuccessDialog.GrantPendingReward", [] { LevelSuccessDialog::GrantPendingReward(); }},
        {"PiggyBankManager.Init", [] { PiggyBankManager::Instance().Init(); }},
        {"TileThemeManager.Init", [] { TileThemeManager::Instance().Init(); }},
        {"LuckySpinManager.Init", [] { LuckySpinManager::Instance().Init(); }},
        {"StoryGiftManager.Init", [] { StoryGiftManager::Instance().Init(); }},
        {"FailedReportStore.Load", [] { FailedReportStore::Load(); }},
        {"TileCollectManager.Init", [] { TileCollectManager::Instance().Init(); }},
        {"VibeThemeManager.Init", [] { VibeThemeManager::Instance().Init(); }},
    };
    return starts;
}

void ProcedurePreload::StartFeatureManagers() {
    for (const auto& [name, start] : FeatureManagerStarts()) {
        if (s_FeatureStartHook) s_FeatureStartHook(name);
        start();
    }
}

// --- framework notices --------------------------------------------------------------------------

// One load kind's pair of notices: success sets the flag (after `onSuccess`, which may refuse a
// late answer by returning false), failure logs the kind's message and lets the retry decide.
template <class Success, class Failure, class OnSuccess>
void ProcedurePreload::SubscribeLoad(const char* prefix, const char* what, OnSuccess onSuccess) {
    Framework::EventComponent* events = GameEntry::Event();
    m_Subscriptions.emplace_back(
        Success::EventId,
        events->Subscribe<Success>([this, prefix, onSuccess](const void*, const Success& e) {
            if (!Framework::UserDataIs<ProcedurePreload>(e.UserData, this)) return;
            std::string key = FlagKey(prefix, e.Name);
            if (m_LoadedFlag.count(key) && m_LoadedFlag[key]) return;  // a late answer of a retried load
            onSuccess(e.Name);
            OnLoaded(key);
            AfterLoaded(prefix);
        }));
    m_Subscriptions.emplace_back(
        Failure::EventId, events->Subscribe<Failure>([this, prefix, what](const void*, const Failure& e) {
            if (!Framework::UserDataIs<ProcedurePreload>(e.UserData, this)) return;
            OnLoadFailed(FlagKey(prefix, e.Name),
                         Engine::Str("Can not load ", what, " '", e.Name, "' from '", e.AssetName,
                                     "' with error message '", e.ErrorMessage, "'."));
        }));
}

void ProcedurePreload::Subscribe() {
    Framework::EventComponent* events = GameEntry::Event();
    if (!events) return;
    SubscribeLoad<Framework::LoadConfigSuccessEventArgs, Framework::LoadConfigFailureEventArgs>(
        "Config", "config", [this](const std::string&) { InitProxys(); });
    SubscribeLoad<Framework::LoadDataTableSuccessEventArgs, Framework::LoadDataTableFailureEventArgs>(
        "DataTable", "data table", [](const std::string&) {});
    SubscribeLoad<Framework::LoadDictionarySuccessEventArgs, Framework::LoadDictionaryFailureEventArgs>(
        "Dictionary", "dictionary", [](const std::string&) {});
    m_Subscriptions.emplace_back(
        Framework::OpenUIFormSuccessEventArgs::EventId,
        events->Subscribe<Framework::OpenUIFormSuccessEventArgs>([this](const void*, const auto& e) {
            if (e.Form && dynamic_cast<SplashLaunchPage*>(e.Form->Logic())) m_loadingForm = e.Form;
        }));
    m_Subscriptions.emplace_back(
        Framework::OpenUIFormFailureEventArgs::EventId,
        events->Subscribe<Framework::OpenUIFormFailureEventArgs>([this](const void*, const auto& e) {
            if (e.SerialId == 0 || e.SerialId != m_LaunchPageSerial) return;
            Engine::Log::Error(Engine::Str("ProcedurePreload: the launch page did not open (", e.ErrorMessage,
                                           "); loading and entering without it"));
            m_LaunchPageSerial = 0;
            EnterWithoutLaunchPage();
        }));
}

// A data table counts towards the template pool's start once every table and the global config
// are in.
void ProcedurePreload::AfterLoaded(const char* prefix) {
    if (std::string_view(prefix) != "DataTable") return;
    excelLoadedIndex += 1;
    if (excelLoadedIndex > static_cast<int>(DataTableNames.size()) &&
        m_LoadedFlag[FlagKey("Config", kGlobalConfig)]) {
        InitProxys();
        if (PrefabPoolManager* pool = PrefabPoolManager::Instance()) pool->Init();
    }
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

void ProcedurePreload::Unsubscribe() {
    if (Framework::EventComponent* events = GameEntry::Event())
        for (auto& [id, token] : m_Subscriptions) events->Unsubscribe(id, token);
    m_Subscriptions.clear();
}

// --- the loads ---------------------------------------------------------------------------------

void ProcedurePreload::BeginGame() {
    m_LoadedFlag.clear();
    m_Loads.clear();
    if (Framework::SettingComponent* setting = GameEntry::Setting()) setting->Save();
    PreloadResources();
}

void ProcedurePreload::LaunchFinish() {
    m_Agree = true;
    AndroidNativeBridge::Instance().NotifyLaunchFinished();
}

void ProcedurePreload::RaiseProcess() {
    EventManager::Instance().NotifyEvent(Constant::Event::LoadingProcess, {std::any(m_process)});
}

void ProcedurePreload::PreloadResources() {
    auto begin = [this](LoadKind kind, const std::string& name, bool raise) {
        std::string key = FlagKey(KindPrefix(static_cast<int>(kind)), name);
        m_LoadedFlag[key] = false;
        Load& load = m_Loads[key];
        load.kind = kind;
        load.name = name;
        StartLoad(key);
        if (raise) {
            m_process += 0.1f;
            RaiseProcess();
        }
    };
    begin(LoadKind::Config, kGlobalConfig, true);
    for (const std::string& table : DataTableNames) begin(LoadKind::DataTable, table, true);
    std::string language = "English";
    if (Framework::LocalizationComponent* localization = GameEntry::Localization())
        language = std::string(Framework::LanguageName(localization->GetLanguage()));
    begin(LoadKind::Dictionary, "uiText_" + language, true);
    begin(LoadKind::AssetTable, kAssetTable, false);
    PreloadDialog();
}

void ProcedurePreload::StartLoad(const std::string& key) {
    Load& load = m_Loads[key];
    ++load.attempts;
    load.waited = 0.0f;
    load.retryIn = -1.0f;
    std::any me(this);
    switch (load.kind) {
        case LoadKind::Config:
            if (auto* config = GameEntry::Config())
                ConfigExtension::LoadConfig(*config, load.name, false, me);
            else
                OnLoadFailed(key, "no config component");
            break;
        case LoadKind::DataTable: {
            auto* tables = GameEntry::DataTable();
            if (!tables) {
                OnLoadFailed(key, "no data table component");
                break;
            }
            // The byte form is what the build ships; a data folder with only the text form still runs.
            bool fromBytes = true;
            if (auto* resource = GameEntry::Resource())
                fromBytes = Framework::AssetExists(
                                resource->HasAsset(AssetUtility::GetDataTableAsset(load.name, true))) ||
                            !Framework::AssetExists(
                                resource->HasAsset(AssetUtility::GetDataTableAsset(load.name, false)));
            DataTableExtension::LoadDataTable(*tables, load.name, fromBytes, me);
            break;
        }
        case LoadKind::Dictionary:
            if (auto* localization = GameEntry::Localization())
                LocalizationExtension::LoadDictionary(*localization, load.name, false, me);
            else
                OnLoadFailed(key, "no localization component");
            break;
        case LoadKind::AssetTable: {
            auto* resource = GameEntry::Resource();
            std::string path = AssetUtility::GetAssetTable(load.name);
            if (!resource) {
                OnLoadFailed(key, "no resource component");
                break;
            }
            int visit = m_Visit;
            Framework::LoadAssetCallbacks callbacks;
            callbacks.success = [this, key, visit](const std::string&, const Framework::AssetHandle& asset,
                                                   float, const std::any&) {
                if (visit != m_Visit || m_LoadedFlag[key]) return;
                OnLoaded(key);
                AssetTableXMLProvider::Register(std::string(asset->Text()));
                m_process += 0.2f;
                RaiseProcess();
                PreLoadUI();
            };
            callbacks.failure = [this, key, path, visit](const std::string&, Framework::LoadResourceStatus,
                                                         const std::string& error, const std::any&) {
                if (visit != m_Visit) return;
                OnLoadFailed(key, Engine::Str("Can not load AssetTable '", kAssetTable, "' from '", path,
                                              "' with error message '", error, "'."));
            };
            resource->LoadAsset(path, Framework::AssetKind::Text, Constant::AssetPriority::UIFormAsset,
                                callbacks);
            break;
        }
    }
}

void ProcedurePreload::OnLoaded(const std::string& key) {
    m_LoadedFlag[key] = true;
    if (auto it = m_Loads.find(key); it != m_Loads.end()) it->second.retryIn = -1.0f;
}

void ProcedurePreload::OnLoadFailed(const std::string& key, const std::string& message) {
    Engine::Log::Error(message);
    auto it = m_Loads.find(key);
    if (it == m_Loads.end() || m_LoadedFlag[key] || it->second.givenUp || it->second.retryIn >= 0.0f) return;
    Load& load = it->second;
    if (load.attempts < kMaxLoadAttempts) {
        Engine::Log::Warning(Engine::Str("ProcedurePreload: ", key, " failed (try ", load.attempts, " of ",
                                         kMaxLoadAttempts, "); trying again in ", kRetryDelaySeconds, " s"));
        load.retryIn = kRetryDelaySeconds;
        return;
    }
    load.givenUp = true;
    Engine::Log::Error(Engine::Str("ProcedurePreload: ", key, " is given up after ", kMaxLoadAttempts,
                                   " tries; the game goes on without it"));
}

void ProcedurePreload::StepLoads(float realElapsed) {
    std::vector<std::string> retry, timedOut;
    for (auto& [key, load] : m_Loads) {
        if (m_LoadedFlag[key] || load.givenUp) continue;
        if (load.retryIn >= 0.0f) {
            load.retryIn -= realElapsed;
            if (load.retryIn < 0.0f) retry.push_back(key);
            continue;
        }
        load.waited += realElapsed;
        if (load.waited >= kLoadTimeoutSeconds) timedOut.push_back(key);
    }
    for (const std::string& key : timedOut)
        OnLoadFailed(key, Engine::Str("ProcedurePreload: ", key, " did not answer within ",
                                      kLoadTimeoutSeconds, " s"));
    for (const std::string& key : retry) StartLoad(key);
}

bool ProcedurePreload::AllLoadsSettled() const {
    if (m_LoadedFlag.empty()) return false;
    for (const auto& [key, loaded] : m_LoadedFlag) {
        if (loaded) continue;
        auto it = m_Loads.find(key);
        if (it == m_Loads.end() || !it->second.givenUp) return false;
    }
    return true;
}

std::vector<std::string> ProcedurePreload::GivenUpLoads() const {
    std::vector<std::string> out;
    for (const auto& [key, load] : m_Loads)
        if (load.givenUp) out.push_back(key);
    return out;
}

void ProcedurePreload::PreloadDialog() {
    for (const char* path : {"DialogPanel/DiscountStoreDlgPanel", "DialogPanel/NewPlayerGiftDlgPanel",
                             "DialogPanel/PiggyBankDlgPanel", "DialogPanel/PiggyBankTipDlgPanel",
                             "DiamondVipGuidePanel", "SliverVipGuidePanel", "VipSubscribeSuccessPanel"})
        AssetUtility::LoadGameObjectAsync(path, nullptr);
}

void ProcedurePreload::PreLoadUI() {
    Framework::ResourceComponent* resource = GameEntry::Resource();
    if (!resource) return;
    Framework::LoadAssetCallbacks none;
    none.success = [](const std::string&, const Framework::AssetHandle&, float, const std::any&) {};
    none.failure = [](const std::string&, Framework::LoadResourceStatus, const std::string&,
                      const std::any&) {};
    for (int32_t id : {10000, 10009, 10021}) ResourceExtension::LoadAsset(*resource, id, 100, none);
}

void ProcedurePreload::InitProxys() {
    if (m_IsInitProxy) return;
    m_IsInitProxy = true;
    ProxyManager::Instance().InitProxy();
    HttpResponseCache::PreRequest();
}

// --- consent, analytics, attribution -----------------------------------------------------------

void ProcedurePreload::OnConsentInfoUpdated(bool failed) {
    Engine::Log::Info("==> OnConsentInfoUpdated");
    if (failed) return;
    int visit = m_Visit;
    Services::ServiceLocator::Consent().LoadAndShowConsentFormIfRequired(
        [this, visit](const Services::ServiceError* e) {
            if (visit == m_Visit) OnConsentFormDismissed(e != nullptr);
        });
}

void ProcedurePreload::OnConsentFormDismissed(bool failed) {
    Engine::Log::Info("==> LoadAndShowConsentFormIfRequired");
    if (failed || !Services::ServiceLocator::Consent().CanRequestAds()) return;
    Engine::Log::Info("==> RequestAds 1");
    Engine::MainThreadQueue::Post([this] { AfterConsent(); });
}

void ProcedurePreload::AfterConsent() {
    EventManager::Instance().NotifyEvent(Constant::Event::UMPAccept, {});
    InitAnalytics();
    InitAttribution();
    AdManager::Instance().Init();
}

void ProcedurePreload::InitAnalytics() {
    if (m_AnalyticsStarted) return;
    m_AnalyticsStarted = true;
    auto& analytics = Services::ServiceLocator::Analytics();
    analytics.Start(kAnalyticsAppId, kAnalyticsServerUrl);
    analytics.EnableAutoEvents(Services::AutoEvents::kAppStart | Services::AutoEvents::kAppEnd |
                               Services::AutoEvents::kAppInstall);
    analytics.EnableAttributionSharing();
}

void ProcedurePreload::InitAttribution() {
    if (m_AttributionStarted) return;
    m_AttributionStarted = true;
    Services::AttributionConfig config;
    config.appToken = kAttributionAppToken;
    config.environment = Services::AttributionEnvironment::Production;
    config.logLevel = Services::AttributionLogLevel::Suppress;
    config.accountId = kAttributionAccountId;
    auto& attribution = Services::ServiceLocator::Attribution();
    attribution.Start(config);
    attribution.AddGlobalCallbackParameter("ta_distinct_id",
                                           Services::ServiceLocator::Analytics().DistinctId());
    GameEventTracker::Initialized = true;
    GameEventTracker::FlushPending();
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
