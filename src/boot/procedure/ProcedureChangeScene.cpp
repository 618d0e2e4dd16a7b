/*
 * Runs a scene change as a set of flags that framework events raise and OnUpdate polls. OnEnter
 * clears the flags, subscribes, picks the target and asks for the unloads and the load. The event
 * handlers record the answers, and OnUpdate adds the time-outs and moves to the target's procedure
 * once both the unloads and the load are done. NextSceneId on the owner decides that procedure, so
 * RetargetHome must rewrite it whenever the target changes.
 */
#include "boot/procedure/ProcedureChangeScene.h"

#include "boot/entry/GameEntry.h"
#include "boot/entry/MainController.h"
#include "boot/procedure/ProcedureChapterFinishScene.h"
#include "boot/procedure/ProcedureDozevScene.h"
#include "boot/procedure/ProcedureDressUpScene.h"
#include "boot/procedure/ProcedureStory.h"
#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/sound/SoundExtension.h"
#include "foundations/tables/DRScene.h"
#include "framework/base/BaseComponent.h"
#include "framework/config/ConfigComponent.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/SceneEventArgs.h"
#include "framework/scene/SceneComponent.h"
#include "framework/sound/SoundComponent.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "tracking/reports/GameStartTimerLogger.h"

namespace DrelkGame {

namespace {
int32_t ConfigId(const char* key) {
    return ProcedureBase::SceneIdOf(key);
}
}  // namespace

bool ProcedureChangeScene::IsUnloadSceneCompleted() const {
    // An empty map counts as completed, so a change with no loaded scenes does not wait.
    for (const auto& [name, done] : m_IsUnloadSceneCompletedMap)
        if (!done) return false;
    return true;
}

void ProcedureChangeScene::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeUpdate, {std::any(0.0f)});
    // The procedure object is entered again for later changes, so whatever the last change left
    // behind is cleared before any new answer can arrive.
    m_IsLoadSceneCompleted = false;
    m_IsUnloadSceneCompletedMap.clear();
    m_SceneNameIfUnloadSameScene.clear();
    m_UnloadSameScene = false;
    m_TargetSceneAsset.clear();
    m_LoadAttempts = 0;
    m_Loading = false;
    m_Stuck = false;
    m_LoadWaited = 0.0f;
    m_UnloadWaited = 0.0f;
    drScene = nullptr;
    // Comes before any load or unload is asked for, so an early answer finds its handler.
    Subscribe();

    if (Framework::EntityComponent* entity = GameEntry::Entity()) {
        entity->HideAllLoadingEntities();
        entity->HideAllLoadedEntities();
    }
    if (Framework::BaseComponent* base = GameEntry::Base()) base->ResetNormalGameSpeed();

    Framework::SceneComponent* scenes = GameEntry::Scene();
    // Without a scene component the list is empty, so the unload loop below never touches the null
    // pointer.
    loadedSceneAssetNames = scenes ? scenes->GetLoadedSceneAssetNames() : std::vector<std::string>{};
    int32_t sceneId = owner.GetData<int32_t>(Constant::ProcedureData::NextSceneId, 0);
    if (!BeginTarget(sceneId) && !RetargetHome(Engine::Str("scene id ", sceneId, " has no scene row")))
        m_Stuck = true;

    for (const std::string& name : loadedSceneAssetNames) {
        // Each scene is entered as pending before its unload is requested, since the handler
        // ignores names that are not in the map.
        m_IsUnloadSceneCompletedMap[name] = false;
        scenes->UnloadScene(name, std::any(this));
    }
    // Comes after the loop because LoadTarget looks in the map to see whether the target is among
    // the scenes being unloaded.
    if (!m_TargetSceneAsset.empty()) LoadTarget();
}

// Only prepares the target: its row, its music and its asset path. The load itself is issued by
// LoadTarget. Without a row it returns early and leaves music and path alone, but drScene is then
// null.
bool ProcedureChangeScene::BeginTarget(int32_t sceneId) {
    Framework::DataTableComponent* tables = GameEntry::DataTable();
    auto* table = tables ? tables->GetDataTable<DRScene>() : nullptr;
    drScene = table ? table->GetDataRow(sceneId) : nullptr;
    if (!drScene) return false;
    m_BackgroundMusicId = drScene->BackgroundMusicId();
    // Stops the old music early and starts the new one only when the scene has loaded. With music
    // 3 playing and a target that wants 5, the sounds stop here, the current id becomes 0, and the
    // success handler plays 5. If the target also wants 3, nothing is stopped or restarted.
    if (m_BackgroundMusicId != MainController::CurrentPlayingMusicID) {
        if (Framework::SoundComponent* sound = GameEntry::Sound()) {
            sound->StopAllLoadingSounds();
            sound->StopAllLoadedSounds();
        }
        MainController::CurrentPlayingMusicID = 0;
    }
    m_TargetSceneAsset = AssetUtility::GetSceneAsset(drScene->AssetName());
    m_LoadAttempts = 0;
    return true;
}

