// The preload's loads: the global config, the data tables, the dictionary and the asset table,
// each tried again on failure or time-out until it is given up, and the framework's notices of them.
#include "boot/procedure/ProcedurePreload.h"

#include "boot/entry/GameEntry.h"
#include "boot/entry/StartUpDeferred.h"
#include "boot/launch/SplashLaunchPage.h"
#include "engine/log/Log.h"
#include "foundations/asset/AssetTableXMLProvider.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/resource/ConfigExtension.h"
#include "foundations/resource/DataTableExtension.h"
#include "foundations/resource/ResourceExtension.h"
#include "framework/config/ConfigComponent.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/event/LoadEventArgs.h"
#include "framework/event/UIFormEventArgs.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIForm.h"
#include "makeover/PrefabPoolManager.h"
#include "player/proxy/UserProxy.h"
#include "settings/LocalizationExtension.h"
#include "settings/localization/SupportedLanguages.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

namespace {

constexpr const char* kGlobalConfig = "GlobalConfig";
constexpr const char* kAssetTable = "AssetTable";

// Indexed by the numeric value of LoadKind, so the names must stay in the order of that enum:
// Config is 0, DataTable 1, Dictionary 2, AssetTable 3. The caller must pass a valid kind, as the
// index is not checked.
const char* KindPrefix(int kind) {
    static const char* names[] = {"Config", "DataTable", "Dictionary", "AssetTable"};
    return names[kind];
}

// The starting side and the answering side both build their key here, "DataTable" and "Scene"
// giving "DataTable.Scene". If the two differed, an answer would set a flag nobody waits for and
// the load would run into its time-out.
std::string FlagKey(const char* prefix, const std::string& name) {
    return std::string(prefix) + "." + name;
}

}  // namespace

// Each name is started as a load of its own and ends up in a flag key, so names must be unique: a
// repeated one would share the entry, set its flag back to false and use up a second attempt.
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

// --- framework notices --------------------------------------------------------------------------

