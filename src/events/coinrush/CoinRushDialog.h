#pragma once
// The coin rush race (form 10190): a path of rings, the player among ten avatars on the ring of
// the rush level. After a won level it plays the jump to the next ring and the fall of the
// eliminated, and at rush level 7 hands over to the win dialog; after a loss the player falls.
#include <any>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "events/coinrush/CoinRushDialogParams.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class CoinRushDlgPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/CoinRushDlgPanel";
    static constexpr int RingCount = 9;

    void Awake() override;
    void Update() override;

    void Open(const CoinRushDialogParams* data);
    void SetRemainTime();
    void DoFloating();
    void ShowLevelBubbleTips(int level);
    void ShowRewardBubbleTips();
    void ClickMask();
    void OnTipsClick();
    void OnCloseClick();

    // The race as laid out: the avatars (the player last) and the rings.
    const std::vector<Engine::Transform*>& Players() const { return players; }
    Engine::RectTransform* Ring(int index) const;
    int GuideStep() const { return guideStep; }
    const CoinRushDialogParams& Params() const { return params; }

    // design names
    Engine::Transform* content = nullptr;
    std::vector<Engine::GameObject*> playerRingEffects;
    Engine::RectTransform* topInfoTrans = nullptr;
    Engine::GameObject* topInfoContent = nullptr;
    Engine::Text* txtLevel = nullptr;
    Engine::Text* txtPlayer = nullptr;
    Engine::GameObject* levelEffect = nullptr;
    Engine::GameObject* playerEffect = nullptr;
    Engine::Transform* leftTopArea = nullptr;
    Engine::Transform* rightBottomArea = nullptr;
    Engine::Transform* playerParents = nullptr;
    Engine::GameObject* playerItem = nullptr;
    std::vector<Engine::RectTransform*> levelPos;
    Engine::GameObject* floatCorrugation = nullptr;
    Engine::GameObject* ringSinkEffect = nullptr;
    Engine::GameObject* bubbleTips = nullptr;
    Engine::Text* txtBubbleTips = nullptr;
    Engine::Transform* arrow = nullptr;
    Engine::GameObject* mask = nullptr;
    Engine::Transform* rewardTrans = nullptr;
    Engine::GameObject* failTip = nullptr;
    Engine::GameObject* continueMask = nullptr;
    Engine::Text* textCountDown = nullptr;

  private:
    Engine::Coroutine UpdateTopInfo();
    Engine::Coroutine DoJumpAnim(Engine::Vector3 target, Engine::Vector3 failTarget);
    Engine::Coroutine DoFailJump(Engine::Vector3 target, Engine::Vector3 failTarget);
    void Fall(Engine::Transform* avatar, Engine::Vector3 failTarget, int ringEffect);
    void PlaceRingSink(int ring);
    void Jump(Engine::Transform* avatar, Engine::Vector3 target, float dxFrom, float dxTo, float duration);
    // Screen pixels of one world unit of the race.
    float Unit() const;

    std::vector<Engine::Transform*> players;
    CoinRushDialogParams params;
    Engine::Tween floating;
    float secondTimer = 0.0f;
    int guideStep = -1;
};

class CoinRushDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10190;
    void Awake() override;
    CoinRushDlgPanel* Panel() const { return panel; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    CoinRushDlgPanel* panel = nullptr;
};

}  // namespace DrelkGame
