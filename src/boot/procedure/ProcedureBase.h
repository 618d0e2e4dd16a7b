#pragma once
// The game's base of every procedure: each listens to the scene-loaded event for the whole run,
// holds the back key while it is current, and offers SwitchScene, the one way the game changes
// scenes (dropped while a scene change runs).
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "framework/procedure/ProcedureBase.h"
#include "shell/event/EventDelegate.h"
#include "shell/transition/ISceneSwitcher.h"

namespace DrelkGame {

class InputManager;

class ProcedureBase : public Framework::ProcedureBase, public ISceneSwitcher {
  public:
    // The machine that owns this procedure; set on every enter.
    Framework::ProcedureOwner* ownerState = nullptr;  // design name
    // Filled by the home scene procedure on enter; the main page reads it.
    int32_t LastSceneId = 0;  // design name

    bool UseNativeDialog() const override { return false; }
    int32_t PreviousSceneId() const override { return LastSceneId; }
    // The scene-loaded listener's hook; nothing to clear in this game.
    virtual void ClearRes(const EventArgs& args);

    void SwitchScene(const std::string& sceneKey, bool needFade, bool isHome, bool autoShowTaskDialog,
                     const std::string& sourceSceneKey, int replayChapterId) override;

    // The scene id of a config key ("Scene.DressUpScene"): the config's value, or, while the config
    // has none, the scene type the key names (logged); 0 for any other key.
    static int32_t SceneIdOf(const std::string& sceneKey);
    // The current procedure of the framework as a game procedure; none outside a running machine.
    static ProcedureBase* Current();

  protected:
    void OnInit(Framework::ProcedureOwner& owner) override;
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;
    void OnDestroy(Framework::ProcedureOwner& owner) override;

    virtual void Escape() {}

  private:
    void OnSceneLoaded(const EventArgs& args) { ClearRes(args); }

    Engine::Ref<InputManager> m_Input;
    Engine::Action<>::Handle m_EscapeHandle = 0;
};

}  // namespace DrelkGame