// One load kind's pair of notices: success sets the flag (after `onSuccess`, which may refuse a
// late answer by returning false), failure logs the kind's message and lets the retry decide.
template <class Success, class Failure, class OnSuccess>
void ProcedurePreload::SubscribeLoad(const char* prefix, const char* what, OnSuccess onSuccess) {
    // The handlers keep prefix and what as bare pointers, so both must outlive the subscription;
    // the string literals passed by Subscribe do.
    Framework::EventComponent* events = GameEntry::Event();
    m_Subscriptions.emplace_back(
        Success::EventId,
        events->Subscribe<Success>([this, prefix, onSuccess](const void*, const Success& e) {
            // Load notices reach every subscriber, whoever asked for the load. StartLoad sends
            // this object along as user data, and only answers that carry it back are taken.
            if (!Framework::UserDataIs<ProcedurePreload>(e.UserData, this)) return;
            std::string key = FlagKey(prefix, e.Name);
            if (m_LoadedFlag.count(key) && m_LoadedFlag[key]) return;  // a late answer of a retried load
            // The kind's own step runs before the flag is set, so for the config InitProxys has
            // been called by the time the load counts as settled.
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
    // The asset table has no pair here: it is loaded straight through the resource component and
    // answers through its own callbacks in StartLoad.
    SubscribeLoad<Framework::LoadConfigSuccessEventArgs, Framework::LoadConfigFailureEventArgs>(
        "Config", "config", [this](const std::string&) { InitProxys(); });
    SubscribeLoad<Framework::LoadDataTableSuccessEventArgs, Framework::LoadDataTableFailureEventArgs>(
        "DataTable", "data table", [](const std::string&) {});
    SubscribeLoad<Framework::LoadDictionarySuccessEventArgs, Framework::LoadDictionaryFailureEventArgs>(
        "Dictionary", "dictionary", [](const std::string&) {});
    m_Subscriptions.emplace_back(
        Framework::OpenUIFormSuccessEventArgs::EventId,
        events->Subscribe<Framework::OpenUIFormSuccessEventArgs>([this](const void*, const auto& e) {
            // Any form's opening arrives here, so the launch page is told apart by the type of its
            // logic.
            if (e.Form && dynamic_cast<SplashLaunchPage*>(e.Form->Logic())) m_loadingForm = e.Form;
        }));
    m_Subscriptions.emplace_back(
        Framework::OpenUIFormFailureEventArgs::EventId,
        events->Subscribe<Framework::OpenUIFormFailureEventArgs>([this](const void*, const auto& e) {
            // Zero means that no launch page is being waited for. The serial is put back to zero
            // before going on, so a repeated notice cannot let the player in twice.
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

// The list is emptied even when the event component is already gone, so no token is left over to
// be given back a second time.
void ProcedurePreload::Unsubscribe() {
    if (Framework::EventComponent* events = GameEntry::Event())
        for (auto& [id, token] : m_Subscriptions) events->Unsubscribe(id, token);
    m_Subscriptions.clear();
}

// --- the loads ---------------------------------------------------------------------------------

void ProcedurePreload::BeginGame() {
    // Flags and loads go together: a flag left without its Load entry could never count as given
    // up, and AllLoadsSettled would stay false for as long as it was unset.
    m_LoadedFlag.clear();
    m_Loads.clear();
    if (Framework::SettingComponent* setting = GameEntry::Setting()) setting->Save();
    PreloadResources();
}

// Sends the running total, not the step just added.
void ProcedurePreload::RaiseProcess() {
    EventManager::Instance().NotifyEvent(Constant::Event::LoadingProcess, {std::any(m_process)});
}

void ProcedurePreload::PreloadResources() {
    // The flag is put in as false before the load starts, so AllLoadsSettled counts the load as
    // pending from the first moment, even if the answer comes during the call.
    auto begin = [this](LoadKind kind, const std::string& name, bool raise) {
        std::string key = FlagKey(KindPrefix(static_cast<int>(kind)), name);
        m_LoadedFlag[key] = false;
        Load& load = m_Loads[key];
        load.kind = kind;
        load.name = name;
        StartLoad(key);
        if (raise) {
            // The total grows when a load is started, not when it answers: one config, 29 tables
            // and one dictionary add 31 steps of 0.1, so 3.1. The asset table passes false here
            // and adds its 0.2 in its success callback.
            m_process += 0.1f;
            RaiseProcess();
        }
    };
    begin(LoadKind::Config, kGlobalConfig, true);
    for (const std::string& table : DataTableNames) begin(LoadKind::DataTable, table, true);
    // Used when there is no localization component to ask for the current language.
    std::string language = "English";
    if (Framework::LocalizationComponent* localization = GameEntry::Localization())
        language = std::string(Framework::LanguageName(localization->GetLanguage()));
    begin(LoadKind::Dictionary, "uiText_" + language, true);
    begin(LoadKind::AssetTable, kAssetTable, false);
    // Dialogs opened later, made ready while the first scene is up rather than before it.
    StartUpDeferred::Add("ProcedurePreload.PreloadDialog", [] { PreloadDialog(); });
}

void ProcedurePreload::StartLoad(const std::string& key) {
    Load& load = m_Loads[key];
    // The bookkeeping comes before the request because a missing component calls OnLoadFailed from
    // inside this method. That call reads attempts, and it ignores the failure if retryIn is still
    // 0 or more, so resetting these fields afterwards would lose the retry it has just planned.
    ++load.attempts;
    load.waited = 0.0f;
    load.retryIn = -1.0f;
    // Travels with the request and comes back in the notice, where SubscribeLoad's handlers check
    // it.
    std::any me(this);
    switch (load.kind) {
        case LoadKind::Config:
            // A missing component is treated like a failed load: it is tried again after the pause
            // and given up after the last attempt.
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
            // The text form is chosen only when the byte form is missing and the text form exists.
            // With neither present the byte form is still asked for, so the table fails through
            // the usual notice and gets its retries. Without a resource component nothing can be
            // checked and the byte form stands.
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
            // These callbacks do not look at the user data, so the visit number does that work: an
            // answer that belongs to an earlier visit is ignored.
            int visit = m_Visit;
            Framework::LoadAssetCallbacks callbacks;
            callbacks.success = [this, key, visit](const std::string&, const Framework::AssetHandle& asset,
                                                   float, const std::any&) {
                // After a time-out two requests can be under way and both may succeed. Only the
                // first is used; a second would register the table again and add another 0.2 to
                // the progress.
                if (visit != m_Visit || m_LoadedFlag[key]) return;
                OnLoaded(key);
                AssetTableXMLProvider::Register(std::string(asset->Text()));
                m_process += 0.2f;
                RaiseProcess();
                // The home page's forms: at once for a player going home, after the story's first
                // frame for one going to the story.
                auto user = ProxyManager::userProxy();
                // A missing user proxy counts as going home, so the forms are then asked for at
                // once.
                if (user && user->Model().status == UserModel::Status::Story)
                    StartUpDeferred::Add("ProcedurePreload.PreLoadUI", [] { PreLoadUI(); });
                else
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

// An answer may still come in the pause before a retry. It settles the load and cancels the
// planned attempt.
void ProcedurePreload::OnLoaded(const std::string& key) {
    m_LoadedFlag[key] = true;
    if (auto it = m_Loads.find(key); it != m_Loads.end()) it->second.retryIn = -1.0f;
}

// Reached from failure notices, from missing components and from time-outs in StepLoads. The
// dictionary's change to English is tried first, since it replaces the retries of the failed
// language.
void ProcedurePreload::OnLoadFailed(const std::string& key, const std::string& message) {
    auto it = m_Loads.find(key);
    if (it != m_Loads.end() && FallBackToEnglish(it->second, message)) return;
    Engine::Log::Error(message);
    // The message is logged in any case, but the failure changes nothing once the load is in,
    // given up or already waiting for a retry. If an attempt times out and its failure notice
    // follows half a second later, retryIn is still about 0.5 and the same attempt is not counted
    // twice.
    if (it == m_Loads.end() || m_LoadedFlag[key] || it->second.givenUp || it->second.retryIn >= 0.0f) return;
    Load& load = it->second;
    // StartLoad has already counted the attempt that failed: with a limit of 3, failures at
    // attempts 1 and 2 plan another try and the failure at 3 gives up. A load that never answers
    // therefore settles after about 3 x 10 s of waiting and 2 x 1 s of pause, 32 s.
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

// A dictionary of another language that does not load would leave every text, the language
// buttons included, without its words: the game goes on in English, the stored choice kept.
bool ProcedurePreload::FallBackToEnglish(Load& load, const std::string& message) {
    // Returns true when it has taken over the failure, in which case OnLoadFailed does nothing
    // more. It returns false for other kinds, for the English dictionary itself, which would
    // otherwise fall back to itself, and for a load already given up, so one language falls back
    // only once.
    const std::string english = SupportedLanguages::DictionaryName(Framework::Language::English);
    Framework::LocalizationComponent* localization = GameEntry::Localization();
    if (load.kind != LoadKind::Dictionary || load.name == english || load.givenUp || !localization)
        return false;
    const std::string key = FlagKey(KindPrefix(static_cast<int>(LoadKind::Dictionary)), load.name);
    if (m_LoadedFlag[key]) return false;
    Engine::Log::Error(Engine::Str(message, " The texts fall back to English."));
    // The failed language gets no second attempt. Marking it given up settles its key, while the
    // new false flag for English below keeps AllLoadsSettled waiting for the replacement.
    load.givenUp = true;
    localization->SetLanguage(Framework::Language::English);
    const std::string englishKey = FlagKey(KindPrefix(static_cast<int>(LoadKind::Dictionary)), english);
    m_LoadedFlag[englishKey] = false;
    // Adding to a std::map leaves references to other entries valid, so load and the caller's
    // iterator survive this. The new entry begins with no attempts used, so English has its full
    // three tries.
    Load& fallback = m_Loads[englishKey];
    fallback.kind = LoadKind::Dictionary;
    fallback.name = english;
    StartLoad(englishKey);
    return true;
}

void ProcedurePreload::StepLoads(float realElapsed) {
    // The keys are gathered first and acted on after the loop, because failing or starting a load
    // changes the timers read here, and a dictionary's failure can add an entry to m_Loads.
    std::vector<std::string> retry, timedOut;
    for (auto& [key, load] : m_Loads) {
        if (m_LoadedFlag[key] || load.givenUp) continue;
        // A load is either in its pause or waiting for an answer, never both. The pause ends only
        // below zero: with steps of 0.5 s, 1.0 goes to 0.5, then 0.0, then -0.5, and the third
        // step starts the attempt.
        if (load.retryIn >= 0.0f) {
            load.retryIn -= realElapsed;
            if (load.retryIn < 0.0f) retry.push_back(key);
            continue;
        }
        // Counts real time since the current attempt began; StartLoad sets it back to zero for the
        // next one.
        load.waited += realElapsed;
        if (load.waited >= kLoadTimeoutSeconds) timedOut.push_back(key);
    }
    // A time-out does not stop the request itself, so its answer can still come later; the
    // handlers and OnLoadFailed allow for that.
    for (const std::string& key : timedOut)
        OnLoadFailed(key, Engine::Str("ProcedurePreload: ", key, " did not answer within ",
                                      kLoadTimeoutSeconds, " s"));
    for (const std::string& key : retry) StartLoad(key);
}

bool ProcedurePreload::AllLoadsSettled() const {
    // No flags means that BeginGame has not started the loads yet, which must not be taken for
    // finished.
    if (m_LoadedFlag.empty()) return false;
    for (const auto& [key, loaded] : m_LoadedFlag) {
        if (loaded) continue;
        auto it = m_Loads.find(key);
        // A flag that is still false holds start-up unless its load was given up. A load paused
        // before a retry is not given up, so it still counts as pending.
        if (it == m_Loads.end() || !it->second.givenUp) return false;
    }
    return true;
}

// Includes the dictionary of another language that English took the place of, even when the
// English one loaded well.
std::vector<std::string> ProcedurePreload::GivenUpLoads() const {
    std::vector<std::string> out;
    for (const auto& [key, load] : m_Loads)
        if (load.givenUp) out.push_back(key);
    return out;
}

// These requests have no entry in m_Loads and pass no callback, so their outcome cannot hold up
// start-up.
void ProcedurePreload::PreloadDialog() {
    for (const char* path : {"DialogPanel/DiscountStoreDlgPanel", "DialogPanel/NewPlayerGiftDlgPanel",
                             "DialogPanel/PiggyBankDlgPanel", "DialogPanel/PiggyBankTipDlgPanel",
                             "DiamondVipGuidePanel", "SliverVipGuidePanel", "VipSubscribeSuccessPanel"})
        AssetUtility::LoadGameObjectAsync(path, nullptr);
}

void ProcedurePreload::PreLoadUI() {
    Framework::ResourceComponent* resource = GameEntry::Resource();
    if (!resource) return;
    // Nothing here waits for the result, so both callbacks are empty and a failure passes without
    // a retry or a log line from this method.
    Framework::LoadAssetCallbacks none;
    none.success = [](const std::string&, const Framework::AssetHandle&, float, const std::any&) {};
    none.failure = [](const std::string&, Framework::LoadResourceStatus, const std::string&,
                      const std::any&) {};
    for (int32_t id : {10000, 10009, 10021}) ResourceExtension::LoadAsset(*resource, id, 100, none);
}

}  // namespace DrelkGame
