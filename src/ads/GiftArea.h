#pragma once
// The balloon gift box of a level: a balloon carries a gift box up into view, the box pops and the
// booster inside is the player's. This is the ads area's small local form until its rewarded
// balloon exists: the box always holds `boosterCount` of `boosterType`, granted when the box pops,
// and it plays whenever it is asked to.
//
// Template fields are paths below the component's object; `balloon` is the moving part, which
// carries the box.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "player/item/BoosterType.h"

namespace DrelkGame {

class GiftArea : public Engine::MonoBehaviour {
  public:
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kPopSeconds = 0.3f;
    // Where the balloon starts, below its resting place.
    static constexpr float kRiseFrom = 700.0f;

    std::string balloon = "Balloon";
    std::string box = "Balloon/Box";
    BoosterType boosterType = BoosterType::Magnet;
    int boosterCount = 1;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    // Plays the box up and open, grants its booster, then calls `onComplete` with the booster's
    // type. A call while one plays is refused (false): one box holds one gift.
    bool PlayAnimation(std::function<void(BoosterType)> onComplete);
    bool isPlaying() const { return m_Playing; }

  private:
    Engine::GameObject* At(const std::string& path) const;
    bool m_Playing = false;
};

}  // namespace DrelkGame
