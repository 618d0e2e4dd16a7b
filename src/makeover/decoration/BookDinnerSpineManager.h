#pragma once
// The dinner scene of the book dinner task: the restaurant skin with the rose, wine and candle
// chosen so far, composed into one skin. The choices live in the current character's record.
#include <map>
#include <memory>
#include <string>

#include "makeover/decoration/DecorationSpine.h"
#include "makeover/tasks/DressUpTypes.h"

namespace Engine {
class SkeletonGraphic;
class Skeleton;
class Skin;
}  // namespace Engine

namespace DrelkGame {

struct CharacterModel;

class BookDinnerSpineManager : public DecorationSpine {
  public:
    static constexpr const char* kDefaultScene = "scenes/scenes2-1";
    static constexpr const char* kCombinedName = "dinnerdinner-base";

    // The skeleton view: on this object or on the child at `skeletonPath`.
    std::string skeletonPath = "Spine";
    bool isStoryMode = false;

    std::string sceneSkinPath, roseSkinPath, wineSkinPath, candleSkinPath;
    std::map<DinnerProcessType, std::string> skinPathByProcessType;
    std::shared_ptr<Engine::Skin> combinedSkin;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void ResetLastSkin();
    void SetTestSkin(const CharacterModel& model);
    void UpdateSkin();
    // Saves the choice of a step and shows it; only once started, and only for steps 1 to 4.
    void UpdateSkin(DinnerProcessType type, const std::string& skinPath);
};

}  // namespace DrelkGame
