#pragma once
// Turns the button on its object into the social network's sign-in: shown only while the player
// is not signed in (it follows event 500), a click starts the social login from the settings.
#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class SocialLoginCell : public Engine::MonoBehaviour {
  public:
    static constexpr int kSourceSettings = 2;

    void Awake() override;
    void OnDestroy() override;
    void RefreshVisibility(const EventArgs& args);
    void OnClick();
};

}  // namespace DrelkGame
