#pragma once
// Shows and removes the launch background when the launch page is shown again after an account
// deletion. The background is the host's own "LaunchCanvas" child when it has one, else an
// instance of the built-in template Prefabs/UI/LaunchCanvas under the scene's main canvas.
#include "engine/core/Object.h"
#include "foundations/singleton/MonoSingleton.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class LaunchUI : public MonoSingleton<LaunchUI> {
  public:
    static constexpr const char* LaunchCanvasName = "LaunchCanvas";
    static constexpr const char* LaunchCanvasTemplate = "Prefabs/UI/LaunchCanvas";
    static constexpr const char* MainCanvasName = "MainCanvas-375*812";

    bool WantsUpdates() const override { return false; }

    void ShowLanuchBg();  // design name
    // Destroys the instance ShowLanuchBg made; a host child it only activated stays.
    void HideLanuchBg();  // design name

    Engine::GameObject* LaunchBg() const { return launchBg.get(); }

  private:
    Engine::Ref<Engine::GameObject> launchBg;  // design name
};

}  // namespace DrelkGame
