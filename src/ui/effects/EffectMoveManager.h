#pragma once
// The reward dialogs' way into the flight layer: takes scene objects, deals with missing sources
// and targets, finds the play button as the default target of a booster, and says whether a flight
// started. A false answer without a call of `completion` means the completion never runs.
#include <functional>

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class EffectMoveManager {
  public:
    using Completion = std::function<void()>;
    static constexpr const char* PlayButtonTag = "ThreeMatchEntrance";

    // No target: completion at once, false.
    static bool ShowCoinAnimation(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                                  Completion completion = {}, bool sound = true);
    static bool ShowDiamondAnimation(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                                     Completion completion = {}, bool sound = true);
    static bool ShowLiveAnimation(Engine::GameObject* from, Engine::GameObject* to, float duration,
                                  Completion completion = {});
    // No source: false. No target: the home page's play button while the home page is open, else
    // false. `normal` flies on a trail; otherwise the purchase-success style.
    static bool ShowBoosterAnim(Engine::GameObject* from, float duration, Engine::GameObject* image,
                                bool normal, Completion completion = {}, Engine::GameObject* to = nullptr);
    static bool ShowBoosterAnimInGame(Engine::GameObject* from, Engine::GameObject* to, float duration,
                                      Engine::GameObject* image, Completion completion = {});
    // Only while the lucky spin is open; flies a copy of `from` itself.
    static bool ShowItemAnim(Engine::GameObject* from, Engine::GameObject* to, float duration,
                             Completion completion = {});
    // The gift of the timed event flies to the home page's play button, like a booster; false
    // without a source, outside the home page or without the button.
    static bool ShowBlitzmaraCrushAnim(Engine::GameObject* from, float duration, Engine::GameObject* image,
                                       bool normal, Completion completion = {});

    // The active object carrying `tag` in any loaded scene, or null.
    static Engine::GameObject* FindWithTag(const char* tag);
};

}  // namespace DrelkGame
