#pragma once
// A popup of the match scene: raises its open event at start, closes through its scene's popup
// stack, and plays its closing animation state first when it has an animator and is shown.
#include <any>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "foundations/event/BusEventArgs.h"

namespace Engine {
class Animator;
}

namespace DrelkGame::MatchGame::Core {

class BaseScene;

class Popup : public Engine::MonoBehaviour {
  public:
    static constexpr float DestroyDelay = 0.5f;

    // design names
    Engine::Ref<BaseScene> parentScene;
    Engine::Action<> onOpen;
    Engine::Action<> onClose;
    Engine::Ref<Engine::Animator> animator;
    bool nativeAdClosed = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    virtual void CloseNativeAd() { nativeAdClosed = true; }
    virtual const char* GetNativeAdName() const { return nullptr; }
    void SpeedIUpPopup(float /*speedMult*/) {}
    virtual void Close(bool immediately = false, const std::string& animName = "Close");

  protected:
    virtual Engine::Coroutine DestroyPopup();

  private:
    void OnCloseNativeAdEvent(const std::any& sender, BusEventArgs* args);
    void DestroyNow();
};

}  // namespace DrelkGame::MatchGame::Core
