#pragma once
// The victory banner of a won level: the dog figure and the animated title pop in over two
// sparkle layers, then the banner sweeps up and away. It lasts 3.5 s, as long as the scene waits
// before the success dialog.
#include "engine/core/MonoBehaviour.h"

namespace Engine {
class SkeletonGraphic;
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
    static constexpr float kDogY = 340.0f, kTitleY = -20.0f;  // at rest, over the plate

    // Takes a resting banner under `canvas` (or makes one), brings it to the front and starts it.
    static LevelVictoryUI* Play(Engine::Transform* canvas);

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void Show();

    // design names
    Engine::GameObject* effectOne = nullptr;
    Engine::GameObject* effectTwo = nullptr;
    Engine::Image* bg = nullptr;
    // The figure and the title, skeletal animations of ours ("animation2" and "animation"); the
    // title's words are a label over its skeleton.
    static constexpr const char* kDogSkeleton = "MatchFx/VictoryDog";
    static constexpr const char* kTitleSkeleton = "MatchFx/VictoryTitle";
    static constexpr float kTitleWordsDelay = 0.25f;  // the plate has grown by then
    Engine::GameObject* SkeletonDog = nullptr;
    Engine::GameObject* SkeletonText = nullptr;
    Engine::SkeletonGraphic* dogGraphic() const { return m_Dog; }
    Engine::SkeletonGraphic* textGraphic() const { return m_Text; }

  private:
    void Build();
    void StartAnimations();
    void ClearAnimations();
    Engine::Coroutine VictorySequence();
    Engine::Coroutine ShowTitleWords();

    Engine::SkeletonGraphic* m_Dog = nullptr;
    Engine::SkeletonGraphic* m_Text = nullptr;
    Engine::GameObject* m_Words = nullptr;
};

}  // namespace DrelkGame
