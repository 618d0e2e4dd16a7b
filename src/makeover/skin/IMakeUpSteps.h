#pragma once
// What the composer leaves to the animated make-up steps: the make-up trials that are treatments
// rather than a slot change (washing, shaving, dyeing, masks, ...), the completion step of each
// skin type when its animation ends (also the room's "change" and the hang "Transfiguration"), the
// animation events that drive particles, and the composer's particle effects. The code that draws
// them registers one implementation (MixAndMatchSkinBaseManager::SetMakeUpSteps).
//
// Without one, such a trial logs and changes nothing (nothing is saved), an animation's end only
// brings back the idle wink, and effects are not shown.
#include <cstdint>
#include <string>

namespace Engine {
class TrackEntry;
struct SkeletonEvent;
}  // namespace Engine

namespace DrelkGame {

class MixAndMatchSkinBaseManager;

class IMakeUpSteps {
  public:
    // The whole-body and head effects the composer's own steps play.
    enum class Effect { DressUpStart, DressUpEnd, DressEndPartAtHead };

    virtual ~IMakeUpSteps() = default;
    // The trial of a make-up type that is not a plain slot (the composer's trial state is already
    // stored); false when the type is not one it knows.
    virtual bool ChangeMakeUpSkin(MixAndMatchSkinBaseManager& composer, int32_t skinType,
                                  const std::string& animationSkinPath) = 0;
    // The completion step of the trial's skin type; `entry` may be null.
    virtual void CompleteStep(MixAndMatchSkinBaseManager& composer, Engine::TrackEntry* entry) = 0;
    // A completed animation the composer itself does not handle ("change", "Transfiguration");
    // true when handled (the completion step then does not run).
    virtual bool AnimationCompleted(MixAndMatchSkinBaseManager& composer, Engine::TrackEntry* entry) = 0;
    virtual void HandleEvent(MixAndMatchSkinBaseManager& composer, Engine::TrackEntry* entry,
                             const Engine::SkeletonEvent& event) = 0;
    virtual void PlayEffect(MixAndMatchSkinBaseManager& composer, Effect effect) = 0;
};

}  // namespace DrelkGame
