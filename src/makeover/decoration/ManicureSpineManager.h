#pragma once
// The hand of the nail art task: the skeleton data's own "Hand" skin with the chosen nails added
// into it. The hand skin belongs to the loaded data, so every view of that data shows the nails.
#include <memory>
#include <string>

#include "makeover/decoration/DecorationSpine.h"

namespace Engine {
class SkeletonGraphic;
class Skin;
}  // namespace Engine

namespace DrelkGame {

class ManicureSpineManager : public DecorationSpine {
  public:
    static constexpr const char* kHandSkin = "Hand";
    static constexpr int32_t kNailSlot = 31;

    std::string skeletonPath = "Spine";
    bool isStoryMode = false;
    std::string nailSkinPath;
    std::shared_ptr<Engine::Skin> combinedSkin;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void ResetLastSkin();
    void UpdateSkin();
    // Saves the nails as the current character's make-up slot 31 and shows them.
    void UpdateSkin(const std::string& skinPath);
};

}  // namespace DrelkGame
