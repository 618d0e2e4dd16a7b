#pragma once
// The loading overlay (form 10013): covers the screen while a purchase or a rewarded ad is under
// way, shows the dog picture or the circle with a spinning loading sign, and can close itself after
// a time-out and then tell the caller. Opened through UIManager::ShowLoading with a
// LoadingDialogData; only the time-out runs the data's block, and only after the form has closed.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "shell/ui/LoadingDialogData.h"
#include "shell/ui/UGuiForm.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class LoadingUI : public UGuiForm {
  public:
    static constexpr float SpinSeconds = 5.0f;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    // The timer's target: closes the form at once, then runs the time-out block.
    void OnLoadingTimeOut();

    Engine::GameObject* Dog() const { return dog.get(); }
    Engine::GameObject* Circle() const { return circle.get(); }
    Engine::GameObject* LoadingSign() const { return loading.get(); }
    const Engine::Timer& CloseTimer() const { return closeTimer; }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void FindParts();

    // Paths of the three pictures below the form's root, as the template names them.
    std::string m_DogPath = "Dog";
    std::string m_CirclePath = "Circle";
    std::string m_LoadingPath = "Loading";

    Engine::Ref<Engine::GameObject> dog;             // design name
    Engine::Ref<Engine::GameObject> circle;          // design name
    Engine::Ref<Engine::GameObject> loading;         // design name
    Engine::Timer closeTimer;                        // design name
    std::shared_ptr<LoadingDialogData> loadingData;  // design name
    Engine::Tween m_Spin;
};

}  // namespace DrelkGame
