#pragma once
// The scene of a click task: every item the player finds is put on it and saved in the current
// character's click task looks; each kind of item plays its own particles.
#include <functional>
#include <memory>
#include <string>

#include "makeover/decoration/DecorationSpine.h"
#include "makeover/tasks/DressUpTypes.h"

namespace Engine {
class ParticleSystem;
class SkeletonGraphic;
class Skin;
}  // namespace Engine

namespace DrelkGame {

class DifferClickTaskSpineManager : public DecorationSpine {
  public:
    static constexpr const char* kCombinedName = "special-base";

    std::string golfParticlePath = "GolfParticle";
    std::string phoneParticlePath = "PhoneParticle";
    std::string firstAidParticlePath = "FirstAidParticle";
    std::string sunscreenSprayParticlePath = "SunscreenSprayParticle";
    std::string handkerchiefParticlePath = "HandkerchiefParticle";
    std::string skeletonPath = "Spine";
    // Given with the template only.
    std::string defaultSkinName;

    std::shared_ptr<Engine::Skin> combinedSkin;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateSkin(const std::string& skinPath = {}, const std::string& animationSkin = {},
                    const std::string& animation = {});
    void AddSkinPath(const std::string& skinPath);
    void ChangeSkin(SpecialClickTaskType type, SpecialClickTaskSubType subType, const std::string& skinPath,
                    const std::string& animationSkin = {}, const std::string& animation = {});
    void StartAnimation(const std::string& animation, const std::string& animationSkin);
    Engine::ParticleSystem* ParticleOf(SpecialClickTaskSubType subType) const;
};

}  // namespace DrelkGame
