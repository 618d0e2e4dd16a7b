#pragma once
// The banner that tells the charm a purchase added: shown with its text, then fades away.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class WardrobeCharmResult : public Engine::MonoBehaviour {
  public:
    static constexpr float ShowTime = 1.6f;
    std::string TextPath = "Text";

    void ShowText(const std::string& text);
    // The text shown last.
    std::string shown;

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override { v.Field("TextPath", TextPath); }
};

}  // namespace DrelkGame
