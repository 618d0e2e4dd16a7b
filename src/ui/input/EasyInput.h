#pragma once
// Touches that land on the game scene rather than on the UI. UI pieces whose touches should count
// as touches on the scene are put on the ignore list (UIIgnoreRaycase does that).
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class IEasyInputListener {
  public:
    virtual ~IEasyInputListener() = default;
    virtual void OnPress() = 0;    // an accepted touch began
    virtual void OnRelease() = 0;  // the touch ended, accepted or not
    virtual void OnClick() = 0;    // the touch ended on the scene after an accepted press
};

class EasyInput : public MonoSingleton<EasyInput> {
  public:
    static constexpr const char* SceneGroup = "Default-0";

    void Register(IEasyInputListener* listener);
    void UnRegister(IEasyInputListener* listener);
    void AddIgnoreUI(Engine::GameObject* ui);
    void RemoveIgnoreUI(Engine::GameObject* ui);
    bool IsIgnored(Engine::GameObject* ui) const;

    void Update() override;

    // The first touch is on the scene: over no UI, or over an ignored UI object while the scene's
    // group shows at most one form.
    bool TouchOnScene() const;

  private:
    bool TopHitIgnored() const;

    // design names
    std::map<const Engine::GameObject*, bool> ignoredObjects;
    std::vector<IEasyInputListener*> listeners;
    bool pressAccepted = false;
};

}  // namespace DrelkGame
