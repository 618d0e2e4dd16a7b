#pragma once
// The home page's shop button: opens the shop, and shows a red dot while today's free diamonds
// are unclaimed (the free claim's day, not the end of its pause, decides what "today" is).
//
// Template fields: RedPoint is a path below the button (empty for none).
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class IAPHomeEntrance : public Engine::MonoBehaviour {
  public:
    static constexpr int kShopSource = 106;
    std::string RedPoint = "RedPoint";  // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ClickBtn();
    void RefreshRedDot(const EventArgs& args = {});
    bool RedDotShown() const;
};

}  // namespace DrelkGame