void ProcedureChangeScene::LoadTarget() {
    // A target that is also an old scene must wait for its own unload. In that case this returns
    // without loading, and is called again by the unload handler or by the unload time-out in
    // OnUpdate.
    m_UnloadSameScene = m_IsUnloadSceneCompletedMap.count(m_TargetSceneAsset) != 0;
    m_SceneNameIfUnloadSameScene = m_UnloadSameScene ? m_TargetSceneAsset : std::string();
    m_Loading = false;
    m_LoadWaited = 0.0f;
    if (m_UnloadSameScene && !IsUnloadSceneCompleted()) return;  // loads once the old copy is gone
    Framework::SceneComponent* scenes = GameEntry::Scene();
    if (!scenes) {
        OnTargetFailed("there is no scene component");
        return;
    }
    // Counted only here, so the wait for an unload uses up no attempt.
    ++m_LoadAttempts;
    // Raised before the request, because the handlers ignore answers while it is false.
    m_Loading = true;
    GameStartTimerLogger::StartLoadScene();
    scenes->LoadScene(m_TargetSceneAsset, Constant::AssetPriority::SceneAsset, std::any(this));
}

void ProcedureChangeScene::OnTargetFailed(const std::string& why) {
    m_Loading = false;
    Engine::Log::Error(
        Engine::Str("Load scene '", m_TargetSceneAsset, "' failure, error message '", why, "'."));
    // With a limit of 2, the first failure finds 1 attempt and loads again, and the second finds 2
    // and turns to the home scene. BeginTarget sets the count back to 0, so home gets two attempts
    // of its own. When home fails too, RetargetHome refuses and the change stops.
    if (m_LoadAttempts < kMaxLoadAttempts) {
        Engine::Log::Warning(Engine::Str("ProcedureChangeScene: loading '", m_TargetSceneAsset, "' again"));
        LoadTarget();
        return;
    }
    if (RetargetHome(Engine::Str("'", m_TargetSceneAsset, "' did not load"))) {
        LoadTarget();
        return;
    }
    Engine::Log::Error(
        "ProcedureChangeScene: the home scene does not load either; the game cannot change scene");
    m_Stuck = true;
}

bool ProcedureChangeScene::RetargetHome(const std::string& why) {
    int32_t home = ConfigId(Constant::Config::DressUpScene);
    // Refusing when the target is already home is what ends the chain of fallbacks.
    if (!ownerState || (drScene && drScene->Id() == home)) return false;
    Engine::Log::Error(Engine::Str("ProcedureChangeScene: ", why, "; going to the home scene instead"));
    // OnUpdate chooses the procedure from this id, so it has to follow the new target.
    ownerState->SetData<int32_t>(Constant::ProcedureData::NextSceneId, home);
    ownerState->SetData<bool>(Constant::ProcedureData::IsHomePage, true);
    ownerState->SetData<bool>(Constant::ProcedureData::AutoShowTaskDialog, false);
    const DRScene* previous = drScene;
    if (BeginTarget(home)) return true;
    // BeginTarget has set drScene to null by now, so the earlier row is put back.
    drScene = previous;
    return false;
}

void ProcedureChangeScene::Subscribe() {
    Framework::EventComponent* events = GameEntry::Event();
    if (!events) return;
    // Other users of the scene component raise the same events; the user data given with the
    // request tells this procedure's own answers apart.
    auto mine = [this](const std::any& userData) {
        return Framework::UserDataIs<ProcedureChangeScene>(userData, this);
    };
    auto add = [&](int id, Framework::EventComponent::Token token) {
        m_Subscriptions.emplace_back(id, token);
    };
    add(Framework::LoadSceneSuccessEventArgs::EventId,
        events->Subscribe<Framework::LoadSceneSuccessEventArgs>([this, mine](const void*, const auto& e) {
            // Ignores an answer for a target given up since, or one that comes when no load is
            // open.
            if (!mine(e.UserData) || e.SceneAssetName != m_TargetSceneAsset || !m_Loading) return;
            m_Loading = false;
            // The id is above 0 only when the target has music. It differs from the current one
            // when BeginTarget stopped the old music.
            if (m_BackgroundMusicId > 0 && m_BackgroundMusicId != MainController::CurrentPlayingMusicID) {
                if (Framework::SoundComponent* sound = GameEntry::Sound())
                    SoundExtension::PlayMusic(*sound, m_BackgroundMusicId);
                MainController::CurrentPlayingMusicID = m_BackgroundMusicId;
            }
            m_IsLoadSceneCompleted = true;
            EventManager::Instance().NotifyEvent(Constant::Event::SceneLoadedSuccess,
                                                 {std::any(MainController::CurSceneType)});
        }));
    add(Framework::LoadSceneFailureEventArgs::EventId,
        events->Subscribe<Framework::LoadSceneFailureEventArgs>([this, mine](const void*, const auto& e) {
            if (!mine(e.UserData) || e.SceneAssetName != m_TargetSceneAsset || !m_Loading) return;
            OnTargetFailed(e.ErrorMessage);
        }));
    add(Framework::LoadSceneUpdateEventArgs::EventId,
        events->Subscribe<Framework::LoadSceneUpdateEventArgs>([mine](const void*, const auto& e) {
            if (mine(e.UserData))
                EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeUpdate,
                                                     {std::any(e.Progress)});
        }));
    add(Framework::LoadSceneDependencyAssetEventArgs::EventId,
        events->Subscribe<Framework::LoadSceneDependencyAssetEventArgs>([](const void*, const auto&) {}));
    // Shared by the success and failure events, which both end the wait. The last answer also
    // starts a load that was held back for the same scene. The flags keep it from starting a load
    // that is already running or finished. The handlers capture it by copy because they outlive
    // this method.
    auto unloaded = [this](const std::string& name) {
        auto it = m_IsUnloadSceneCompletedMap.find(name);
        if (it == m_IsUnloadSceneCompletedMap.end()) return;
        it->second = true;
        if (IsUnloadSceneCompleted() && m_UnloadSameScene && !m_Loading && !m_IsLoadSceneCompleted)
            LoadTarget();
    };
    add(Framework::UnloadSceneSuccessEventArgs::EventId,
        events->Subscribe<Framework::UnloadSceneSuccessEventArgs>(
            [unloaded](const void*, const auto& e) { unloaded(e.SceneAssetName); }));
    // A scene that cannot unload is not waited for.
    add(Framework::UnloadSceneFailureEventArgs::EventId,
        events->Subscribe<Framework::UnloadSceneFailureEventArgs>([unloaded](const void*, const auto& e) {
            Engine::Log::Error(
                Engine::Str("ProcedureChangeScene: the scene '", e.SceneAssetName, "' did not unload"));
            unloaded(e.SceneAssetName);
        }));
}

