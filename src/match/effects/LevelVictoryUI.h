#pragma once
// The victory banner of a won level: the dog figure and the animated title pop in over two
// sparkle layers, then the banner sweeps up and away. It lasts 3.5 s, as long as the scene waits
// before the success dialog.
#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace DrelkGame {

class LevelVictoryUI : public Engine::MonoBehaviour {
  public:
    static constexpr float kShowDelay = 0.2f;
    static constexpr float kHold = 2.3f;
    static constexpr float kSweep = 1.0f;
    static constexpr float kSweepY = 1450.0f;

    // Takes a resting banner under `canvas` (or makes one), brings it to the front and starts it.
    static LevelVictoryUI* Play(Engine::Transform* canvas);

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void Show();

    // design names
    Engine::GameObject* effectOne = nullptr;
    Engine::GameObject* effectTwo = nullptr;
    Engine::Image* bg = nullptr;
    // The figure and the title; their "animations" are tweens started with the banner.
    Engine::GameObject* SkeletonDog = nullptr;
    Engine::GameObject* SkeletonText = nullptr;

  private:
    void Build();
    void StartAnimations();
    void ClearAnimations();
    Engine::Coroutine VictorySequence();
};

}  // namespace DrelkGame
