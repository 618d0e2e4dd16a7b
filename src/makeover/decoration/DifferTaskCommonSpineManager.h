#pragma once
// The character or object of a special task: it makes its own skeleton view from a special spine
// row and composes the default skin, the looks won in earlier special tasks, the look being tried
// and an animation skin, leaving out what the selected row replaces. A mask liquid shows its
// particles while the pour animation says so.
#include <functional>
#include <memory>
#include <string>

#include "makeover/decoration/DecorationSpine.h"
#include "makeover/tasks/DressUpTypes.h"

namespace Engine {
class ParticleSystem;
class SkeletonGraphic;
class Skin;
struct SkeletonEvent;
}  // namespace Engine

namespace DrelkGame {

class DRSpecialTaskSkin;

class DifferTaskCommonSpineManager : public DecorationSpine {
  public:
    static constexpr const char* kCombinedName = "special-base";
    static constexpr const char* kPourStart = "Takk6-01PourOutMaskLiquid-Start";
    static constexpr const char* kPourEnd = "Takk6-01PourOutMaskLiquid-End";

    // Children carrying the particle systems of the three mask liquids.
    std::string bananaParticlePath = "BananaParticle";
    std::string aloeVeraParticlePath = "AloeVeraParticle";
    std::string raspberryParticlePath = "RaspberryParticle";

    std::shared_ptr<Engine::Skin> combinedSkin;
    std::string defaultSkinName;
    const DRSpecialTaskSkin* CurrentSelectSkinModel = nullptr;
    SpecialTaskSkinType currentSkinType = static_cast<SpecialTaskSkinType>(0);
    std::string currentSkinPath;

    void Reflect(Engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Makes the view of the special spine row, replacing an earlier one. False (logged) when the
    // row or its skeleton is missing; the dialog then has nothing to show.
    bool Init(int32_t spineId);
    void UpdateSkin(const std::string& skinPath = {}, const std::string& animationSkin = {},
                    const std::string& animation = {});
    void AddSkinPath(const std::string& skinPath);
    void ChangeSkin(SpecialTaskSkinType type, const std::string& skinPath,
                    const std::string& animationSkin = {}, const std::string& animation = {});
    void StartAnimation(const std::string& animation, const std::string& animationSkin);
    Engine::ParticleSystem* GetCurrentParticle() const;
    void OnAnimationEvent(const Engine::SkeletonEvent& e);

    Engine::SkeletonGraphic* spawnedSkeletonGraphic() const { return skeletonGraphic(); }

  private:
    void Unsubscribe();

    uint64_t m_EventHandle = 0;
};

}  // namespace DrelkGame
