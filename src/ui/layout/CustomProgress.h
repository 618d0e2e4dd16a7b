#pragma once
// A progress bar drawn by the width of a fill rectangle, with an optional "current/max" text.
// Template fields are paths below the component's object.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class CustomProgress : public Engine::MonoBehaviour {
  public:
    // design names
    std::string progressRectTransform = "Fill";
    std::string progressText;
    bool flipText = false;
    float maxLength = 100;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }

    void SetMax(int max) { m_Max = max; }
    // Outside 0..1 leaves the bar as it is.
    void SetProgress(float progress);
    void SetCurrent(int current);
    void SetCurrent(float current);

  private:
    void Show(const std::string& current, float ratio);
    int m_Max = 0;
};

}  // namespace DrelkGame
