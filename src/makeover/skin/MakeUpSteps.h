#pragma once
// The game's animated make-up steps: the trials that play a treatment (washing, shaving, dyeing,
// masks, ...), the completion of each skin type when its animation ends, the room's "change" and
// the hang "Transfiguration" endings, and the animation events that start and stop the
// character's particle systems. Registered once at start-up on the composer.
#include <functional>
#include <string>

#include "engine/coroutine/Coroutine.h"
#include "makeover/skin/IMakeUpSteps.h"

namespace Engine {
class ParticleSystem;
}

namespace DrelkGame {

class DRTasks;

class MakeUpSteps : public IMakeUpSteps {
  public:
    static MakeUpSteps& Get();
    // After a room's "change" or a hang task's ending: back to the home view and its task dialog.
    std::function<void()> backToHomeTasks;
    // Seconds from a room's "change" to the task list moving on.
    static constexpr float kRoomChangeDelay = 2.5f;

    bool ChangeMakeUpSkin(MixAndMatchSkinBaseManager& composer, int32_t skinType,
                          const std::string& animationSkinPath) override;
    void CompleteStep(MixAndMatchSkinBaseManager& composer, Engine::TrackEntry* entry) override;
    bool AnimationCompleted(MixAndMatchSkinBaseManager& composer, Engine::TrackEntry* entry) override;
    void HandleEvent(MixAndMatchSkinBaseManager& composer, Engine::TrackEntry* entry,
                     const Engine::SkeletonEvent& event) override;
    void PlayEffect(MixAndMatchSkinBaseManager& composer, Effect effect) override;

    // The named particle system of the character (a child object of that name), or null.
    static Engine::ParticleSystem* Particle(MixAndMatchSkinBaseManager& composer, const std::string& name);
    // The dry-hair step's completion (also the dry machine's).
    static void DryHairAnimationCompletion(MixAndMatchSkinBaseManager& composer);
    static void RemoveMaskAction(MixAndMatchSkinBaseManager& composer, const DRTasks* task, bool skip);

  private:
    void CompleteMakeUp(MixAndMatchSkinBaseManager& composer, int32_t type);
    void CompleteOther(MixAndMatchSkinBaseManager& composer, int32_t type);
    void TaskListMovesOn();
    static void DryHairStep(MixAndMatchSkinBaseManager& composer);
    static void MaskingStep(MixAndMatchSkinBaseManager& composer);
    static Engine::Coroutine AfterWashFace(MixAndMatchSkinBaseManager* composer);
    static Engine::Coroutine AfterWashHair(MixAndMatchSkinBaseManager* composer);
    static Engine::Coroutine PlayArmHairPartycle(MixAndMatchSkinBaseManager* composer);
    static Engine::Coroutine PlayLegHairPartycles(MixAndMatchSkinBaseManager* composer);
    // Make-up type 17: the dinner dialog, whose confirmation ends the trial.
    static void OpenBookDinner(MixAndMatchSkinBaseManager& composer);
};

}  // namespace DrelkGame
