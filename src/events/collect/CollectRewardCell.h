#pragma once
// One row of the lucky gathering's reward list: a step's number, its reward (a box shows its
// contents in the tips bubble when tapped) and whether it is passed.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace DrelkGame {

class DRCollectReward;
class VelmoraSeasonTips;

class CollectRewardCell : public Engine::MonoBehaviour {
  public:
    static constexpr float kBoxSide = 50.0f, kItemSide = 60.0f;

    // design names: paths below the row
    std::string progressObj = "Progress";
    std::string progress = "Progress/Fill";
    std::string levelTxt = "Level";
    std::string iconImg = "Icon";
    std::string finishState = "Done";
    std::string numTxt = "Num";
    std::string sou = "Lock";
    // The list's full-screen catcher and tips bubble, shared by the rows.
    Engine::Ref<Engine::GameObject> buttonMask;          // design name
    Engine::Ref<VelmoraSeasonTips> m_GiftTipsReward;     // design name
    const DRCollectReward* collectRewardItem = nullptr;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Awake() override;

    void SetData(const DRCollectReward* row);
    static std::shared_ptr<Engine::Sprite> GetSprite(int level, bool& isbox);
    void OnClickRewardTips();

  private:
    Engine::GameObject* Obj(const std::string& path) const;
};

}  // namespace DrelkGame
