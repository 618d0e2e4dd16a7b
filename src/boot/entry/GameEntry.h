#pragma once
// The root component of the game, on the object that carries the framework's components. At its
// first frame it looks every framework component up once and keeps it for the rest of the run;
// everything else in the game reaches the framework through these. It forwards the engine's
// frame and application notices to MainController.
#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Framework {
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
}  // namespace Framework

namespace DrelkGame {

class BuiltinDataComponent;

// Each property reads null again once its component is destroyed.
#define DRELK_GAME_ENTRY_PROPERTY(Type, Name) \
  public:                                     \
    static Type* Name() {                     \
        return s_##Name.get();                \
    }                                         \
    static void Set##Name(Type* value);       \
                                              \
  private:                                    \
    static inline Engine::Ref<Type> s_##Name;

class GameEntry : public Engine::MonoBehaviour {
    // Null until the entry's first frame.
    DRELK_GAME_ENTRY_PROPERTY(Framework::BaseComponent, Base)
    DRELK_GAME_ENTRY_PROPERTY(Framework::ConfigComponent, Config)
    DRELK_GAME_ENTRY_PROPERTY(Framework::DataNodeComponent, DataNode)
    DRELK_GAME_ENTRY_PROPERTY(Framework::DataTableComponent, DataTable)
    DRELK_GAME_ENTRY_PROPERTY(Framework::DebuggerComponent, Debugger)
    DRELK_GAME_ENTRY_PROPERTY(Framework::DownloadComponent, Download)
    DRELK_GAME_ENTRY_PROPERTY(Framework::EntityComponent, Entity)
    DRELK_GAME_ENTRY_PROPERTY(Framework::EventComponent, Event)
    DRELK_GAME_ENTRY_PROPERTY(Framework::FsmComponent, Fsm)
    DRELK_GAME_ENTRY_PROPERTY(Framework::LocalizationComponent, Localization)
    DRELK_GAME_ENTRY_PROPERTY(Framework::NetworkComponent, Network)
    DRELK_GAME_ENTRY_PROPERTY(Framework::ObjectPoolComponent, ObjectPool)
    DRELK_GAME_ENTRY_PROPERTY(Framework::ProcedureComponent, Procedure)
    DRELK_GAME_ENTRY_PROPERTY(Framework::ResourceComponent, Resource)
    DRELK_GAME_ENTRY_PROPERTY(Framework::SceneComponent, Scene)
    DRELK_GAME_ENTRY_PROPERTY(Framework::SettingComponent, Setting)
    DRELK_GAME_ENTRY_PROPERTY(Framework::SoundComponent, Sound)
    DRELK_GAME_ENTRY_PROPERTY(Framework::UIComponent, UI)
    DRELK_GAME_ENTRY_PROPERTY(Framework::WebRequestComponent, WebRequest)
    DRELK_GAME_ENTRY_PROPERTY(BuiltinDataComponent, BuiltinData)

  public:
    // The nineteen framework components, in the order above.
    static void InitBuiltinComponents();
    static void InitCustomComponents();
    // Every property back to null (a new run, tests).
    static void ClearComponents();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    Engine::Action<>::Handle m_SceneLoaded = 0;
};

#undef DRELK_GAME_ENTRY_PROPERTY

}  // namespace DrelkGame
