#pragma once
// The skip button: shown from the seventh chapter of the line on; a press ends the story part.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class StorySkipButton : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
    void Show(bool show);
    void OnClickButton();
};

}  // namespace DrelkGame
