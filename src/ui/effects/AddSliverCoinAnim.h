#pragma once
// Shows a gain of silver coins (or crystals) in place: a counter panel pops up, a coin labelled
// "+N" pops and hops into it, the balance changes and the panel squashes away. The caller grants
// the currency itself; the balance is read from the player record when the coin lands.
//
// Template fields are paths below the component's object. `coin`, `from` and `to` share one
// parent: the hop works on anchored positions.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace DrelkGame {

class AddSliverCoinAnim : public Engine::MonoBehaviour {  // design name
  public:
    static constexpr int SliverGoal = 100;
    static constexpr int CrystalGoal = 20;
    static constexpr float JumpHeight = 30.0f;

    // design names
    std::string coin = "Coin";
    std::string from = "From";
    std::string to = "Panel";
    std::string txtCount = "Coin/Count";
    std::string effect = "Panel/Effect";
    std::string txtSliverCount = "Panel/Count";
    bool IsCrystal = false;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override { UpdateText(); }
    bool WantsUpdates() const override { return false; }

    void ShowAnim(int count, std::function<void()> jumpcallBack = {},
                  std::function<void()> completeCallBack = {});
    void UpdateText();
    // "37/<color=#000000>100</color>"
    static std::string BalanceText(int balance, int goal);

  private:
    Engine::GameObject* Node(const std::string& path) const;
    Engine::RectTransform* Rect(const std::string& path) const;
    Engine::Text* TextAt(const std::string& path) const;
};

}  // namespace DrelkGame
