#pragma once
// One booster button: the HUD's bottom buttons and the extra-slot button on the slot bar. It
// shows the stock as a count badge, or a buy badge when the stock is empty, carries a hint effect,
// changes its background with the level's position and passes a tap to the scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "match/BoosterType.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace Engine

namespace DrelkGame {

class BoosterBtn : public Engine::MonoBehaviour {
  public:
    // Builds a button of `type` under a UI parent, `size` canvas units square.
    static BoosterBtn* Create(Engine::Transform* parent, BoosterType type, float size);

    // design names
    BoosterType boosterType = BoosterType::Gloves;
    Engine::GameObject* amountGroup = nullptr;
    Engine::GameObject* moreGroup = nullptr;
    Engine::Image* boosterIcon = nullptr;
    Engine::Text* amountText = nullptr;
    Engine::GameObject* effect = nullptr;
    std::vector<std::string> bgSprites;
    Engine::Image* bg = nullptr;
    // The VIP free slots count for AddSlot; the scene sets whether it started with the VIP.
    bool startWithSliverVip = false;
    // Where a tap goes (the scene's HandleBoosterClick with direct false).
    std::function<void(BoosterType)> onClick;

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

    Engine::RectTransform* RectTrans() const { return m_Rect; }
    int UsableAmount() const;
    void OnButtonClick();
    void RefreshAmount() { UpdateAmount(UsableAmount()); }
    void UpdateAmount(int amount);
    void ShowAmountGroup(bool show);
    void ShowEffect(bool show);
    void SetBg(int spriteIndex);

  private:
    Engine::RectTransform* m_Rect = nullptr;
};

}  // namespace DrelkGame
