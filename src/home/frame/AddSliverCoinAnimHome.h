#pragma once
// The home page's gain animation for silver coins and crystals: a "+N" counter pops up at its
// start, jumps to its target in the top bar, and the target squashes with a sparkle. A new gain
// stops the running one of that counter where it stands and starts over from the start.
//
// Template fields are paths below the component's object: the two counters and their labels, the
// start and end places (their anchored positions), the target that squashes and its effect.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace DrelkGame {

class AddSliverCoinAnimHome : public Engine::MonoBehaviour {
  public:
    // design names
    std::string coin = "Coin", crystal = "Crystal";
    std::string from = "From", to = "To";
    std::string txtCount = "Coin/Count", txtCrystalCount = "Crystal/Count";
    std::string obj = "Target", effect = "Target/Effect";

    static constexpr float kPopSeconds = 0.2f, kSettleSeconds = 0.05f, kWaitSeconds = 0.3f;
    static constexpr float kJumpSeconds = 0.5f, kJumpHeight = 30.0f, kSquashSeconds = 0.075f;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;

    // jumpCallback may be empty; it runs when the counter lands.
    void ShowAnim(int count, std::function<void()> jumpCallback);
    void ShowCrystalAnim(int count, std::function<void()> jumpCallback);

  private:
    void Play(const std::string& counterPath, const std::string& labelPath, int count,
              std::function<void()> jumpCallback);
    Engine::GameObject* Obj(const std::string& path) const;
};

}  // namespace DrelkGame
