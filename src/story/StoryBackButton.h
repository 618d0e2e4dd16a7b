#pragma once
// The back button: shown while a chapter is replayed from the story directory; a press fades to
// the home scene and opens the directory again.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class StoryBackButton : public Engine::MonoBehaviour {
  public:
    std::string btnBack = "";  // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Show(bool show);
    void ClickBackBtn();

  private:
    Engine::GameObject* Back() const;
};

}  // namespace DrelkGame
