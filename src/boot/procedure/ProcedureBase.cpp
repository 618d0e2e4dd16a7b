/*
 * Ties the framework's procedure callbacks to the game's events, its back key and its scene
 * switching. The scene-loaded listener lives from OnInit to OnDestroy, while the back key handler
 * lives only from OnEnter to OnLeave. SwitchScene passes its request on through data stored on the
 * owning machine, which ProcedureChangeScene reads once it is entered.
 */
#include "boot/procedure/ProcedureBase.h"

#include "boot/entry/GameEntry.h"
#include "boot/entry/SceneType.h"
#include "boot/procedure/ProcedureChangeScene.h"
#include "framework/config/ConfigComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "ui/input/InputManager.h"

namespace DrelkGame {

void ProcedureBase::ClearRes(const EventArgs&) {}

int32_t ProcedureBase::SceneIdOf(const std::string& sceneKey) {
    Framework::ConfigComponent* config = GameEntry::Config();
    if (config && config->HasConfig(sceneKey)) return config->GetInt(sceneKey);
    // Used only when the config lacks the key. For example, the DressUpScene key then gives the
    // number of SceneType::DressUpScene, while a key outside this table falls through to 0.
    static const std::pair<const char*, SceneType> kKnown[] = {
        {Constant::Config::DozevScene, SceneType::DozevGameScene},
        {Constant::Config::DressUpScene, SceneType::DressUpScene},
        {Constant::Config::MakeUpScene, SceneType::MakeUpScene},
        {Constant::Config::StoryScene, SceneType::StoryScene},
        {Constant::Config::ChapterFinishScene, SceneType::ChapterFinishScene}};
    for (const auto& [key, type] : kKnown)
        if (sceneKey == key) {
            Engine::Log::Warning(
                Engine::Str("the config has no '", sceneKey, "'; using scene ", static_cast<int32_t>(type)));
            return static_cast<int32_t>(type);
        }
    return 0;
}

ProcedureBase* ProcedureBase::Current() {
    Framework::ProcedureComponent* procedures = GameEntry::Procedure();
    // The cast also gives null when the current procedure does not derive from the game's base.
    return procedures ? dynamic_cast<ProcedureBase*>(procedures->CurrentProcedure()) : nullptr;
}

void ProcedureBase::OnInit(Framework::ProcedureOwner& owner) {
    Framework::ProcedureBase::OnInit(owner);
    EventManager::Instance().AddEventListener(Constant::Event::SceneLoadedSuccess,
                                              EventDelegate(this, &ProcedureBase::OnSceneLoaded));
}

void ProcedureBase::OnEnter(Framework::ProcedureOwner& owner) {
    Framework::ProcedureBase::OnEnter(owner);
    Engine::Log::Info(Engine::Str("procedure: ", Name()));
    // OnLeave does not clear this, so SwitchScene has a machine to work on from the first enter
    // onwards.
    ownerState = &owner;
    m_Input = InputManager::Instance();
    if (m_Input) m_EscapeHandle = m_Input->escapeClick.Add([this] { Escape(); });
}

void ProcedureBase::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    Framework::ProcedureBase::OnLeave(owner, isShutdown);
    // Removal goes through the input manager remembered on enter, the one the handler was added
    // to. Without it the handler would still call Escape after the procedure was left. A handle of
    // 0 means nothing was added.
    if (m_Input && m_EscapeHandle) m_Input->escapeClick.Remove(m_EscapeHandle);
    m_Input = nullptr;
    m_EscapeHandle = 0;
}

void ProcedureBase::OnDestroy(Framework::ProcedureOwner& owner) {
    // Checked first so that teardown does not call Instance() when there is no manager.
    if (EventManager::HasInstance())
        EventManager::Instance().RemoveEventListener(Constant::Event::SceneLoadedSuccess,
                                                     EventDelegate(this, &ProcedureBase::OnSceneLoaded));
    Framework::ProcedureBase::OnDestroy(owner);
}

void ProcedureBase::SwitchScene(const std::string& sceneKey, bool /*needFade*/, bool isHome,
                                bool autoShowTaskDialog, const std::string& sourceSceneKey,
                                int replayChapterId) {
    Framework::ProcedureComponent* procedures = GameEntry::Procedure();
    // The request is dropped, not queued, so the data of the running change is not overwritten.
    if (procedures && dynamic_cast<ProcedureChangeScene*>(procedures->CurrentProcedure())) return;
    if (!ownerState) {
        Engine::Log::Error(
            Engine::Str("SwitchScene to ", sceneKey, " on a procedure that was never entered"));
        return;
    }
    // All the data must be stored before ChangeState, because the next procedure reads its target
    // from it.
    ownerState->SetData<int32_t>(Constant::ProcedureData::NextSceneId, SceneIdOf(sceneKey));
    ownerState->SetData<bool>(Constant::ProcedureData::IsHomePage, isHome);
    ownerState->SetData<bool>(Constant::ProcedureData::AutoShowTaskDialog, autoShowTaskDialog);
    ownerState->SetData<int32_t>(Constant::ProcedureData::LastSceneId, SceneIdOf(sourceSceneKey));
    ownerState->SetData<int32_t>(Constant::ProcedureData::ReplayChapterId, replayChapterId);
    ChangeState<ProcedureChangeScene>(*ownerState);
}

}  // namespace DrelkGame
