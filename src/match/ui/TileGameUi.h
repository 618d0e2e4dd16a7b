#pragma once
// The tile game's screen layer: the level label with its difficulty tip, the collected-tiles
// counter, the bottom booster buttons, a dark mask and the fly-in of boosters granted at the start
// of a level, which travel from the screen's middle to their buttons. The board drives it; the
// revive dialog and the guides call it too.
//
// Template fields are paths below the component's object; the three fly-in slots each have a
// moving part (`imagePos`) carrying an icon, a light and a trail.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "match/BoosterType.h"

namespace Engine {
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {
class BoosterBtn;
}

namespace DrelkGame::MatchGame::UI {

class TileGameUi : public Engine::MonoBehaviour {
  public:
    static constexpr int kSlots = 3;
    static constexpr float kFlyStart = 1.0f;
    static constexpr float kFlySeconds = 0.8f;

    std::string maskImg = "Mask";
    std::vector<std::string> imagePos = {"FlyIn/Slot0", "FlyIn/Slot1", "FlyIn/Slot2"};
    std::vector<std::string> boosterImage = {"FlyIn/Slot0/Icon", "FlyIn/Slot1/Icon", "FlyIn/Slot2/Icon"};
    std::vector<std::string> matchGiftray = {"FlyIn/Slot0/Light", "FlyIn/Slot1/Light", "FlyIn/Slot2/Light"};
    std::vector<std::string> trailing = {"FlyIn/Slot0/Trail", "FlyIn/Slot1/Trail", "FlyIn/Slot2/Trail"};
    std::string addSliverCoinAnim = "SliverCoinAnim";
    std::string BottomBtns = "BottomBtns";
    std::string levelText = "LevelText";
    std::string hardTips = "HardText";
    // By level position: normal, hard, super hard.
    std::vector<Engine::Color> outlineColor = {
        {0.25f, 0.12f, 0.4f, 1}, {0.62f, 0.2f, 0.05f, 1}, {0.55f, 0.02f, 0.12f, 1}};
    std::string goldIcon = "Gold/icon";
    std::string goldObject = "Gold";
    std::string goldNumTxt = "Gold/num";
    std::string collectEffect = "Gold/effect";
    std::string testButton = "TestButton";
    std::string BallonView = "BallonView";

    // Set by the board: the camera that renders it. The slots' rest positions, taken at the end
    // of the first frame.
    Engine::Camera* mainCamera = nullptr;
    std::vector<Engine::Vector3> initPos;
    // The collected count and its maximum, the tile collection event's say on collect tiles in
    // this level, and the booster button outside `BottomBtns` (the extra slot on the slot bar).
    std::function<std::pair<int, int>()> collectCount;
    std::function<bool()> hasCollect;
    std::function<BoosterBtn*()> addSlotButton;

    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

    void UpdateLevel(int level);
    void HideCollect();
    void PlayCollectEffect();
    void UpdateLevelPos(int pos);
    void UpdateBottomBooster();
    void UpdateBottomBar(int position);
    void ShowBottomBtnsEffectTips(bool show);
    BoosterBtn* GetBottomBooster(BoosterType type) const;
    std::vector<BoosterBtn*> Buttons() const;
    void ShowMask(bool show);
    void ShowAddSliverAnim();
    // The balloon gift of the level; the buttons show the gift once it is in.
    void ShowBallon();
    void ShowAnimation(const std::vector<BoosterType>& boosterTypes, std::function<void()> addSuccess,
                       float customBeginScale = -1);
    void SetObjectAndPartical(int idx, bool enable, bool isShowTrailing);
    void SetImage(bool isShowAll, bool enable);
    void SetImagePartiocal(bool isShowTrailing, bool enable);
    void InitPosition();
    void AfterPlayInit();
    void ShowDebugDialog();

  private:
    Engine::GameObject* At(const std::string& path) const;
    Engine::Text* TextAt(const std::string& path) const;
    void SetActive(const std::string& path, bool on) const;
    void SetMaskAlpha(float alpha) const;
    Engine::Coroutine KeepInitPositions();
};

}  // namespace DrelkGame::MatchGame::UI
