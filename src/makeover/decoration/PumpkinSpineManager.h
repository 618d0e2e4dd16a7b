#pragma once
// The pumpkin of the pumpkin task, stage by stage: whole while it is cleaned and scooped, a hollow
// shell after; the dirt until the cleaning animation has played (then gone for good), the carved
// face and the light chosen so far.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "makeover/decoration/DecorationSpine.h"
#include "player/model/ChangeSectionType.h"

namespace Engine {
class SkeletonGraphic;
class Skin;
}  // namespace Engine

namespace DrelkGame {

class DRSkins;
class DRTasks;

class PumpkinSpineManager : public DecorationSpine {
  public:
    static constexpr const char* kCombinedName = "character-base";
    static constexpr const char* kWhole = "pumpkin";
    static constexpr const char* kShell = "shell";
    static constexpr const char* kDirt = "task/task4-01dirty";

    std::string skeletonPath = "Spine";
    bool isStoryMode = false;
    std::string shapeSkinPath;
    std::string lightSkinPath;
    PumkinProcessType processType = static_cast<PumkinProcessType>(0);
    const DRTasks* taskRow = nullptr;
    const DRSkins* skinRow = nullptr;
    std::vector<std::string> removedSkins;
    std::shared_ptr<Engine::Skin> combinedSkin;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ResetLastSkin();
    void UpdateSkin(const std::string& animationSkin = {}, const std::string& animation = {});
    void UpdateSkin(PumkinProcessType type, const DRSkins& skin, const DRTasks& task);
    void StartAnimation();
    // A completed cleaning takes the dirt off for good.
    void OnAnimationComplete() override;
};

}  // namespace DrelkGame
