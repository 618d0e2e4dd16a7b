/*
 * Fills the static component properties and passes the engine's callbacks on to MainController.
 * Start looks the components up, starts MainController and then subscribes to scene loads, which
 * reach MainController as a scene index. The properties are static, so they belong to the class
 * and not to one entry: OnDestroy ends the scene subscription but leaves them set, and
 * ClearComponents is what resets them. The subscription handle is the only state an instance
 * holds.
 */
#include "boot/entry/GameEntry.h"

#include "boot/entry/BuiltinDataComponent.h"
#include "boot/entry/MainController.h"
#include "boot/entry/StartUpDeferred.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/base/BaseComponent.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Components.h"
#include "framework/datanode/DataNodeComponent.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/download/DownloadComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/network/NetworkComponent.h"
#include "framework/objectpool/ObjectPoolComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/webrequest/WebRequestComponent.h"

namespace DrelkGame {

using Framework::Components;

// The header only forward-declares the component types; the setters are defined here, where the
// includes make each Type complete.
#define DRELK_GAME_ENTRY_SETTER(Type, Name)  \
    void GameEntry::Set##Name(Type* value) { \
        s_##Name = value;                    \
    }
// A new component needs a property in the header, a setter here, a lookup in one of the Init
// methods and a reset in ClearComponents. Without the reset its property would carry over into the
// next run.
DRELK_GAME_ENTRY_SETTER(Framework::BaseComponent, Base)
DRELK_GAME_ENTRY_SETTER(Framework::ConfigComponent, Config)
DRELK_GAME_ENTRY_SETTER(Framework::DataNodeComponent, DataNode)
DRELK_GAME_ENTRY_SETTER(Framework::DataTableComponent, DataTable)
DRELK_GAME_ENTRY_SETTER(Framework::DebuggerComponent, Debugger)
DRELK_GAME_ENTRY_SETTER(Framework::DownloadComponent, Download)
DRELK_GAME_ENTRY_SETTER(Framework::EntityComponent, Entity)
DRELK_GAME_ENTRY_SETTER(Framework::EventComponent, Event)
DRELK_GAME_ENTRY_SETTER(Framework::FsmComponent, Fsm)
DRELK_GAME_ENTRY_SETTER(Framework::LocalizationComponent, Localization)
DRELK_GAME_ENTRY_SETTER(Framework::NetworkComponent, Network)
DRELK_GAME_ENTRY_SETTER(Framework::ObjectPoolComponent, ObjectPool)
DRELK_GAME_ENTRY_SETTER(Framework::ProcedureComponent, Procedure)
DRELK_GAME_ENTRY_SETTER(Framework::ResourceComponent, Resource)
DRELK_GAME_ENTRY_SETTER(Framework::SceneComponent, Scene)
DRELK_GAME_ENTRY_SETTER(Framework::SettingComponent, Setting)
DRELK_GAME_ENTRY_SETTER(Framework::SoundComponent, Sound)
DRELK_GAME_ENTRY_SETTER(Framework::UIComponent, UI)
DRELK_GAME_ENTRY_SETTER(Framework::WebRequestComponent, WebRequest)
DRELK_GAME_ENTRY_SETTER(BuiltinDataComponent, BuiltinData)
#undef DRELK_GAME_ENTRY_SETTER

void GameEntry::InitBuiltinComponents() {
    // The result of each lookup is stored unchecked, so a component the framework does not have
    // leaves its property null. Running this again looks everything up afresh and replaces the
    // earlier values.
    SetBase(Components::Get<Framework::BaseComponent>());
    SetConfig(Components::Get<Framework::ConfigComponent>());
    SetDataNode(Components::Get<Framework::DataNodeComponent>());
    SetDataTable(Components::Get<Framework::DataTableComponent>());
    SetDebugger(Components::Get<Framework::DebuggerComponent>());
    SetDownload(Components::Get<Framework::DownloadComponent>());
    SetEntity(Components::Get<Framework::EntityComponent>());
    SetEvent(Components::Get<Framework::EventComponent>());
    SetFsm(Components::Get<Framework::FsmComponent>());
    SetLocalization(Components::Get<Framework::LocalizationComponent>());
    SetNetwork(Components::Get<Framework::NetworkComponent>());
    SetObjectPool(Components::Get<Framework::ObjectPoolComponent>());
    SetProcedure(Components::Get<Framework::ProcedureComponent>());
    SetResource(Components::Get<Framework::ResourceComponent>());
    SetScene(Components::Get<Framework::SceneComponent>());
    SetSetting(Components::Get<Framework::SettingComponent>());
    SetSound(Components::Get<Framework::SoundComponent>());
    SetUI(Components::Get<Framework::UIComponent>());
    SetWebRequest(Components::Get<Framework::WebRequestComponent>());
}

// The game's own component is looked up like the framework's, so it has to be on the framework
// object before Start runs; ConfigureFramework adds it before GameEntry is added.
void GameEntry::InitCustomComponents() {
    SetBuiltinData(Components::Get<BuiltinDataComponent>());
}

// Drops only the references; the components themselves are not destroyed here.
void GameEntry::ClearComponents() {
    SetBase(nullptr);
    SetConfig(nullptr);
    SetDataNode(nullptr);
    SetDataTable(nullptr);
    SetDebugger(nullptr);
    SetDownload(nullptr);
    SetEntity(nullptr);
    SetEvent(nullptr);
    SetFsm(nullptr);
    SetLocalization(nullptr);
    SetNetwork(nullptr);
    SetObjectPool(nullptr);
    SetProcedure(nullptr);
    SetResource(nullptr);
    SetScene(nullptr);
    SetSetting(nullptr);
    SetSound(nullptr);
    SetUI(nullptr);
    SetWebRequest(nullptr);
    SetBuiltinData(nullptr);
}

// The properties are filled first, so they can already be read while MainController starts.
void GameEntry::Start() {
    InitBuiltinComponents();
    InitCustomComponents();
    MainController::Start();
    // Subscribed after MainController::Start, so a load reported during that call is not passed
    // on. The lambda captures nothing and does not depend on this object's lifetime, but it would
    // go on calling MainController until its handle is removed.
    m_SceneLoaded = Engine::SceneManager::sceneLoaded().Add([](Engine::Scene* scene, Engine::LoadSceneMode) {
        // The index is the scene's position in AllScenes: with three scenes and the second one
        // just loaded, the loop stops at 1. A scene that is not in the list gives the number of
        // scenes, here 3, which is one past the last valid index.
        int index = 0;
        for (Engine::Scene* s : Engine::SceneManager::AllScenes()) {
            if (s == scene) break;
            ++index;
        }
        MainController::OnSceneLoaded(index);
    });
}

void GameEntry::Update() {
    MainController::Update();
    // Deferred start-up work gets its step after MainController's update in the same frame.
    StartUpDeferred::Step();
}
void GameEntry::LateUpdate() {
    MainController::LateUpdate();
}
void GameEntry::FixedUpdate() {
    MainController::FixedUpdate();
}
void GameEntry::OnApplicationPause(bool paused) {
    MainController::OnPause(paused);
}
void GameEntry::OnApplicationFocus(bool focused) {
    MainController::OnFocus(focused);
}
void GameEntry::OnApplicationQuit() {
    MainController::OnQuit();
}

// A zero handle means Start never subscribed, so there is nothing to remove. Zeroing it afterwards
// makes a second call harmless.
void GameEntry::OnDestroy() {
    if (m_SceneLoaded) Engine::SceneManager::sceneLoaded().Remove(m_SceneLoaded);
    m_SceneLoaded = 0;
}

}  // namespace DrelkGame
