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

    std::string maskImg = "Mask";                                                       // design name
    std::vector<std::string> imagePos = {"FlyIn/Slot0", "FlyIn/Slot1", "FlyIn/Slot2"};  // design name
    // design name
    std::vector<std::string> boosterImage = {"FlyIn/Slot0/Icon", "FlyIn/Slot1/Icon", "FlyIn/Slot2/Icon"};
    // design name
    std::vector<std::string> matchGiftray = {"FlyIn/Slot0/Light", "FlyIn/Slot1/Light", "FlyIn/Slot2/Light"};
    // design name
    std::vector<std::string> trailing = {"FlyIn/Slot0/Trail", "FlyIn/Slot1/Trail", "FlyIn/Slot2/Trail"};
    std::string addSliverCoinAnim = "SliverCoinAnim";  // design name
    std::string BottomBtns = "BottomBtns";             // design name
    std::string levelText = "LevelText";               // design name
    std::string hardTips = "HardText";                 // design name
    // By level position: normal, hard, super hard.
    // design name
    std::vector<Engine::Color> outlineColor = {
        {0.25f, 0.12f, 0.4f, 1}, {0.62f, 0.2f, 0.05f, 1}, {0.55f, 0.02f, 0.12f, 1}};
    std::string goldIcon = "Gold/icon";         // design name
    std::string goldObject = "Gold";            // design name
    std::string goldNumTxt = "Gold/num";        // design name
    std::string collectEffect = "Gold/effect";  // design name
    std::string testButton = "TestButton";
    std::string BallonView = "BallonView";  // design name

    // Set by the board: the camera that renders it. The slots' rest positions, taken at the end
    // of the first frame.
    Engine::Camera* mainCamera = nullptr;  // design name
    std::vector<Engine::Vector3> initPos;  // design name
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
    void ShowAddSliverAnim();  // design name
    // The balloon gift of the level; the buttons show the gift once it is in.
    void ShowBallon();  // design name
    void ShowAnimation(const std::vector<BoosterType>& boosterTypes, std::function<void()> addSuccess,
                       float customBeginScale = -1);
    void SetObjectAndPartical(int idx, bool enable, bool isShowTrailing);  // design name
    void SetImage(bool isShowAll, bool enable);
    void SetImagePartiocal(bool isShowTrailing, bool enable);  // design name
    void InitPosition();
    void AfterPlayInit();
    void ShowDebugDialog();
    // The child `testButton` shows exactly while the test mode is on (asked when the display starts).
    void TryShowTestButton();

  private:
    Engine::GameObject* At(const std::string& path) const;
    Engine::Text* TextAt(const std::string& path) const;
    void SetActive(const std::string& path, bool on) const;
    void SetMaskAlpha(float alpha) const;
    Engine::Coroutine KeepInitPositions();
};

}  // namespace DrelkGame::MatchGame::UI
