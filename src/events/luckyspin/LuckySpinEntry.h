#pragma once
// The lucky spin button of the home page: shown while the wheel is open (from level 12), with a
// red hint while the player holds enough diamonds for a spin. It follows event 420.
#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class LuckySpinEntry : public Engine::MonoBehaviour {
  public:
    static constexpr int SourceFromHome = 1;

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
    void OnButtonClick();
    void Refresh();
    bool RedHintShown() const;

  private:
    void OnRefresh(const EventArgs&) { Refresh(); }
};

}  // namespace DrelkGame