void ProcedureChangeScene::Unsubscribe() {
    if (Framework::EventComponent* events = GameEntry::Event())
        for (auto& [id, token] : m_Subscriptions) events->Unsubscribe(id, token);
    m_Subscriptions.clear();
}

void ProcedureChangeScene::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    // From here on late scene answers no longer reach this procedure, and the next enter
    // subscribes afresh without doubling the handlers.
    Unsubscribe();
    ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureChangeScene::OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    if (m_Stuck) return;
    if (!IsUnloadSceneCompleted()) {
        // Both waits add up real time, so the game speed does not stretch or shorten them.
        m_UnloadWaited += realElapsed;
        if (m_UnloadWaited >= kAnswerTimeoutSeconds) {
            Engine::Log::Error(Engine::Str("ProcedureChangeScene: the old scenes did not unload within ",
                                           kAnswerTimeoutSeconds, " s; going on"));
            // Marking the scenes as done ends the wait for good, so this branch does not run again
            // next frame. A load held back for the same scene must be started here, as no unload
            // answer may come.
            for (auto& [name, done] : m_IsUnloadSceneCompletedMap) done = true;
            if (m_UnloadSameScene && !m_Loading && !m_IsLoadSceneCompleted) LoadTarget();
        }
    }
    if (m_Loading) {
        m_LoadWaited += realElapsed;
        if (m_LoadWaited >= kAnswerTimeoutSeconds)
            OnTargetFailed(Engine::Str("no answer within ", kAnswerTimeoutSeconds, " s"));
    }
    // Load and unloads may finish in either order; the procedure changes only when both are done.
    if (!IsUnloadSceneCompleted() || !m_IsLoadSceneCompleted) return;

    // Nothing of the old scenes is held by the game here; the next loads reuse the caches.
    int32_t sceneId = owner.GetData<int32_t>(Constant::ProcedureData::NextSceneId, 0);
    if (sceneId == ConfigId(Constant::Config::DozevScene)) {
        ChangeState<ProcedureDozevScene>(owner);
    } else if (sceneId == ConfigId(Constant::Config::DressUpScene)) {
        ChangeState<ProcedureDressUpScene>(owner);
    } else if (sceneId == ConfigId(Constant::Config::StoryScene)) {
        ChangeState<ProcedureStory>(owner);
    } else if (sceneId == ConfigId(Constant::Config::ChapterFinishScene)) {
        ChangeState<ProcedureChapterFinishScene>(owner);
    } else {
        // A scene no procedure stands for: the home scene is where the player can go on.
        m_IsLoadSceneCompleted = false;
        if (!RetargetHome(Engine::Str("scene id ", sceneId, " has no procedure"))) {
            Engine::Log::Error(Engine::Str("ProcedureChangeScene: scene id ", sceneId, " has no procedure"));
            m_Stuck = true;
            return;
        }
        if (Framework::SceneComponent* scenes = GameEntry::Scene())
            for (const std::string& name : scenes->GetLoadedSceneAssetNames()) {
                // The scene just loaded is now an old one and must be unloaded like the others
                // before LoadTarget checks the map.
                m_IsUnloadSceneCompletedMap[name] = false;
                scenes->UnloadScene(name, std::any(this));
            }
        LoadTarget();
        return;
    }
    // Reached only by the four known scenes, since the fallback branch returns earlier.
    MainController::CurSceneType = static_cast<SceneType>(sceneId);
    EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeSuccess, {std::any(sceneId)});
}

}  // namespace DrelkGame
